/*
 * Keeps each clip as a function that makes the wave only when called, with dice built from the
 * clip's own name, so its sound does not depend on which clips were made before it.
 */
#include "tools/synth/catalogue.h"

#include <cmath>
#include <stdexcept>

namespace dollhouse {
namespace {

Wave Finish(Wave wave) {
    wave.HighPass(50);
    // Silence is relative to the peak, about 54 dB below it: a peak of 0.5 cuts the tail under
    // 0.001. Trimming comes before the fade so that the fade falls on the audible end.
    const double silence = wave.Peak() / 500;
    std::vector<double>& samples = wave.Samples();
    while (!samples.empty() && std::abs(samples.back()) < silence) samples.pop_back();
    return wave.Fade(0.001, 0.01);
}

}  // namespace

void Catalogue::Add(const std::string& name, Recipe recipe, double level) {
    AddLoop(
        name, [recipe](Dice& dice) { return Finish(recipe(dice)); }, level);
}

void Catalogue::AddLoop(const std::string& name, Recipe recipe, double level) {
    const auto make = [=] {
        Dice dice(name);
        return Wave(recipe(dice).Level(level));
    };
    // A name already taken keeps its first recipe, and the throw stops the second from being lost
    // unnoticed.
    if (!_clips.emplace(name, make).second) throw std::logic_error("Two clips are named " + name);
}

}  // namespace dollhouse
