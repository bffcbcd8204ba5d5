#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/props/props_data.h"

namespace dollhouse {

class OrlPropsAdaptor;
class QvSceneInitializer;

/// Keeps account of every item and character, across floors and restarts. An item may go only by being eaten, cooked or
/// binned, and come only from a recipe, a dispenser or the bonus row; a floor must come back as it was left.
class Ledger {
public:
    /// Compares the floor, if one is in play, with the account. To be called after every frame.
    void Audit();
    /// With no finger down and nothing falling, everything must lie in exactly one place, inside the floor.
    void AuditAtRest();
    /// The run has ended, and with it the floor.
    void Leave() {
        _floor = {};
        _takenInLoad.clear();
        _hearingTaps = false;
    }
    std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }
    int ItemsMade() const { return _made; }
    int ItemsUsedUp() const { return _usedUp; }

private:
    struct Entry {
        std::string name;
        /// The floor, lift or trolley that keeps it; empty for characters and what they carry, who are on every floor.
        std::string store;
        /// What held it, in which state and where, when it was saved.
        std::string situation;
        Vec2 position{0, 0};
        /// It is being used up, or could be before the next frame.
        bool mayGo = false;
        /// Its parent, and whether a finger has it; only a change of these is worth a closer look.
        std::pair<Ref<Transform>, bool> hold;
        Ref<OrlPropsAdaptor> adaptor;
    };
    using Entries = std::map<std::int64_t, Entry>;

    static void Watch(Ref<QvPropsData> thing, Entry& entry);
    void Enter(Ref<QvSceneInitializer> floor);
    void Compare();
    /// A character goes on one quest at a time, on whichever floor.
    void AuditQuests();
    /// Notes where everything is as the floor is saved.
    void Close();
    void Fault(std::int64_t id, const Entry& entry, const std::string& what);

    Ref<QvSceneInitializer> _floor;
    /// What is on the floor in play, and what was last saved anywhere.
    Entries _present;
    Entries _saved;
    std::set<std::string> _visited;
    /// What a finger took or tapped while the floor in play was still loading.
    std::set<std::int64_t> _takenInLoad;
    /// Whether the taps of this run are heard.
    bool _hearingTaps = false;
    std::set<std::int64_t> _madeTypes;
    /// What AuditQuests has already reported, so that a fault is told once.
    std::set<std::string> _questFaults;
    std::vector<std::string> _faults;
    int _made = 0;
    int _usedUp = 0;
};

}  // namespace dollhouse
