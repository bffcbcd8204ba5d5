#include "framework/core/analytics_manager.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/vyr_debug.h"

namespace dollhouse {
namespace {

void LogScreen(Ref<Scene> previous, Ref<Scene> scene);

struct Hooks {
    Hooks() { SceneManager::OnActiveSceneChanged().Add(LogScreen); }

    int game_mode = 0;
    MulticastEventOf<AnalyticsManager::EventHandler> onLogEvent;
    MulticastEventOf<AnalyticsManager::ScreenViewHandler> onScreenViewLog;
};

constinit RunLocal<Hooks> hooks;

void LogScreen(Ref<Scene>, Ref<Scene> scene) {
    std::string name = scene->Name();
    if (name == "None") return;
    if (hooks->game_mode > 0) name += "_" + std::to_string(hooks->game_mode);
    try {
        hooks->onScreenViewLog.Raise(&name, scene);
    } catch (const std::exception& e) {
        VyrDebugExtensions::Exception(VyrDebug::Analytics, "OnScreenViewLog", e);
    }
    if (!name.empty()) AnalyticsManager::Log(AnalyticsEvents::LogScreen, name);
}

/// The length that the services count, which is in UTF-16 units.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (const unsigned char byte : text) units += byte >= 0xf0 ? 2 : (byte & 0xc0) != 0x80;
    return units;
}

std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

template <class Number>
AnalyticsValue NumberOrText(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end()) return number;
    return std::string(text);
}

AnalyticsValue Typed(std::string_view text) {
    if (text.find_first_not_of("0123456789.") != text.npos) return std::string(text);
    return text.find('.') == text.npos ? NumberOrText<std::int32_t>(text) : NumberOrText<float>(text);
}

struct ValueText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool value) const { return BoolText(value); }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

EnumNames<AnalyticsEvents> NamesOf(AnalyticsEvents) {
    using enum AnalyticsEvents;
    return {{"StartApplication", StartApplication},
            {"CloseApplication", CloseApplication},
            {"LogScreen", LogScreen},
            {"Promo", Promo},
            {"VersionApplication", VersionApplication},
            {"Custom", Custom},
            {"LevelComplete", LevelComplete},
            {"DownloadFromServer", DownloadFromServer},
            {"Notification", Notification}};
}

void AnalyticsManager::Log(const Name& event_name, const AnalyticsFields* fields) {
    if (event_name.text.empty() || Utf16Length(event_name.text) > event_name_limit) {
        VyrDebugExtensions::Error(
            VyrDebug::Analytics,
            fmt::format("Invalid parameter name: Param names can be 1..{} characters long!", event_name_limit));
        return;
    }
    if (!Device::IsMobile()) return;
    try {
        hooks->onLogEvent.Raise(event_name.text, fields);
    } catch (const std::exception& e) {
        VyrDebugExtensions::Exception(VyrDebug::Analytics, "Log Event", e);
    }
}

void AnalyticsManager::Log(const Name& event_name, const std::string& value) {
    if (value.empty()) return Log(event_name);
    Log(event_name, default_field_name, value);
}

void AnalyticsManager::Log(const Name& event_name, std::string field_name, AnalyticsValue value) {
    AnalyticsFields fields;
    fields.emplace(std::move(field_name), std::move(value));
    Log(event_name, fields);
}

void AnalyticsManager::LogEvent(const Name& event_name, std::string_view message) {
    if (message.empty()) return Log(event_name);
    Log(event_name, ConvertStringToFieldss(message));
}

AnalyticsFields AnalyticsManager::ConvertStringToFieldss(std::string_view message) {
    AnalyticsFields fields;
    for (const std::string_view piece : Pieces(message, field_separator)) {
        const auto parts = Pieces(piece, value_separator);
        if (parts.empty()) throw std::invalid_argument("an analytics field has neither name nor value");
        const bool added = parts.size() == 1 ? fields.emplace(default_field_name, std::string(parts[0])).second
                                             : fields.emplace(parts[0], Typed(Trim(parts[1]))).second;
        if (!added) throw std::invalid_argument("an analytics field is given twice: " + std::string(piece));
    }
    return fields;
}

std::string AnalyticsManager::ConvertFieldsToString(const AnalyticsFields* fields) {
    std::string text;
    if (!fields) return text;
    for (const auto& [name, value] : *fields) {
        if (!text.empty()) text += field_separator;
        text += name + value_separator + std::visit(ValueText(), value);
    }
    return text;
}

bool AnalyticsManager::validateParam(std::string_view param) {
    if (param.find_first_of(" :.") == param.npos) return true;
    VyrDebugExtensions::Error(VyrDebug::Analytics,
                              "Invalid parameter name: Param names may only contain alphanumeric characters and "
                              "underscores '_', and must start with an alphabetic character.\nName: " +
                                  std::string(param));
    return false;
}

int& AnalyticsManager::game_mode() {
    return hooks->game_mode;
}
MulticastEventOf<AnalyticsManager::EventHandler>& AnalyticsManager::OnLogEvent() {
    return hooks->onLogEvent;
}
MulticastEventOf<AnalyticsManager::ScreenViewHandler>& AnalyticsManager::OnScreenViewLog() {
    return hooks->onScreenViewLog;
}

}  // namespace dollhouse
