#pragma once

#include <string_view>
#include <vector>

#include "tools/synth/wave.h"

namespace dollhouse {

/// Plays one note, held for that long; it may ring on afterwards.
using Instrument = Wave (*)(double pitch, double seconds);

Wave MusicBox(double pitch, double seconds);
Wave Xylophone(double pitch, double seconds);
Wave Vibraphone(double pitch, double seconds);
Wave Piano(double pitch, double seconds);
Wave Guitar(double pitch, double seconds);
Wave Bass(double pitch, double seconds);
Wave Flute(double pitch, double seconds);
Wave Trumpet(double pitch, double seconds);
Wave Beeper(double pitch, double seconds);

/// The key of a note such as "C4" (60), "F#5" or "Bb3".
int KeyOf(std::string_view note);
double PitchOf(int key);
/// The words of a text, split at blanks.
std::vector<std::string_view> Words(std::string_view text);

/// Plays a line such as "C5 E5 G5 - . | C6", one word a step: "-" holds the note before, "." rests, "|" takes no time.
Wave Play(Instrument instrument, double step, std::string_view notes);

}  // namespace dollhouse
