#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/device/device.h"

namespace dollhouse {

class WarningPanel;

/// Holds a routine up while there is no usable network, and tells the user why.
class WaitAllowInternet {
public:
    using Predicate = std::function<bool()>;

    /// While set, a carrier's network is not usable.
    static bool& isUseWiFiOnly();
    static std::string LangTextWaitNetworcConnection();

    /// The wait is given up when the first answers false, and is silent while the second does.
    explicit WaitAllowInternet(Predicate IsStillWaitReachable = {}, Predicate isDisplayDialog = {})
        : IsStillWaitReachable(std::move(IsStillWaitReachable)), isDisplayDialog(std::move(isDisplayDialog)) {}

    /// To be called once a frame; answers whether to go on waiting.
    bool MoveNext();

private:
    void ShowDialog();
    void HideDialog();

    Predicate IsStillWaitReachable;
    Predicate isDisplayDialog;
    bool dialogVisible = false;
    std::optional<Reachability> currentReachability;
    Ref<WarningPanel> panel;
};

class NetworkReachabilityHandler {
public:
    static bool& isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly(); }
    static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
    static Routine WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable = {},
                                    WaitAllowInternet::Predicate isDisplayDialog = {});
};

}  // namespace dollhouse
