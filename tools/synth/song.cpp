/*
 * Renders a song as a loop. Perform checks that melody and chords agree on the bars, plays the
 * melody as one line, then walks through the chords and mixes in a bar of backing, bass and drums
 * for each. Patterns name notes by their place in the chord and Chord turns them into keys, so one
 * pattern fits any chord.
 */
#include "tools/synth/song.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/synth/sources.h"

namespace dollhouse {
namespace {

struct Chord {
    int root;  ///< Semitones above C.
    int third;
    bool seventh;

    // The root is what comes before "m" or "7", given an octave only so that KeyOf accepts it:
    // "F#m" becomes "F#4", key 66, and 66 % 12 leaves 6.
    explicit Chord(std::string_view name)
        : root(KeyOf(std::string(name.substr(0, name.find_first_of("m7"))) + "4") % 12),
          third(name.find('m') == std::string_view::npos ? 4 : 3),
          seventh(name.ends_with('7')) {}

    /// The keys for a character of a pattern, all within the octave from `lowest` (but for "8") to keep the voices
    /// close.
    std::vector<int> Keys(char symbol, int lowest) const {
        // Finds the one key of that name from `lowest` to `lowest` + 11. The 120 is a multiple of
        // 12 that keeps the remainder from going negative: for C from 55, (0 + 120 - 55) % 12 = 5
        // gives 60.
        const auto key = [&](int interval) { return lowest + (root + interval + 120 - lowest) % 12; };
        switch (symbol) {
            case '1':
                return {key(0)};
            case '3':
                return {key(third)};
            case '5':
                return {key(7)};
            case '8':
                return {key(0) + 12};
            case 'x':
                // Still three keys with a seventh, which takes the root's place.
                return {key(seventh ? 10 : 0), key(third), key(7)};
            default:
                return {};
        }
    }
};

Wave PlayBar(Instrument instrument, std::string_view pattern, const Chord& chord, int lowest, double step) {
    constexpr double Strum = 0.012;
    Wave bar;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Counts the symbol and the dashes after it: "1--5" holds the first note for 3 steps.
        const std::size_t held = std::min(pattern.find_first_not_of('-', i + 1), pattern.size()) - i;
        const std::vector<int> keys = chord.Keys(pattern[i], lowest);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            bar.Add(instrument(PitchOf(keys[k]), held * step), i * step + k * Strum, keys.size() > 1 ? 0.6 : 1);
        }
    }
    return bar;
}

Wave DrumBar(std::string_view pattern, double step, Dice& dice) {
    Wave bar;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 's') bar.Add(Swish(dice, 0.07, 5500), i * step, i % 2 ? 0.3 : 0.45);
        if (pattern[i] == 'k') bar.Add(Knock(880, 0.06), i * step, 0.6);
        if (pattern[i] == 'd') bar.Add(Thud(90), i * step, 1.5);
    }
    return bar;
}

// Steps are counted over the whole melody, not bar by bar: with patterns of 8, the second "|" has
// to follow step 16.
void CheckBars(const Song& song) {
    std::size_t bars = 0, steps = 0;
    for (std::string_view word : Words(song.melody)) {
        if (word != "|") {
            ++steps;
        } else if (steps != ++bars * song.bassPattern.size()) {
            throw std::invalid_argument("Bar " + std::to_string(bars) + " has the wrong length");
        }
    }
    if (bars != Words(song.chords).size()) throw std::invalid_argument("Each bar needs one chord");
}

}  // namespace

Wave Perform(const Song& song, Dice& dice) {
    CheckBars(song);
    // Half a beat: 120 beats a minute make 0.25 s.
    const double step = 30 / song.beatsPerMinute;
    Wave mix = Play(song.lead, step, song.melody);
    double time = 0;
    for (std::string_view name : Words(song.chords)) {
        const Chord chord(name);
        mix.Add(PlayBar(song.backing, song.backingPattern, chord, KeyOf("G3"), step), time, 0.45);
        mix.Add(PlayBar(Bass, song.bassPattern, chord, KeyOf("F2"), step), time, 0.42);
        mix.Add(DrumBar(song.drumPattern, step, dice), time, 0.16);
        time += step * song.bassPattern.size();
    }
    // Reverb comes first so that its tail, too, is wrapped into the loop.
    return mix.Reverb(0.3).Wrap(time);
}

}  // namespace dollhouse
