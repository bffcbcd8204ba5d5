/*
 * Holds the state shared by scene changes and starts them. The switching and simulating calls
 * build a handler and pass it to ApplyTransition, which accepts it if the single slot is free and
 * the handler is valid. The running transition reports back through ScreenObscured and
 * ChangeLoadProgress, which notify the listeners, and frees the slot with CompleteTransition.
 * Until then other transitions are turned away.
 */
#include "framework/services/scenes/scene_loader_base.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/core/catched_exception.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/scenes/scene_log.h"
#include "framework/services/scenes/scene_transitions.h"
#include "framework/services/scenes/simulated_transitions.h"

namespace dollhouse {
namespace {

struct Hub {
    SafeEvent<> screenObscured;
    MulticastEvent<float> loadProgressChange;
    SceneLoaderBase::Transition transition;
};

// With constinit there is no run-time initialiser, so static initialisers elsewhere can reach the
// hub in any order.
constinit RunLocal<Hub> hub;

// Dereferences the running transition, so it must be called after the slot is filled and before it
// is cleared.
void LogTransition(const std::string& what) {
    const TransitionHandler& handler = *hub->transition;
    SceneLog::Info(what + TypeName(typeid(handler)) + ": " + SceneLoaderBase::GetTargetSceneName());
}

}  // namespace

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done(typeid(SceneLoaderBase));
    // A game started in another scene stays there.
    if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(EndOfFrame(), &SwithToFirstScene);
}

std::string SceneLoaderBase::first_scene() {
    return VyrSettings::settings().first_scene_name;
}
float SceneLoaderBase::transition_duration() {
    return VyrSettings::settings().transition_duration;
}

SceneLoaderBase::Transition SceneLoaderBase::SwitchToScene(std::string target_scene, float fade_duration) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(std::move(target_scene), fade_duration));
}

SceneLoaderBase::Transition SceneLoaderBase::SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                                           float fade_duration) {
    // Default is resolved first, so that a setting of None also reaches the next line and turns
    // the fade duration into 0.
    if (transition_type == TransitionMethod::Default) transition_type = VyrSettings::settings().transition_method;
    return SwitchToScene(std::move(target_scene), transition_type == TransitionMethod::None ? 0 : fade_duration);
}

SceneLoaderBase::Transition SceneLoaderBase::SwitchViaEmpty(std::string target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(std::move(target_scene)));
}

// A simulation takes the same slot as a real switch, so neither can start while the other runs.
SceneLoaderBase::Transition SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads,
                                                                float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                         std::move(show_ads), override_duration));
}

SceneLoaderBase::Transition SceneLoaderBase::SimulateTransition(const std::string& name, Action on_screen_obscured,
                                                                float override_duration) {
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(name, std::move(on_screen_obscured), override_duration));
}

// While the slot is taken, the caller gets the earlier transition back and not its own handler, so
// a non-null result does not prove that the new one started. A null or invalid handler leaves the
// slot empty and gives null.
SceneLoaderBase::Transition SceneLoaderBase::ApplyTransition(Transition handler) {
    if (hub->transition) {
        SceneLog::Error("There is still a transition to the scene, so the next transition is impossible!");
    } else if (handler && handler->IsValid()) {
        hub->transition = std::move(handler);
        LogTransition("Apply ");
    }
    return hub->transition;
}

SceneLoaderBase::Transition SceneLoaderBase::GetTransitionHandler() {
    return hub->transition;
}
std::string SceneLoaderBase::GetCurrentSceneName() {
    return SceneManager::Active()->Name();
}

std::string SceneLoaderBase::GetTargetSceneName() {
    return hub->transition ? hub->transition->target_scene : GetCurrentSceneName();
}

// Without a running transition the name is not stored, and an error is logged instead.
void SceneLoaderBase::SetTargetScene(std::string scene) {
    if (!hub->transition)
        return SceneLog::Error("You can set the target scene only when switching the scene transition.");
    hub->transition->target_scene = std::move(scene);
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    const std::string active = GetCurrentSceneName();
    // The "None" alias works one way: it matches while the zero scene is active.
    return EqualsIgnoringCase(active, scene_name) ||
           (active == zero_scene && EqualsIgnoringCase(scene_name, none_scene));
}

SafeEvent<>& SceneLoaderBase::OnScreenObscured() {
    return hub->screenObscured;
}
MulticastEvent<float>& SceneLoaderBase::OnLoadProgressChange() {
    return hub->loadProgressChange;
}

void SceneLoaderBase::ScreenObscured() {
    SceneLog::Info("Call Screen Obscured event");
    hub->screenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    // This event is raised inside Catching, whereas screenObscured is a SafeEvent and is invoked
    // directly.
    Catching("OnLoadProgressChange", [&] { hub->loadProgressChange.Raise(percent); });
}

// Does nothing when no transition runs, so a repeated call is harmless. The log comes before the
// reset because it needs the handler and its target; afterwards GetTargetSceneName falls back to
// the current scene.
void SceneLoaderBase::CompleteTransition() {
    if (!hub->transition) return;
    LogTransition("Complete ");
    hub->transition = nullptr;
}

}  // namespace dollhouse
