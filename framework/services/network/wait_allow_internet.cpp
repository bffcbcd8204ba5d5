/*
 * Polls the network once a frame and keeps a panel in step with what it finds. MoveNext decides
 * whether to wait, ShowDialog picks the panel's text from the kind of network, and the panel's
 * buttons write the shared Wi-Fi setting, which the next MoveNext reads. WaitAllowLoading wraps
 * this loop in a routine.
 */
#include "framework/services/network/wait_allow_internet.h"

#include "engine/core/run_local.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/localization/localization_manager.h"

namespace dollhouse {
namespace {

RunLocal<bool> wifiOnly;

std::string InLanguage(const char* english, const char* russian) {
    return LocalizationManager::GetLanguage() == Language::Russian ? russian : english;
}

}  // namespace

bool& WaitAllowInternet::isUseWiFiOnly() {
    return *wifiOnly;
}

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return InLanguage("Waiting for network connection", "Ожидание сетевого подключения");
}

bool WaitAllowInternet::MoveNext() {
    const Reachability reachability = Device::GetReachability();
    // Wi-Fi is usable whatever the setting; a carrier's network only while `wifiOnly` is false.
    const bool usable = reachability == Reachability::Wifi || (reachability == Reachability::Carrier && !*wifiOnly);
    if (usable || (IsStillWaitReachable && !IsStillWaitReachable())) {
        HideDialog();
        return false;
    }
    // `currentReachability` starts empty, so the first call counts as a change and the panel opens
    // on the second call at the earliest. A later change closes the panel in one frame, and the
    // next frame opens one with the fitting text.
    const bool changed = std::exchange(currentReachability, reachability) != reachability;
    if (changed || (isDisplayDialog && !isDisplayDialog())) {
        HideDialog();
    } else if (!dialogVisible) {
        ShowDialog();
    }
    return true;
}

void WaitAllowInternet::ShowDialog() {
    dialogVisible = true;
    if (currentReachability == Reachability::None) {
        panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true, true)->SetEndlessProgress(true);
        return;
    }
    // Reached with a carrier's network while `wifiOnly` is set. Cancelling clears the setting, so
    // the next MoveNext ends the wait; accepting stores the toggle, and if it is on the wait
    // continues.
    panel = WarningPanel::Show(
        InLanguage("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi"), true, true);
    panel->SetToggle(InLanguage("Using WiFi only", "Использовать WiFi сеть"), {}, true)
        ->OnAccept([shown = panel] { shown->TryGetToggleValue(*wifiOnly); })
        ->OnCancel([] { *wifiOnly = false; });
}

// Also called when no panel is open. Clearing `dialogVisible` is what lets ShowDialog run again.
void WaitAllowInternet::HideDialog() {
    if (panel) panel->HideMessage();
    panel = {};
    dialogVisible = false;
}

Routine NetworkReachabilityHandler::WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable,
                                                     WaitAllowInternet::Predicate isDisplayDialog) {
    // The wait lives in the routine's own frame, so it and its predicates last across the frames.
    WaitAllowInternet wait(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
    while (wait.MoveNext()) co_await NextFrame();
}

}  // namespace dollhouse
