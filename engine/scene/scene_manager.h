#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/scene.h"

namespace dollhouse {

enum class LoadMode { Single, Additive };

/// A load or an unload under way. A load is read in the next frame, which brings it to 0.9, and takes the stage
/// in the frame after, if activation is allowed. A file that cannot be read is logged and changes nothing.
class SceneOperation : public AsyncOperation {
public:
    bool IsDone() const override { return _done; }
    bool HasFailed() const { return _failed; }
    float Progress() const { return _done ? 1 : _scene ? 0.9f : 0; }
    bool IsActivationAllowed() const { return _activationAllowed; }
    void AllowActivation(bool allow) { _activationAllowed = allow; }

    Event<> OnCompleted;

private:
    friend class SceneManager;

    std::string _name;
    LoadMode _mode = LoadMode::Single;
    Ref<Scene> _unloading;
    std::unique_ptr<Scene> _scene;
    bool _hurried = false;
    bool _activationAllowed = true;
    bool _done = false;
    bool _failed = false;
};

/// The loaded scenes. Loads and unloads happen between frames, in the order asked for.
class SceneManager {
public:
    /// Whether assets/scenes has a scene of this name, in any case.
    static bool Exists(std::string_view name);

    /// Null, with an error logged, when there is no such scene.
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Like LoadAsync, but the scene is there when the next frame begins.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Loads before it returns, so only for use between frames. Throws DataError, leaving everything as it was.
    static Ref<Scene> LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Null when the scene is not loaded or is the only one.
    static std::shared_ptr<SceneOperation> UnloadAsync(Ref<Scene> scene);
    /// Adds an empty scene beside the loaded ones.
    static Ref<Scene> CreateEmpty(std::string name);

    /// Where new objects go. Before the first scene is loaded this is a nameless empty one.
    static Ref<Scene> Active();
    static void SetActive(Ref<Scene> scene);
    static Ref<Scene> Find(std::string_view name);
    static std::vector<Ref<Scene>> Loaded();
    /// The home of the objects kept across loads; not one of Loaded().
    static Ref<Scene> Persistent();

    /// After the scene's objects have woken and before their first frame.
    static Event<Ref<Scene>, LoadMode>& OnSceneLoaded();
    /// While the scene is still whole.
    static Event<Ref<Scene>>& OnSceneUnloading();
    /// Carries the scene's name.
    static Event<std::string>& OnSceneUnloaded();
    /// The previous scene (empty if it was unloaded) and the new one.
    static Event<Ref<Scene>, Ref<Scene>>& OnActiveSceneChanged();

private:
    friend class Application;

    static void AdvanceOperations();
    static bool Advance(SceneOperation& operation);
    static void UnloadEverything();
};

}  // namespace dollhouse
