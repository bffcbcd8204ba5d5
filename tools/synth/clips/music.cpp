/*
 * Holds the game's tunes as plain data and registers each as a loop. A song has one chord for each
 * bar of its melody, with bars divided by vertical bars, and its patterns are as many steps long
 * as a bar has tokens. Changing a tune therefore means keeping three things in agreement: the
 * number of chords and bars, the tokens in each bar, and the length of the patterns. Nothing is
 * performed here; the catalogue calls Perform when a clip is made.
 */
#include "tools/synth/catalogue.h"
#include "tools/synth/song.h"

namespace dollhouse {
namespace {

// 16 chords for 16 bars of eight steps. The closing G5 F5 leads down to the E5 that opens the
// tune, so the loop runs on without a stop.
constexpr Song Menu{
    .beatsPerMinute = 100,
    .lead = MusicBox,
    .backing = Guitar,
    .backingPattern = "1-x-5-x-",
    .bassPattern = "1--.5--.",
    .drumPattern = "..s...s.",
    .chords = "C Am F G C Am G7 C F C Dm G C F G7 C",
    .melody =
        "E5 G5 C6 - G5 - E5 G5 | A5 - C6 - E5 - - . | F5 A5 C6 - A5 - F5 A5 | G5 - B5 - D5 - - . | "
        "E5 G5 C6 - G5 - E5 G5 | A5 - C6 - E6 - D6 C6 | B5 - G5 - F5 - D5 - | E5 - C5 - - - . . | "
        "A5 - - G5 F5 - A5 - | G5 - - F5 E5 - G5 - | F5 - E5 - D5 - A5 - | G5 - - - . D5 E5 F5 | "
        "E5 G5 C6 - G5 - E5 G5 | A5 - C6 - F6 - E6 C6 | D6 - B5 - G5 - A5 B5 | C6 - - - . . G5 F5 |",
};

// Bars have six steps here, and so do the patterns: 32 bars for 32 chords. The last bar is empty
// but for C5 Bb4, which lead back to the opening A4.
constexpr Song House{
    .beatsPerMinute = 92,
    .lead = Flute,
    .backing = Piano,
    .backingPattern = "1-x-x-",
    .bassPattern = "1----.",
    .drumPattern = "",
    .chords = "F Am Bb F Gm F Gm C F Am Bb F Gm C7 F F Dm Am Bb F Gm Dm G7 C F Am Bb Gm F C7 F F",
    .melody =
        "A4 - C5 - F5 - | E5 - - - C5 - | D5 - F5 - D5 - | C5 - - - . . | "
        "Bb4 - D5 - G5 - | F5 - - E5 C5 - | D5 - C5 - Bb4 - | G4 - - - . . | "
        "A4 - C5 - F5 - | A5 - - - E5 - | F5 - G5 F5 D5 - | C5 - - - A4 - | "
        "Bb4 - D5 - G5 - | E5 - - D5 E5 - | F5 - - - - - | . . . . . . | "
        "A5 - - G5 F5 - | E5 - - - C5 - | F5 - - E5 D5 - | C5 - - - . . | "
        "D5 - G5 - Bb5 - | A5 - - - F5 - | G5 - F5 - D5 - | E5 - - - . . | "
        "A4 - C5 - F5 - | E5 - - - A5 - | Bb5 - A5 G5 F5 - | G5 - - - D5 - | "
        "C5 - F5 - A5 - | G5 - - F5 E5 - | F5 - - - - - | . . . . C5 Bb4 |",
};

// 24 bars of eight steps. Melody and chords have to be changed together: the C#5 in the fifteenth
// bar, for example, belongs to the fifteenth chord, A7. The last three notes lead back to the
// start.
constexpr Song Hypermarket{
    .beatsPerMinute = 108,
    .lead = Vibraphone,
    .backing = Guitar,
    .backingPattern = "x-.x-.x-",
    .bassPattern = "1--55--1",
    .drumPattern = "ksskssks",
    .chords = "G Em7 Am7 D7 G Em7 Am7 D7 C Bm7 Am7 G C Em7 A7 D7 G Em7 Am7 D7 C D7 G G",
    .melody =
        "B4 - D5 G5 - - F#5 G5 | E5 - - B4 - - . . | C5 - E5 A5 - - G5 E5 | F#5 - - D5 - - . . | "
        "B4 - D5 G5 - - A5 B5 | G5 - - E5 - - . . | E5 - G5 E5 - C5 - E5 | D5 - - - . . . . | "
        "G5 - - E5 - G5 A5 - | F#5 - - D5 - - . . | E5 - - C5 - E5 G5 - | D5 - - B4 - - . . | "
        "E5 - G5 C6 - - B5 A5 | B5 - - G5 - - E5 - | A5 - G5 E5 - C#5 - E5 | D5 - - - . . C5 A4 | "
        "B4 - D5 G5 - - F#5 G5 | E5 - - B4 - - . . | C5 - E5 A5 - - B5 C6 | A5 - - F#5 - - . . | "
        "G5 - E5 G5 - - C6 - | A5 - F#5 D5 - E5 F#5 - | G5 - - - - - . . | . . . . . D5 C5 A4 |",
};

// Backing and bass take turns, the bass on the odd steps and the backing on the even ones, so they
// never strike together. Eight bars for eight chords.
constexpr Song Polka{
    .beatsPerMinute = 132,
    .lead = Trumpet,
    .backing = Piano,
    .backingPattern = ".x.x.x.x",
    .bassPattern = "1.5.1.5.",
    .drumPattern = "d.k.d.k.",
    .chords = "C G7 G7 C C F G7 C",
    .melody =
        "G4 C5 E5 C5 G5 - E5 . | F5 F5 D5 . B4 - G4 . | G4 B4 D5 B4 F5 - D5 . | E5 E5 C5 . G4 - . . | "
        "G4 C5 E5 C5 G5 - E5 G5 | A5 A5 F5 . C5 - F5 . | G5 F5 D5 B4 G4 - B4 D5 | C5 . E5 . C5 - . . |",
};

// Eight bars of eight steps. The bass moves on every step, while the backing leaves out the first
// one of the bar.
constexpr Song Disco{
    .beatsPerMinute = 120,
    .lead = Beeper,
    .backing = Guitar,
    .backingPattern = ".x.xx..x",
    .bassPattern = "18181818",
    .drumPattern = "dsksdsks",
    .chords = "Am F C G Am F G G",
    .melody =
        "A4 . C5 E5 . E5 D5 C5 | A4 - . C5 . F5 E5 C5 | G4 . C5 E5 . G5 E5 C5 | D5 - - B4 - . . . | "
        "A4 . C5 E5 . A5 G5 E5 | F5 - . C5 . A4 C5 F5 | G5 . G5 D5 . B4 D5 E5 | D5 - B4 - G4 - . . |",
};

// Six steps to a bar, as in House, with eight bars for eight chords. The bass is struck once a
// bar, on the first step.
constexpr Song Lullaby{
    .beatsPerMinute = 84,
    .lead = MusicBox,
    .backing = Vibraphone,
    .backingPattern = "1-5-3-",
    .bassPattern = "1-----",
    .drumPattern = "",
    .chords = "D Bm G A D G A7 D",
    .melody =
        "F#5 - A5 - D6 - | B5 - - A5 F#5 - | G5 - B5 - D5 - | E5 - - - . . | "
        "F#5 - A5 - F#6 - | D6 - - B5 G5 - | A5 - G5 - E5 - | D5 - - - . . |",
};

}  // namespace

// Each recipe keeps its own copy of the song and lacks only the dice, which the catalogue passes
// in. AddLoop is used rather than Add, whose trimming could shorten a quiet last bar and upset the
// beat at the seam. The level is given because the default for loops is 5 dB lower.
void AddMusic(Catalogue& clips) {
    clips.AddLoop("music/menu", std::bind_front(Perform, Menu), Loudness::Soft);
    clips.AddLoop("music/house", std::bind_front(Perform, House), Loudness::Soft);
    clips.AddLoop("music/hypermarket", std::bind_front(Perform, Hypermarket), Loudness::Soft);
    clips.AddLoop("room/radio_1", std::bind_front(Perform, Polka), Loudness::Soft);
    clips.AddLoop("room/radio_2", std::bind_front(Perform, Disco), Loudness::Soft);
    clips.AddLoop("room/radio_3", std::bind_front(Perform, Lullaby), Loudness::Soft);
}

}  // namespace dollhouse
