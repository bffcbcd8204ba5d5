/*
 * Registers the engine first and then the platform's own modules, so that the layer below is in
 * the registry before anything that builds on it.
 */
#include "platform/register.h"

#include "engine/register.h"
#include "platform/analytics/register.h"
#include "platform/android/register.h"
#include "platform/mediation/register.h"
#include "platform/recorder/register.h"

namespace dollhouse {

void RegisterPlatform(Registry& registry) {
    RegisterEngine(registry);
    RegisterAndroid(registry);
    RegisterRecorder(registry);
    RegisterRemoteValues(registry);
    RegisterMediation(registry);
}

}  // namespace dollhouse
