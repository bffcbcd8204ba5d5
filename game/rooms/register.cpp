/*
 * Enters the room components in the registry, each under a string name, so that this one call
 * covers the switches, doors, ornaments, event helpers and sound types of the rooms. It keeps no
 * state of its own.
 */
#include "game/rooms/register.h"

#include "engine/assets/registry.h"
#include "game/rooms/animated_switches.h"
#include "game/rooms/appliances.h"
#include "game/rooms/decorations.h"
#include "game/rooms/doors.h"
#include "game/rooms/lamp.h"
#include "game/rooms/layering.h"
#include "game/rooms/scene_events.h"
#include "game/rooms/sound_control.h"
#include "game/rooms/spray.h"
#include "game/rooms/state_objects.h"

namespace dollhouse {

void RegisterRooms(Registry& registry) {
    // Each string repeats its class name letter for letter, odd spellings such as
    // BaloonClapController included. The string is a separate copy, so renaming a class leaves it
    // as it was. The base classes from the world layer, such as QvRoomConstructionSwitcher, are
    // not added here.
    registry.Add<FanController>("FanController")
        .Add<HobControllerSwitcher>("HobControllerSwitcher")
        .Add<WaterTapController>("WaterTapController")
        .Add<ShowerParticlesController>("ShowerParticlesController")
        .Add<TubeSwitcherController>("TubeSwitcherController")
        .Add<ObjectShakeControllerSwitcher>("ObjectShakeControllerSwitcher")
        .Add<BaloonClapController>("BaloonClapController")
        .Add<PropsLampController>("PropsLampController")
        .Add<AltSpriteAnimator>("AltSpriteAnimator")
        .Add<OnOffSwitchControllerWithAnimation>("OnOffSwitchControllerWithAnimation")
        .Add<OpenCloseObjectControllerWithAnimation>("OpenCloseObjectControllerWithAnimation")
        .Add<RadioStateController>("RadioStateController")
        .Add<PosterHandler>("PosterHandler")
        .Add<QvPhotoMakerController>("QvPhotoMakerController")
        .Add<PropsRollerDoorController>("PropsRollerDoorController");

    // The two doors of doors.h are split between this chain and the one before, so look through
    // all the chains before adding a type.
    registry.Add<SlidingDoorsController>("SlidingDoorsController")
        .Add<ScooterWhellController>("ScooterWhellController")
        .Add<VekBaloonHorizontalBalancer>("VekBaloonHorizontalBalancer")
        .Add<VekBaloonVerticalBouncer>("VekBaloonVerticalBouncer")
        .Add<VekSpriteRotator>("VekSpriteRotator")
        .Add<ClockTicker>("ClockTicker")
        .Add<SystemClockArrows>("SystemClockArrows")
        .Add<QvCoolerController>("QvCoolerController")
        .Add<QvColoredSprite>("QvColoredSprite")
        .Add<QvColoredSprayComponent>("QvColoredSprayComponent");

    // The last two names are the layering components, which act on the transforms of other
    // objects.
    registry.Add<NamedEventer>("NamedEventer")
        .Add<NamedEventTrigger>("NamedEventTrigger")
        .Add<DelayEventActivator>("DelayEventActivator")
        .Add<Qv_GOActivator>("Qv_GOActivator")
        .Add<SoundController>("SoundController")
        .Add<QvSoundManager>("QvSoundManager")
        .Add<QvSoundFollower>("QvSoundFollower")
        .Add<T_RoomConstructor>("T_RoomConstructor")
        .Add<BarvinSortingOrderChange>("BarvinSortingOrderChange");
}

}  // namespace dollhouse
