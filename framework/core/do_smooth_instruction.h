#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace dollhouse {

/// Moves a number or a vector to a target at a constant speed, telling of every step:
///     StartRoutine(DoSmoothInstruction(0, 10, 2, {this, &Dial::Show}).SetLoop(2, true));
class DoSmoothInstruction {
public:
    DoSmoothInstruction(float current, float target, float duration, Handler<float> onChange);
    DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Handler<Vec3> onChange);

    /// Several can be added; they run in order.
    DoSmoothInstruction& OnComplete(Action complete);
    DoSmoothInstruction& SetUnscaleTime(bool unscale);
    /// The number of passes; a negative one means no end. With `likeYoyo` every other pass runs back.
    DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);
    /// Runs from the target to the current value instead.
    DoSmoothInstruction& From();

    operator Routine() const { return Run(*this); }

private:
    static Routine Run(DoSmoothInstruction self);
    /// Answers whether there is more to do.
    bool Step();

    Vec3 _startValue;
    Vec3 _current;
    Vec3 _target;
    float _multiplier;
    bool _unscaledTime = false;
    int _loopCount = 0;
    bool _likeYoyo = false;
    std::vector<Action> _complete;
    Handler<Vec3> _change;
};

}  // namespace dollhouse
