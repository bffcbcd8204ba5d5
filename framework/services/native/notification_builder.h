#pragma once

#include <string>
#include <vector>

#include "framework/core/language.h"
#include "framework/services/native/native_notifications.h"

namespace dollhouse {

/// Schedules one notification for the next day, in the device's language. A repeating one is scheduled only once.
class NotificationBuilder final : public Component {
public:
    struct LocalizedNotify {
        static void Describe(Class<LocalizedNotify>& type);

        Language lang = Language::None;
        std::string title;
        std::string message;
    };

    static void Describe(Class<NotificationBuilder>& type);

    void Build();

    bool awakeBuild = true;
    /// Here its `targetTime` is in minutes after the next midnight.
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;

protected:
    void Awake() override;
};

}  // namespace dollhouse
