/*
 * Installs the Java classes of the Android side and gives the registry their recurring work: due
 * notifications and vibration pulses run in the late phase, and calls posted by plug-ins are
 * delivered in the input phase.
 */
#include "platform/android/register.h"

#include "engine/assets/registry.h"
#include "platform/android/bridge.h"
#include "platform/android/media.h"
#include "platform/android/notifications.h"
#include "platform/android/store_plugins.h"
#include "platform/android/system_classes.h"
#include "platform/android/vibrator.h"

namespace dollhouse {

void RegisterAndroid(Registry& registry) {
    InstallSystemClasses();
    InstallNotifications();
    InstallVibrator();
    registry.AddStep(Phase::Late, DeliverNotifications).AddStep(Phase::Late, UpdateVibrator);
    InstallMediaClasses();
    RegisterStorePlugins(registry);
    registry.AddStep(Phase::Input, AndroidBridge::DeliverPosts);
}

}  // namespace dollhouse
