#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/scene_manager.h"
#include "framework/services/scenes/scene_offer.h"

namespace dollhouse {

/// Work that a transition waits for before it loads its scene. Always made with std::make_shared.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// Such as "1.5/3.25 Mb"; empty when the size is not known.
    virtual std::string GetProgressBytesString() const = 0;
    /// The steps to wait through, which are asked for again until the work is done. An empty routine has none.
    virtual Routine GetEnumerator() = 0;
    /// Abandons the work.
    virtual void Dispose() = 0;
};

/// Base of work that runs in the background, in the next transition, or in the first that heads for a scene which
/// needs it. Work that throws is logged and counts as done.
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    class LoadableEnumerator;

    enum class Mode : std::uint8_t { NotLoad, LoadAsync, LoadForNextScene };

    explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

    static std::string BytesToString(std::int64_t current, std::int64_t total);
    static Routine WaitUntilDone(std::shared_ptr<const ILoadable> loadable);

    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// Starts it in the background, unless it has been started.
    LoadableObject& LoadAsync();
    /// Queues it, and outside the zero scene also starts it.
    LoadableObject& LoadOnZeroScene();
    /// Has every transition to one of the scenes (to any, if there are none) wait for it.
    LoadableObject& SetNecessaryFor(SceneNames scenes);
    LoadableObject& ClearNecessaryAll();

    /// Whether the identifier is a well-formed HTTPS address.
    bool IsValidURL() const;
    Mode loadMode() const { return _loadMode; }
    /// Runs the work and marks it done.
    Routine GetDefaultLoader() { return DefaultLoader(shared_from_this()); }

    std::string identifier() const override { return _identifier; }
    bool isDone() const override { return _isDone; }
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() override;
    void Dispose() override { _isDone = true; }

    bool IsEmpty() override { return false; }
    bool IsValid() override { return !isDone() && dependent_scenes; }
    int priority() const override { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    SceneNames ScenesList() const override { return dependent_scenes.value_or(SceneNames()); }
    std::string OfferScene() const override { return ""; }

protected:
    /// The work itself. The object lives at least as long as it runs.
    virtual Routine GetInstruction() = 0;

    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }
    void SetIsDone(bool done) { _isDone = done; }

    /// Set as the work starts. Clearing it keeps the run under way from counting.
    bool loadPrepared = false;
    /// Set while it is listed as an offer.
    std::optional<SceneNames> dependent_scenes;
    /// In bytes; 0 when not known.
    std::int64_t content_length = 0;

private:
    static Routine DefaultLoader(std::shared_ptr<LoadableObject> self);
    bool IsNeededBy(const std::string& scene) const;

    std::string _identifier;
    bool _isDone = false;
    Mode _loadMode = Mode::NotLoad;
};

/// Any routine as a loadable. Its progress is not known, so it climbs again and again.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
public:
    LoadableEnumerator(Routine routine, std::string identifier)
        : LoadableObject(std::move(identifier)), _routine(std::move(routine)) {}

    float progress() const override;

protected:
    Routine GetInstruction() override { return std::move(_routine); }

private:
    Routine _routine;
};

/// A load or an unload of a scene as a loadable. Without an operation it is done at once.
class LoadableAsyncOperation final : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Callback = Handler<std::shared_ptr<SceneOperation>>;

    explicit LoadableAsyncOperation(std::shared_ptr<SceneOperation> operation) : _operation(std::move(operation)) {}

    /// Calls back at once if it is done. Throws for an empty callback.
    LoadableAsyncOperation& OnComplete(const Callback& onComplete);
    LoadableAsyncOperation& LoadForNextScene();
    /// Undoes Dispose.
    void Reset() { _disposed = false; }

    std::string identifier() const override;
    bool isDone() const override { return _disposed || !_operation || _operation->IsDone(); }
    float progress() const override { return _operation ? _operation->Progress() : 1; }
    std::string GetProgressBytesString() const override { return ""; }
    Routine GetEnumerator() override { return LoadableObject::WaitUntilDone(shared_from_this()); }
    void Dispose() override { _disposed = true; }

private:
    std::shared_ptr<SceneOperation> _operation;
    bool _disposed = false;
};

class LoadableExtensions {
public:
    static std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<SceneOperation> operation,
                                                              const LoadableAsyncOperation::Callback& callback);
};

}  // namespace dollhouse
