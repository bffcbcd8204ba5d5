#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

/// The kinds of tween. Each starts by itself and throws MissingReference for a target that is already gone:
///     Tweens::LocalMove(cup, place, 0.4f).SetEase(Ease::OutQuint).OnComplete({this, &Shelf::PlayPutSound});
namespace dollhouse::Tweens {

Tween Move(Ref<Transform> target, Vec3 end, float seconds);
Tween MoveX(Ref<Transform> target, float end, float seconds);
Tween MoveY(Ref<Transform> target, float end, float seconds);
Tween LocalMove(Ref<Transform> target, Vec3 end, float seconds);
Tween LocalMoveX(Ref<Transform> target, float end, float seconds);
Tween LocalMoveY(Ref<Transform> target, float end, float seconds);

/// These two turn the shortest way.
Tween Rotate(Ref<Transform> target, float degrees, float seconds);
Tween LocalRotate(Ref<Transform> target, float degrees, float seconds);

Tween Scale(Ref<Transform> target, Vec2 end, float seconds);
Tween Scale(Ref<Transform> target, float end, float seconds);
/// Swells by `punch` and wobbles back to where it was, `vibrato` swings a second. With an `elasticity` of 1 it
/// swings as far below its scale as above, with 0 not at all.
Tween PunchScale(Ref<Transform> target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

struct Shaking {
    /// The farthest it gets from its place; the jolts grow weaker towards the end.
    float strength = 1;
    /// Jolts a second.
    int vibrato = 10;
    /// By how many degrees a jolt may stray from going straight back across.
    float randomness = 90;
};
/// Jolts a point about, and leaves it where it was.
Tween Shake(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, float seconds,
            Shaking shaking);

/// Calls back after `seconds` of real time. Unlike a component's delayed call, it pauses with the other tweens.
Tween DelayedCall(float seconds, const Action& action);

/// Killing the tweens of `target`, if one is given, kills the sequence.
inline Sequence MakeSequence(Ref<Object> target = {}) {
    return Sequence(target);
}

/// Any float, Vec2, Vec3 or Color. `get` and `set` are not called once the target is gone, so they may hold it.
template <class T>
Tween Value(Ref<Object> target, std::type_identity_t<std::function<T()>> get,
            std::type_identity_t<std::function<void(T)>> set, T end, float seconds) {
    return Tween(&*target, std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), end), seconds);
}

/// The value behind a getter and a setter of the target.
template <class Target, class Getter, class Setter, class T>
Tween Property(Ref<Target> target, Getter get, Setter set, T end, float seconds) {
    Target* object = &*target;
    return Value<T>(
        target, [=] { return std::invoke(get, object); }, [=](T value) { std::invoke(set, object, value); }, end,
        seconds);
}

template <class Target>
Tween Tint(Ref<Target> target, Color end, float seconds) {
    return Property(target, &Target::GetColor, &Target::SetColor, end, seconds);
}

/// The target's alpha, or that of its colour.
template <class Target>
Tween Fade(Ref<Target> target, float end, float seconds) {
    if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
        return Property(target, &Target::Alpha, &Target::SetAlpha, end, seconds);
    } else {
        return Property(
            target, [](Target* self) { return self->GetColor().a; },
            [](Target* self, float alpha) { self->SetColor(self->GetColor().WithAlpha(alpha)); }, end, seconds);
    }
}

template <class Target>
Tween Fill(Ref<Target> target, float end, float seconds) {
    return Property(target, &Target::FillAmount, &Target::SetFillAmount, end, seconds);
}

template <class Target>
Tween AnchoredMove(Ref<Target> target, Vec2 end, float seconds) {
    return Property(target, &Target::AnchoredPosition, &Target::SetAnchoredPosition, end, seconds);
}

template <class Target>
Tween AnchoredMoveY(Ref<Target> target, float end, float seconds) {
    return Property(
        target, [](Target* self) { return self->AnchoredPosition().y; },
        [](Target* self, float y) { self->SetAnchoredPosition(Vec2(self->AnchoredPosition().x, y)); }, end, seconds);
}

template <class Target>
Tween AnchoredShake(Ref<Target> target, float seconds, Shaking shaking) {
    return Shake(
        target, [target] { return target->AnchoredPosition(); },
        [target](Vec2 position) { target->SetAnchoredPosition(position); }, seconds, shaking);
}

}  // namespace dollhouse::Tweens
