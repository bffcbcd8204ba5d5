#pragma once

#include "framework/core/safe_event.h"

namespace dollhouse {

/// The global pause: game time stands and sounds hold. It follows the application into the background and back,
/// except while a full-screen advertisement shows.
class PauseManager {
public:
    static void StaticAwake();

    static SafeEvent<bool>& OnPause();
    static bool IsPaused();
    /// A pause set here lasts, whatever the application does, until it is lifted here.
    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!IsPaused()); }
};

/// Holds the tweens during the global pause. Those paused before it stay paused after it.
class TweenInit {
public:
    static void InitDefault();
    static void OnPause(bool paused);
};

}  // namespace dollhouse
