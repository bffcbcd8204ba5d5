#include "framework/core/audio_core_bridge.h"

#include "engine/assets/registry.h"

namespace dollhouse {

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
    for (const Hook& hook : Registry::Current().Contributions<Hook>()) hook.setHandleTimeScale(handle);
}

}  // namespace dollhouse
