#pragma once

#include <string>

#include "engine/input/input.h"
#include "framework/core/ui/click_handlers.h"
#include "game/flow/scene_loader.h"

namespace dollhouse {

/// Goes to a scene when tapped.
class GoToSceneButton : public PointerClickBase {
public:
    static void Describe(Class<GoToSceneButton>& type);

    void Click(const PointerEventData& event) override;

private:
    /// A scene's name, which wins over `target` unless it is empty.
    std::string safeTarget;
    bool resetGameMode = false;
    Scenes target = Scenes::None;
    /// The least time for which the loading display shows.
    float loadingTime = 0;
};

/// One that wired events can press, too.
class GoToSceneButtonNew : public GoToSceneButton {
public:
    static void Describe(Class<GoToSceneButtonNew>& type);
    /// Raised by ClickSimulate alone.
    static Event<>& OnSwitchScene();

    void ClickSimulate();
};

class HypermarketButtonHandler : public Component {
public:
    static void Describe(Class<HypermarketButtonHandler>& type);

    void TransitionToScene() { SceneLoader::SwitchToScene(Scenes::Hypermarket_Floor_01); }
};

/// Makes the back key go to a scene.
class SwitchBackToScene : public Component {
public:
    static void Describe(Class<SwitchBackToScene>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(Key key);

    /// Wins over `target_scene` unless it is empty.
    std::string sceneName;
    Scenes target_scene = Scenes::None;
};

}  // namespace dollhouse
