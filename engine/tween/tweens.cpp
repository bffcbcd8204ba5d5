/*
 * Builds the ready-made tweens by pairing a track with a target and a duration. Most moves go
 * through Property, which wraps a getter and a setter in a ValueTrack. Turning, punching and
 * shaking need tracks of their own, which take their starting point in Begin and work out the
 * value in Apply. The Tween constructor sets each one running, so the functions here just return
 * the handle.
 */
#include "engine/tween/tweens.h"

#include "engine/core/random.h"

namespace dollhouse::Tweens {
namespace {

enum Axis { X, Y };

class AngleTrack : public ValueTrack<float> {
public:
    using ValueTrack::ValueTrack;

private:
    // Shifts the start by whole turns so that a straight line to the end is the short way round.
    // From 350 to 10, with a DeltaAngle of 20, it starts at -10 and climbs to 10 instead of
    // falling through 340 degrees.
    float StartFor(float current, float end) const override { return end - DeltaAngle(current, end); }
};

class PunchTrack : public Track {
public:
    PunchTrack(Transform& target, Vec2 punch, float swings, float elasticity)
        : _target(target), _punch(punch), _swings(swings), _elasticity(elasticity) {}

    float Begin() override {
        _rest = _target.LocalScale();
        return Length(_punch);
    }

    void Apply(float progress) override {
        // The first swing reaches the whole punch; the rest die away evenly.
        const float firstPeak = 0.5f / _swings;
        // Each swing is half a sine wave. With 10 swings the first peak comes at progress 0.05,
        // where the fade is 0.95 / 0.95 = 1; it falls to 0 at progress 1, which leaves the scale
        // at rest. At least one swing is needed, which keeps the divisor at 0.5 or more.
        const float swing = std::sin(progress * _swings * Pi) * Clamp01((1 - progress) / (1 - firstPeak));
        _target.SetLocalScale(_rest + _punch * (swing < 0 ? swing * _elasticity : swing));
    }

private:
    // A plain reference will do, because a tween stops stepping once its target is gone.
    Transform& _target;
    Vec2 _punch;
    float _swings;
    float _elasticity;
    Vec2 _rest{1, 1};
};

class ShakeTrack : public Track {
public:
    // Two more offsets than jolts: the first and last stay zero, so the shake leaves from its
    // place and comes back to it.
    ShakeTrack(std::function<Vec2()> get, std::function<void(Vec2)> set, int jolts, Shaking shaking)
        : _get(std::move(get)), _set(std::move(set)), _offsets(jolts + 2, Vec2(0, 0)) {
        float degrees = Random::Range(0.0f, 360.0f);
        for (int i = 0; i < jolts; ++i) {
            // Four jolts of strength 1 reach 1, 0.75, 0.5 and 0.25.
            const float reach = shaking.strength * static_cast<float>(jolts - i) / static_cast<float>(jolts);
            _offsets[i + 1] = Vec2(std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))) * reach;
            degrees += 180 + Random::Range(-shaking.randomness, shaking.randomness);
        }
    }

    float Begin() override {
        _rest = _get();
        return 0;
    }

    void Apply(float progress) override {
        const float along = Clamp01(progress) * static_cast<float>(_offsets.size() - 1);
        // Four jolts make six offsets and five stretches. Progress 0.5 gives 2.5, halfway between
        // offsets 2 and 3. At progress 1 the limit picks stretch 4 at its full length, so that
        // `from + 1` stays inside the list.
        const std::size_t from = std::min(static_cast<std::size_t>(along), _offsets.size() - 2);
        _set(_rest + Lerp(_offsets[from], _offsets[from + 1], along - static_cast<float>(from)));
    }

private:
    std::function<Vec2()> _get;
    std::function<void(Vec2)> _set;
    std::vector<Vec2> _offsets;  ///< the first and the last are zero
    Vec2 _rest{0, 0};
};

// Changes nothing: the tween serves as a clock for its callbacks.
class IdleTrack : public Track {
public:
    float Begin() override { return 0; }
    void Apply(float) override {}
};

template <auto Get, auto Set, Axis Along>
Tween MoveAlong(Ref<Transform> target, float end, float seconds) {
    const auto get = [](Transform* self) { return (self->*Get)()[Along]; };
    const auto set = [](Transform* self, float value) {
        // The position is read afresh at each step and one axis replaced, so MoveX and MoveY can
        // run on one target together.
        Vec3 position = (self->*Get)();
        position[Along] = value;
        (self->*Set)(position);
    };
    return Property(target, get, set, end, seconds);
}

template <auto Get, auto Set>
Tween Turn(Ref<Transform> target, float degrees, float seconds) {
    // Dereferencing here makes a missing target throw at the call and not at a later step.
    Transform* self = &*target;
    return Tween(target, std::make_unique<AngleTrack>(std::bind_front(Get, self), std::bind_front(Set, self), degrees),
                 seconds);
}

}  // namespace

Tween Move(Ref<Transform> target, Vec3 end, float seconds) {
    return Property(target, &Transform::Position, &Transform::SetPosition, end, seconds);
}
Tween MoveX(Ref<Transform> target, float end, float seconds) {
    return MoveAlong<&Transform::Position, &Transform::SetPosition, X>(target, end, seconds);
}
Tween MoveY(Ref<Transform> target, float end, float seconds) {
    return MoveAlong<&Transform::Position, &Transform::SetPosition, Y>(target, end, seconds);
}

Tween LocalMove(Ref<Transform> target, Vec3 end, float seconds) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}
Tween LocalMoveX(Ref<Transform> target, float end, float seconds) {
    return MoveAlong<&Transform::LocalPosition, &Transform::SetLocalPosition, X>(target, end, seconds);
}
Tween LocalMoveY(Ref<Transform> target, float end, float seconds) {
    return MoveAlong<&Transform::LocalPosition, &Transform::SetLocalPosition, Y>(target, end, seconds);
}

Tween Rotate(Ref<Transform> target, float degrees, float seconds) {
    return Turn<&Transform::Rotation, &Transform::SetRotation>(target, degrees, seconds);
}
Tween LocalRotate(Ref<Transform> target, float degrees, float seconds) {
    return Turn<&Transform::LocalRotation, &Transform::SetLocalRotation>(target, degrees, seconds);
}

Tween Scale(Ref<Transform> target, Vec2 end, float seconds) {
    const auto set = [](Transform* self, Vec2 scale) { self->SetLocalScale(scale); };
    return Property(target, &Transform::LocalScale, set, end, seconds);
}
Tween Scale(Ref<Transform> target, float end, float seconds) {
    return Scale(target, Vec2(end, end), seconds);
}

Tween PunchScale(Ref<Transform> target, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // Rounded to whole swings: 10 a second for 0.25 seconds gives 3.
    const float swings = std::max(std::round(static_cast<float>(vibrato) * seconds), 1.0f);
    // Linear, since the track shapes the motion itself; the default OutQuad would crowd the swings
    // towards the start.
    return Tween(target, std::make_unique<PunchTrack>(*target, punch, swings, Clamp01(elasticity)), seconds)
        .SetEase(Ease::Linear);
}

Tween Shake(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, float seconds,
            Shaking shaking) {
    // Rounded down, so 10 a second for 0.25 seconds gives 2. With no jolts the point would not
    // move.
    const int jolts = std::max(static_cast<int>(static_cast<float>(shaking.vibrato) * seconds), 1);
    return Tween(&*target, std::make_unique<ShakeTrack>(std::move(get), std::move(set), jolts, shaking), seconds)
        .SetEase(Ease::Linear);
}

Tween DelayedCall(float seconds, const Action& action) {
    // The action's owner is the target, so destroying the owner, or killing its tweens, drops the
    // call.
    return Tween(Ref<Object>::FromId(action.Owner()), std::make_unique<IdleTrack>(), seconds)
        .SetRealTime()
        .OnComplete(action);
}

}  // namespace dollhouse::Tweens
