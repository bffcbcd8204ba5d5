#include "game/flow/scene_loader.h"

#include <strings.h>

#include "engine/scene/scene_manager.h"
#include "framework/services/ads/ads_manager.h"

namespace dollhouse {

namespace {

struct SceneChanges {
    SceneChanges() { SceneManager::OnActiveSceneChanged().Add(this, &SceneChanges::Relay); }

    void Relay() {
        const Scenes left = std::exchange(current, SceneLoader::GetCurrentScene());
        onSceneLoaded.Raise(left, current);
    }

    /// Remembered here because the engine's notice cannot name a scene that has been unloaded.
    Scenes current = SceneLoader::GetCurrentScene();
    Event<Scenes, Scenes> onSceneLoaded;
};

constinit RunLocal<SceneChanges> changes;

}  // namespace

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
    for (const auto& [name, value] : NamesOf(scene)) {
        if (value == scene) return std::string(name);
    }
    return std::to_string(static_cast<int>(scene));
}

Scenes SceneNamed(std::string_view name) {
    for (const auto& [known, value] : NamesOf(Scenes())) {
        if (known.size() == name.size() && strncasecmp(known.data(), name.data(), name.size()) == 0) return value;
    }
    return Scenes::None;
}

SceneLoader::Transition SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                        float override_duration) {
    const Action ads = show_ads ? Action([] { AdsManager::ShowInterstitial(); }) : Action();
    return SimulateTransition(std::move(on_screen_obscured), ads, override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, AdPosition position) {
    AdsManager::SetBannerPosition(position);
    if (visible) *visible ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

Scenes SceneLoader::GetCurrentScene() {
    return SceneNamed(SceneManager::Active()->Name());
}

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() {
    return changes->onSceneLoaded;
}

}  // namespace dollhouse
