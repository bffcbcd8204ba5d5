#include "platform/register.h"

#include "engine/register.h"
#include "platform/android/register.h"
#include "platform/recorder/register.h"

namespace dollhouse {

void RegisterPlatform(Registry& registry) {
    RegisterEngine(registry);
    RegisterAndroid(registry);
    RegisterRecorder(registry);
}

}  // namespace dollhouse
