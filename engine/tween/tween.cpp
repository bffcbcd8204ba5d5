/*
 * Keeps the running tweens in one list and moves them on once a frame. A handle holds a weak
 * pointer, so options and controls pass through With, which locks the state and drops the change
 * if the tween has ended. Step hands the frame's time to TweenState::AdvanceTo and clears out
 * ended tweens afterwards. Callbacks may add tweens while the list is being walked, so loops that
 * can raise them go by index.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace dollhouse {
namespace {

/// In the order they were made, which is the order they step in. Only Step removes any.
constinit RunLocal<std::vector<std::shared_ptr<TweenState>>> running;

}  // namespace

// The track is not read here: Begin waits for the first step past the delay, so options chained
// onto the constructor still count. A negative duration becomes 0.
Tween::Tween(Ref<Object> target, std::unique_ptr<Track> track, float seconds) {
    const auto& state = running->emplace_back(std::make_shared<TweenState>());
    state->target = target.Id();
    state->track = std::move(track);
    state->duration = std::max(0.0f, seconds);
    _state = state;
}

template <class Change>
Tween Tween::With(Change change) const {
    const Tween self = *this;  // A callback may overwrite or destroy this handle.
    // The locked pointer keeps the state alive until the change returns, even if a callback drops
    // other owners.
    if (const auto state = _state.lock(); state && state->IsActive()) change(*state);
    return self;
}

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
    return With([&](TweenState& state) { state.easing = {ease, overshoot, period}; });
}
Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}
Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        // A count of -3 becomes Forever, and 0 becomes 1.
        state.loops = count < 0 ? Forever : std::max(count, 1);
        state.loopType = type;
    });
}
Tween Tween::SetSpeedBased() const {
    // The duration was given as units a second, so it moves to `speed`. When the tween begins,
    // AdvanceTo divides the way by it: 6 units at 2 a second take 3 seconds. Call this before the
    // first step, as the division happens just once per beginning.
    return With([](TweenState& state) { state.speed = state.duration; });
}
Tween Tween::SetRealTime() const {
    return With([](TweenState& state) { state.realTime = true; });
}
Tween Tween::KeepAlive() const {
    return With([](TweenState& state) { state.keepAlive = true; });
}

Tween Tween::OnStart(const Action& action) const {
    return With([&](TweenState& state) { state.onStart.Add(action); });
}
Tween Tween::OnUpdate(const Action& action) const {
    return With([&](TweenState& state) { state.onUpdate.Add(action); });
}
Tween Tween::OnLoop(const Action& action) const {
    return With([&](TweenState& state) { state.onLoop.Add(action); });
}
Tween Tween::OnComplete(const Action& action) const {
    return With([&](TweenState& state) { state.onComplete.Add(action); });
}
Tween Tween::OnKill(const Action& action) const {
    return With([&](TweenState& state) { state.onKill.Add(action); });
}
void Tween::RemoveOnComplete(const Action& action) const {
    With([&](TweenState& state) { state.onComplete.Remove(action); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}
bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

void Tween::Pause() const {
    With([](TweenState& state) { state.paused = true; });
}
void Tween::Play() const {
    With([](TweenState& state) { state.paused = false; });
}
// A tween that has not begun gets its clock reset and no more, since RewindTo returns early
// without a start value.
void Tween::Restart() const {
    With([](TweenState& state) {
        state.Restart();
        state.RewindTo(0);
    });
}
void Tween::Kill() const {
    With([](TweenState& state) { state.Kill(); });
}

// Clearing `begun` makes the next AdvanceTo past the delay call Begin again, which takes a new
// start value, works out a speed-based duration anew and raises onStart once more. The state still
// owns the track. Null means that the tween has ended.
Track* Tween::Reopen() const {
    Track* track = nullptr;
    With([&](TweenState& state) {
        state.Restart();
        state.begun = false;
        track = state.track.get();
    });
    return track;
}

namespace Tweens {

void Kill(Ref<Object> target) {
    // Tweens tied to nothing hold the empty id, so an empty target would match all of them.
    if (!target) return;
    // The count is taken first, so tweens made by an onKill callback are spared.
    for (std::size_t i = 0, count = running->size(); i < count; ++i) {
        TweenState& state = *(*running)[i];
        if (state.target == target.Id() && !state.nested) state.Kill();
    }
}

void Finish(const std::function<bool(Ref<Object>)>& test) {
    constexpr double LongerThanAnyTween = 1e6;
    // The size is read again on each pass, so tweens started by these callbacks are finished too.
    // Paused ones are not spared.
    for (std::size_t i = 0; i < running->size(); ++i) {
        TweenState& state = *(*running)[i];
        if (state.nested || state.loops == Tween::Forever || !state.IsActive() || state.complete) continue;
        if (test(Ref<Object>::FromId(state.target))) Guarded([&] { state.AdvanceTo(LongerThanAnyTween); });
    }
}

int PauseAll() {
    int count = 0;
    for (const auto& state : *running) {
        // A nested tween stands still with its sequence, so it is neither paused nor counted here.
        if (state->nested || !state->IsPlaying()) continue;
        state->paused = true;
        ++count;
    }
    return count;
}

std::vector<Tween> Paused() {
    std::vector<Tween> paused;
    for (const auto& state : *running) {
        if (state->paused && state->IsActive()) paused.push_back(state->Handle());
    }
    return paused;
}

void Step() {
    auto& tweens = *running;
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();
    bool anyToRemove = false;
    // Tweens made by a callback begin with the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // This refers to the state and not to its slot in the list, so it stays good when a
        // callback makes the list grow.
        TweenState& state = *tweens[i];
        const float delta = state.realTime ? realDelta : gameDelta;
        // At a time scale of 0 the game delta is 0, and tweens in game time get no onUpdate.
        if (delta > 0 && !state.nested && state.IsPlaying()) {
            // A tween whose step fails is ended, or it would fail again next frame.
            if (!Guarded([&] { state.AdvanceTo(state.elapsed + delta); })) state.killed = true;
        }
        anyToRemove = anyToRemove || state.nested || !state.IsActive();
    }
    // Removal waits until the loop is over, because it shifts the indexes. Nested tweens leave
    // too, as their sequence drives them.
    if (anyToRemove) std::erase_if(tweens, [](const auto& state) { return state->nested || !state->IsActive(); });
}

}  // namespace Tweens

}  // namespace dollhouse
