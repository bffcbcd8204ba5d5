#pragma once

#include <string_view>

#include "tools/synth/dice.h"
#include "tools/synth/wave.h"

namespace dollhouse {

struct Voice {
    double pitch;
    /// Scales the vowels' resonances: above 1 for a small mouth.
    double formants;
    /// Seconds a syllable.
    double pace;
    double breath;
    /// How far the pitch arches within each syllable, in semitones; a cat's is wide.
    double lilt;
    /// Depth of a purr or a growl, from 0 to 1.
    double growl;
};

struct Phrase {
    /// Syllables such as "ba di oo": a consonant if any, then vowels to glide through. "." is a pause.
    std::string_view syllables;
    /// Semitones from the voice's own pitch over the whole phrase.
    Curve tune;
    double tempo = 1;
};

Wave Say(const Voice& voice, const Phrase& phrase, Dice& dice);

}  // namespace dollhouse
