/*
 * Enters the character components into the registry, each under a string equal to its class name,
 * in a single chain of Add calls. QvCharacterRig has no entry, as it is a base:
 * QvCharacterController, which has one, describes the rig's fields through DescribeRig.
 */
#include "world/characters/register.h"

#include "engine/assets/registry.h"
#include "world/characters/body_render.h"
#include "world/characters/character_data.h"
#include "world/characters/dress_slot.h"
#include "world/characters/hands.h"
#include "world/characters/head.h"
#include "world/characters/limbs.h"
#include "world/characters/older_rig.h"
#include "world/characters/rig.h"
#include "world/characters/voice.h"

namespace dollhouse {

void RegisterCharacters(Registry& registry) {
    // Add returns something that takes the next Add, so the entries go in from top to bottom, and
    // a new type needs one more link before the closing semicolon. The names are plain strings
    // that the compiler does not tie to the types: renaming a class leaves its registered name as
    // it was.
    registry.Add<QvCharacterBody>("QvCharacterBody")
        .Add<QvCharacterBodyRender>("QvCharacterBodyRender")
        .Add<QvCharacterData>("QvCharacterData")
        .Add<QvCharacterClothCollection>("QvCharacterClothCollection")
        .Add<QvPropsCharacterClothContainer>("QvPropsCharacterClothContainer")
        .Add<QvCharacterClothContainer>("QvCharacterClothContainer")
        .Add<QvReachingHand>("QvReachingHand")
        .Add<QvPropsContainerCharacterHand>("QvPropsContainerCharacterHand")
        .Add<QvPropsCharacterHandContainer>("QvPropsCharacterHandContainer")
        .Add<QvPropsCharacterMouth>("QvPropsCharacterMouth")
        .Add<QvHeadContainer>("QvHeadContainer")
        .Add<QvCharacterCapContainer>("QvCharacterCapContainer")
        .Add<QvCharacterGlassContainer>("QvCharacterGlassContainer")
        .Add<QvCharacterMaskContainer>("QvCharacterMaskContainer")
        .Add<QvCharacterLimbTargetController>("QvCharacterLimbTargetController")
        .Add<QvCharacterLimbDirector>("QvCharacterLimbDirector")
        .Add<QvCharacterHandsRotator>("QvCharacterHandsRotator")
        .Add<QvCharacterLimbTarget>("QvCharacterLimbTarget")
        .Add<QvCharacterBodyController>("QvCharacterBodyController")
        .Add<PropsCharacterMoveTController>("PropsCharacterMoveTController")
        .Add<QvCharacterController>("QvCharacterController")
        .Add<QvPropsCharacterSoundEffector>("QvPropsCharacterSoundEffector");
}

}  // namespace dollhouse
