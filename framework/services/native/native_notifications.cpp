#include "framework/services/native/native_notifications.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/storage/prefs.h"
#include "framework/core/ui/canvas_constructor.h"
#include "platform/android/bridge.h"

namespace dollhouse {
namespace {

using Builder = NativeNotifications::Builder;

// Lets callers work without asking for the platform: queries come back empty and Build returns
// false.
class NotSupportedNotification final : public INativeNotification {
    void CancelById(int) override {}
    void CancelAllNotifications() override {}
    void RestorePausedNotifications() override {}
    std::optional<std::string> GetLaunchIntent() override { return {}; }
    std::optional<std::string> GetAllNotifications() override { return {}; }
    void CancelObsoleteNotifications() override {}
    bool InitNotification(const Builder&) override { return false; }
};

/// After one failure it calls nothing more.
class AndroidNotification final : public INativeNotification {
    void CancelById(int id) override { Call("cancelNotificationById", {id}); }
    void CancelAllNotifications() override { Call("cancelAllNotification"); }
    void RestorePausedNotifications() override { Call("restoreNotifications"); }
    std::optional<std::string> GetLaunchIntent() override { return Call("getLastIntentContent"); }
    std::optional<std::string> GetAllNotifications() override { return Call("getAllSavedNotificationsString"); }
    void CancelObsoleteNotifications() override { Call("cancelObsoleteNotifications"); }

    bool InitNotification(const Builder& builder) override {
        // Once the plug-in has failed, the mark would promise a clean-up that never happened.
        if (!valid_class) return false;
        // Clears the obsolete notifications once, ahead of the first one scheduled. The mark in
        // Prefs keeps later calls from repeating it.
        if (Prefs::GetInt("ObsoleteNotifications") != 1) {
            Prefs::SetInt("ObsoleteNotifications", 1);
            CancelObsoleteNotifications();
        }
        Call("initNotification", {builder.ToJson()});
        // An empty result from Call can also mean that the plug-in returned null, so success is
        // read from valid_class instead.
        return valid_class;
    }

    std::optional<std::string> Call(std::string_view method, std::vector<JavaValue> arguments = {}) {
        if (!valid_class) return {};
        // Counts the activity that is put in front below, so cancelling by id is logged as 2
        // arguments.
        const std::size_t count = arguments.size() + 1;
        try {
            arguments.insert(arguments.begin(), AndroidBridge::CurrentActivity());
            const JavaValue result =
                AndroidBridge::FindClass("com.varuzazuzo.notification.Notification")->Invoke(method, arguments);
            // A null result leaves the try block and ends as an empty optional, the same answer as
            // a failure but without the log entry.
            if (!result.IsNull()) return result.As<std::string>();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("NativeNotifications: Exeption in method {} with {} args\n", method, count));
            Log::Exception(e);
            // Nothing sets this back to true, so one exception turns the binding off for as long
            // as it lives.
            valid_class = false;
        }
        return {};
    }

    bool valid_class = true;
};

constinit RunLocal<AndroidNotification> android;
constinit RunLocal<NotSupportedNotification> notSupported;

INativeNotification& Binding() {
    if (Device::GetPlatform() == Platform::Android) return *android;
    return *notSupported;
}

// Milliseconds since the clock's epoch, the unit that targetTime is kept in.
std::int64_t Millis(Clock::TimePoint moment) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

}  // namespace

// The names match the keys that ToJson writes. The two lists are separate, so a new field has to
// be added to both.
void Builder::Describe(Class<Builder>& type) {
    type.Field("id", &Builder::id)
        .Field("title", &Builder::title)
        .Field("message", &Builder::message)
        .Field("targetTime", &Builder::targetTime)
        .Field("repeatRate", &Builder::repeatRate)
        .Field("intentInfo", &Builder::intentInfo)
        .Field("sound", &Builder::sound)
        .Field("visibleIcon", &Builder::visibleIcon)
        .Field("url", &Builder::url)
        .Field("backgroundName", &Builder::backgroundName)
        .Field("smallIconName", &Builder::smallIconName)
        .Field("styleName", &Builder::styleName)
        .Field("isCustomNotification", &Builder::isCustomNotification);
}

// Draws the id at once, so it is already settled before Build runs.
Builder::Builder(std::string title, std::string message) : Builder(NoId, std::move(title), std::move(message)) {
    EnsureId();
}

Builder& Builder::DelayMillis(std::int64_t delay) {
    // Counted from this call, not from Build: a delay of 10000 means ten seconds from now.
    return Set(targetTime, Millis(Clock::Now()) + delay);
}

Builder& Builder::TargetTime(const DateTime& time) {
    return Set(targetTime, Millis(time.Moment()));
}

Builder& Builder::TargetTime(std::chrono::weekday day, int hours, int minutes) {
    const DateTime now = DateTime::Now();
    // Subtracting weekdays gives 0 to 6 days forward: from Wednesday to Monday it is 5, and for
    // today's own weekday it is 0.
    const std::chrono::weekday today(std::chrono::year(now.year) / now.month / now.day);
    return TargetTime({now.year, now.month, now.day + static_cast<int>((day - today).count()), hours, minutes + 1, 0});
}

void Builder::EnsureId() {
    // An id that is already set is kept, so calling this from both the constructor and Build does
    // not change it.
    if (id == NoId) id = Random::Range(50, 1500);
}

bool Builder::Build() {
    // Zero means that no time was set, so DelayMillis or TargetTime has to be called first.
    if (targetTime == 0) {
        Log::Error("NativeNotifications: Unable to build a notification without target time.");
        return false;
    }
    // Needed for a builder that was made or filled in with NoId, as not every constructor draws an
    // id.
    EnsureId();
    const bool scheduled = Binding().InitNotification(*this);
    // Debug builds log the notification whether or not it was scheduled; the result tells which.
    if (Device::IsDebugBuild()) {
        Log::Info(fmt::format(
            "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\nSmall "
            "Icon: {}\nIcon: {}\nTarget URL: {}",
            id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url));
    }
    return scheduled;
}

std::string Builder::ToJson() const {
    // This text is the argument of the plug-in's initNotification, so the keys are a contract with
    // the Java side and cannot be renamed here alone.
    return DataJson{{"id", id},
                    {"title", title},
                    {"message", message},
                    {"targetTime", targetTime},
                    {"repeatRate", repeatRate},
                    {"intentInfo", intentInfo},
                    {"sound", sound},
                    {"visibleIcon", visibleIcon},
                    {"url", url},
                    {"backgroundName", backgroundName},
                    {"smallIconName", smallIconName},
                    {"styleName", styleName},
                    {"isCustomNotification", isCustomNotification}}
        .dump();
}

// Both times are in milliseconds. The unnamed flag has no effect, and the result of Build is
// dropped, so a caller who must know whether it was scheduled should use Builder directly.
void NativeNotifications::Notify(std::string title, std::string message, std::int64_t delay, std::int64_t repeatRate,
                                 std::string intentInfo, bool sound, bool, std::string url,
                                 std::string backgroundName) {
    Builder(std::move(title), std::move(message))
        .DelayMillis(delay)
        .RepeatMillis(repeatRate)
        .OpenIntent(std::move(intentInfo))
        .Sound(sound)
        .OpenUrl(std::move(url))
        .Background(std::move(backgroundName))
        .Build();
}

void NativeNotifications::CancelById(int id) {
    Binding().CancelById(id);
}

void NativeNotifications::CancelAllNotifications() {
    Binding().CancelAllNotifications();
}

void NativeNotifications::CancelObsoleteNotifications() {
    Binding().CancelObsoleteNotifications();
}

void NativeNotifications::RestorePausedNotifications() {
    Binding().RestorePausedNotifications();
}

// Empty when the platform has no support, when the plug-in returns null and after the plug-in has
// failed; the caller cannot tell these apart.
std::optional<std::string> NativeNotifications::GetLaunchIntent() {
    return Binding().GetLaunchIntent();
}

std::optional<std::string> NativeNotifications::GetAllNotifications() {
    return Binding().GetAllNotifications();
}

void NativeNotifications::AddTestButtonToHiddenMenu(Ref<RectTransform> parent) {
    CanvasConstructor::AddButton(parent, "Test Push", &CreateTestNotificationAndQuit);
}

void NativeNotifications::AddActiveNotificationInfoToHiddenMenu(std::string& info) {
    // The line break is added even when there is nothing to list.
    info += GetAllNotifications().value_or("") + "\n";
}

void NativeNotifications::CreateTestNotificationAndQuit() {
    // The fixed id lies above the range that EnsureId draws from, so it cannot replace a
    // notification with a drawn id. The app quits right away, ten seconds before this one is due.
    Builder(10020, "Test Title", "Test message", true).DelayMillis(10000).Build();
    Application::Quit();
}

}  // namespace dollhouse
