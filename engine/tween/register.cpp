/*
 * Runs Tweens::Step in the Tweens phase by adding it to the registry.
 */
#include "engine/tween/register.h"

#include "engine/assets/registry.h"
#include "engine/tween/tween.h"

namespace dollhouse {

void RegisterTweens(Registry& registry) {
    registry.AddStep(Phase::Tweens, Tweens::Step);
}

}  // namespace dollhouse
