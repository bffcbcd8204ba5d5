/*
 * Makes the two long background loops, one for day and one for night, from a bed of wind with
 * animals on top. Layers that could run past the end are wrapped to the length of the round, and
 * slow swells make whole cycles in it, so that the end meets the start.
 */
#include "tools/synth/catalogue.h"
#include "tools/synth/instruments.h"
#include "tools/synth/sources.h"

namespace dollhouse {
namespace {

constexpr double Round = 24;

Wave Breeze(Dice& dice, double centre) {
    // Written as cycles per round: 2 and 5 swells in 24 s, which brings both back to their
    // starting point at the seam.
    return HissLoop(dice, Round, centre, 0.7).Tremolo(2 / Round, 0.5).Tremolo(5 / Round, 0.3);
}

Wave Birdsong(Dice& dice) {
    const double pitch = dice.Between(2200, 3400);
    const double middle = dice.Between(0.8, 1.35);
    const double end = dice.Between(0.75, 1.3);
    const double length = dice.Between(0.05, 0.16);
    const Wave chirp = Tone(length, {pitch, pitch * middle, pitch * end}).Fade(length / 3, length / 2);
    // The count keeps a song between 0.3 and 0.7 s whatever the chirp's length. It cannot reach
    // zero: the longest chirp, 0.16 s, with the smallest draw gives 1.875, cut to 1.
    return Repeat(chirp, static_cast<int>(dice.Between(0.3, 0.7) / length), length * 1.5).Shape({0.6, 1, 0.6});
}

Wave Cricket(double pitch, int chirps) {
    const Wave chirp = Repeat(Tone(0.025, pitch).Fade(0.01, 0.012), 4, 0.035);
    // The spacing is derived from the count, so the gap across the seam equals the others: 38
    // chirps come every 0.63 s.
    return Repeat(chirp, chirps, Round / chirps).Wrap(Round);
}

Wave Day(Dice& dice) {
    // Wrapping comes last because the reverb lengthens the songs.
    const Wave birds = Scatter(dice, Round, 15, [&] { return Birdsong(dice); }).Reverb(0.4).Wrap(Round);
    return Breeze(dice, 600).Scale(0.4).Add(birds);
}

Wave Night(Dice& dice) {
    const Wave hoot = Tone(0.35, {370, 400, 350}, {1, 0.08}).Fade(0.08, 0.2);
    const Wave owl = Repeat(Repeat(hoot, 2, 0.5), 2, 13).Reverb(0.5);
    return Breeze(dice, 320)
        .Scale(0.4)
        .Add(Cricket(3900, 38).Tremolo(2 / Round, 0.8), 0, 0.35)
        .Add(Cricket(4400, 29).Tremolo(3 / Round, 0.9), 0, 0.2)
        .Add(owl, 4, 0.6);
}

}  // namespace

void AddAmbience(Catalogue& clips) {
    clips.AddLoop("ambience/day", Day);
    clips.AddLoop("ambience/night", Night);
}

}  // namespace dollhouse
