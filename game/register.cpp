/*
 * Registers the whole game layer by handing one registry to each area's own function in turn,
 * beginning with the world layer beneath. A new area needs its call here, or RegisterGame will not
 * reach its types.
 */
#include "game/register.h"

#include "game/capture/register.h"
#include "game/daynight/register.h"
#include "game/flow/register.h"
#include "game/gates/register.h"
#include "game/meshes/register.h"
#include "game/panel/register.h"
#include "game/quests/register.h"
#include "game/rooms/register.h"
#include "game/widgets/register.h"
#include "world/register.h"

namespace dollhouse {

void RegisterGame(Registry& registry) {
    RegisterWorld(registry);
    RegisterDayNight(registry);
    RegisterMeshes(registry);
    RegisterRooms(registry);
    RegisterQuests(registry);
    RegisterPanel(registry);
    RegisterWidgets(registry);
    RegisterFlow(registry);
    RegisterGates(registry);
    RegisterCapture(registry);
}

}  // namespace dollhouse
