/*
 * Passes one registry to the registration function of each subsystem in turn, so that a caller
 * sets up the layer with a single call. A further subsystem needs both its header and its call
 * added here.
 */
#include "engine/register.h"

#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/input/register.h"
#include "engine/net/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/scene/register.h"
#include "engine/storage/register.h"
#include "engine/tween/register.h"
#include "engine/ui/register.h"

namespace dollhouse {

void RegisterEngine(Registry& registry) {
    RegisterScene(registry);
    RegisterPhysics(registry);
    RegisterTweens(registry);
    RegisterInput(registry);
    RegisterStorage(registry);
    RegisterRender(registry);
    RegisterUi(registry);
    RegisterAudio(registry);
    RegisterNet(registry);
    RegisterAnimation(registry);
}

}  // namespace dollhouse
