#pragma once

#include <functional>
#include <vector>

#include "tools/synth/dice.h"
#include "tools/synth/wave.h"

namespace dollhouse {

/// One way in which a struck body rings: its frequency and its length as shares of the whole.
struct Mode {
    double ratio;
    double gain;
    double life;
};

/// A steady tone with the given strengths of its harmonics.
Wave Tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics = {1}, double vibrato = 0);
Wave Struck(double seconds, double pitch, const std::vector<Mode>& modes);
/// Noise in a band, about as loud as a tone whatever the band.
Wave Hiss(Dice& dice, double seconds, const Curve& centre, double sharpness = 1);
/// Events made by `make` at random moments and strengths.
Wave Scatter(Dice& dice, double seconds, int count, const std::function<Wave()>& make);
Wave Repeat(const Wave& wave, int count, double interval);

Wave Blip(double seconds, const Curve& pitch);
Wave Knock(double pitch, double seconds = 0.12);
Wave Clink(double pitch, double seconds);
Wave Clang(double pitch, double seconds);
Wave Thud(double pitch, double seconds = 0.16);
Wave Click(Dice& dice, double pitch);
Wave Swish(Dice& dice, double seconds, const Curve& centre);
Wave Crackle(Dice& dice, double seconds, int count, double pitch);
Wave Bubbles(Dice& dice, double seconds, int count, double pitch);
Wave Motor(double seconds, const Curve& pitch);

/// Endless hiss, as a loop of that length.
Wave HissLoop(Dice& dice, double seconds, double centre, double sharpness = 1);

}  // namespace dollhouse
