/*
 * Builds the sounds of things being done, each as a few short layers set against each other in
 * time. A recipe makes a first wave, then adds others with a start in seconds and a gain. Those
 * gains only balance the layers, since the catalogue afterwards trims the result and brings its
 * peak to the clip's level. Layers that take the dice draw from it in the order they are written,
 * so moving one changes the random numbers the others get.
 */
#include "tools/synth/catalogue.h"
#include "tools/synth/instruments.h"
#include "tools/synth/sources.h"

namespace dollhouse {
namespace {

// Shape applies to the crackle alone, as the thud is added after it.
Wave Bite(Dice& dice, double pitch) {
    return Crackle(dice, 0.09, 12, pitch).Shape({1, 0.3}).Add(Thud(190, 0.09), 0, 0.5);
}

Wave Pop(Dice& dice) {
    return Blip(0.08, {380, 1100}).Add(Click(dice, 700), 0, 0.3);
}

}  // namespace

void AddActions(Catalogue& clips) {
    clips.Add("actions/eat", [](Dice& dice) {
        // Three bites 0.2 s apart, each lower and quieter than the last. Every call draws its own
        // crackle, so they are not copies of one another.
        return Bite(dice, 2000).Add(Bite(dice, 1400), 0.2, 0.8).Add(Bite(dice, 1000), 0.4, 0.6);
    });
    clips.Add("actions/drink", [](Dice& dice) {
        // The gulp is made once and then repeated, so the three are identical, starting at 0, 0.23
        // and 0.46 s.
        return Repeat(Blip(0.13, {330, 200, 520}).Add(Bubbles(dice, 0.08, 2, 700), 0.04, 0.3), 3, 0.23);
    });
    clips.Add("actions/dress", [](Dice& dice) {
        return Swish(dice, 0.25, {600, 2200}).Add(Play(MusicBox, 0.07, "G5 D6"), 0.14, 0.45);
    });
    clips.Add("actions/cook", [](Dice& dice) {
        return Bubbles(dice, 0.45, 10, 600)
            .Add(Swish(dice, 0.6, 4000), 0, 0.3)
            .Add(Play(MusicBox, 0.09, "E5 G5 C6"), 0.4, 0.8);
    });
    clips.Add(
        "actions/page",
        [](Dice& dice) {
            return Swish(dice, 0.28, {1400, 3600, 2000}).Add(Crackle(dice, 0.08, 4, 2500), 0.2, 0.7);
        },
        Loudness::Soft);
    clips.Add("actions/umbrella", [](Dice& dice) {
        // The thud at 0.19 s lands just before the swish ends at 0.25 s, so the opening and the
        // stop run together.
        return Click(dice, 1200).Add(Swish(dice, 0.22, {400, 1300}), 0.03, 0.7).Add(Thud(160), 0.19);
    });
    clips.Add("actions/bin", [](Dice&) {
        return Blip(0.3, {800, 250}).Add(Clang(290, 0.3), 0.22, 0.5).Add(Thud(120), 0.22);
    });
    clips.Add("actions/pop", [](Dice& dice) { return Pop(dice); });
    clips.Add(
        "actions/spray", [](Dice& dice) { return Hiss(dice, 0.55, 4800, 1.5).Fade(0.03, 0.2); }, Loudness::Soft);
    clips.Add(
        "actions/sweep",
        [](Dice& dice) {
            // The second stroke starts exactly where the first ends, and its pitch falls where the
            // first one rose.
            return Swish(dice, 0.3, {1500, 3000}).Add(Swish(dice, 0.3, {2600, 1300}), 0.3, 0.8);
        },
        Loudness::Soft);
    clips.Add(
        "actions/pour",
        [](Dice& dice) {
            return Bubbles(dice, 0.9, 34, 850).Add(Hiss(dice, 1, {900, 1800}, 2), 0, 0.25).Fade(0.1, 0.3);
        },
        Loudness::Soft);
    clips.Add("actions/splash", [](Dice& dice) {
        return Hiss(dice, 0.5, {2200, 900}).Decay().Add(Bubbles(dice, 0.4, 10, 900), 0.03, 0.4);
    });
    clips.Add("actions/hammer", [](Dice&) { return Repeat(Knock(380).Add(Clang(1250, 0.1), 0, 0.4), 3, 0.22); });
    clips.Add(
        "actions/saw",
        [](Dice& dice) {
            // One stroke out and one back fill 0.4 s, the same as the repeat interval, so the
            // sawing has no gap. The tremolo comes after the inner Add and so roughens both
            // strokes.
            return Repeat(Swish(dice, 0.2, {900, 1600}).Add(Swish(dice, 0.2, {1300, 700}), 0.2).Tremolo(55, 0.8), 2,
                          0.4);
        },
        Loudness::Soft);
    clips.Add(
        "actions/drill",
        [](Dice&) {
            return Motor(0.7, {120, 310, 330, 330, 170}).Tremolo(40, 0.4).Fade(0.05, 0.15);
        },
        Loudness::Soft);
    // Scatter is given a function rather than a wave, which lets each click have its own pitch
    // between 800 and 1200.
    clips.Add(
        "actions/typing",
        [](Dice& dice) { return Scatter(dice, 0.6, 7, [&] { return Click(dice, dice.Between(800, 1200)); }); },
        Loudness::Soft);
    clips.Add("actions/lid", [](Dice& dice) { return Knock(260).Add(Click(dice, 800), 0.05, 0.5); });
    clips.Add(
        "actions/hang",
        [](Dice& dice) {
            return Clang(1100, 0.15).Add(Swish(dice, 0.2, {1400, 600}), 0.02);
        },
        Loudness::Soft);
    clips.Add(
        "actions/sit",
        [](Dice& dice) {
            // The fade softens only the start of the thud; the swish is added after it and keeps
            // its own attack.
            return Thud(120, 0.25).Fade(0.02, 0).Add(Swish(dice, 0.25, {800, 350}), 0, 0.4);
        },
        Loudness::Soft);
    clips.Add(
        "actions/sleep", [](Dice&) { return Play(MusicBox, 0.22, "G5 E5 C5 -"); }, Loudness::Soft);
    clips.Add("actions/barbell",
              [](Dice&) { return Clang(240, 0.5).Add(Thud(100, 0.25)).Add(Clang(310, 0.3), 0.08, 0.4); });
    clips.Add(
        "actions/whoosh",
        [](Dice& dice) {
            return Swish(dice, 0.35, {400, 1800, 700});
        },
        Loudness::Soft);
    clips.Add(
        "actions/sparkle", [](Dice&) { return Play(MusicBox, 0.05, "C6 G6 E6 A6 G6 C7"); }, Loudness::Soft);
}

}  // namespace dollhouse
