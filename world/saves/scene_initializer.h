#pragma once

#include <array>

#include "world/saves/serializer_base.h"

namespace dollhouse {

/// Restores a floor from its five save files, one after another, and saves them whenever the application goes to the
/// background and whenever the floor is left.
class QvSceneInitializer : public Component {
public:
    static constexpr float MinSaveIntervalTime = 1;

    /// Why a floor saves: asked by the scene, the application going to the background, or the floor being left.
    enum class Moment { Asked, Background, Left };

    static void Describe(Class<QvSceneInitializer>& type);

    /// A floor has been restored, and play can begin.
    static Event<>& OnStartGame();
    /// Raised while a floor's save is under way, with why and the floor's scene: a file saved now goes in place with
    /// the floor's, as one change.
    static Event<Moment, Ref<Scene>>& OnSaving();
    /// Whether a floor saves when the application goes to the background now.
    static bool SavesInBackground();
    /// Whether a floor saves when this scene is left.
    static bool SavesWhenLeft(const Ref<Scene>& scene);

    void LoadSceneData();
    /// Puts down whatever is held or falling first. Does nothing while the floor is only half restored.
    void SaveSceneData();
    void DeleteSavesWithCharacters();
    bool HasStarted() const { return _stage == Stage::Playing; }

    Event<> OnSceneLoadComplete;
    Event<> OnSceneSaveComplete;

private:
    enum class Stage { Waiting, Loading, Playing };

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }

    void Save(Moment moment);
    bool Saves() const { return !_notSave && HasStarted(); }
    std::array<Ref<QvSerializerBase>, 5> Chain() const;
    // The links of the load chain, in order; each starts when the serializer before it has finished.
    void StartToLoadCharacters();
    void StartToLoadSceneData();
    void StartToLoadSceneCharactersData();
    void StartToLoadTransSceneData();
    void StartToLoadSceneStaticData();
    void OnSceneInitializeCompleteTrigger();

    Ref<QvSerializerBase> _characterSerializer;
    Ref<QvSerializerBase> _sceneSerializer;
    Ref<QvSerializerBase> _sceneCharacterSerializer;
    Ref<QvSerializerBase> _transSceneSerializer;
    Ref<QvSerializerBase> _sceneStaticPropsSerializer;
    bool _notSave = false;
    /// Loads in the first frame, once everything in the scene has registered.
    bool _loadAtStart = false;
    Stage _stage = Stage::Waiting;
};

}  // namespace dollhouse
