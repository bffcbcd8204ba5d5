#pragma once

#include "engine/scene/application.h"

namespace dollhouse {

/// Tells, in a window of its own, that the game is already running on its data folder, for a few seconds or until
/// the window is closed. It writes nothing to that folder.
void ShowSecondCopy(LaunchOptions options);

}  // namespace dollhouse
