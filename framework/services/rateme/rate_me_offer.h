#pragma once

#include <string>

#include "framework/services/scenes/scene_offer.h"

namespace dollhouse {

namespace RateMePlugin {

/// Turns a transition aside to the rating scene, and lets it go on when the dialogue closes.
class RataMeBaseOffer : public SceneOfferBase {
public:
    RataMeBaseOffer() { allowOnSameScene = true; }

    /// Describes the game's offer, for the testers' window.
    static void AddRateMeInfoToHiddenMenu(std::string& builder);

    int priority() const override { return 50; }
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current_scene) override;
    OfferReply OnShow(const std::string& current_scene) override;

protected:
    /// Older hooks; a new subclass overrides CanBeShown and OnShow.
    virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {
        return true;
    }
    virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {}
    virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

private:
    void OnCloseDialog();
};

}  // namespace RateMePlugin

}  // namespace dollhouse
