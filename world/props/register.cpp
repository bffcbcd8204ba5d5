/*
 * Ties the item component classes to text names in the registry it is given. One chained
 * expression does all of it: each Add link enters one class with its name, and two Alias links at
 * the end give further names to classes entered earlier. It keeps no state of its own, and
 * RegisterWorld calls it among the register functions of the other areas.
 */
#include "world/props/register.h"

#include "engine/assets/registry.h"
#include "world/props/book.h"
#include "world/props/catchables.h"
#include "world/props/cloth.h"
#include "world/props/collision_controller.h"
#include "world/props/effects.h"
#include "world/props/food.h"
#include "world/props/generator.h"
#include "world/props/markers.h"
#include "world/props/props_data.h"
#include "world/props/sounds.h"
#include "world/props/switchers.h"
#include "world/props/turning_props.h"
#include "world/props/umbrella.h"
#include "world/props/utensils.h"

namespace dollhouse {

// The aliases close the chain, so when "QvPropsMask" is tied to "QvPropsData" and "QvPropsGlass"
// to "QvPropsCatchable", both targets have already been added. Neither alias has a class of its
// own in the list.
void RegisterProps(Registry& registry) {
    // Class and string are separate arguments: the compiler checks the first but not the second,
    // so a misspelt name still builds. Each string here repeats its class name exactly, and
    // renaming a class in C++ does not by itself change the name it is registered under.
    registry.Add<QvPropsDataBook>("QvPropsDataBook")
        .Add<QvPropsCatchable>("QvPropsCatchable")
        .Add<QvPropsKettle>("QvPropsKettle")
        .Add<QvPropsDataPhone>("QvPropsDataPhone")
        .Add<QvPropsDataBarbel>("QvPropsDataBarbel")
        .Add<QvPropsDataSerfing>("QvPropsDataSerfing")
        .Add<QvPropsCatchableSwitcher>("QvPropsCatchableSwitcher")
        .Add<QvFoldingProps>("QvFoldingProps")
        .Add<QvPropsDataTowel>("QvPropsDataTowel")
        .Add<QvPropsDataOverdress>("QvPropsDataOverdress")
        .Add<QvPropsCollisionController>("QvPropsCollisionController")
        .Add<QvPropsWateringCanParticleComponent>("QvPropsWateringCanParticleComponent")
        .Add<QvPropsBroomParticleComponent>("QvPropsBroomParticleComponent")
        .Add<QvPropsBouncingComponent>("QvPropsBouncingComponent")
        .Add<QvPropsFood>("QvPropsFood")
        .Add<QvPropsEatenSimpleComponent>("QvPropsEatenSimpleComponent")
        .Add<QvPropsDestroyer>("QvPropsDestroyer")
        .Add<QvPropsGenerator>("QvPropsGenerator")
        .Add<QvPropsDataBoxCap>("QvPropsDataBoxCap")
        .Add<QvPropsDataCharacterCap>("QvPropsDataCharacterCap")
        .Add<QvCharacterGlassesComponent>("QvCharacterGlassesComponent")
        .Add<QvCharacterMaskComponent>("QvCharacterMaskComponent")
        .Add<QvPropsData>("QvPropsData")
        .Add<QvPropsSoundPlayer>("QvPropsSoundPlayer")
        .Add<QvPropsSoundEffector>("QvPropsSoundEffector")
        .Add<QvPropsSoundEffectorWithTap>("QvPropsSoundEffectorWithTap")
        .Add<QvPropsDataSwitcher>("QvPropsDataSwitcher")
        .Add<QvPropsDataFireExt>("QvPropsDataFireExt")
        .Add<QvPropsLaptop>("QvPropsLaptop")
        .Add<QvPropsDataLightSwitcher>("QvPropsDataLightSwitcher")
        .Add<QvTurningProps>("QvTurningProps")
        .Add<QvPropsUmbrellaController>("QvPropsUmbrellaController")
        .Add<QvPropsDataHookTest>("QvPropsDataHookTest")
        .Add<QvUtensil>("QvUtensil")
        .Add<QvPropsHandTool>("QvPropsHandTool")
        .Add<QvPropsFlatware>("QvPropsFlatware")
        .Alias("QvPropsMask", "QvPropsData")
        .Alias("QvPropsGlass", "QvPropsCatchable");
}

}  // namespace dollhouse
