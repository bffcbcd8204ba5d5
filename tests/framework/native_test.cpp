#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "framework/register.h"
#include "framework/services/native/notification_builder.h"
#include "framework/services/native/vibration.h"
#include "platform/android/bridge.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

TEST(Notifications, OutliveTheRunUntilDeliveredOrCancelled) {
    TestApp app(RegisterFramework);
    NativeNotifications::Builder(1, "Kept", "Hello").DelaySeconds(2).Build();
    NativeNotifications::Builder(2, "Dropped", "Hello").DelaySeconds(2).Build();
    NativeNotifications::CancelById(2);
    // Relaunched before the 2 s are over, so the notification must have been stored to be
    // delivered in this run.
    app.Launch();
    EXPECT_NE(NativeNotifications::GetAllNotifications()->find("Kept"), std::string::npos);
    app.Run(4);
    EXPECT_TRUE(app.Logged("Kept | Hello"));
    EXPECT_FALSE(app.Logged("Dropped"));
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), "Notifications: 0");
}

TEST(Notifications, ARepeatingOneIsMarkedOnlyOnceScheduled) {
    TestApp app(RegisterFramework);
    // Loads a scene whose component schedules the notification, lets it run, and reports whether
    // the mark was stored.
    const auto schedule = [&] {
        app.LoadScene(R"([{"name": "N", "components": {"NotificationBuilder": {
            "info": {"id": 5, "repeatRate": 1000}, "localizedText": [{"lang": "German", "title": "Hallo"}]}}}])");
        app.Run(3.1f);
        return Prefs::Has("BuildNotify_5");
    };
    AndroidBridge::Uninstall("com.varuzazuzo.notification.Notification");
    EXPECT_FALSE(schedule());
    // A launch brings the plug-in back. Since the failed attempt left no mark, the notification is
    // now scheduled and marked.
    app.Launch();
    EXPECT_TRUE(schedule());
}

TEST(Notifications, AFailedPlugInLeavesTheOldOnesToBeClearedNextRun) {
    TestApp app(RegisterFramework);
    std::vector<std::string> calls;
    const auto plugIn = [&](JavaObject& type) {
        type.Method("initNotification", [&](const JavaRef&, const std::string&) { calls.push_back("init"); })
            .Method("cancelObsoleteNotifications", [&](const JavaRef&) { calls.push_back("obsolete"); });
    };
    AndroidBridge::Install("com.varuzazuzo.notification.Notification", plugIn);
    // This failure puts the plug-in out of use for the rest of the run, so the notification built
    // next does not reach it either.
    NativeNotifications::CancelById(3);  // not among the plug-in's methods
    NativeNotifications::Builder(1, "Lost", "Hello").DelaySeconds(10).Build();
    EXPECT_TRUE(calls.empty());
    app.Launch();
    AndroidBridge::Install("com.varuzazuzo.notification.Notification", plugIn);
    NativeNotifications::Builder(1, "Kept", "Hello").DelaySeconds(10).Build();
    NativeNotifications::Builder(2, "Kept", "Hello").DelaySeconds(10).Build();
    // Old notifications are cleared once per run, ahead of the first new one; the second build
    // adds just its own call.
    EXPECT_EQ(calls, (std::vector<std::string>{"obsolete", "init", "init"}));
}

TEST(Vibration, ReachesThePlugInOnlyWhileEnabled) {
    TestApp app(RegisterFramework);
    std::int64_t total = 0;
    AndroidBridge::Install(Vibration::native_android_class_name, [&](JavaObject& type) {
        type.Method("Vibrate", [&](std::int64_t length) { total += length; });
    });
    Vibration::Vibrate(20);
    Vibration::SetEnabled(false, true);
    Vibration::Vibrate(20);
    // The first call alone counts; the one made after switching off never arrives.
    EXPECT_EQ(total, 20);
}

}  // namespace

}  // namespace dollhouse
