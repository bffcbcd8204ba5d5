/*
 * Declares the audio registration call without pulling in the registry's header.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterAudioService(Registry& registry);

}  // namespace dollhouse
