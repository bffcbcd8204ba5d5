/*
 * Turns an item's picture with a single tween per item.
 */
#include "world/props/turning_props.h"

#include "engine/tween/tweens.h"

namespace dollhouse {

void QvTurningProps::TurnPicture(Ref<Transform> picture, float degrees) {
    // Otherwise an unfinished turn could pull the picture towards its old angle.
    _tween.Kill();
    _tween = Tweens::LocalRotate(picture, degrees, RotateDuration);
}

}  // namespace dollhouse
