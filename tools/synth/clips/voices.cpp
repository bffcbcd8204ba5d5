/*
 * Registers the animals' speech by crossing the cast with two ages and a table of phrases: 6 times
 * 2 times 9 makes 108 clips, and two more reuse the first animal's voice. A recipe is Speak with
 * voice, call and phrase already bound, which leaves the Dice to be passed when the clip is made.
 * Speak puts the call into the phrase and hands the result to Say.
 */
#include "tools/synth/catalogue.h"
#include "tools/synth/voice.h"

namespace dollhouse {
namespace {

struct Species {
    std::string name;
    Voice adult;
    /// Stands for "*" in the phrases.
    std::string call;
};

// Works on its own copy, so the adult stays as it was. A lower pace means shorter syllables: the
// fox goes from 0.135 to about 0.119, and from 245 to about 355 in pitch.
Voice KidOf(Voice voice) {
    voice.pitch *= 1.45;
    voice.formants *= 1.14;
    voice.pace *= 0.88;
    voice.growl *= 0.4;
    return voice;
}

Wave Speak(const Voice& voice, const std::string& call, const Phrase& phrase, Dice& dice) {
    std::string syllables;
    // Done before Say times the words by their letters, so a long call takes longer: "* na"
    // becomes "miau na" for the cat.
    for (char letter : phrase.syllables) syllables += letter == '*' ? call : std::string(1, letter);
    return Say(voice, {syllables, phrase.tune, phrase.tempo}, dice);
}

}  // namespace

void AddVoices(Catalogue& clips) {
    const std::vector<Species> cast = {
        {"fox", {.pitch = 245, .formants = 1.1, .pace = 0.135, .breath = 0.2, .lilt = 1.5, .growl = 0.1}, "yi"},
        {"rabbit", {.pitch = 330, .formants = 1.2, .pace = 0.12, .breath = 0.35, .lilt = 0.5, .growl = 0}, "bu"},
        {"cat", {.pitch = 290, .formants = 1.15, .pace = 0.165, .breath = 0.1, .lilt = 3, .growl = 0.2}, "miau"},
        {"bear", {.pitch = 125, .formants = 0.88, .pace = 0.19, .breath = 0.15, .lilt = 0.8, .growl = 0.45}, "mo"},
        {"mouse", {.pitch = 470, .formants = 1.38, .pace = 0.105, .breath = 0.1, .lilt = 1.2, .growl = 0}, "pi"},
        {"dog", {.pitch = 175, .formants = 1, .pace = 0.145, .breath = 0.3, .lilt = 2.2, .growl = 0.3}, "wau"},
    };
    const std::map<std::string, Phrase> phrases = {
        {"hello", {"ha loo . * la di daa", {2, 6, 1, 3, 5, 2}}},
        {"question", {"* na mu . de bo lii", {1, 0, -1, -1, 0, 9}}},
        {"laugh", {"hi hi ha ha ha . * hee", {8, 6, 4, 2, 4, 7}, 1.3}},
        {"sad", {"ooo . * wa buu", {3, 0, 1, -2, -5}, 0.75}},
        {"wow", {"woau . * * ta daa", {0, 9, 4, 5, 7, 10}, 1.1}},
        {"grab", {"wii", {0, 5, 8}, 0.8}},
        {"put", {"o pa", {4, 3, -1}, 1.1}},
        {"eat", {"na mu na mu . mmm", {0, -1, 0, -1, 5, 0}, 1.1}},
        {"dress", {"ta daaa", {0, 5, 7, 7}}},
    };

    // The fox's babble needs no translation.
    for (const std::string language : {"English", "Russian"}) {
        // The fox has to stay first in the cast for this.
        clips.Add("RateMeModuleRes/rateme_" + language,
                  std::bind_front(Speak, cast.front().adult, cast.front().call, phrases.at("question")));
    }
    for (const Species& species : cast) {
        for (const auto& [age, voice] : {std::pair{"adult", species.adult}, {"kid", KidOf(species.adult)}}) {
            for (const auto& [name, phrase] : phrases) {
                // bind_front stores copies, so the recipes stay valid after the cast and the
                // phrases are gone. A name reads "voices/fox_kid/hello".
                clips.Add("voices/" + species.name + "_" + age + "/" + name,
                          std::bind_front(Speak, voice, species.call, phrase));
            }
        }
    }
}

}  // namespace dollhouse
