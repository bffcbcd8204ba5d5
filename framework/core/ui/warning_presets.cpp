/*
 * Composes ready-made panels from the general WarningPanel setters, choosing the texts by the
 * current language. The presets return the panel, so callers may go on chaining. Accepting the
 * update notice leads to OnAcceptUpdate, which opens the store page on Android and closes the
 * panel elsewhere.
 */
#include "engine/device/device.h"
#include "framework/core/const_settings.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/localization/languages.h"

namespace dollhouse {

// These texts are built in because they may be needed before any language's texts have loaded.
namespace {

// Languages other than Russian get the English text here, even those that PleaseWait has a text
// for.
const char* Say(const char* english, const char* russian) {
    return Languages::GetLanguage() == Language::Russian ? russian : english;
}

const char* PleaseWait() {
    switch (Languages::GetLanguage()) {
        case Language::Arabic:
            return "ارجوك انتظر";
        case Language::Chinese:
            return "请耐心等待";
        case Language::French:
            return "S'il vous plaît, attendez";
        case Language::German:
            return "Warten Sie mal";
        case Language::Italian:
            return "Attendere prego";
        case Language::Polish:
            return "Proszę czekać";
        case Language::Portuguese:
            return "Por favor aguarde";
        case Language::Russian:
            return "Пожалуйста, подождите";
        case Language::Spanish:
            return "Por favor espera";
        default:
            return "Please wait";
    }
}

}  // namespace

Ref<WarningPanel> WarningPanel::ShowUpdateApplication() {
    const auto panel = Show(Say("Please update!", "Пожалуйста, обновите игру!"), true, false);
    // Accepting does not close the panel by itself, so on Android the notice stays up after the
    // store opens.
    return panel->SetTitle(Say("Update is available!", "Вышло важное обновление!"))
        ->OnAccept({panel, &WarningPanel::OnAcceptUpdate}, false);
}

Ref<WarningPanel> WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // Repeated failures share one box. The open panel may be of any kind, and then neither the
    // text nor the arguments are used.
    if (Instance()) return Instance();
    return Show(Say("Oh, something broken. Please try again later.",
                    "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."),
                layer_above_fade, isOrderedView);
}

Ref<WarningPanel> WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    // externalLink is passed as Show's ordered-view argument, so it has an effect only below the
    // fade. A background tap closes the box.
    return Show(PleaseWait(), layer_above_fade, externalLink)->SetEndlessProgress(true)->OnFadeClick();
}

void WarningPanel::OnAcceptUpdate() {
    if (Device::GetPlatform() == Platform::Android) {
        Device::OpenUrl(ConstSettings::GetApplicationMarketURL());
    } else {
        HideMessage();
    }
}

}  // namespace dollhouse
