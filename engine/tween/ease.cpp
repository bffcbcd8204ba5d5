/*
 * Turns the share of time that has passed into the share of the way covered. Easing::At handles
 * Linear and Flash itself and splits the other eases into a curve and a form by their place in the
 * enum. CurveIn holds just the In form of each curve; Out and InOut are made from it by mirroring,
 * so a new curve needs one formula and three neighbouring names in Ease.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace dollhouse {
namespace {

/// In the order of Ease, where each has three forms.
enum class Curve { Sine, Quad, Cubic, Quart, Quint, Elastic, Back, Bounce };
// Count is the number of forms, by which At divides; it has to stay last.
enum class Form { In, Out, InOut, Count };

/// A ball that is dropped and bounces three times, each a quarter as high as the last.
float BounceOut(float t) {
    // On this scale the arcs end at 1, 2, 2.5 and 2.75. Half the width of a bounce, squared, is
    // its height, so the arcs meet at 1: at x = 2 both give 0.75 + 0.25.
    const float x = t * 2.75f;
    const auto arc = [x](float peak, float height) { return 1 - height + (x - peak) * (x - peak); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1 / 4.0f);
    if (x < 2.5f) return arc(2.25f, 1 / 16.0f);
    return arc(2.625f, 1 / 64.0f);
}

float ElasticIn(float t, float amplitude, float period) {
    constexpr float UsualPeriod = 0.3f;
    // asin has no answer above 1, so the amplitude may not fall below 1. At t = 1 the phase is 0
    // and the result is amplitude * (1 / amplitude) = 1.
    amplitude = std::max(amplitude, 1.0f);
    const float phase = (1 - t) * 2 * Pi / (period > 0 ? period : UsualPeriod);
    return amplitude * std::exp2(10 * (t - 1)) * std::sin(std::asin(1 / amplitude) - phase);
}

float CurveIn(Curve curve, float t, const Easing& easing) {
    // The ends are answered exactly, since Elastic does not reach 0 at the start and the cosine
    // may round.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (curve) {
        case Curve::Sine:
            return 1 - std::cos(t * Pi / 2);
        case Curve::Quad:
            return t * t;
        case Curve::Cubic:
            return t * t * t;
        case Curve::Quart:
            return t * t * t * t;
        case Curve::Quint:
            return t * t * t * t * t;
        case Curve::Elastic:
            return ElasticIn(t, easing.overshoot, easing.period);
        case Curve::Back:
            // Goes below 0 before it rises: with the default overshoot, t = 0.5 gives about
            // -0.088.
            return t * t * ((easing.overshoot + 1) * t - easing.overshoot);
        case Curve::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Easing::At(float t) const {
    if (ease == Ease::Linear) return t;
    // The remainder folds time into a zigzag between 0 and 1. With 2 legs, t = 0.5 gives 1, t =
    // 0.75 gives 0.5 and t = 1 gives 0.
    if (ease == Ease::Flash) return std::abs(std::remainder(t * std::max(std::round(overshoot), 1.0f), 2.0f));

    // OutQuad is 4 places after InSine: 4 / 3 = 1 is Quad, and 4 % 3 = 1 is Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto curve = static_cast<Curve>(index / static_cast<int>(Form::Count));
    switch (static_cast<Form>(index % static_cast<int>(Form::Count))) {
        case Form::In:
            return CurveIn(curve, t, *this);
        case Form::Out:
            return 1 - CurveIn(curve, 1 - t, *this);
        default:
            // Each half is the In form at double speed and half height: InOutQuad gives 0.125 at t
            // = 0.25 and 0.875 at 0.75.
            return t < 0.5f ? CurveIn(curve, 2 * t, *this) / 2 : 1 - CurveIn(curve, 2 - 2 * t, *this) / 2;
    }
}

EnumNames<Ease> NamesOf(Ease) {
    using enum Ease;
    return {{"Linear", Linear},
            {"InSine", InSine},
            {"OutSine", OutSine},
            {"InOutSine", InOutSine},
            {"InQuad", InQuad},
            {"OutQuad", OutQuad},
            {"InOutQuad", InOutQuad},
            {"InCubic", InCubic},
            {"OutCubic", OutCubic},
            {"InOutCubic", InOutCubic},
            {"InQuart", InQuart},
            {"OutQuart", OutQuart},
            {"InOutQuart", InOutQuart},
            {"InQuint", InQuint},
            {"OutQuint", OutQuint},
            {"InOutQuint", InOutQuint},
            {"InElastic", InElastic},
            {"OutElastic", OutElastic},
            {"InOutElastic", InOutElastic},
            {"InBack", InBack},
            {"OutBack", OutBack},
            {"InOutBack", InOutBack},
            {"InBounce", InBounce},
            {"OutBounce", OutBounce},
            {"InOutBounce", InOutBounce},
            {"Flash", Flash}};
}

}  // namespace dollhouse
