/*
 * Gathers the settings of one notification in a builder and declares the calls that schedule,
 * cancel and query notifications. The chained setters return a builder reference, so a caller
 * strings them together and ends with Build. INativeNotification is the abstract boundary that a
 * platform implements: its InitNotification receives a filled builder, and its other calls match
 * static functions of the same name. Longer units are converted on the way in, days to seconds and
 * seconds to milliseconds, so the time fields hold one unit.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/device/date_time.h"
#include "engine/scene/component.h"

namespace dollhouse {

class RectTransform;

/// Schedules notifications on an Android device; elsewhere it does nothing.
class NativeNotifications {
public:
    static constexpr const char* defaultBackgroundName = "vyr_style_1";
    static constexpr const char* defaultSmallIconName = "ic_notify_small_gamepad";
    static constexpr const char* defaultStyleName = "vyr_notification_default";

    /// One notification. Times are milliseconds, moments counted from 1970.
    struct Builder {
        // The initial value of `id`, which tells a builder that has no id yet from one given its
        // id in the constructor.
        static constexpr int NoId = -1;

        static void Describe(Class<Builder>& type);

        Builder() = default;
        Builder(std::string title, std::string message);
        Builder(int id, std::string title, std::string message, bool custom = false)
            : id(id), title(std::move(title)), message(std::move(message)), isCustomNotification(custom) {}

        Builder& DelayMillis(std::int64_t delay);
        // Converts and forwards, so 90 becomes 90,000 ms.
        Builder& DelaySeconds(std::int64_t seconds) { return DelayMillis(seconds * 1000); }
        Builder& TargetTime(const DateTime& time);
        /// A minute after that time on the next such day, today included.
        Builder& TargetTime(std::chrono::weekday day, int hours, int minutes);
        Builder& RepeatMillis(std::int64_t rate) { return Set(repeatRate, rate); }
        Builder& RepeatSeconds(std::int64_t seconds) { return RepeatMillis(seconds * 1000); }
        // One day goes through 86,400 s to 86,400,000 ms. The 64-bit type matters here: 25 days
        // are 2,160,000,000 ms, more than a 32-bit int can hold.
        Builder& RepeatDays(std::int64_t days) { return RepeatSeconds(days * 86'400); }
        Builder& OpenIntent(std::string info) { return Set(intentInfo, std::move(info)); }
        Builder& OpenUrl(std::string address) { return Set(url, std::move(address)); }
        Builder& Background(std::string name) { return Set(backgroundName, std::move(name)); }
        Builder& SmallIcon(std::string name) { return Set(smallIconName, std::move(name)); }
        Builder& StyleType(std::string name) { return Set(styleName, std::move(name)); }
        // Accepts a number and changes nothing, so `styleName` keeps its value. A literal 0 picks
        // this overload, while a quoted name goes to the string one.
        Builder& StyleType(int) { return *this; }
        Builder& Sound(bool enabled) { return Set(sound, enabled ? 1 : 0); }
        Builder& VisibleIcon(bool isVisible) { return Set(visibleIcon, isVisible ? 1 : 0); }

        /// Draws an id unless it has one.
        void EnsureId();
        /// Answers whether the notification was scheduled.
        bool Build();
        std::string ToJson() const;

        int id = NoId;
        std::string title;
        std::string message;
        std::int64_t targetTime = 0;
        // Zero means that it does not repeat; NotificationBuilder tests for exactly that.
        std::int64_t repeatRate = 0;
        std::string intentInfo;
        int sound = 1;
        int visibleIcon = 1;
        std::string url;
        std::string backgroundName = defaultBackgroundName;
        std::string smallIconName = defaultSmallIconName;
        std::string styleName = defaultStyleName;
        bool isCustomNotification = false;

    private:
        // `T` is deduced from both arguments, so the value must have exactly the field's type.
        // That is why Sound passes `enabled ? 1 : 0`: a bool against an int field would not
        // compile.
        template <class T>
        Builder& Set(T& field, T value) {
            field = std::move(value);
            return *this;
        }
    };

    static void Notify(std::string title, std::string message, std::int64_t delay, std::int64_t repeatRate,
                       std::string intentInfo, bool sound, bool vibrate, std::string url, std::string backgroundName);
    static void CancelById(int id);
    static void CancelAllNotifications();
    static void CancelObsoleteNotifications();
    static void RestorePausedNotifications();
    // The optional keeps "no intent" distinct from an empty string.
    static std::optional<std::string> GetLaunchIntent();
    static std::optional<std::string> GetAllNotifications();

    static void AddTestButtonToHiddenMenu(Ref<RectTransform> parent);
    static void AddActiveNotificationInfoToHiddenMenu(std::string& info);
    static void CreateTestNotificationAndQuit();
};

/// The platform's side of the notifications.
class INativeNotification {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~INativeNotification() = default;
    virtual void CancelById(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void RestorePausedNotifications() = 0;
    virtual std::optional<std::string> GetLaunchIntent() = 0;
    virtual std::optional<std::string> GetAllNotifications() = 0;
    virtual void CancelObsoleteNotifications() = 0;
    virtual bool InitNotification(const NativeNotifications::Builder& builder) = 0;
};

}  // namespace dollhouse
