#pragma once

#include <string>

#include "framework/services/scenes/scene_offer.h"

namespace dollhouse {

class IMediationManager;

/// An offer that shows an interstitial while the screen is dark.
class InterstitialOffer : public ISceneOffer {
public:
    bool IsValid() override { return true; }
    std::string OfferScene() const override { return ""; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    virtual bool CanBeShown(const std::string& current_scene) = 0;
    virtual void OnShow(const std::string&) {}

private:
    virtual IMediationManager* Manager() const = 0;
};

/// Shows one on leaving any scene but those of ScenesList().
class InterstitialAdsBaseOffer : public InterstitialOffer {
public:
    bool IsEmpty() override { return false; }
    int priority() const override { return -300; }
    bool CanBeShown(const std::string& current_scene) override;

private:
    IMediationManager* Manager() const override;
};

/// While ordinary advertising is off, shows a promotion on leaving the scenes of ScenesList().
class PromoInterAdBaseOffer : public InterstitialOffer {
public:
    bool IsEmpty() override { return ScenesList().empty(); }
    int priority() const override { return -290; }
    bool CanBeShown(const std::string& current_scene) override;

private:
    IMediationManager* Manager() const override;
};

}  // namespace dollhouse
