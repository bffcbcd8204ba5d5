/*
 * Speaks phrases in an animal's voice by shaping harmonics the way a mouth does. Say splits a
 * phrase into syllables, gives each its length and its part of the tune, and lays them one after
 * another. Syllable adds breath, a fade and the noise of the first consonant to what Sing makes:
 * harmonics whose strengths follow three resonances as they glide from letter to letter.
 */
#include "tools/synth/voice.h"

#include <array>
#include <cmath>

#include "tools/synth/instruments.h"
#include "tools/synth/sources.h"

namespace dollhouse {
namespace {

using Formants = std::array<double, 3>;

/// The resonances of the mouth while it forms that letter.
Formants MouthFor(char letter) {
    switch (letter) {
        case 'a':
            return {800, 1250, 2700};
        case 'e':
            return {520, 1900, 2600};
        case 'i':
        case 'y':
            return {320, 2300, 3000};
        case 'o':
            return {500, 880, 2600};
        case 'u':
        case 'w':
            return {330, 750, 2400};
        case 'b':
        case 'm':
        case 'p':
            return {260, 900, 2200};
        case 'd':
        case 'l':
        case 'n':
        case 't':
            return {280, 1700, 2700};
        default:
            return {500, 1500, 2500};
    }
}

/// Harmonics of the pitch, each as strong as the mouth lets it through as it moves from letter to letter.
Wave Sing(const Voice& voice, std::string_view letters, double seconds, const Curve& semitones) {
    constexpr Formants Gains{1, 0.55, 0.18};
    constexpr Formants Widths{130, 170, 240};
    std::array<std::vector<double>, 3> paths;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // The first of several letters gets one point on the path and later ones three, so a
        // consonant passes quickly and the vowel stays: "wau" has 1 + 3 + 3.
        const int stay = i == 0 && letters.size() > 1 ? 1 : 3;
        for (int f = 0; f < 3; ++f) paths[f].insert(paths[f].end(), stay, MouthFor(letters[i])[f] * voice.formants);
    }
    const std::array tracks{Curve(paths[0]), Curve(paths[1]), Curve(paths[2])};

    double phase = 0;
    return Render(seconds, [&](double time) {
        const double progress = time / seconds;
        // The lilt is an arch in semitones, zero at both ends and highest halfway; the faster sine
        // is a vibrato.
        const double bend = voice.lilt * std::sin(Tau / 2 * progress) + 0.2 * std::sin(Tau * 6 * time);
        const double pitch = voice.pitch * std::exp2((semitones.At(progress) + bend) / 12);
        phase += Tau * pitch / SampleRate;
        const Formants mouth{tracks[0].At(progress), tracks[1].At(progress), tracks[2].At(progress)};
        // Keeps the fundamental audible when the resonances lie far above it.
        double sum = 0.35 * std::sin(phase);
        // The pitch must be above zero, or this would not end.
        for (int n = 1; n * pitch < 7000; ++n) {
            double gain = 0;
            for (int f = 0; f < 3; ++f) {
                // A harmonic one width away from a resonance gets half of its gain.
                const double distance = (n * pitch - mouth[f]) / (Widths[f] * voice.formants);
                gain += Gains[f] / (1 + distance * distance);
            }
            sum += gain * std::sin(n * phase) / std::sqrt(n);
        }
        return sum;
    });
}

Wave Syllable(const Voice& voice, std::string_view letters, double seconds, const Curve& semitones, Dice& dice) {
    const char onset = letters.front();
    const bool isStop = std::string_view("bdpt").find(onset) != std::string_view::npos;
    // Levelled before the noise is mixed in, so that the gain of the breath means the same for
    // each voice.
    Wave wave = Sing(voice, letters, seconds, semitones).Tremolo(32, voice.growl).Level(-12);
    wave.Add(Hiss(dice, seconds, 1800 * voice.formants), 0, voice.breath * 0.2);
    wave.Shape({1, 1, 0.7}).Fade(isStop ? 0.012 : 0.04, seconds * 0.35);
    // Added after the fade, which would otherwise swallow the burst. The consonant sets its band:
    // 2550 Hz for "d", 1350 for "b".
    if (isStop) wave.Add(Hiss(dice, 0.025, MouthFor(onset)[1] * 1.5).Decay(), 0, 0.15);
    if (onset == 'h') wave.Add(Swish(dice, 0.06, 1500 * voice.formants), 0, 0.12);
    return wave;
}

}  // namespace

Wave Say(const Voice& voice, const Phrase& phrase, Dice& dice) {
    const std::vector<std::string_view> syllables = Words(phrase.syllables);
    const double count = syllables.size();
    Wave speech;
    double time = 0;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        // Two letters give 1, four give 1.8 and a rest 0.6, before a random change of up to a
        // tenth.
        const double length = (syllables[i].size() + 0.5) / 2.5 * dice.Between(0.9, 1.1);
        const double seconds = voice.pace / phrase.tempo * length;
        if (syllables[i] != ".") {
            // Start, middle and end of this syllable's share of the tune. The end is also the
            // start of the next share, so the melody runs on without a jump; rests use up their
            // share too.
            const Curve tune{phrase.tune.At(i / count), phrase.tune.At((i + 0.5) / count),
                             phrase.tune.At((i + 1) / count)};
            speech.Add(Syllable(voice, syllables[i], seconds, tune, dice), time);
        }
        time += seconds;
    }
    return speech.LowPass(5000);
}

}  // namespace dollhouse
