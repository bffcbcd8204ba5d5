#include "world/saves/scene_initializer.h"

#include <utility>

#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "world/props/sounds.h"
#include "world/saves/app_save_load.h"
#include "world/saves/item_serializers.h"
#include "world/touch/props_adaptor.h"

namespace dollhouse {
namespace {

/// A missing serializer ends the chain there: the floor never starts.
void Deserialize(const Ref<QvSerializerBase>& serializer, const char* missing) {
    serializer ? serializer->Deserialize() : Log::Info(missing);
}

constinit RunLocal<Event<>> onStartGame;
constinit RunLocal<Event<QvSceneInitializer::Moment, Ref<Scene>>> onSaving;
/// Seconds of play on any floor since the launch.
constinit RunLocal<float> LastSaveInterval;

/// A crash between two of a save's files can leave a thing that no container claims; it falls like any other.
/// Such a thing has no parent, so only the active objects at the roots of the scenes are looked at: a floor full of
/// things need not be searched through.
void DropLooseProps() {
    std::vector<Ref<Scene>> scenes = SceneManager::Loaded();
    scenes.push_back(SceneManager::Persistent());
    std::vector<Ref<QvPropsData>> loose;
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<Transform>& root : scene->Roots()) {
            if (!root->GetObject()->IsActiveInHierarchy()) continue;
            for (const Ref<QvPropsData>& thing : root->GetComponents<QvPropsData>()) loose.push_back(thing);
        }
    }
    // A release puts the thing into a place, which changes the roots.
    for (const Ref<QvPropsData>& thing : loose) {
        const auto adaptor = thing ? thing->GetComponent<OrlPropsAdaptor>() : nullptr;
        if (adaptor && !adaptor->IsGrabbed() && !thing->GetTransform()->Parent()) thing->Release(thing, &EmptyArgs);
    }
}

}  // namespace

void QvSceneInitializer::Describe(Class<QvSceneInitializer>& type) {
    using Self = QvSceneInitializer;
    type.Field("_characterSerializer", &Self::_characterSerializer)
        .Field("_sceneSerializer", &Self::_sceneSerializer)
        .Field("_sceneCharacterSerializer", &Self::_sceneCharacterSerializer)
        .Field("_transSceneSerializer", &Self::_transSceneSerializer)
        .Field("_sceneStaticPropsSerializer", &Self::_sceneStaticPropsSerializer)
        .Field("_notSave", &Self::_notSave)
        .Field("_loadAtStart", &Self::_loadAtStart)
        .Field("OnSceneLoadComplete", &Self::OnSceneLoadComplete)
        .Field("OnSceneSaveComplete", &Self::OnSceneSaveComplete)
        .Operation("LoadSceneData", &Self::LoadSceneData)
        .Operation("SaveSceneData", &Self::SaveSceneData)
        .Operation("DeleteSavesWithCharacters", &Self::DeleteSavesWithCharacters);
}

Event<>& QvSceneInitializer::OnStartGame() {
    return *onStartGame;
}

Event<QvSceneInitializer::Moment, Ref<Scene>>& QvSceneInitializer::OnSaving() {
    return *onSaving;
}

bool QvSceneInitializer::SavesInBackground() {
    return *LastSaveInterval > MinSaveIntervalTime &&
           std::ranges::any_of(FindComponents<QvSceneInitializer>(), [](const auto& floor) { return floor->Saves(); });
}

bool QvSceneInitializer::SavesWhenLeft(const Ref<Scene>& scene) {
    return std::ranges::any_of(FindComponents<QvSceneInitializer>(Search::IncludeInactive), [&](const auto& floor) {
        return floor->GetObject()->GetScene() == scene && floor->Saves();
    });
}

std::array<Ref<QvSerializerBase>, 5> QvSceneInitializer::Chain() const {
    return {_characterSerializer, _sceneSerializer, _sceneCharacterSerializer, _transSceneSerializer,
            _sceneStaticPropsSerializer};
}

void QvSceneInitializer::Awake() {
    // Here rather than on each button, so that no way out of the floor can be forgotten.
    SceneManager::OnSceneUnloading().Add(this, [this](Ref<Scene> scene) {
        if (scene == GetObject()->GetScene()) Save(Moment::Left);
    });
    using Self = QvSceneInitializer;
    const std::pair<Ref<QvSerializerBase>, void (Self::*)()> links[] = {
        {_characterSerializer, &Self::StartToLoadSceneData},
        {_sceneSerializer, &Self::StartToLoadSceneCharactersData},
        {_sceneCharacterSerializer, &Self::StartToLoadTransSceneData},
        {_transSceneSerializer, &Self::StartToLoadSceneStaticData},
        {_sceneStaticPropsSerializer, &Self::OnSceneInitializeCompleteTrigger}};
    for (const auto& [serializer, next] : links) {
        if (serializer) serializer->OnSceneLoadComplete.Add(this, [this, next] { (this->*next)(); });
    }
}

void QvSceneInitializer::Update() {
    if (_loadAtStart && _stage == Stage::Waiting) LoadSceneData();
}

void QvSceneInitializer::LoadSceneData() {
    _stage = Stage::Loading;
    QvPropsSoundPlayer::Instance()->SetHushed(true);
    StartToLoadCharacters();
}

void QvSceneInitializer::StartToLoadCharacters() {
    Deserialize(_characterSerializer, "No character serializer");
}

void QvSceneInitializer::StartToLoadSceneData() {
    Deserialize(_sceneSerializer, "No scene serializer");
}

void QvSceneInitializer::StartToLoadSceneCharactersData() {
    Deserialize(_sceneCharacterSerializer, "No characters  scene serializer");
}

void QvSceneInitializer::StartToLoadTransSceneData() {
    Deserialize(_transSceneSerializer, "No transscene serializer");
}

void QvSceneInitializer::StartToLoadSceneStaticData() {
    Deserialize(_sceneStaticPropsSerializer, "No scene static props serializer");
}

void QvSceneInitializer::OnSceneInitializeCompleteTrigger() {
    DropLooseProps();
    _stage = Stage::Playing;
    QvPropsSoundPlayer::Instance()->SetHushed(false);
    Resources::FreeUnused();
    OnSceneLoadComplete.Raise();
    OnStartGame().Raise();
}

void QvSceneInitializer::SaveSceneData() {
    Save(Moment::Asked);
}

void QvSceneInitializer::Save(Moment moment) {
    if (!Saves()) return;
    QvPropsSoundPlayer::Instance()->SetHushed(true);
    Input::CancelPointers();
    SettleProps();
    QvPropsSoundPlayer::Instance()->SetHushed(false);
    // One change of all the files, so that a crash never leaves a thing both in a room and in what carried it.
    AppSaveLoad::Change together;
    for (const Ref<QvSerializerBase>& serializer : Chain()) {
        if (serializer) Guarded([&] { serializer->Serialize(); });
    }
    Guarded([&] { OnSaving().Raise(moment, GetObject()->GetScene()); });
    together.Commit();
    OnSceneSaveComplete.Raise();
}

void QvSceneInitializer::DeleteSavesWithCharacters() {
    for (const auto& serializer : {_sceneSerializer, _characterSerializer, _sceneCharacterSerializer,
                                   _transSceneSerializer, _sceneStaticPropsSerializer}) {
        if (serializer) serializer->DeleteSaveFile();
    }
}

void QvSceneInitializer::LateUpdate() {
    *LastSaveInterval += Time::Delta();
}

void QvSceneInitializer::OnApplicationPause(bool paused) {
    if (paused && *LastSaveInterval > MinSaveIntervalTime) Save(Moment::Background);
}

}  // namespace dollhouse
