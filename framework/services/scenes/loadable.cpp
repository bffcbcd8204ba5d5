/*
 * Implements the work that scene transitions wait for. A loadable is queued with SceneLoaderBase,
 * started in the background through CoroutineHandler, or listed as an offer that queues itself
 * once a transition heads for a scene that needs it. DefaultLoader runs the work, and the
 * loadPrepared flag lets a later GetEnumerator wait for that run instead of starting a second one.
 * Scene operations are wrapped more thinly: the operation's own state decides when they are done.
 */
#include "framework/services/scenes/loadable.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "framework/core/catched_exception.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {
namespace {

void ComplainLoaded(const std::string& call) {
    VyrDebugExtensions::Error(VyrDebug::SceneLoader, "LoadableObject already loaded, but you try call " + call + "().");
}

}  // namespace

// Both figures use the largest unit the total reaches, up to Gb, rounded to two decimals: 1572864
// of 3407872 stops at a size of 1048576 and gives "1.5/3.25 Mb".
std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr std::array Units = {"b", "Kb", "Mb", "Gb"};
    std::size_t unit = 0;
    double size = 1;
    for (; unit + 1 < Units.size() && total >= size * 1024; ++unit) size *= 1024;
    const auto inUnits = [size](std::int64_t bytes) { return std::nearbyint(bytes / size * 100) / 100; };
    return fmt::format("{}/{} {}", inUnits(current), inUnits(total), Units[unit]);
}

// The coroutine holds the shared pointer itself, so the loadable outlives the wait.
Routine LoadableObject::WaitUntilDone(std::shared_ptr<const ILoadable> loadable) {
    while (!loadable->isDone()) co_await NextFrame();
}

LoadableObject& LoadableObject::LoadForNextScene() {
    // Finished work is reported here, and AddLoadable then leaves it out of the queue.
    if (isDone()) ComplainLoaded("LoadForNextScene");
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (isDone() || loadPrepared) return *this;
    _loadMode = Mode::LoadAsync;
    CoroutineHandler::Start(GetDefaultLoader());
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (isDone()) ComplainLoaded("LoadOnZeroScene");
    // Work started here is queued as well, so the next transition waits for the run already under
    // way.
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames scenes) {
    if (isDone()) return *this;
    const bool wasOffer = std::exchange(dependent_scenes, std::move(scenes)).has_value();
    // The new scenes are stored before this test because IsNeededBy reads them. A transition
    // already heading for one of them gets the work directly, as it may have consulted the offers
    // before now.
    if (SceneLoaderBase::IsLoadingLevel() && IsNeededBy(SceneLoaderBase::GetTargetSceneName())) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        // The queue owns the object by now, so dropping the offer cannot destroy it.
        if (wasOffer) SceneLoaderBase::RemoveOffer(this);
    } else if (!wasOffer) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (isDone()) return *this;
    const auto self = shared_from_this();  // The lists may be its last owners.
    SceneLoaderBase::RemoveOffer(this);
    SceneLoaderBase::RemoveLoadable(self);
    dependent_scenes.reset();
    return *this;
}

bool LoadableObject::IsValidURL() const {
    constexpr std::string_view Scheme = "https://";
    const std::string url = ToLower(identifier());
    if (!url.starts_with(Scheme) || url.size() == Scheme.size()) return false;
    // The character after the scheme must begin a host, so a third slash or a port's colon is
    // refused there.
    if (std::string_view("/:?#@.").find(url[Scheme.size()]) != url.npos) return false;
    // Taken as unsigned, bytes above 127 do not compare as less than a space.
    return std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || std::strchr("\"<>\\^`{|}", c); });
}

std::string LoadableObject::GetProgressBytesString() const {
    if (content_length == 0) return "";
    return BytesToString(static_cast<std::int64_t>(progress() * static_cast<float>(content_length)), content_length);
}

Routine LoadableObject::GetEnumerator() {
    _loadMode = Mode::LoadForNextScene;
    return loadPrepared ? WaitUntilDone(shared_from_this()) : GetDefaultLoader();
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // A transition that stays on its scene does not queue the work. The reply is Skipped whether
    // or not it was queued.
    if (current_scene != target_scene && IsNeededBy(target_scene)) SceneLoaderBase::AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

// No value means that no scene needs it; an empty set means that any scene does.
bool LoadableObject::IsNeededBy(const std::string& scene) const {
    return dependent_scenes && (dependent_scenes->empty() || dependent_scenes->contains(scene));
}

Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
    // Work that is stopped half-way must be started again, not waited for.
    struct Attempt {
        // Destroying the suspended coroutine gets here with ended still false. The parameter self
        // outlives this local, so the reference still holds.
        ~Attempt() {
            if (!ended) work.loadPrepared = false;
        }
        LoadableObject& work;
        bool ended = false;
    } attempt{*self};

    self->_isDone = false;
    self->loadPrepared = true;
    try {
        co_await self->GetInstruction();
    } catch (const std::exception& e) {
        CatchedException::Log("Loadable", e);
    }
    attempt.ended = true;
    // Failed work gets here too, so it cannot hold up a transition for good. If loadPrepared was
    // cleared during the run, the work stays undone and the next GetEnumerator starts it again.
    if (self->loadPrepared) self->_isDone = true;
}

float LoadableObject::LoadableEnumerator::progress() const {
    // Follows the clock and not the work: at time 5, 5 * 0.3 = 1.5 leaves 0.5.
    return static_cast<float>(std::fmod(Time::Now() * 0.3, 1));
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(const Callback& onComplete) {
    if (!onComplete) throw std::invalid_argument("onComplete cannot be null");
    if (isDone()) {
        onComplete(_operation);
    } else {
        // The operation stores this callback, so capturing a shared pointer to it would make a
        // cycle that keeps it alive.
        _operation->OnCompleted.Add(
            [onComplete, operation = std::weak_ptr(_operation)] { onComplete(operation.lock()); });
    }
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

// Derived from the operation's address, so two loadables of one operation share an identifier.
std::string LoadableAsyncOperation::identifier() const {
    return _operation ? std::to_string(std::hash<SceneOperation*>()(_operation.get())) : "";
}

// A pending callback is kept by the operation, so the caller may drop the returned loadable.
std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    std::shared_ptr<SceneOperation> operation, const LoadableAsyncOperation::Callback& callback) {
    auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    loadable->OnComplete(callback);
    return loadable;
}

}  // namespace dollhouse
