#include "platform/android/system_classes.h"

#include <set>

#include "engine/device/device.h"
#include "platform/android/bridge.h"

namespace dollhouse {
namespace {

void DefinePlayer(JavaObject& type) {
    const JavaRef activity = JavaObject::Create("android.app.Activity");
    activity->Method("getContentResolver", [] { return JavaObject::Create("android.content.ContentResolver"); });
    // The profile stands in for the user: what it does not refuse is granted as soon as it is asked for.
    const auto granted = std::make_shared<std::set<std::string>>();
    activity->Method("checkSelfPermission", [granted](const std::string& name) { return granted->contains(name); });
    activity->Method("requestPermission", [granted](const std::string& name) {
        const auto refused = Device::Setting("refused_permissions").Elements();
        if (std::ranges::find(refused, name, &DataNode::AsString) == refused.end()) granted->insert(name);
    });
    type.Field("currentActivity", activity);
}

/// It names its language in English, whichever locale it is asked to name it in.
JavaRef MakeLocale(std::string language) {
    const JavaRef locale = JavaObject::Create("java.util.Locale");
    locale->Method("getDisplayLanguage", [language = std::move(language)](const JavaRef&) { return language; });
    return locale;
}

void DefineLocale(JavaObject& type) {
    type.Field("US", MakeLocale("English")).Method("getDefault", [] { return MakeLocale(Device::LanguageName()); });
}

}  // namespace

void InstallSystemClasses() {
    AndroidBridge::Install(AndroidBridge::PlayerClass, DefinePlayer);
    AndroidBridge::Install("java.util.Locale", DefineLocale);
}

}  // namespace dollhouse
