#pragma once

#include "engine/scene/component.h"
#include "game/flow/scene_loader.h"

namespace dollhouse {

/// Starts a full transition, or loads a scene by its index with no fade and no offers. A scene's index is its number
/// in Scenes, with 0 for the zero scene.
class SimpleSceneLoader : public Component {
public:
    /// Wired in the scene; carries one number.
    using FloatEvent = Event<float>;

    static void Describe(Class<SimpleSceneLoader>& type);

    void LoadScene();
    /// Steps back over the last load by index, whichever loader made it.
    void LoadPreviousScene();
    void InternalLoadScene() { Begin(_sceneID); }
    void InternalLoadPreviousScene();
    float LoadProgress() const { return _asyncLoadProgressValue; }

    FloatEvent OnProgressChange;
    Event<> OnPreloadPrepareEvent;
    Event<> OnStartLoadLevel;

private:
    void Begin(int index);
    Routine Load(int index);
    void Report(float progress);

    int _sceneID = 0;
    float _delay = 0;
    bool _loadingProcess = false;
    Ref<SceneObject> _faddingCanvas;
    Scenes scene = Scenes::None;
    float _asyncLoadProgressValue = 0;
};

}  // namespace dollhouse
