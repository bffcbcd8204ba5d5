#pragma once

#include <functional>

namespace dollhouse {

/// Lets the core reach the sound groups without depending on them; without the audio service it does nothing.
class AudioCoreBridge {
public:
    /// What the audio service contributes to the registry.
    struct Hook {
        std::function<void(bool handle)> setHandleTimeScale;
    };

    /// Whether the pitch of sounds follows the time scale.
    static void ChangeHandleTimeScaleForAudio(bool handle);
};

}  // namespace dollhouse
