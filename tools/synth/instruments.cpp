/*
 * Turns written notes into sound. Play splits a line into steps, works out how long a note is held
 * and passes its pitch, through KeyOf and PitchOf, to the chosen instrument. Instruments build on
 * either Struck, where the hold only lengthens a ring that dies away by itself, or Tone, which
 * sounds for about as long as the note is held.
 */
#include "tools/synth/instruments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/synth/sources.h"

namespace dollhouse {
namespace {

/// A string, whose higher partials are weaker and die sooner.
Wave String(double pitch, double ring, double rolloff, double stiffness) {
    std::vector<Mode> modes;
    for (double n = 1; n <= 8; ++n) {
        // Stiffness pushes the upper partials sharp: with 0.0002 the eighth lies at 8.1 times the
        // pitch, with 0 at exactly 8. The second lives 0.71 times as long as the first.
        modes.push_back({n * (1 + stiffness * (n * n - 1)), std::pow(n, -rolloff), 1 / std::sqrt(n)});
    }
    return Struck(ring, pitch, modes);
}

}  // namespace

Wave MusicBox(double pitch, double seconds) {
    return Struck(0.7 + seconds, pitch, {{1, 1, 1}, {2, 0.2, 0.6}, {3, 0.06, 0.4}, {5.4, 0.06, 0.1}});
}

Wave Xylophone(double pitch, double seconds) {
    return Struck(0.3 + seconds / 2, pitch, {{1, 1, 1}, {3, 0.3, 0.35}, {6.1, 0.12, 0.12}});
}

Wave Vibraphone(double pitch, double seconds) {
    return Struck(0.8 + seconds * 1.5, pitch, {{1, 1, 1}, {4, 0.16, 0.3}, {10, 0.03, 0.06}}).Tremolo(5, 0.3);
}

Wave Piano(double pitch, double seconds) {
    return String(pitch, 0.6 + seconds * 1.5, 1.7, 0.0002).Fade(0.004, 0).Scale(0.8);
}

Wave Guitar(double pitch, double seconds) {
    return String(pitch, 0.5 + seconds, 1.25, 0).Scale(0.65);
}

Wave Bass(double pitch, double seconds) {
    return Tone(seconds, pitch, {1, 0.5, 0.2, 0.08}).Shape({1, 0.6, 0.4, 0.25}).Fade(0.012, 0.08);
}

Wave Flute(double pitch, double seconds) {
    return Tone(seconds + 0.04, pitch, {0.6, 0.14, 0.06, 0.015}, 0.004).Shape({1, 0.9, 0.7}).Fade(0.04, 0.09);
}

Wave Trumpet(double pitch, double seconds) {
    return Tone(seconds, pitch, {0.3, 0.35, 0.3, 0.2, 0.12, 0.07, 0.04, 0.02}, 0.004).Fade(0.025, 0.05);
}

Wave Beeper(double pitch, double seconds) {
    return Tone(seconds, pitch, {0.6, 0, 0.15, 0, 0.05}).Fade(0.006, seconds / 3);
}

int KeyOf(std::string_view note) {
    // The index in this string is the number of semitones above C, with blanks for the black keys:
    // E is 4, F is 5.
    const std::size_t letter = std::string_view("C D EF G A B").find(note.front());
    if (letter == std::string_view::npos || note.back() < '0' || note.back() > '8') {
        throw std::invalid_argument("Not a note: " + std::string(note));
    }
    // A note that passed the check has at least two characters, so note[1] exists; without a sharp
    // or flat it is the digit. "Bb3" gives 12 * 4 + 11 - 1 = 58.
    return 12 * (note.back() - '0' + 1) + static_cast<int>(letter) + (note[1] == '#') - (note[1] == 'b');
}

double PitchOf(int key) {
    return 440 * std::exp2((key - 69) / 12.0);
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find(' '), text.size());
        if (length > 0) words.push_back(text.substr(0, length));
        // Dropping at least one character gets past a blank; otherwise the loop would not end.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return words;
}

Wave Play(Instrument instrument, double step, std::string_view notes) {
    std::vector<std::string_view> steps = Words(notes);
    // Bars go before the steps are counted, so a note can be held across one.
    std::erase(steps, "|");
    Wave wave;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == "-" || steps[i] == ".") continue;
        std::size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == "-") ++held;
        wave.Add(instrument(PitchOf(KeyOf(steps[i])), held * step), i * step);
    }
    return wave;
}

}  // namespace dollhouse
