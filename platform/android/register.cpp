#include "platform/android/register.h"

#include "engine/assets/registry.h"
#include "platform/android/bridge.h"
#include "platform/android/media.h"
#include "platform/android/system_classes.h"

namespace dollhouse {

void RegisterAndroid(Registry& registry) {
    InstallSystemClasses();
    InstallMediaClasses();
    registry.AddStep(Phase::Input, AndroidBridge::DeliverPosts);
}

}  // namespace dollhouse
