/*
 * Turns a point in time into loops, callbacks and a value on the track. AdvanceTo begins the track
 * once the delay is over, plays out the loops that have ended, then shows the place within the
 * current one. Any callback may kill or restart the tween, so it checks after raising them before
 * it goes on.
 */
#include "engine/tween/tween_state.h"

namespace dollhouse {
namespace {

/// Frame times and durations are rounded differently; without this a tween could end a frame late.
constexpr double Slack = 1e-5;

}  // namespace

Tween TweenState::Handle() {
    Tween handle;
    handle._state = weak_from_this();
    return handle;
}

void TweenState::AdvanceTo(double time) {
    elapsed = time;
    if (time + Slack < delay) return;
    // Comparing the restart count catches a callback that restarts the tween: it is active again,
    // but `time` and `ended` belong to the old run.
    const auto interrupted = [this, run = restarts] { return restarts != run || !IsActive(); };

    if (!std::exchange(begun, true)) {
        const float way = track->Begin();
        if (speed > 0) duration = way / speed;
        onStart.Raise();
        if (interrupted()) return;
    }

    const std::int64_t ended = LoopsEndedBy(time);
    while (loopsDone < ended) {
        Show(1);
        if (interrupted()) return;
        const bool last = ++loopsDone == loops;
        // The last loop returns before the onUpdate at the bottom, so it is raised here.
        if (last) onUpdate.Raise();
        onLoop.Raise();
        if (interrupted()) return;
        if (last) {
            complete = true;
            onComplete.Raise();
            if (!interrupted() && !keepAlive) Kill();
            return;
        }
        Show(0);
    }
    ShowAt(time);
    onUpdate.Raise();
}

void TweenState::RewindTo(double time) {
    if (!begun || !IsActive()) return;
    elapsed = time;
    complete = false;
    loopsDone = duration > 0 ? std::min<std::int64_t>(LoopsEndedBy(time), loops - 1) : 0;
    ShowAt(time);
}

void TweenState::Restart() {
    ++restarts;
    elapsed = 0;
    loopsDone = 0;
    paused = complete = false;
}

void TweenState::Kill() {
    const bool wasActive = IsActive();
    killed = true;
    if (wasActive) onKill.Raise();
}

std::int64_t TweenState::LoopsEndedBy(double time) const {
    // Without a duration, finite loops all end at once, while an endless tween ends one loop a
    // step, which keeps AdvanceTo from looping forever.
    if (duration <= 0) return loops == Tween::Forever ? loopsDone + 1 : loops;
    const auto ended = static_cast<std::int64_t>(std::max(time + Slack - delay, 0.0) / duration);
    return loops == Tween::Forever ? ended : std::min<std::int64_t>(ended, loops);
}

void TweenState::Show(float t) {
    // Odd loops run backwards under Yoyo, so Show(1) in the second loop lands on the start value.
    const bool returning = loopType == LoopType::Yoyo && loopsDone % 2 == 1;
    track->Apply(easing.At(returning ? 1 - t : t));
}

void TweenState::ShowAt(double time) {
    if (duration > 0) Show(Clamp01(static_cast<float>((time - delay) / duration - static_cast<double>(loopsDone))));
}

}  // namespace dollhouse
