#pragma once

#include <string>

#include "tools/synth/wave.h"

namespace dollhouse {

/// The bytes of a mono Ogg Vorbis file; the same sound always gives the same bytes.
std::string EncodeOgg(const Wave& wave);

}  // namespace dollhouse
