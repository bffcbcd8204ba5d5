/*
 * Registers the toy sounds with the catalogue, each as a name and a recipe that takes a Dice and
 * returns a finished Wave. A recipe mixes its parts on one timeline, where Add takes a wave, its
 * start in seconds and its gain. Play, Strum and Repeat lay out notes and strokes; recipes with
 * noise or scattered parts draw on the dice.
 */
#include "tools/synth/catalogue.h"
#include "tools/synth/instruments.h"
#include "tools/synth/sources.h"

namespace dollhouse {
namespace {

Wave Squeak(double seconds, const Curve& pitch) {
    return Tone(seconds, pitch, {1, 0.35, 0.15}).Fade(0.02, 0.05);
}

// The pitch is drawn inside the lambda, so the seven clangs within 0.04 s differ from one another.
Wave Jingles(Dice& dice, double seconds) {
    return Scatter(dice, 0.04, 7, [&] { return Clang(dice.Between(2800, 4300), seconds); });
}

Wave Strum(std::string_view notes) {
    Wave chord;
    double time = 0;
    for (std::string_view note : Words(notes)) {
        chord.Add(Guitar(PitchOf(KeyOf(note)), 1), time);
        // The strings start 35 ms apart and ring on together: the fourth note starts at 0.105 s.
        time += 0.035;
    }
    return chord;
}

}  // namespace

void AddToys(Catalogue& clips) {
    clips.Add("toys/squeak", [](Dice&) {
        return Squeak(0.16, {900, 1400, 1450}).Add(Squeak(0.18, {1350, 1200, 850}), 0.19, 0.7);
    });
    clips.Add("toys/bounce", [](Dice&) {
        Wave wave;
        // The gaps shrink from 0.26 to 0.18 to 0.12 s as the gain falls, like a ball coming to
        // rest. The first pair names the type for the whole list.
        for (auto [at, gain] : {std::pair{0.0, 1.0}, {0.26, 0.6}, {0.44, 0.35}, {0.56, 0.2}}) {
            wave.Add(Blip(0.18, {170, 300, 420}), at, gain);
        }
        return wave;
    });
    clips.Add("toys/drum", [](Dice& dice) {
        const Wave hit = Thud(170, 0.25).Add(Hiss(dice, 0.13, 2400).Decay(), 0, 0.45);
        return Repeat(hit, 2, 0.13).Add(Thud(120, 0.45), 0.34, 1.3);
    });
    clips.Add("toys/xylophone", [](Dice&) { return Play(Xylophone, 0.11, "C5 D5 E5 G5 A5 C6 -"); });
    clips.Add("toys/trumpet", [](Dice&) { return Play(Trumpet, 0.1, "G4 . G4 C5 E5 G5 - - -"); });
    clips.Add("toys/guitar", [](Dice&) { return Strum("G3 B3 D4 G4").Add(Strum("C3 G3 C4 E4 G4"), 0.4); });
    clips.Add("toys/bell", [](Dice&) { return Repeat(Clink(1319, 1), 2, 0.2); });
    clips.Add(
        "toys/rattle",
        [](Dice& dice) { return Repeat(Crackle(dice, 0.06, 10, 3000).Add(Knock(900, 0.04), 0.03, 0.3), 4, 0.14); },
        Loudness::Soft);
    clips.Add("toys/honk", [](Dice&) { return Repeat(Trumpet(349, 0.16).Add(Trumpet(440, 0.16)), 2, 0.22); });
    clips.Add("toys/robot", [](Dice&) { return Play(Beeper, 0.075, "C5 G5 E4 . A5 D5 C6 -").Tremolo(45, 0.6); });
    // Strokes 0.045 s apart ring for up to 0.45 s, so the seven merge into one sound.
    clips.Add("toys/ring", [](Dice&) { return Repeat(Clang(1480, 0.45), 7, 0.045); });
    clips.Add(
        "toys/whistle",
        [](Dice& dice) {
            return Tone(0.5, {1500, 1850, 1850, 1850, 1750})
                .Tremolo(28, 0.6)
                .Add(Hiss(dice, 0.5, 1850, 5), 0, 0.2)
                .Fade(0.03, 0.1);
        },
        Loudness::Soft);
    clips.Add("toys/piano", [](Dice&) {
        // Both lines fill six steps; the lower one holds each note for two, 0.3 s.
        return Play(Piano, 0.15, "C5 E5 G5 E5 C6 -").Add(Play(Piano, 0.15, "C4 - G4 - E4 -"), 0, 0.6);
    });
    clips.Add(
        "toys/tambourine",
        [](Dice& dice) {
            return Jingles(dice, 0.2)
                .Add(Thud(230), 0, 2)
                .Add(Jingles(dice, 0.15), 0.16, 0.6)
                .Add(Jingles(dice, 0.4), 0.3);
        },
        Loudness::Soft);
    clips.Add("toys/flute", [](Dice&) { return Play(Flute, 0.13, "G5 A5 B5 D6 B5 D6 - -"); });
}

}  // namespace dollhouse
