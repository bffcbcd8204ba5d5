#include "framework/core/do_smooth_instruction.h"

#include "engine/core/time.h"
#include "framework/core/utils.h"

namespace dollhouse {
namespace {

constexpr float Arrived = 1e-5f;

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Handler<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration,
                          [onChange](Vec3 value) { onChange(value.x); }) {}

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Handler<Vec3> onChange)
    : _startValue(current),
      _current(duration > 0 ? current : target),
      _target(target),
      _multiplier(duration > 0 ? Utils::CalcMultiplier(current, target, duration) : 0),
      _change(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action complete) {
    _complete.push_back(std::move(complete));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    _unscaledTime = unscale;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
    _loopCount = loopCount > 0 ? loopCount - 1 : loopCount;
    _likeYoyo = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(_current, _target);
    return *this;
}

Routine DoSmoothInstruction::Run(DoSmoothInstruction self) {
    while (self.Step()) co_await NextFrame();
    for (const Action& complete : self._complete) complete();
}

bool DoSmoothInstruction::Step() {
    const float elapsed = _unscaledTime ? Time::RealDelta() : Time::Delta();
    if (_multiplier != 0) _current = MoveTowards(_current, _target, elapsed * _multiplier);
    // Without a duration there is no speed, so each pass is over at once.
    if (_multiplier == 0 || Distance(_current, _target) < Arrived) _current = _target;
    _change(_current);
    if (_current != _target) return true;
    if (_loopCount == 0) return false;

    if (_likeYoyo) {
        _target = std::exchange(_startValue, _current);
    } else {
        _current = _startValue;
    }
    if (_loopCount > 0) --_loopCount;
    return true;
}

}  // namespace dollhouse
