#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "framework/core/enum_text.h"
#include "framework/core/multicast_event.h"

namespace dollhouse {

class Scene;

enum class AnalyticsEvents {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12
};

EnumNames<AnalyticsEvents> NamesOf(AnalyticsEvents);

using AnalyticsValue = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double>;
using AnalyticsFields = std::map<std::string, AnalyticsValue>;

/// Hands named events to whichever back ends listen, on a phone or a tablet only. From its first use on it also logs
/// every change of the active scene as "LogScreen".
class AnalyticsManager {
public:
    static constexpr int event_name_limit = 40;
    static constexpr char field_separator = ';';
    static constexpr char value_separator = ':';
    static constexpr const char* default_field_name = "message";

    /// A back end: the event's name and its fields, which may be null.
    using EventHandler = Handler<std::string, const AnalyticsFields*>;
    /// May change the screen's name, or empty it to drop the event.
    using ScreenViewHandler = Handler<std::string*, Ref<Scene>>;

    /// An event's name, given as a text or as a value of an enumeration.
    struct Name {
        Name(std::string text) : text(std::move(text)) {}
        Name(const char* text) : text(text) {}
        Name(NamedEnum auto value) : text(EnumText(value)) {}

        std::string text;
    };

    /// `fields` may be null. A name that is empty or too long is an error, and nothing is sent.
    static void Log(const Name& event_name, const AnalyticsFields* fields = nullptr);
    static void Log(const Name& event_name, const AnalyticsFields& fields) { Log(event_name, &fields); }
    /// Sends the value, unless it is empty, as the field "message".
    static void Log(const Name& event_name, const std::string& value);
    static void Log(const Name& event_name, std::string field_name, AnalyticsValue value);
    /// Sends the fields of a message such as "level:5;time:1.5".
    static void LogEvent(const Name& event_name, std::string_view message);
    static void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }

    /// Throws std::invalid_argument for a repeated key or an entry of colons only.
    static AnalyticsFields ConvertStringToFieldss(std::string_view message);
    static std::string ConvertFieldsToString(const AnalyticsFields* fields);
    /// Logs an error for a name with a blank, a colon or a full stop.
    static bool validateParam(std::string_view param);

    /// While above 0 it is appended to the names of screens.
    static int& game_mode();
    static MulticastEventOf<EventHandler>& OnLogEvent();
    static MulticastEventOf<ScreenViewHandler>& OnScreenViewLog();
};

}  // namespace dollhouse
