#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/synth/dice.h"
#include "tools/synth/wave.h"

namespace dollhouse {

/// Levels in dB of a clip's loudest moment, chosen so that the game can play everything at full volume.
namespace Loudness {
constexpr double Effect = -19;
constexpr double Soft = -25;
constexpr double Background = -30;
}  // namespace Loudness

/// Every clip of the game, by name.
class Catalogue {
public:
    using Recipe = std::function<Wave(Dice&)>;

    /// A sound played once. It is trimmed, and starts and ends in silence.
    void Add(const std::string& name, Recipe recipe, double level = Loudness::Effect);
    /// A sound whose recipe makes its end meet its start.
    void AddLoop(const std::string& name, Recipe recipe, double level = Loudness::Background);

    const std::map<std::string, std::function<Wave()>>& Clips() const { return _clips; }

private:
    std::map<std::string, std::function<Wave()>> _clips;
};

void AddMaterials(Catalogue& clips);
void AddToys(Catalogue& clips);
void AddActions(Catalogue& clips);
void AddRoom(Catalogue& clips);
void AddInterface(Catalogue& clips);
void AddVoices(Catalogue& clips);
void AddAmbience(Catalogue& clips);
void AddMusic(Catalogue& clips);

}  // namespace dollhouse
