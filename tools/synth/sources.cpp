/*
 * Builds the basic sounds from which instruments and clips are made. Tone adds up harmonics of a
 * moving pitch, Struck layers fading tones at free ratios, and Hiss filters noise; the named
 * effects shape or combine these. Random draws come from the caller's Dice in sequence, so adding
 * or reordering them changes whatever is drawn from it later.
 */
#include "tools/synth/sources.h"

#include <cmath>

namespace dollhouse {
namespace {

/// Nothing higher is pleasant, and leaving it out also prevents aliasing.
constexpr double HighestPartial = 11000;

}  // namespace

Wave Tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics, double vibrato) {
    double phase = 0;
    return Render(seconds, [&](double time) {
        const double frequency = pitch.At(time / seconds) * (1 + vibrato * std::sin(Tau * 5.5 * time));
        double sum = 0;
        // Checked for each sample, as the pitch may glide: at 3000 Hz the third harmonic, 9000, is
        // kept and the fourth dropped.
        for (std::size_t i = 0; i < harmonics.size() && frequency * (i + 1) < HighestPartial; ++i) {
            sum += harmonics[i] * std::sin(phase * (i + 1));
        }
        // Adding up the phase keeps the wave unbroken while the frequency changes; sin(Tau *
        // frequency * time) would jump. This relies on Render asking for the samples in order.
        phase += Tau * frequency / SampleRate;
        return sum;
    });
}

Wave Struck(double seconds, double pitch, const std::vector<Mode>& modes) {
    Wave wave;
    // Each mode decays over its own length before the mix: a life of 0.35 in a 0.4 s ring ends
    // after 0.14 s.
    for (const Mode& mode : modes) wave.Add(Tone(seconds * mode.life, pitch * mode.ratio).Decay(), 0, mode.gain);
    return wave;
}

Wave Hiss(Dice& dice, double seconds, const Curve& centre, double sharpness) {
    Wave noise = Render(seconds, [&](double) { return dice.Between(-1, 1); });
    noise.BandPass(centre, sharpness).LowPass(std::min(centre.At(0.5) * 3, 8000.0));
    // A low or narrow band lets less noise through and is raised to match: a centre of 1500 at
    // sharpness 1 gets sqrt(4) = 2.
    return noise.Scale(std::sqrt(sharpness * 6000 / centre.At(0.5)));
}

Wave Scatter(Dice& dice, double seconds, int count, const std::function<Wave()>& make) {
    Wave wave;
    for (int i = 0; i < count; ++i) {
        // Each event has its own slice of the time: of 10 in 0.06 s, number 3 falls between 18 and
        // 24 ms. Drawing into locals fixes the order, which function arguments would leave to the
        // compiler.
        const double at = seconds * (i + dice.Between(0, 1)) / count;
        const double gain = dice.Between(0.3, 1);
        wave.Add(make(), at, gain);
    }
    return wave;
}

Wave Repeat(const Wave& wave, int count, double interval) {
    Wave row;
    for (int i = 0; i < count; ++i) row.Add(wave, i * interval);
    return row;
}

Wave Blip(double seconds, const Curve& pitch) {
    return Tone(seconds, pitch, {1, 0.12}).Decay().Fade(0.004, 0);
}

Wave Knock(double pitch, double seconds) {
    return Struck(seconds, pitch, {{1, 1, 1}, {1.58, 0.5, 0.7}, {2.57, 0.4, 0.45}, {4.2, 0.2, 0.25}, {6.3, 0.1, 0.15}});
}

Wave Clink(double pitch, double seconds) {
    // The second mode, 0.4% above the first, beats with it: about 5 times a second at 1319 Hz.
    return Struck(seconds, pitch, {{1, 1, 1}, {1.004, 0.4, 1}, {2.32, 0.35, 0.5}, {4.25, 0.12, 0.2}});
}

Wave Clang(double pitch, double seconds) {
    return Struck(seconds, pitch,
                  {{1, 1, 1}, {1.47, 0.7, 0.8}, {2.09, 0.6, 0.7}, {2.56, 0.4, 0.6}, {3.91, 0.3, 0.4}, {5.4, 0.2, 0.2}});
}

Wave Thud(double pitch, double seconds) {
    // The harmonics carry it on speakers too small for the fundamental.
    return Tone(seconds, {pitch * 1.6, pitch, pitch * 0.85, pitch * 0.8}, {1, 0.4, 0.15}).Decay();
}

Wave Click(Dice& dice, double pitch) {
    return Hiss(dice, 0.018, pitch * 2, 2).Decay().Add(Knock(pitch, 0.035), 0, 0.7);
}

Wave Swish(Dice& dice, double seconds, const Curve& centre) {
    return Hiss(dice, seconds, centre, 1.2).Fade(seconds * 0.35, seconds * 0.65);
}

Wave Crackle(Dice& dice, double seconds, int count, double pitch) {
    return Scatter(dice, seconds, count, [&] { return Hiss(dice, 0.02, pitch * dice.Between(0.6, 1.5), 2).Decay(); });
}

Wave Bubbles(Dice& dice, double seconds, int count, double pitch) {
    return Scatter(dice, seconds, count, [&] {
        // A small bubble is both shorter and higher: 0.6 gives 0.036 s, starting at 1.67 times the
        // pitch.
        const double size = dice.Between(0.6, 1.6);
        return Blip(0.06 * size, {pitch / size, 1.8 * pitch / size});
    });
}

Wave Motor(double seconds, const Curve& pitch) {
    return Tone(seconds, pitch, {0.5, 0.6, 0.4, 0.3, 0.15, 0.12, 0.05, 0.04});
}

Wave HissLoop(Dice& dice, double seconds, double centre, double sharpness) {
    // Makes half a second more than the loop, as spare sound for Splice.
    return Hiss(dice, seconds + 0.5, centre, sharpness).Splice(seconds);
}

}  // namespace dollhouse
