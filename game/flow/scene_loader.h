#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/services/scenes/scene_loader_base.h"
#include "platform/mediation/ad_types.h"

namespace dollhouse {

/// The game's scenes, each named as its file is.
enum class Scenes {
    None = 0,
    MainMenu = 1,
    RateMeScene = 2,
    HomeADSBox = 4,
    Basement,
    FirstFloor,
    SecondFloor,
    ThirdFloor,
    Hypermarket_Floor_01,
    Hypermarket_Floor_02,
    Hypermarket_Floor_03,
    Hypermarket_Floor_04,
    Hypermarket_Floor_05
};

EnumNames<Scenes> NamesOf(Scenes);
std::string SceneName(Scenes scene);
/// Ignores case; a name that is not one of the game's gives None.
Scenes SceneNamed(std::string_view name);

/// The framework's transitions in terms of the game's own scenes.
class SceneLoader : public SceneLoaderBase {
public:
    using SceneLoaderBase::SwitchToScene;

    static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1) {
        return SwitchToScene(SceneName(target_scene), fade_duration);
    }
    static Transition SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration = -1) {
        return SwitchToScene(SceneName(target_scene), transition_type, fade_duration);
    }

    using SceneLoaderBase::SimulateTransition;
    static Transition SimulateTransition(Action on_screen_obscured, bool show_ads, float override_duration = -1);
    /// Until the end of the scene; without `visible` the banner is only moved.
    static void OverrideBannerSettings(std::optional<bool> visible, AdPosition position);

    static Scenes GetCurrentScene();
    /// The scene left and the scene entered, at every change of the active scene.
    static Event<Scenes, Scenes>& OnSceneLoaded();
};

}  // namespace dollhouse
