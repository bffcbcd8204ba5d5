/*
 * Fills one registry with the types of the framework and of the world's areas by calling their
 * register functions in turn. The list of item types stays in RegisterProps, so a new item is
 * entered there and not here.
 */
#include "world/register.h"

#include "framework/register.h"
#include "world/bonus/register.h"
#include "world/camera/register.h"
#include "world/characters/register.h"
#include "world/containers/register.h"
#include "world/fixtures/register.h"
#include "world/props/register.h"
#include "world/registry/register.h"
#include "world/saves/register.h"
#include "world/touch/register.h"

namespace dollhouse {

void RegisterWorld(Registry& registry) {
    RegisterFramework(registry);
    RegisterRegistries(registry);
    RegisterProps(registry);
    RegisterContainers(registry);
    RegisterCharacters(registry);
    RegisterTouch(registry);
    RegisterCameras(registry);
    RegisterFixtures(registry);
    RegisterSaves(registry);
    RegisterBonus(registry);
}

}  // namespace dollhouse
