/*
 * Declares the call that adds the audio components and their steps.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace dollhouse
