/*
 * Translates between the game's Scenes values and the scene names used by the framework, and adds
 * advertisement and banner options to its transitions. Names go through the table in NamesOf.
 * SceneChanges listens for changes of the active scene and passes them on as a pair of Scenes
 * values, remembering the current one between notices.
 */
#include "game/flow/scene_loader.h"

#include "engine/scene/scene_manager.h"
#include "framework/core/utils.h"
#include "framework/services/ads/ads_manager.h"

namespace dollhouse {

namespace {

struct SceneChanges {
    // Subscribing in the constructor's body means that both members are already set up when Relay
    // is first called. The subscription holds `this`, so the object must stay where it was made.
    SceneChanges() { SceneManager::OnActiveSceneChanged().Add(this, &SceneChanges::Relay); }

    void Relay() {
        // The exchange stores the new scene and returns the old one in one step. With `current` at
        // MainMenu and Basement now active, it raises MainMenu and Basement, and `current` is
        // already Basement when the handlers run. A scene that is not in the table appears as
        // None.
        const Scenes left = std::exchange(current, SceneLoader::GetCurrentScene());
        onSceneLoaded.Raise(left, current);
    }

    /// Remembered here because the engine's notice cannot name a scene that has been unloaded.
    Scenes current = SceneLoader::GetCurrentScene();
    Event<Scenes, Scenes> onSceneLoaded;
};

// Constant initialisation cannot run the constructor of SceneChanges, so the subscription is not
// made during static start-up, when the scene manager might not be ready.
constinit RunLocal<SceneChanges> changes;

}  // namespace

// The parameter has no name because only its type matters: it selects this table among the
// overloads. A new scene needs an entry here as well as in the enum.
EnumNames<Scenes> NamesOf(Scenes) {
    using enum Scenes;
    return {{"None", None},
            {"MainMenu", MainMenu},
            {"RateMeScene", RateMeScene},
            {"HomeADSBox", HomeADSBox},
            {"Basement", Basement},
            {"FirstFloor", FirstFloor},
            {"SecondFloor", SecondFloor},
            {"ThirdFloor", ThirdFloor},
            {"Hypermarket_Floor_01", Hypermarket_Floor_01},
            {"Hypermarket_Floor_02", Hypermarket_Floor_02},
            {"Hypermarket_Floor_03", Hypermarket_Floor_03},
            {"Hypermarket_Floor_04", Hypermarket_Floor_04},
            {"Hypermarket_Floor_05", Hypermarket_Floor_05}};
}

std::string SceneName(Scenes scene) {
    return EnumText(scene);
}

Scenes SceneNamed(std::string_view name) {
    return Utils::ToEnum(name, Scenes::None);
}

SceneLoader::Transition SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                        float override_duration) {
    // Without advertisements this is an empty Action. Since `ads` is an Action and not a bool, the
    // call below goes to the base class's overload and not back into this one.
    const Action ads = show_ads ? Action([] { AdsManager::ShowInterstitial(); }) : Action();
    return SimulateTransition(std::move(on_screen_obscured), ads, override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, AdPosition position) {
    // The position is set before the banner is shown. An empty `visible` leaves it shown or hidden
    // as it was, which differs from false, which hides it.
    AdsManager::SetBannerPosition(position);
    if (visible) *visible ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

Scenes SceneLoader::GetCurrentScene() {
    // A scene outside the enum gives None, so None does not mean that no scene is active.
    return SceneNamed(SceneManager::Active()->Name());
}

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() {
    return changes->onSceneLoaded;
}

}  // namespace dollhouse
