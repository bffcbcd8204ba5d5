/*
 * Turns taps, wired calls and the back key into scene changes through SceneLoader. GoToSceneButton
 * and SwitchBackToScene both take a scene by text name or by enum value, and a text name that is
 * not empty wins. Simulated clicks reuse the ordinary click and then announce themselves through
 * one event shared by all buttons of that type.
 */
#include "game/flow/scene_buttons.h"

#include "engine/assets/class.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/ui/key_listener.h"

namespace dollhouse {

namespace {

// One event for all GoToSceneButtonNew objects, so a listener hears of a simulated click without
// knowing which button it came from.
constinit RunLocal<Event<>> switchScene;

}  // namespace

void GoToSceneButton::Describe(Class<GoToSceneButton>& type) {
    type.Field("safeTarget", &GoToSceneButton::safeTarget)
        .Field("resetGameMode", &GoToSceneButton::resetGameMode)
        .Field("target", &GoToSceneButton::target)
        .Field("loadingTime", &GoToSceneButton::loadingTime);
}

void GoToSceneButton::Click(const PointerEventData&) {
    // `game_mode()` gives a reference, so this writes the shared value itself. It is done before
    // the switch is asked for.
    if (resetGameMode) AnalyticsManager::game_mode() = 0;
    // Taken before the switch is requested, to tell a new transition from one already under way.
    // If SwitchToScene hands back the same one, its duration is left alone and this button's
    // `loadingTime` is not applied.
    const auto running = SceneLoader::GetTransitionHandler();
    const auto transition = SceneLoader::SwitchToScene(safeTarget.empty() ? SceneName(target) : safeTarget);
    if (transition != running) transition->AnimationDuration(loadingTime);
}

void GoToSceneButtonNew::Describe(Class<GoToSceneButtonNew>& type) {
    type.Operation("ClickSimulate", &GoToSceneButtonNew::ClickSimulate);
}

Event<>& GoToSceneButtonNew::OnSwitchScene() {
    return *switchScene;
}

// Runs the same steps as a tap, with empty event data, which Click does not read. The event is
// raised after the switch has been requested, and a real tap does not raise it because it goes
// through Click alone.
void GoToSceneButtonNew::ClickSimulate() {
    Click({});
    OnSwitchScene().Raise();
}

void HypermarketButtonHandler::Describe(Class<HypermarketButtonHandler>& type) {
    type.Operation("TransitionToScene", &HypermarketButtonHandler::TransitionToScene);
}

void SwitchBackToScene::Describe(Class<SwitchBackToScene>& type) {
    type.Field("sceneName", &SwitchBackToScene::sceneName).Field("target_scene", &SwitchBackToScene::target_scene);
}

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(Key::Escape, {this, &SwitchBackToScene::OnKey});
}

void SwitchBackToScene::OnDisable() {
    // The pair of object and method has to match the one given in OnEnable, or the listener would
    // stay registered and the back key would still change the scene after this component is
    // disabled.
    KeyListener::OnKeyPressed().Remove({this, &SwitchBackToScene::OnKey});
}

void SwitchBackToScene::OnKey(Key key) {
    // Other keys that arrive here are ignored.
    if (key == Key::Escape) SceneLoader::SwitchToScene(sceneName.empty() ? SceneName(target_scene) : sceneName);
}

}  // namespace dollhouse
