#pragma once

#include <memory>

#include "engine/core/event.h"

namespace dollhouse {

class AudioClip;

/// Plays a clip once among the sound effects. `done` follows its end, or comes next frame when there is no clip.
void PlayQuestSound(const std::shared_ptr<AudioClip>& clip, const Action& done = {});

}  // namespace dollhouse
