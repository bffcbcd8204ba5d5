/*
 * Makes the sounds of the controls and of the quests, mostly as short tunes. A tune is a string of
 * tokens, each taking one step of the given length, so layers written with the same step stay
 * together. Reverb, where used, comes last in the chain and so covers the layers added before it.
 * Both groups put their clips into one catalogue, which throws on a repeated name.
 */
#include "tools/synth/catalogue.h"
#include "tools/synth/instruments.h"
#include "tools/synth/sources.h"

namespace dollhouse {
namespace {

void AddControls(Catalogue& clips) {
    clips.Add("NonLanguage/button", [](Dice&) { return Blip(0.1, {520, 780, 820}); });
    // The second blip starts at 0.055 s, just before the first ends at 0.06 s, so the two join
    // without a gap.
    clips.Add("ui/toggle", [](Dice&) { return Blip(0.06, 620).Add(Blip(0.08, 930), 0.055); });
    clips.Add(
        "ui/key", [](Dice&) { return Xylophone(784, 0); }, Loudness::Soft);
    clips.Add(
        "ui/panel_open",
        [](Dice& dice) {
            return Swish(dice, 0.22, {600, 2000}).Add(Blip(0.25, {400, 900}), 0.06);
        },
        Loudness::Soft);
    clips.Add(
        "ui/panel_close",
        [](Dice& dice) {
            // Mirrors the opening sound: the swish runs the same curve backwards and the blip
            // falls instead of rising.
            return Swish(dice, 0.22, {2000, 600}).Add(Blip(0.25, {800, 360}), 0.04);
        },
        Loudness::Soft);
    clips.Add("ui/wrong", [](Dice&) { return Play(Xylophone, 0.16, "E4 C4 -"); });
    clips.Add("ui/right", [](Dice&) { return Play(MusicBox, 0.1, "G5 C6"); });
    clips.Add("ui/star", [](Dice&) { return Play(MusicBox, 0.05, "E6 G6 C7").Reverb(0.3); });
    clips.Add("ui/shutter", [](Dice& dice) {
        // Two clicks 0.1 s apart, with the swish filling the time from 0.01 to 0.09 s between
        // them.
        return Click(dice, 1400).Add(Swish(dice, 0.08, 3000), 0.01, 0.3).Add(Click(dice, 950), 0.1);
    });
    clips.Add("ui/countdown", [](Dice&) { return Blip(0.25, 784); });
    clips.Add("ui/record_start", [](Dice&) { return Play(Beeper, 0.1, "G5 C6 -"); });
    clips.Add("ui/record_stop", [](Dice&) { return Play(Beeper, 0.1, "C6 G5 -"); });
    clips.Add("ui/day", [](Dice&) { return Play(Flute, 0.1, "C5 E5 G5 C6 - -").Reverb(0.3); });
    clips.Add("ui/night", [](Dice&) { return Play(Vibraphone, 0.17, "A5 F5 D5 A4").Reverb(0.3); });
    clips.Add("ui/intro", [](Dice&) {
        // Both parts have eight tokens of 0.14 s, so they end together after 1.12 s. A token added
        // to one needs a partner in the other.
        return Play(MusicBox, 0.14, "E5 G5 C6 - B5 D6 C6 -")
            .Add(Play(Piano, 0.14, "C4 - E4 - G3 - C4 -"), 0, 0.6)
            .Reverb(0.3);
    });
}

void AddQuests(Catalogue& clips) {
    clips.Add("quest/start", [](Dice&) { return Play(Xylophone, 0.12, "G4 C5 E5 . D5 G5 -").Reverb(0.2); });
    clips.Add("quest/found", [](Dice&) { return Play(MusicBox, 0.08, "C5 E5 G5 C6 E6").Reverb(0.3); });
    clips.Add("quest/unlock",
              [](Dice& dice) { return Click(dice, 900).Add(Play(MusicBox, 0.11, "D5 A5 D6"), 0.08, 0.7).Reverb(0.2); });
    clips.Add("quest/complete", [](Dice&) {
        // The trumpet and the piano have 13 tokens each, with the same step of 0.12 s.
        Wave fanfare = Play(Trumpet, 0.12, "G4 C5 E5 G5 - E5 G5 - C6 - - - -");
        // Add changes the wave it is called on, so the result need not be kept.
        fanfare.Add(Play(Piano, 0.12, "C4 - - E4 - - G3 - C4 - - - -"), 0, 0.7);
        // The music box enters at 0.96 s, which is 8 steps of 0.12 s, together with the trumpet's
        // ninth token, the high C6. This start must follow any change of the step or of the notes
        // before it.
        return fanfare.Add(Play(MusicBox, 0.06, "C6 E6 G6 C7"), 0.96, 0.4).Reverb(0.3);
    });
    clips.Add("quest/bonus", [](Dice&) { return Play(MusicBox, 0.06, "C5 D5 E5 G5 A5 C6 D6 E6 G6 . C7").Reverb(0.4); });
    clips.Add(
        "quest/fill",
        [](Dice&) {
            // At 16 swells a second, the 0.6 s hold between nine and ten of them.
            return Tone(0.6, {392, 523, 784}, {1, 0.15}).Tremolo(16, 0.7).Fade(0.03, 0.15);
        },
        Loudness::Soft);
    clips.Add("quest/remove", [](Dice&) { return Play(Xylophone, 0.09, "G5 E5 C5"); });
}

}  // namespace

void AddInterface(Catalogue& clips) {
    AddControls(clips);
    AddQuests(clips);
}

}  // namespace dollhouse
