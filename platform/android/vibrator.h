#pragma once

namespace dollhouse {

/// The vibration plug-in on a desktop: it rumbles the first haptic device, if there is one.
void InstallVibrator();
/// Starts the pulses of a pattern as they fall due.
void UpdateVibrator();

}  // namespace dollhouse
