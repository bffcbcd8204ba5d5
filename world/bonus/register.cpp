/*
 * Registers the bonus components under fixed names, which are plain strings and don't follow a
 * renamed class.
 */
#include "world/bonus/register.h"

#include "engine/assets/registry.h"
#include "world/bonus/bonus_box.h"
#include "world/bonus/bonus_row.h"

namespace dollhouse {

void RegisterBonus(Registry& registry) {
    registry.Add<QvPropsContainerBonusBox>("QvPropsContainerBonusBox")
        .Add<SlotProps>("SlotProps")
        .Add<QvBonusBoxSlotsController>("QvBonusBoxSlotsController");
}

}  // namespace dollhouse
