#pragma once

namespace dollhouse {

/// Records the game by itself, through scene changes, and keeps one recording to look at.
namespace ScreenKit {

/// Fixes the size of the videos by the screen's present shape; needed before the first recording.
void Initialize();
bool IsRecording();
/// Throws when the recording cannot start.
void StartRecording(bool microphone);
void StopRecording();

/// True once the stopped recording's file is finished.
bool HasPreview();
void Preview();
void Discard();

}  // namespace ScreenKit

}  // namespace dollhouse
