/*
 * Turns the settings of a component into a scheduled notification, either from Awake after a delay
 * and on Android only, or at once from Build. Both paths end in Schedule, and both call EnsureId
 * first, because the mark that Schedule keeps in the prefs is built from the id.
 */
#include "framework/services/native/notification_builder.h"

#include <algorithm>

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/services/localization/languages.h"

namespace dollhouse {
namespace {

using LocalizedNotify = NotificationBuilder::LocalizedNotify;

constexpr float BuildDelay = 3;

// Takes `info` by value, since it overwrites the texts and turns `targetTime` from minutes into a
// moment. The component's own copy keeps the minutes, so a later Build can read them again.
void Schedule(NativeNotifications::Builder info, const std::vector<LocalizedNotify>& texts) {
    const bool repeats = info.repeatRate != 0;
    const std::string mark = "BuildNotify_" + std::to_string(info.id);
    if (repeats && Prefs::Has(mark)) return;
    if (texts.empty()) return Log::Error("NotificationBuilder: localized text for not found.");

    // Tries the device's language, then English, then the first entry; the list is known not to be
    // empty here.
    auto text = std::ranges::find(texts, Languages::GetOSLanguage(), &LocalizedNotify::lang);
    if (text == texts.end()) text = std::ranges::find(texts, Language::English, &LocalizedNotify::lang);
    if (text == texts.end()) text = texts.begin();
    info.title = text->title;
    info.message = text->message;
    const DateTime now = DateTime::Now();
    // 1110 minutes stand for 18:30. Neither the minutes nor `day + 1` at a month's end is brought
    // into range here; the excess is left for the date code to carry.
    info.TargetTime({now.year, now.month, now.day + 1, 0, static_cast<int>(info.targetTime), 0});
    // The mark is set only after a successful Build, so a failed one can be tried again.
    if (info.Build() && repeats) Prefs::SetString(mark, "1");
}

}  // namespace

void LocalizedNotify::Describe(Class<LocalizedNotify>& type) {
    type.Field("lang", &LocalizedNotify::lang)
        .Field("title", &LocalizedNotify::title)
        .Field("message", &LocalizedNotify::message);
}

void NotificationBuilder::Describe(Class<NotificationBuilder>& type) {
    type.Field("awakeBuild", &NotificationBuilder::awakeBuild)
        .Field("info", &NotificationBuilder::info)
        .Field("localizedText", &NotificationBuilder::localizedText)
        .Operation("Build", &NotificationBuilder::Build);
}

void NotificationBuilder::Awake() {
    if (!awakeBuild || Device::GetPlatform() != Platform::Android) return;
    info.EnsureId();
    // The call takes copies, since it outlives the scene.
    DelayedCallHandler::DelayedCallScaled([info = info, texts = localizedText] { Schedule(info, texts); }, BuildDelay,
                                          true);
}

void NotificationBuilder::Build() {
    info.EnsureId();
    Schedule(info, localizedText);
}

}  // namespace dollhouse
