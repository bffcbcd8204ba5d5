#pragma once

#include "engine/core/enum_names.h"

namespace dollhouse {

enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
    /// To the end and back again, `overshoot` legs in all: an even number ends where it began.
    Flash,
};
EnumNames<Ease> NamesOf(Ease);

/// An ease with its settings.
struct Easing {
    /// Swings a tenth of the way past the end with the Back eases.
    static constexpr float DefaultOvershoot = 1.70158f;

    Ease ease = Ease::OutQuad;
    /// How far Back swings past, the amplitude of Elastic, or the legs of Flash.
    float overshoot = DefaultOvershoot;
    /// One swing of Elastic as a share of the whole; 0 gives the usual.
    float period = 0;

    /// How far along the way a tween is when the share `t` of its time has passed.
    float At(float t) const;
};

}  // namespace dollhouse
