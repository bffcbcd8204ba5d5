#pragma once

#include "engine/tween/tween.h"
#include "world/props/props_data.h"

namespace dollhouse {

/// An item whose picture turns as its state changes, while the item itself stays upright.
class QvTurningProps : public QvPropsData {
public:
    static constexpr float RotateDuration = 0.15f;

protected:
    void TurnPicture(Ref<Transform> picture, float degrees);

private:
    Tween _tween;
};

}  // namespace dollhouse
