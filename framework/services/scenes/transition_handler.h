#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/scenes/scene_offer.h"

namespace dollhouse {

/// One transition: cover the screen, consult the offers, load, uncover. It starts in the frame after it is applied,
/// so the setters can be called on what the scene loader returns. It is used once.
class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
public:
    /// Here and below, a negative duration means the settings' own.
    TransitionHandler(std::string scene, float duration);
    virtual ~TransitionHandler() = default;

    /// The time to uncover the screen.
    TransitionHandler& FadeOutDuration(float out_fade);
    /// The time to cover it.
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& VisibleLoading(bool visible);
    TransitionHandler& FadeColor(Color color);
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    /// The least real time that loading takes.
    TransitionHandler& AnimationDuration(float duration);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    /// While it is not allowed the transition holds, with the screen covered.
    virtual TransitionHandler& AllowSceneActivation(bool allow = true);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    /// Told when an offer's scene is done.
    virtual void CompleteOffer(ISceneOffer&) {}
    /// Ends the running transition, if any, and uncovers the screen at once.
    static void Stop();

protected:
    friend class SceneLoaderBase;

    virtual void PrepareTransition() = 0;
    virtual Routine LoadAction() = 0;
    virtual void Complete();

    /// Covers the screen and then goes on, unless the transition has been stopped.
    void Cover(std::function<void()> next);
    void Uncover();
    void ScreenObscured();
    /// Consults the offers, then loads, or waits for the advertisement that one of them shows.
    OfferReply CheckAllOffers(const std::string& current_scene);
    void ContinueLoadAfterAds();
    void ContinueLoad();
    /// Makes the routine the loading one, which survives the change of scene and ends with Stop.
    void StartLoadAction(Routine routine);
    /// Waits for what is left of the least loading time.
    Routine WaitAnimation(double startTime) const;

    float fade_out_duration;
    float fade_in_duration;
    float animation_duration = 0;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;
    /// Clear leaves the cover its own colour.
    Color fade_color = Color::Clear();
    std::string target_scene;
    bool allow_done_transition = true;
    RoutineHandle loadAction;

private:
    enum class LoadState { Awake, WaitOfPrepare, Prepare };

    /// Checks that it can be applied, and if so has it start in the next frame.
    bool IsValid();
    void NextFrameInit();
    void ContinueLoadAfterAdsOfferDone(bool adsVisible);
    Action WhileRunning(std::function<void()> step);

    LoadState _loadState = LoadState::Awake;
};

}  // namespace dollhouse
