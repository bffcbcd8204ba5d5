/*
 * Makes the sounds of the house itself: switches, doors, machines and the steady noises that run
 * while something is on. Short clips go through Add, which trims and fades them. Loops go through
 * AddLoop, which does neither, so their recipes must close the seam themselves. They do so by
 * making their layers as long as the loop, wrapping those with loose events in them, and using
 * only rates that fit a whole number of times.
 */
#include "tools/synth/catalogue.h"
#include "tools/synth/instruments.h"
#include "tools/synth/sources.h"

namespace dollhouse {
namespace {

/// Hums and tremolos in loops make a whole number of cycles in this time.
constexpr double Round = 4;

// The tremolo cuts the tone into about eleven pulses in 0.3 s, which makes it creak rather than
// hum.
Wave Creak(const Curve& pitch) {
    return Motor(0.3, pitch).Tremolo(38, 0.8).Fade(0.08, 0.12);
}

Wave Slide(Dice& dice, const Curve& pitch) {
    // Scale comes before Add, so it lowers the motor only. After the Add it would lower the hiss
    // as well and leave the balance unchanged.
    return Motor(0.7, pitch).Scale(0.3).Add(Hiss(dice, 0.7, 700)).Fade(0.2, 0.3);
}

void AddSwitches(Catalogue& clips) {
    // On steps up in pitch and off steps down, which tells the two apart by ear.
    clips.Add("room/switch_on", [](Dice& dice) { return Click(dice, 800).Add(Click(dice, 1250), 0.035); });
    clips.Add("room/switch_off", [](Dice& dice) { return Click(dice, 1000).Add(Click(dice, 620), 0.035); });
    clips.Add("room/ignite", [](Dice& dice) {
        // The clicks fall at 0, 0.08 and 0.16 s, and the flame follows at 0.2 s, after the last of
        // them.
        return Repeat(Click(dice, 1600), 3, 0.08).Add(Swish(dice, 0.45, {250, 700, 350}), 0.2, 0.8);
    });
    clips.Add(
        "room/valve",
        [](Dice&) {
            // The second creak starts at 0.28 s, just before the first ends, and the clang at 0.55
            // s meets the end of the second at 0.58 s.
            return Creak({380, 520}).Add(Creak({420, 600}), 0.28).Add(Clang(600, 0.15), 0.55, 0.5);
        },
        Loudness::Soft);
    clips.Add("room/power_on", [](Dice&) {
        return Knock(240).Add(Motor(0.6, {70, 190, 240}).Fade(0.1, 0.3), 0.05, 0.4);
    });
    clips.Add("room/power_off", [](Dice&) {
        // The counterpart of switching on: the pitch runs down, and most of the fade is at the
        // end, 0.5 of the 0.7 s.
        return Knock(210).Add(Motor(0.7, {240, 110, 60}).Fade(0.02, 0.5), 0.03, 0.4);
    });
    clips.Add(
        "room/radio_tune",
        [](Dice& dice) {
            return Swish(dice, 0.35, 2000).Add(Tone(0.35, {700, 1500, 900}).Fade(0.1, 0.1), 0, 0.3);
        },
        Loudness::Soft);
}

void AddDoors(Catalogue& clips) {
    clips.Add("room/door_open", [](Dice& dice) { return Click(dice, 650).Add(Creak({230, 300, 390}), 0.06, 0.3); });
    clips.Add("room/door_close",
              [](Dice& dice) { return Knock(190, 0.2).Add(Thud(110)).Add(Click(dice, 750), 0.06, 0.5); });
    clips.Add(
        "room/slide_open",
        [](Dice& dice) {
            return Slide(dice, {110, 170});
        },
        Loudness::Soft);
    clips.Add(
        "room/slide_close",
        [](Dice& dice) {
            // The thud comes at 0.6 s, while the slide is already fading out, so that the door is
            // heard to arrive.
            return Slide(dice, {170, 110}).Add(Thud(140), 0.6);
        },
        Loudness::Soft);
    clips.Add(
        "room/roller_door",
        [](Dice& dice) {
            // The pitch is drawn inside the function, so the clangs can differ like separate
            // slats.
            return Scatter(dice, 1.1, 22, [&] { return Clang(dice.Between(240, 300), 0.12); }).Fade(0.1, 0.2);
        },
        Loudness::Soft);
    clips.Add(
        "room/drawer",
        [](Dice& dice) {
            return Swish(dice, 0.25, {400, 700}).Tremolo(45, 0.5).Add(Knock(290), 0.22);
        },
        Loudness::Soft);
    clips.Add(
        "room/curtain",
        [](Dice& dice) {
            return Swish(dice, 0.45, {900, 2000}).Add(Crackle(dice, 0.3, 8, 3400), 0.05, 0.5);
        },
        Loudness::Soft);
    clips.Add("room/fridge_open", [](Dice& dice) {
        return Blip(0.1, {170, 340}).Add(Swish(dice, 0.35, {600, 1500}), 0, 0.3).Add(Clink(1900, 0.2), 0.14, 0.12);
    });
    clips.Add("room/fridge_close", [](Dice& dice) {
        return Thud(125, 0.22).Add(Hiss(dice, 0.1, 500).Decay(), 0, 0.5).Add(Clink(1750, 0.25), 0.06, 0.1);
    });
    clips.Add("room/lift", [](Dice&) { return Play(Vibraphone, 0.3, "E5 C5"); });
    clips.Add("room/doorbell", [](Dice&) { return Play(MusicBox, 0.4, "B5 G5 -"); });
}

void AddMachines(Catalogue& clips) {
    clips.Add("room/clock_chime", [](Dice&) { return Repeat(Play(Flute, 0.2, "G5 E5"), 2, 0.65); });
    clips.Add("room/phone",
              [](Dice&) { return Repeat(Repeat(Clink(1175, 0.2).Add(Clink(1480, 0.2), 0.035), 7, 0.07), 2, 0.8); });
    clips.Add("room/till", [](Dice& dice) {
        return Click(dice, 700)
            .Add(Crackle(dice, 0.12, 6, 1800), 0.04)
            .Add(Clink(2093, 0.8), 0.18, 0.7)
            .Add(Clink(2637, 0.7), 0.2, 0.3);
    });
    clips.Add(
        "room/scan", [](Dice&) { return Beeper(1568, 0.12); }, Loudness::Soft);
    // Strokes fall at 0, 0.04 and 0.08 s, and again from 0.25 s.
    clips.Add("room/scooter_bell", [](Dice&) { return Repeat(Repeat(Clink(1976, 0.5), 3, 0.04), 2, 0.25); });
    clips.Add("room/cooler",
              [](Dice& dice) { return Bubbles(dice, 0.8, 7, 260).Add(Bubbles(dice, 0.8, 14, 800), 0, 0.25); });
    clips.Add(
        "room/dial", [](Dice& dice) { return Click(dice, 1100); }, Loudness::Soft);
    clips.Add(
        "room/dial_spin",
        [](Dice& dice) {
            // Made once outside the loop, so each tick is the same peg; only the spacing changes.
            const Wave peg = Click(dice, 1100);
            Wave spin;
            // Each gap is 13% longer than the last, like a dial slowing down: ticks at 0, 0.04,
            // 0.085 s and so on. The gap is added before it grows. The loop stops before 2 s,
            // after 17 ticks, the last at about 1.87 s.
            for (double at = 0, gap = 0.04; at < 2; at += gap, gap *= 1.13) spin.Add(peg, at);
            return spin;
        },
        Loudness::Soft);
    clips.Add("room/balloon_pop",
              [](Dice& dice) { return Hiss(dice, 0.1, 1300, 0.7).Decay().Add(Thud(240, 0.09)).Reverb(0.1); });
    clips.Add(
        "room/balloon_inflate",
        [](Dice& dice) {
            return Swish(dice, 0.7, {700, 1500}).Add(Tone(0.7, {250, 340, 620}).Fade(0.2, 0.15), 0, 0.35);
        },
        Loudness::Soft);
    clips.Add(
        "room/extinguisher",
        [](Dice& dice) {
            return Hiss(dice, 0.9, {2600, 1500}, 0.7).Fade(0.03, 0.4);
        },
        Loudness::Soft);
    clips.Add(
        "room/flush",
        [](Dice& dice) {
            // The bubbles start at 0.5 s and run for 1 s, to the end of the swish at 1.5 s.
            return Swish(dice, 1.5, {1500, 900, 400}).Add(Bubbles(dice, 1, 14, 330), 0.5, 0.7);
        },
        Loudness::Soft);
    clips.Add(
        "room/kettle_whistle",
        [](Dice& dice) {
            return Tone(1.3, {1150, 1500, 1580, 1600}, {1, 0.1}, 0.008)
                .Add(Hiss(dice, 1.3, 3000), 0, 0.3)
                .Fade(0.4, 0.3);
        },
        Loudness::Soft);
}

// A rate used here must give a whole number when multiplied by Round, or the loop clicks at the
// seam: 1.25 gives 5 cycles and 0.75 gives 3, but 1.3 would give 5.2.
void AddLoops(Catalogue& clips) {
    clips.AddLoop("room/water_loop", [](Dice& dice) {
        // The bubbles are wrapped before they are added, because one that starts near the end may
        // ring past it.
        return HissLoop(dice, Round, 1700).Add(Bubbles(dice, Round, 170, 1000).Wrap(Round), 0, 0.9);
    });
    clips.AddLoop("room/shower_loop", [](Dice& dice) {
        return HissLoop(dice, Round, 3600, 0.7).Add(Crackle(dice, Round, 300, 2400).Wrap(Round), 0, 0.8);
    });
    clips.AddLoop("room/fan_loop", [](Dice& dice) {
        return HissLoop(dice, Round, 450, 0.8).Tremolo(13, 0.4).Add(Motor(Round, 104), 0, 0.15);
    });
    clips.AddLoop("room/fire_loop", [](Dice& dice) {
        return HissLoop(dice, Round, 280, 0.7)
            .Tremolo(1.25, 0.25)
            .Add(Crackle(dice, Round, 26, 2200).Wrap(Round), 0, 2);
    });
    clips.AddLoop("room/sizzle_loop", [](Dice& dice) {
        return Crackle(dice, Round, 380, 4200).Wrap(Round).Add(HissLoop(dice, Round, 5000), 0, 0.3);
    });
    clips.AddLoop("room/kettle_loop", [](Dice& dice) {
        return Bubbles(dice, Round, 85, 420).Wrap(Round).Add(HissLoop(dice, Round, 1100), 0, 0.25);
    });
    clips.AddLoop("room/washing_machine_loop", [](Dice& dice) {
        return HissLoop(dice, Round, 650)
            .Tremolo(1, 0.85)
            .Add(Motor(Round, 82).Tremolo(2, 0.4), 0, 0.35)
            .Add(Bubbles(dice, Round, 24, 380).Wrap(Round), 0, 0.7);
    });
    clips.AddLoop("room/steam_loop", [](Dice& dice) { return HissLoop(dice, Round, 4200, 1.6).Tremolo(0.5, 0.25); });
    clips.AddLoop("room/fridge_loop", [](Dice& dice) {
        return Motor(Round, 100).Tremolo(0.75, 0.15).Add(HissLoop(dice, Round, 300), 0, 0.3);
    });
    // The tremolo follows the Add and so sways motor and hiss together, 12 times in the round.
    clips.AddLoop("room/lift_loop",
                  [](Dice& dice) { return Motor(Round, 73).Add(HissLoop(dice, Round, 380), 0, 0.8).Tremolo(3, 0.15); });
    clips.AddLoop("room/scooter_loop", [](Dice& dice) {
        // The clicks keep step with the tremolo: 7 swells a second for 4 s make 28, and there are
        // 28 clicks 1/7 s apart. Change the rate, the count and the interval together.
        return HissLoop(dice, Round, 380, 1.5)
            .Tremolo(7, 0.5)
            .Add(Repeat(Click(dice, 900), 28, 1.0 / 7).Wrap(Round), 0, 0.4);
    });
    clips.AddLoop("room/clock_loop",
                  [](Dice&) { return Wave(2).Add(Knock(1150, 0.05), 0.1).Add(Knock(860, 0.06), 1.1); });
}

}  // namespace

// The groups may be called in any order, since a clip's dice depend on its name alone, but their
// names must not clash.
void AddRoom(Catalogue& clips) {
    AddSwitches(clips);
    AddDoors(clips);
    AddMachines(clips);
    AddLoops(clips);
}

}  // namespace dollhouse
