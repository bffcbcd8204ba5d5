#pragma once

#include <memory>
#include <string>

#include "framework/services/scenes/transition_handler.h"

namespace dollhouse {

/// Covers the screen in black and uncovers it on the same scene, with an advertisement in between if `show_ads` is
/// given. `screen_changed` runs as the uncovering starts.
class SimulationTransitionHandler : public TransitionHandler {
public:
    SimulationTransitionHandler(Action screen_changed, Action show_ads, float override_duration);

protected:
    void PrepareTransition() override;
    Routine LoadAction() override;

    virtual void ScreenGotObscured();
    /// Waits for the loadables, the least loading time, and leave to go on.
    Routine WaitUntilReady(double startTime);
    void CompleteAndCallBack();

private:
    Action screen_changed;
    Action show_ads;
};

/// The same, but consults the offers as if a scene of the given name were left. An offer's scene is shown on top of
/// the current one, and the transition lasts until the offer completes.
class SimulationTransitionOffersHandler final : public SimulationTransitionHandler {
public:
    SimulationTransitionOffersHandler(std::string transition_name, Action screen_changed, float override_duration);

    void CompleteOffer(ISceneOffer& offer) override;

protected:
    Routine LoadAction() override;
    void ScreenGotObscured() override;

private:
    Routine ShowOfferScene(std::shared_ptr<SceneOperation> load);

    std::string transition_name;
};

}  // namespace dollhouse
