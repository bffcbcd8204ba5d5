#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "engine/tween/track.h"

namespace dollhouse {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a change that takes time; tweens.h makes them. The tween runs whether or not a handle is kept, and
/// every call on the handle of an ended tween (or a default one) does nothing.
///
/// A tween takes its start value at its first step, after any delay. Unless told otherwise it runs once, in game
/// time, with OutQuad. When its target is destroyed it ends without any callback.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    /// Starts a tween of any track. An empty target ties it to nothing.
    Tween(Ref<Object> target, std::unique_ptr<Track> track, float seconds);

    Tween SetEase(Ease ease, float overshoot = Easing::DefaultOvershoot, float period = 0) const;
    Tween SetDelay(float seconds) const;
    /// With Yoyo, there and back are two loops.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Reads the duration as units a second.
    Tween SetSpeedBased() const;
    /// Ignores the time scale.
    Tween SetRealTime() const;
    /// Outlasts its completion, so that it can be restarted or retargeted.
    Tween KeepAlive() const;

    /// Each of these adds a callback to those already there.
    Tween OnStart(const Action& action) const;
    Tween OnUpdate(const Action& action) const;
    /// At the end of every loop, the last included.
    Tween OnLoop(const Action& action) const;
    Tween OnComplete(const Action& action) const;
    /// After Kill, or right after a completion that ends the tween.
    Tween OnKill(const Action& action) const;
    void RemoveOnComplete(const Action& action) const;

    /// Not ended: playing, paused, or complete and kept alive.
    bool IsActive() const;
    bool IsPlaying() const;

    void Pause() const;
    void Play() const;
    /// Plays again from its start value, delay included.
    void Restart() const;
    /// Plays again, from wherever the value then is to a new end. T must be the type that the tween was made with.
    template <class T>
    void Retarget(T end) const {
        if (Track* track = Reopen()) dynamic_cast<ValueTrack<T>&>(*track).SetEnd(end);
    }
    /// Ends it where it is, without completing.
    void Kill() const;

    bool operator==(const Tween& other) const { return _state.lock() == other._state.lock(); }

private:
    friend class Sequence;
    friend struct TweenState;

    template <class Change>
    Tween With(Change change) const;
    Track* Reopen() const;

    std::weak_ptr<TweenState> _state;
};

/// Tweens played one after another as one tween. Give a tween its options before adding it; from then on only
/// the sequence can be paused or restarted. Endless and speed-based tweens have no length and are refused.
class Sequence : public Tween {
public:
    /// An empty handle; Tweens::MakeSequence starts a sequence.
    Sequence() = default;
    explicit Sequence(Ref<Object> target);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(const Action& action) const;

private:
    Sequence Add(const Tween& tween, bool withLast) const;
};

namespace Tweens {

/// Kills the tweens of one target, such as a transform, without completing them.
void Kill(Ref<Object> target);
/// Runs to their end, with their callbacks, the finite tweens whose target passes the test, and those they start.
void Finish(const std::function<bool(Ref<Object> target)>& test);
/// Pauses every playing tween, and answers how many that was.
int PauseAll();
std::vector<Tween> Paused();

/// Advances every tween by this frame's time. The frame calls this.
void Step();

}  // namespace Tweens

}  // namespace dollhouse
