#pragma once

#include <string_view>

#include "tools/synth/dice.h"
#include "tools/synth/instruments.h"

namespace dollhouse {

/// A tune with its accompaniment, written in steps of half a beat.
struct Song {
    double beatsPerMinute;
    Instrument lead;
    Instrument backing;
    /// The three patterns last one bar, with a character a step; "-" holds and "." rests.
    /// "1", "3", "5" and "8" are those notes of the bar's chord and "x" is all of it.
    std::string_view backingPattern;
    std::string_view bassPattern;
    /// "s" is a shaker, "k" a wood block and "d" a drum.
    std::string_view drumPattern;
    /// One a bar, such as "C", "F#m" or "D7".
    std::string_view chords;
    /// As Play takes it, with "|" after every bar.
    std::string_view melody;
};

/// One seamless round of the song. Throws when the melody's bars do not fit the chords and patterns.
Wave Perform(const Song& song, Dice& dice);

}  // namespace dollhouse
