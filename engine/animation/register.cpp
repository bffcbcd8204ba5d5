/*
 * Adds the two animation components to a registry, each under the name written here as text.
 */
#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/assets/registry.h"

namespace dollhouse {

void RegisterAnimation(Registry& registry) {
    registry.Add<Animator>("Animator").Add<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace dollhouse
