#pragma once

namespace dollhouse {

/// Empties the window's event queue. Mouse, touches, wheel and keys go to Input; a new size goes to Screen; focus,
/// minimising and closing go to Application. Call it before every frame, and also while paused.
void PumpWindowEvents();

}  // namespace dollhouse
