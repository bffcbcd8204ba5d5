/*
 * Loads scenes by two routes: LoadScene hands the chosen scene to SceneLoader, while the calls
 * that take an index go through Begin into the Load routine. Load records the step in a history
 * that loader instances share, holds the new scene back until it is ready, then lets it activate.
 * _loadingProcess stays set from an accepted request until Load ends.
 */
#include "game/flow/simple_scene_loader.h"

#include "engine/assets/class.h"
#include "engine/scene/scene_manager.h"

namespace dollhouse {

namespace {

/// The progress at which a load only waits to be activated.
constexpr float Loaded = 0.9f;

// Loading 3 and then 5 leaves 5 as last and 3 as previous. Stepping back loads 3 and makes 5 the
// previous, so repeated steps swap between the two.
struct History {
    int previousSceneID = 0;
    int lastSceneID = 0;
};

constinit RunLocal<History> history;

}  // namespace

void SimpleSceneLoader::Describe(Class<SimpleSceneLoader>& type) {
    type.Field("_sceneID", &SimpleSceneLoader::_sceneID)
        .Field("_delay", &SimpleSceneLoader::_delay)
        .Field("_faddingCanvas", &SimpleSceneLoader::_faddingCanvas)
        .Field("scene", &SimpleSceneLoader::scene)
        .Field("OnProgressChange", &SimpleSceneLoader::OnProgressChange)
        .Field("OnPreloadPrepareEvent", &SimpleSceneLoader::OnPreloadPrepareEvent)
        .Field("OnStartLoadLevel", &SimpleSceneLoader::OnStartLoadLevel)
        .Operation("LoadScene", &SimpleSceneLoader::LoadScene)
        .Operation("LoadPreviousScene", &SimpleSceneLoader::LoadPreviousScene)
        .Operation("InternalLoadScene", &SimpleSceneLoader::InternalLoadScene);
}

void SimpleSceneLoader::LoadScene() {
    // Sets the flag and reads its old value together, so a second press is dropped before it
    // raises events.
    if (std::exchange(_loadingProcess, true)) return;
    if (_faddingCanvas) _faddingCanvas->SetActive(false);
    OnPreloadPrepareEvent.Raise();
    SceneLoader::SwitchToScene(scene);
}

void SimpleSceneLoader::LoadPreviousScene() {
    if (std::exchange(_loadingProcess, true)) return;
    OnPreloadPrepareEvent.Raise();
    if (_delay > 0) {
        // The previous index is read when the delay ends, not when the request is made.
        CallLater({this, &SimpleSceneLoader::InternalLoadPreviousScene}, _delay);
    } else {
        InternalLoadPreviousScene();
    }
    Report(0);
}

void SimpleSceneLoader::InternalLoadPreviousScene() {
    Begin(history->previousSceneID);
}

void SimpleSceneLoader::Begin(int index) {
    StartRoutine(Load(index));
    OnStartLoadLevel.Raise();
}

Routine SimpleSceneLoader::Load(int index) {
    // Reloading the current scene must not touch the history, or the previous scene would become
    // the current one.
    if (index != history->lastSceneID) history->previousSceneID = std::exchange(history->lastSceneID, index);
    const auto load =
        SceneManager::LoadAsync(index == 0 ? SceneLoader::zero_scene : SceneName(static_cast<Scenes>(index)));
    // With no load to follow, the routine goes straight on to clear the flag.
    if (load) {
        load->AllowActivation(false);
        while (!load->IsDone()) {
            // Stretches 0..0.9 over 0..1, so 0.45 is reported as 0.5. Reporting before the break
            // lets listeners see the full 1.
            Report(load->Progress() / Loaded);
            if (load->Progress() == Loaded) break;
            co_await NextFrame();
        }
        load->AllowActivation(true);
    }
    _loadingProcess = false;
}

void SimpleSceneLoader::Report(float progress) {
    // Stored before the event, so a listener that asks LoadProgress gets the same number.
    _asyncLoadProgressValue = progress;
    OnProgressChange.Raise(progress);
}

}  // namespace dollhouse
