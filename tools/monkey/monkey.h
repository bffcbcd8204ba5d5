#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/driver/driver.h"
#include "tools/monkey/hands.h"
#include "tools/monkey/ledger.h"

namespace dollhouse {

/// Plays the whole game as a small child would, with pauses, changes of floor and restarts in between. The same seed on
/// an empty data folder plays the same game. Every fault is printed as it is met.
class Monkey {
public:
    /// Given several widths, the screen takes each in turn, changing as the game is started again.
    Monkey(LaunchOptions options, std::uint64_t seed, std::vector<int> widths = {});

    void Play(int gestures);
    /// Goes to one of the floors and lets it come to rest.
    void VisitFloor();
    /// Sends the game to the background, where a floor saves, and brings it back.
    void Pause();
    void Shot(const std::string& file) { _game->Shot(file); }

    int Faults() const { return _faults; }
    std::string Summary() const;

private:
    void Step(int frames = 1);
    void Gesture();
    void Interrupt();
    void Restart();
    /// The width of the screen at this gesture, whatever the length of the run.
    int WidthAt(int gesture) const;
    void Rest();
    /// Fails unless the controls lead to another scene.
    void FindWayOut();
    void Collect();
    void Fault(const std::string& what);

    LaunchOptions _options;
    std::uint64_t _seed;
    std::vector<int> _widths;
    Dice _dice;
    Hands _hands{_dice};
    Ledger _ledger;
    /// Last, since it saves as it closes and the ledger listens to that.
    std::optional<Driver> _game;

    std::string _scene;
    int _gestures = 0;
    int _frames = 0;
    int _scenes = 0;
    int _pauses = 0;
    int _restarts = 0;
    int _faults = 0;
};

}  // namespace dollhouse
