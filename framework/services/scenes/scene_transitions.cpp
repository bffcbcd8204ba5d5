/*
 * Carries out transitions that really change the scene. Both kinds cover the screen, announce it,
 * consult the offers and end in LoadTarget, which runs the loadables, loads the target and
 * completes. The direct kind does this with the old scene still loaded; the other unloads it
 * behind an empty scene first and consults the offers after that.
 */
#include "framework/services/scenes/scene_transitions.h"

#include "engine/core/time.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/ui/service_fade.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "framework/services/scenes/scene_log.h"

namespace dollhouse {
namespace {

constexpr float FirstProgress = 0.01f;

}  // namespace

TransitionHandler& TransitionHandlerMain::AllowSceneActivation(bool allow) {
    // A load already started must be told directly; one started later takes the flag in
    // LoadTarget.
    if (_operation) _operation->AllowActivation(allow);
    return TransitionHandler::AllowSceneActivation(allow);
}

void TransitionHandlerMain::PrepareTransition() {
    SceneLog::Info("Prepare default transition");
    Cover([this] { ChangeScene(); });
}

void TransitionHandlerMain::ChangeScene() {
    ScreenObscured();
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(FirstProgress);
    // Half a load shows as 0.5 + 0.05 = 0.55, and a full one is capped at 1.
    co_await LoadTarget(1, 0.05f);
}

Routine TransitionHandlerMain::LoadTarget(float progressScale, float progressOffset) {
    const double startTime = Time::RealNow();
    if (handle_loadables) co_await SceneLoaderBase::LoadResourcesAction();

    SceneLog::Info("Load target scene: " + target_scene);
    std::string loading;
    // If "Shop" fails, the next round tries the first scene; if that fails as well, the loop ends
    // with the warning. It returns without Complete, so the screen stays covered.
    while (!_operation || _operation->HasFailed()) {
        if (loading == SceneLoaderBase::first_scene()) {
            SceneLog::Error("First scene " + loading + " are not found.");
            WarningPanel::ShowNoConnection(true, true);
            co_return;
        }
        if (!loading.empty() || target_scene.empty()) target_scene = SceneLoaderBase::first_scene();
        loading = target_scene;
        _operation = SceneManager::LoadAsync(loading);
        if (!_operation) continue;

        _operation->AllowActivation(allow_done_transition);
        // The scene loads while the rest of the least loading time passes; the bar then shows the load alone, so
        // that it never steps back from what the scene being left has shown.
        co_await WaitAnimation(startTime);
        while (!_operation->IsDone()) {
            SceneLoaderBase::ChangeLoadProgress(
                std::min(_operation->Progress() * progressScale + progressOffset, 1.0f));
            co_await NextFrame();
        }
    }

    SceneLoaderBase::ChangeLoadProgress(1);
    while (!allow_done_transition || !SceneLoaderBase::IsSceneActive(loading)) co_await NextFrame();
    Complete();
}

void TransitionViaEmpty::PrepareTransition() {
    SceneLog::Info("Prepare transition via empty");
    Cover([this] { SceneFaded(); });
}

void TransitionViaEmpty::SceneFaded() {
    ScreenObscured();
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(FirstProgress);
    // Saved now, because the empty scene takes over before the offers are asked which scene is
    // being left.
    current_scene = SceneLoaderBase::GetCurrentSceneName();
    CoroutineHandler::Start(LeaveScene(std::static_pointer_cast<TransitionViaEmpty>(shared_from_this())));
}

Routine TransitionViaEmpty::LeaveScene(std::shared_ptr<TransitionViaEmpty> self) {
    // Fetched before the empty scene is created, so that it is the old scene that gets unloaded.
    const Ref<Scene> left = SceneManager::Active();
    SceneLog::Info("Load empty scene");
    SceneManager::CreateEmpty(SceneLoaderBase::none_scene);
    const auto unload = SceneManager::UnloadAsync(left);
    while (unload && !unload->IsDone()) {
        // An unload only tells when it is over, and its nothing would take back the first step of the bar.
        SceneLoaderBase::ChangeLoadProgress(std::max(FirstProgress, unload->Progress() * 0.5f));
        co_await NextFrame();
    }
    // This coroutine is not held in loadAction, so Stop does not end it. A transition that is no
    // longer the running one must not consult the offers.
    if (self != SceneLoaderBase::GetTransitionHandler()) co_return;
    // Lifts the cover while the advertisement is awaited; LoadAction puts it back.
    if (self->CheckAllOffers(self->current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1);
    // Unloading fills the bar up to 0.5 at most, so starting at 0.6 keeps it from stepping back.
    // The cap of 1 is reached at a load progress of 0.8.
    co_await LoadTarget(0.5f, 0.6f);
}

}  // namespace dollhouse
