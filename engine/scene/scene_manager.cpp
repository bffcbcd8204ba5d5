/*
 * Keeps the loaded scenes and the queue of loads and unloads. LoadAsync and UnloadAsync only queue
 * an operation; AdvanceOperations later takes the queue from the front, reading, activating or
 * unloading through Advance. Activate and Unload do the actual change and raise the events around
 * it, and LoadNow goes to Activate directly. All of them share the one Stage, whose active scene
 * is a reference that empties when that scene is destroyed.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/assets/object_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/lifecycle.h"

namespace dollhouse {
namespace {

std::unique_ptr<Scene> LiveScene(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name));
    Lifecycle::Wake(*scene);
    return scene;
}

// The persistent scene is live from the start and kept apart from `loaded`, so a Single load does
// not unload it.
struct Stage {
    std::unique_ptr<Scene> persistent = LiveScene("Persistent");
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    std::vector<std::shared_ptr<SceneOperation>> operations;

    Event<Ref<Scene>, LoadMode> onLoaded;
    Event<Ref<Scene>> onUnloading;
    Event<std::string> onUnloaded;
    Event<Ref<Scene>, Ref<Scene>> onActiveChanged;
};

constinit RunLocal<Stage> stage;

// Answers with the shipped spelling, which is what ReadScene is then given: asking for "KITCHEN"
// finds "kitchen".
std::optional<std::string> ShippedName(std::string_view name) {
    for (std::string& shipped : Resources::List("scenes", ".json")) {
        if (EqualsIgnoringCase(shipped, name)) return std::move(shipped);
    }
    return std::nullopt;
}

std::string Missing(std::string_view name) {
    return "There is no scene \"" + std::string(name) + "\"";
}

void Unload(Ref<Scene> scene) {
    // Copied, because the scene is already destroyed when onUnloaded is raised.
    const std::string name = scene->Name();
    stage->onUnloading.Raise(scene);
    // Searched for after the event, whose handlers may have changed the list. The scene leaves the
    // list before its objects get their last notices, so Loaded() no longer shows it to them.
    const auto slot = std::ranges::find(stage->loaded, scene.Get(), &std::unique_ptr<Scene>::get);
    std::unique_ptr<Scene> owned = std::move(*slot);
    stage->loaded.erase(slot);
    Lifecycle::DestroyNow(std::move(owned));
    if (!name.empty()) stage->onUnloaded.Raise(name);
}

Ref<Scene> Activate(std::unique_ptr<Scene> owned, LoadMode mode) {
    const Ref<Scene> scene = owned.get();
    if (mode == LoadMode::Single) {
        while (!stage->loaded.empty()) Unload(stage->loaded.back().get());
        stage->active = scene;
    }
    // The scene is listed, and for a Single load active, before it wakes, so objects made in an
    // Awake go into it and searches reach it.
    stage->loaded.push_back(std::move(owned));
    Lifecycle::Wake(*scene);
    // The previous scene is given as empty because it was unloaded above.
    if (mode == LoadMode::Single) stage->onActiveChanged.Raise({}, scene);
    stage->onLoaded.Raise(scene, mode);
    return scene;
}

}  // namespace

bool SceneManager::Exists(std::string_view name) {
    return ShippedName(name).has_value();
}

std::shared_ptr<SceneOperation> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    const auto shipped = ShippedName(name);
    if (!shipped) {
        Log::Error(Missing(name));
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>();
    operation->_name = *shipped;
    operation->_mode = mode;
    return stage->operations.emplace_back(std::move(operation));
}

void SceneManager::Load(std::string_view name, LoadMode mode) {
    if (const auto operation = LoadAsync(name, mode)) operation->_hurried = true;
}

Ref<Scene> SceneManager::LoadNow(std::string_view name, LoadMode mode) {
    const auto shipped = ShippedName(name);
    if (!shipped) throw DataError(Missing(name));
    // ReadScene finishes before Activate unloads anything, so a failed read costs no scene.
    return Activate(ReadScene(*shipped), mode);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadAsync(Ref<Scene> scene) {
    const auto loaded = Loaded();
    if (loaded.size() < 2 || std::ranges::find(loaded, scene) == loaded.end()) return nullptr;
    // The name stays empty, which is how Advance tells an unload from a load.
    auto operation = std::make_shared<SceneOperation>();
    operation->_unloading = scene;
    return stage->operations.emplace_back(std::move(operation));
}

Ref<Scene> SceneManager::CreateEmpty(std::string name) {
    return stage->loaded.emplace_back(LiveScene(std::move(name))).get();
}

Ref<Scene> SceneManager::Active() {
    // The reference empties when the active scene is unloaded. The first loaded scene then steps
    // in, or a new nameless one if there is none.
    if (!stage->active) stage->active = stage->loaded.empty() ? CreateEmpty("") : stage->loaded.front().get();
    return stage->active;
}

void SceneManager::SetActive(Ref<Scene> scene) {
    if (!scene->IsLive()) throw std::invalid_argument("only a loaded scene can be the active one");
    const Ref<Scene> previous = std::exchange(stage->active, scene);
    if (previous != scene) stage->onActiveChanged.Raise(previous, scene);
}

Ref<Scene> SceneManager::Find(std::string_view name) {
    for (const auto& scene : stage->loaded) {
        if (EqualsIgnoringCase(scene->Name(), name)) return scene.get();
    }
    return {};
}

std::vector<Ref<Scene>> SceneManager::Loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : stage->loaded) scenes.push_back(scene.get());
    return scenes;
}

Ref<Scene> SceneManager::Persistent() {
    return stage->persistent.get();
}
Event<Ref<Scene>, LoadMode>& SceneManager::OnSceneLoaded() {
    return stage->onLoaded;
}
Event<Ref<Scene>>& SceneManager::OnSceneUnloading() {
    return stage->onUnloading;
}
Event<std::string>& SceneManager::OnSceneUnloaded() {
    return stage->onUnloaded;
}
Event<Ref<Scene>, Ref<Scene>>& SceneManager::OnActiveSceneChanged() {
    return stage->onActiveChanged;
}

/// Answers whether the operation has come to its end.
bool SceneManager::Advance(SceneOperation& operation) {
    if (operation._name.empty()) {
        // An earlier operation may have unloaded the scene already, which leaves nothing to do.
        if (!operation._unloading) return true;
        Unload(operation._unloading);
        // True only if the unloaded scene was the active one; the most recently listed scene then
        // takes over.
        if (!stage->active && !stage->loaded.empty()) SetActive(stage->loaded.back().get());
        return true;
    }
    if (!operation._scene) {
        operation._scene = ReadScene(operation._name);
        // An ordinary load ends its first turn here with progress at 0.9. A hurried one goes on to
        // activate in the same turn.
        if (!operation._hurried) return false;
    }
    if (!operation._activationAllowed) return false;
    Activate(std::move(operation._scene), operation._mode);
    return true;
}

void SceneManager::AdvanceOperations() {
    // The count is fixed at the start, so with two operations queued, a third added by a
    // completion handler waits for the next call.
    for (std::size_t waiting = stage->operations.size(); waiting > 0; --waiting) {
        const auto operation = stage->operations.front();
        operation->_failed = !Guarded([&] { operation->_done = Advance(*operation); });
        if (operation->_failed) operation->_done = true;
        // An unfinished operation holds up all those behind it, which keeps them in the order
        // asked for. A load whose activation is not allowed therefore blocks the queue.
        if (!operation->_done) return;
        stage->operations.erase(stage->operations.begin());
        // Raised for failed operations as well, so handlers need HasFailed to tell the difference.
        operation->OnCompleted.Raise();
    }
}

void SceneManager::UnloadEverything() {
    // Cleared first, so that no queued load is left to bring a scene back.
    stage->operations.clear();
    while (!stage->loaded.empty()) Unload(stage->loaded.back().get());
    // The stand-ins catch whatever the last notices create; it sleeps there until the run's state goes.
    stage->active = stage->loaded.emplace_back(std::make_unique<Scene>("")).get();
    // The new persistent scene is in place before the old one is destroyed, so Persistent() stays
    // usable during the notices.
    Lifecycle::DestroyNow(std::exchange(stage->persistent, std::make_unique<Scene>("Persistent")));
}

}  // namespace dollhouse
