/*
 * Makes a pair of sounds for each material, one for taking a thing and one for putting it down.
 * Each take plays at the Soft level. Putting down glass, cloth or paper is Soft too, while the
 * other materials use the default level, 6 dB higher. Within a recipe the order of calls matters:
 * a fade or decay shapes what has been built so far, and layers added later keep their own shape.
 */
#include "tools/synth/catalogue.h"
#include "tools/synth/sources.h"

namespace dollhouse {

// Taking a thing is light and rises; putting it down is lower and has weight.
void AddMaterials(Catalogue& clips) {
    clips.Add(
        "materials/wood_take", [](Dice&) { return Knock(620, 0.07).Add(Knock(780, 0.08), 0.045, 0.7); },
        Loudness::Soft);
    // The faint knock at 0.07 s, a quarter as strong, makes the thing seem to settle after it
    // lands.
    clips.Add("materials/wood_put",
              [](Dice&) { return Knock(330, 0.15).Add(Thud(150), 0, 0.5).Add(Knock(370, 0.08), 0.07, 0.25); });
    clips.Add(
        "materials/glass_take", [](Dice&) { return Clink(2090, 0.3); }, Loudness::Soft);
    clips.Add(
        "materials/glass_put",
        [](Dice&) { return Clink(1570, 0.45).Add(Knock(420, 0.06), 0, 0.9).Add(Clink(1610, 0.3), 0.06, 0.3); },
        Loudness::Soft);
    clips.Add(
        "materials/metal_take",
        [](Dice& dice) {
            return Clang(930, 0.25).Add(Swish(dice, 0.12, {2500, 4500}), 0, 0.25);
        },
        Loudness::Soft);
    // As with glass, a quieter and slightly higher clang, 485 against 470, overlaps the first.
    clips.Add("materials/metal_put",
              [](Dice&) { return Clang(470, 0.42).Add(Thud(170, 0.08), 0, 0.7).Add(Clang(485, 0.2), 0.07, 0.25); });
    clips.Add(
        "materials/cloth_take",
        [](Dice& dice) {
            return Swish(dice, 0.2, {700, 1900});
        },
        Loudness::Soft);
    clips.Add(
        "materials/cloth_put",
        [](Dice& dice) {
            // The fade belongs to the thud alone and removes its hard attack; the swish is left as
            // it is.
            return Swish(dice, 0.2, {1200, 400}).Add(Thud(130).Fade(0.02, 0), 0.04, 0.8);
        },
        Loudness::Soft);
    clips.Add(
        "materials/paper_take",
        [](Dice& dice) {
            return Crackle(dice, 0.15, 12, 3200).Add(Swish(dice, 0.18, {1800, 3600}), 0, 0.4);
        },
        Loudness::Soft);
    clips.Add(
        "materials/paper_put",
        [](Dice& dice) {
            // Decay is called before the other layers are added, so only the hiss dies away by it.
            return Hiss(dice, 0.12, 1400)
                .Decay()
                .Add(Thud(190, 0.08), 0, 0.6)
                .Add(Crackle(dice, 0.1, 5, 2800), 0.02, 0.3);
        },
        Loudness::Soft);
    clips.Add(
        "materials/rubber_take",
        [](Dice&) {
            return Tone(0.12, {420, 640, 820}, {1, 0.4, 0.2}).Tremolo(60, 0.4).Fade(0.015, 0.06);
        },
        Loudness::Soft);
    clips.Add("materials/rubber_put", [](Dice&) {
        // The pitch dips, springs back and settles. The second blip starts at 0.14 s, before the
        // first has ended at 0.2 s, as a small bounce.
        return Blip(0.2, {330, 190, 240, 210}).Add(Blip(0.1, {330, 240}), 0.14, 0.35);
    });
    clips.Add(
        "materials/plastic_take", [](Dice& dice) { return Click(dice, 1150).Add(Click(dice, 1450), 0.04, 0.6); },
        Loudness::Soft);
    clips.Add("materials/plastic_put", [](Dice& dice) {
        // The bounces come at 0.055 and 0.09 s, so the gaps shrink from 0.055 to 0.035 s while the
        // knocks get higher, shorter and quieter. Keep these moving together, or it no longer
        // sounds like one thing coming to rest.
        return Knock(560, 0.07)
            .Add(Click(dice, 900), 0, 0.6)
            .Add(Knock(640, 0.05), 0.055, 0.4)
            .Add(Knock(680, 0.04), 0.09, 0.2);
    });
    clips.Add(
        "materials/food_take",
        [](Dice& dice) {
            return Blip(0.11, {340, 760}).Add(Swish(dice, 0.08, {900, 1800}), 0, 0.25);
        },
        Loudness::Soft);
    clips.Add("materials/food_put", [](Dice& dice) {
        // Here the decay is inside the argument and shapes the hiss before it joins the thud.
        return Thud(210, 0.13).Add(Hiss(dice, 0.11, {1300, 450}, 3).Decay(), 0, 0.6);
    });
    clips.Add(
        "materials/liquid_take",
        [](Dice& dice) {
            return Bubbles(dice, 0.2, 4, 750).Add(Swish(dice, 0.25, {600, 1400}), 0, 0.15);
        },
        Loudness::Soft);
    clips.Add("materials/liquid_put", [](Dice& dice) {
        // The knock is the vessel meeting the surface; the bubbles follow 0.03 s later, and the
        // swish stays far below both.
        return Knock(380, 0.08).Add(Bubbles(dice, 0.25, 5, 520), 0.03, 0.8).Add(Swish(dice, 0.3, {1200, 500}), 0, 0.15);
    });
}

}  // namespace dollhouse
