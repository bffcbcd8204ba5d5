#pragma once

#include <cstdint>
#include <memory>

#include "engine/tween/tween.h"

namespace dollhouse {

/// One tween's settings and clock, behind its handles. Any callback may kill or restart it.
struct TweenState : std::enable_shared_from_this<TweenState> {
    Tween Handle();

    bool IsActive() const { return !killed && (target == ObjectId() || target.Resolve()); }
    bool IsPlaying() const { return !paused && !complete && IsActive(); }
    /// The delay and all the loops.
    double Length() const { return delay + static_cast<double>(duration) * loops; }

    /// Moves forward to `time`, counted from before the delay, with the callbacks that lie on the way.
    void AdvanceTo(double time);
    /// Moves back to `time` without callbacks.
    void RewindTo(double time);
    void Restart();
    void Kill();

    ObjectId target;
    std::unique_ptr<Track> track;
    Easing easing;
    float duration = 0;
    float speed = 0;  ///< when above 0, decides the duration once the way is known
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool keepAlive = false;
    bool nested = false;  ///< driven by a sequence instead of the frame

    bool begun = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;
    double elapsed = 0;
    std::int64_t loopsDone = 0;
    unsigned restarts = 0;

    Event<> onStart, onUpdate, onLoop, onComplete, onKill;

private:
    std::int64_t LoopsEndedBy(double time) const;
    /// Shows the current loop at the share `t` of its time.
    void Show(float t);
    void ShowAt(double time);
};

}  // namespace dollhouse
