/*
 * Passes one registry to the platform and then to the parts of the framework, in a fixed sequence.
 */
#include "framework/register.h"

#include "framework/core/register.h"
#include "framework/core/ui/register.h"
#include "framework/services/ads/register.h"
#include "framework/services/analytics/register.h"
#include "framework/services/audio/register.h"
#include "framework/services/bundles/register.h"
#include "framework/services/localization/register.h"
#include "framework/services/native/register.h"
#include "framework/services/rateme/register.h"
#include "framework/services/scenes/register.h"
#include "framework/services/testers/register.h"
#include "platform/register.h"

namespace dollhouse {

// The calls run in the order written and share the registry by reference. Nothing is caught here,
// so an exception from one part leaves those after it unregistered. A new part needs its include
// above and a call here.
void RegisterFramework(Registry& registry) {
    RegisterPlatform(registry);
    RegisterFrameworkCore(registry);
    RegisterScenes(registry);
    RegisterCoreUi(registry);
    RegisterLocalization(registry);
    RegisterNative(registry);
    RegisterAudioService(registry);
    RegisterBundles(registry);
    RegisterTesters(registry);
    RegisterAnalytics(registry);
    RegisterAds(registry);
    RegisterRateMe(registry);
}

}  // namespace dollhouse
