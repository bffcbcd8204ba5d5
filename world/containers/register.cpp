#include "world/containers/register.h"

#include "engine/assets/registry.h"
#include "world/containers/beds.h"
#include "world/containers/book_shelf.h"
#include "world/containers/boxes.h"
#include "world/containers/container.h"
#include "world/containers/holders.h"
#include "world/containers/recipes.h"
#include "world/containers/seats.h"
#include "world/containers/surfaces.h"
#include "world/containers/trans_scene.h"

namespace dollhouse {

void RegisterContainers(Registry& registry) {
    registry.Add<QvBedBase>("QvBedBase")
        .Add<QvPropsContainerBed>("QvPropsContainerBed")
        .Add<QvPropsContainerBedSide>("QvPropsContainerBedSide")
        .Add<QvPropsContainerBookShelf>("QvPropsContainerBookShelf")
        .Add<QvPropsContainerFBLayer>("QvPropsContainerFBLayer")
        .Add<QvPropsContainerCharacterOnly>("QvPropsContainerCharacterOnly")
        .Add<QvPropsContainerBoxWithCap>("QvPropsContainerBoxWithCap")
        .Add<QvPropsContainer>("QvPropsContainer")
        .Add<QvSinglePlaceContainer>("QvSinglePlaceContainer")
        .Add<QvPropsContainerHook>("QvPropsContainerHook")
        .Add<QvSingleKindHolder>("QvSingleKindHolder")
        .Add<QvPropsContainerBarbel>("QvPropsContainerBarbel")
        .Add<QvPropsContainerSerfing>("QvPropsContainerSerfing")
        .Add<QvPropsContainerFireExt>("QvPropsContainerFireExt")
        .Add<QvPropsCombinerLibrary>("QvPropsCombinerLibrary")
        .Add<QvPropsCombinedContainer>("QvPropsCombinedContainer")
        .Add<QvPropsContainerChair>("QvPropsContainerChair")
        .Add<QvPropsContainerChairCharacterOnly>("QvPropsContainerChairCharacterOnly")
        .Add<QvPropsContainerPlate>("QvPropsContainerPlate")
        .Add<QvPropsContainerStack>("QvPropsContainerStack")
        .Add<QvPropsContainerZeroPlane>("QvPropsContainerZeroPlane")
        .Add<QvPropsContainerFloor>("QvPropsContainerFloor")
        .Add<QvPropsContainerNonIgnored>("QvPropsContainerNonIgnored")
        .Add<QvPropsContainerCharDetector>("QvPropsContainerCharDetector")
        .Add<QvPropsContainerFire>("QvPropsContainerFire")
        .Add<QvPropsContainerIceCreamDestructor>("QvPropsContainerIceCreamDestructor")
        .Add<QvPropsTransSceneContainer>("QvPropsTransSceneContainer")
        .Add<QvPropsTransSceneContainerNonIgnored>("QvPropsTransSceneContainerNonIgnored");
}

}  // namespace dollhouse
