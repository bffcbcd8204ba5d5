#pragma once

#include "engine/scene/component.h"

namespace dollhouse {

/// Shows the banner a second into its scene.
class BannerManager final : public Component {
public:
    static void Describe(Class<BannerManager>& type);

protected:
    void Start() override;

private:
    bool showBanner = false;
};

/// Keeps the banner off its scene.
class AdsDisabler final : public Component {
protected:
    void Start() override;
};

class NetworkChecker {
public:
    static bool InternetStatus();
};

class InternetChecker final : public Component {
public:
    static void Describe(Class<InternetChecker>& type);

    void CheckInternet() { (NetworkChecker::InternetStatus() ? ActiveEvent : UnactiveEvent).Raise(); }

    Event<> ActiveEvent;
    Event<> UnactiveEvent;
};

}  // namespace dollhouse
