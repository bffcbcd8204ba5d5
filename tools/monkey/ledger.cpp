/*
 * Checks frame by frame that no item or character appears, vanishes or changes its place without
 * cause. Audit drives it: while a floor loads it notes what fingers take or tap, once the floor
 * has started Enter compares it with the saved account, and from then on Compare follows it.
 * Close, hooked to the floor's save, writes the account that a later Enter reads. _present holds
 * the floor in play by id and _saved what was last saved for each store; faults gather in _faults
 * until they are taken.
 */
#include "tools/monkey/ledger.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/panel/character_slots.h"
#include "game/quests/quest.h"
#include "world/bonus/bonus_row.h"
#include "world/characters/character_data.h"
#include "world/characters/head.h"
#include "world/containers/recipes.h"
#include "world/containers/surfaces.h"
#include "world/props/generator.h"
#include "world/registry/qv_scene.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"
#include "world/registry/trans_scene_controller.h"
#include "world/saves/scene_initializer.h"
#include "world/touch/props_adaptor.h"

namespace dollhouse {
namespace {

constexpr Rect FloorBounds{-28, -6, 56, 12};
/// Further than this, an item has not come back to its place.
constexpr float Creep = 0.3f;

template <class T>
Ref<T> Around(Ref<QvPropsData> thing) {
    return thing->GetComponentInParent<T>(Search::IncludeInactive);
}

bool IsGrabbed(Ref<QvPropsData> thing) {
    const auto adaptor = thing->GetComponent<OrlPropsAdaptor>();
    return adaptor && adaptor->IsGrabbed();
}

// Asked while the thing still exists, as Compare learns of its going only afterwards and then
// relies on the stored answer. A character may never go.
bool MayGo(Ref<QvPropsData> item) {
    if (item.Is<QvCharacterData>()) return false;
    if (Around<QvPropsCharacterMouth>(item) || Around<QvPropsContainerIceCreamDestructor>(item)) return true;
    // A save lets go of what is held and finishes what follows, all between two frames.
    return item->GetComponent<QvPropsCombinedContainer>() || (IsGrabbed(item) && item->GetComponent<IEatenComponent>());
}

std::vector<Ref<QvPropsData>> Things() {
    std::vector<Ref<QvPropsData>> all = QvScenePropsController::Instance()->GetAllProps();
    std::ranges::copy(QvSceneCharactersPropsController::Instance()->GetAllCharacters(), std::back_inserter(all));
    std::erase_if(all, [](Ref<QvPropsData> thing) { return !thing; });
    return all;
}

// A multimap, so that an item listed by two containers keeps both entries, which AuditAtRest
// counts.
std::multimap<std::int64_t, std::int64_t> Holders() {
    std::multimap<std::int64_t, std::int64_t> holders;
    for (const Ref<QvPropsContainer>& container : FindComponents<QvPropsContainer>(Search::IncludeInactive)) {
        for (const Ref<QvPropsData>& item : container->GetAllContainedProps()) {
            if (item) holders.emplace(item->PropsID(), container->ContainerID());
        }
    }
    return holders;
}

Vec2 PositionOf(Ref<QvPropsData> thing) {
    return Vec2(thing->GetTransform()->Position());
}

// Enter compares this text whole after a load. An item in container 12 with state 3 gives "in 12
// with state 3"; 0 is also written when no container holds it or it has no state.
std::string SituationOf(Ref<QvPropsData> thing, const std::multimap<std::int64_t, std::int64_t>& holders) {
    // A character in somebody's arms is wherever the bearer is.
    const auto character = thing.As<QvCharacterData>();
    const Ref<Transform> parent = thing->GetTransform()->Parent();
    const bool carried = parent && parent->GetObject()->GetComponentInParent<QvCharacterData>(Search::IncludeInactive);
    if (character && !carried) return "on \"" + character->StandOnSceneName() + "\"";
    const auto holder = holders.find(thing->PropsID());
    const auto stateful = thing.As<IPropsState>();
    return fmt::format("in {} with state {}", holder == holders.end() ? 0 : holder->second,
                       stateful ? stateful->PropsState() : 0);
}

std::string StoreOf(Ref<QvPropsData> thing) {
    if (Around<QvCharacterData>(thing)) return "";
    const auto travelling = Around<QvPropsTransSceneContainer>(thing);
    return travelling ? travelling->ContainerName() : QvScene::Instance()->SceneName();
}

/// The stores whose contents are on the floor in play.
std::set<std::string> StoresHere() {
    // The empty name is the store of characters and what they carry, so a save on any floor
    // replaces their entries and any load must bring them back.
    std::set<std::string> stores{"", QvScene::Instance()->SceneName()};
    for (const auto& travelling : QvTrasnScenePropsController::Instance()->GetContainers())
        stores.insert(travelling->ContainerName());
    return stores;
}

}  // namespace

void Ledger::Fault(std::int64_t id, const Entry& entry, const std::string& what) {
    _faults.push_back(fmt::format("{} ({}) {}", entry.name, id, what));
}

void Ledger::Watch(Ref<QvPropsData> thing, Entry& entry) {
    const bool isNew = !entry.adaptor;
    if (isNew) entry.adaptor = thing->GetComponent<OrlPropsAdaptor>();
    const std::pair hold(thing->GetTransform()->Parent(), entry.adaptor && entry.adaptor->IsGrabbed());
    // The exchange comes first, so the new hold is stored in either case. Picking up an edible
    // item turns false into true, and mayGo is worked out again; that answer then stands until the
    // next change.
    if (std::exchange(entry.hold, hold) != hold || isNew) entry.mayGo = MayGo(thing);
}

// Nothing here clears _floor when the scene changes, only when the run ends; the test below counts
// on the reference turning false once that floor is gone.
void Ledger::Audit() {
    AuditQuests();
    if (_floor) return Compare();
    const auto floor = FindComponent<QvSceneInitializer>();
    if (floor && floor->HasStarted()) return Enter(floor);
    // A finger may take a thing in the last frames of the load, and let it go before the floor has started: then the
    // child has moved it, and it need not come back as it was saved.
    if (floor && QvScenePropsController::Instance() && QvSceneCharactersPropsController::Instance()) {
        for (const Ref<QvPropsData>& thing : Things()) {
            if (IsGrabbed(thing)) _takenInLoad.insert(thing->PropsID());
        }
    }
    // A tap then may switch it, as a lamp or a camera.
    if (!std::exchange(_hearingTaps, true)) {
        // Added once per run; Leave clears the flag, so the next run adds its own. The handler
        // holds this, so the ledger must outlive the event. Once a floor is in play it ignores
        // taps.
        QvPropsData::OnTap().Add([this](std::int64_t, Ref<Transform> tapped) {
            const auto thing = tapped ? tapped->GetComponent<QvPropsData>() : nullptr;
            if (!_floor && thing) _takenInLoad.insert(thing->PropsID());
        });
    }
    // The menu's restart button begins a new house.
    if (!Files::Exists(Files::PersistentFolder() + "/QvCharactersMain.qv1")) {
        _saved.clear();
        _visited.clear();
    }
}

void Ledger::Enter(Ref<QvSceneInitializer> floor) {
    _floor = floor;
    floor->OnSceneSaveComplete.Add([this] { Close(); });
    _madeTypes.clear();
    for (const QvRecipe& recipe : QvPropsCombinerLibrary::Instance()->Recipes())
        _madeTypes.insert(recipe.Total->PropsTypeID());
    for (const Ref<QvPropsGenerator>& dispenser : FindComponents<QvPropsGenerator>(Search::IncludeInactive))
        _madeTypes.insert(dispenser->Template()->PropsTypeID());

    const std::string scene = QvScene::Instance()->SceneName();
    const std::set<std::string> stores = StoresHere();
    _present.clear();
    const auto holders = Holders();
    for (const Ref<QvPropsData>& thing : Things()) {
        if (Around<SlotProps>(thing)) continue;
        const std::int64_t id = thing->PropsID();
        const Entry& entry = _present[id] = {thing->GetObject()->Path()};
        const auto saved = _saved.find(id);
        if (saved == _saved.end()) {
            // On a first visit whatever lies here may be new to the account; on a later one it
            // should have been saved.
            if (_visited.contains(scene)) Fault(id, entry, "has come with the load");
        } else if (!stores.contains(saved->second.store)) {
            Fault(id, entry, "is here and also in " + saved->second.store);
        } else if (IsGrabbed(thing) || _takenInLoad.contains(id)) {
            // A quick finger can take it in the last frames of the load.
        } else if (const std::string now = SituationOf(thing, holders); now != saved->second.situation) {
            Fault(id, entry, fmt::format("was saved {} and came back {}", saved->second.situation, now));
        } else if (saved->second.store == scene && Distance(PositionOf(thing), saved->second.position) > Creep) {
            // With 0.3 allowed, an item saved at x 3.0 may come back at 3.2 but not at 3.5.
            // Characters and what travels in a container are not measured.
            Fault(id, entry, fmt::format("has moved by {}", Distance(PositionOf(thing), saved->second.position)));
        }
    }
    // The other direction: entries whose store is here but which no thing matched. Those of other
    // floors wait for their own load.
    for (const auto& [id, entry] : _saved) {
        if (stores.contains(entry.store) && !_present.contains(id)) Fault(id, entry, "was lost in the load");
    }
    _takenInLoad.clear();
}

void Ledger::Compare() {
    std::size_t counted = 0;
    const std::vector<Ref<QvPropsData>> things = Things();
    const auto registry = QvScenePropsController::Instance();
    // Known things are checked off first, by asking the registries for each id. One that is gone
    // counts as used up even if its going was a fault.
    std::erase_if(_present, [&](const auto& pair) {
        const auto& [id, entry] = pair;
        if (registry->GetProps(id) || QvSceneCharactersPropsController::Instance()->Contains(id)) return false;
        if (!entry.mayGo) Fault(id, entry, "has vanished");
        ++_usedUp;
        return true;
    });
    for (const Ref<QvPropsData>& thing : things) {
        auto known = _present.find(thing->PropsID());
        if (known == _present.end()) {
            // The row makes its bonuses anew on every floor; they count once they are taken out.
            if (Around<SlotProps>(thing)) {
                // Having been in the row makes a type legal, so the bonus raises no fault when it
                // is taken out and gets its entry.
                _madeTypes.insert(thing->PropsTypeID());
                continue;
            }
            ++_made;
            known = _present.emplace(thing->PropsID(), Entry{thing->GetObject()->Path()}).first;
            if (!_madeTypes.contains(thing->PropsTypeID())) Fault(known->first, known->second, "has come from nowhere");
        }
        Watch(thing, known->second);
        ++counted;
    }
    // Each thing counted has an entry by now, so the numbers differ if an entry matches no thing
    // or two things share one. With 40 entries and one doubled id, counted is 41.
    if (counted != _present.size()) _faults.push_back("a character is gone, or two things have one id");
}

void Ledger::AuditQuests() {
    std::vector<std::string> faults;
    // The spots of every floor, as the store keeps them, and those of the floor in play, as they run.
    std::map<std::int64_t, std::set<int>> spots;
    for (int id = 0; id < QuestStore::SpotCount; ++id) {
        const QuestStore::SpotKeys keys(id);
        const auto character = QuestStore::ReadId(keys.character);
        // A set per character, so a spot found both in the store and running counts once: {7}
        // passes, {7, 12} is a fault.
        if (Prefs::GetInt(keys.isQuest) != 0 && character) spots[*character].insert(id);
    }
    for (const Ref<Quest>& quest : FindComponents<Quest>()) {
        if (quest->IsQuest() && quest->Character()) spots[quest->Character()->PropsTypeID()].insert(quest->ID());
    }
    for (const auto& [character, ids] : spots) {
        if (ids.size() > 1)
            faults.push_back(
                fmt::format("character {} is held by the quests of spots {}", character, fmt::join(ids, ", ")));
    }
    std::map<std::int64_t, int> listed;
    for (const std::int64_t character : QuestStore::Characters.Read()) {
        if (++listed[character] == 2)
            faults.push_back(fmt::format("character {} is listed twice as on a quest", character));
    }
    for (std::string& fault : faults) {
        // The audit runs after every frame, so the text itself serves as the key; insert copies it
        // before the move.
        if (_questFaults.insert(fault).second) _faults.push_back(std::move(fault));
    }
}

void Ledger::Close() {
    // Settles what was made or used up since the last frame, so the entries copied below are up to
    // date.
    Compare();
    const auto holders = Holders();
    const std::set<std::string> stores = StoresHere();
    // Cleared before rewriting, or an item eaten on this floor would stay in the account and be
    // reported as lost at the next load.
    std::erase_if(_saved, [&](const auto& pair) { return stores.contains(pair.second.store); });
    for (const Ref<QvPropsData>& thing : Things()) {
        const auto known = _present.find(thing->PropsID());
        if (known == _present.end()) continue;
        Entry& entry = _saved[known->first] = known->second;
        entry.store = StoreOf(thing);
        entry.situation = SituationOf(thing, holders);
        entry.position = PositionOf(thing);
    }
    _visited.insert(QvScene::Instance()->SceneName());
}

void Ledger::AuditAtRest() {
    // The pause panel stops things in mid-air.
    if (!_floor || Time::Scale() == 0) return;
    const auto holders = Holders();
    for (const Ref<QvPropsData>& thing : Things()) {
        const std::int64_t id = thing->PropsID();
        // Bonuses still in the row have no entry, and the index below would create an empty one.
        if (!_present.contains(id)) continue;
        const Entry& entry = _present[id];
        const Vec2 at = PositionOf(thing);
        if (IsGrabbed(thing)) Fault(id, entry, "is held by no finger");
        if (holders.count(id) > 1) Fault(id, entry, "is in two containers");
        // What sits in a panel slot is exempt from the two checks of place below, but not from
        // those above.
        if (Around<QvCharacterSlot>(thing)) continue;
        if (!holders.contains(id) && !thing->GetTransform()->Parent())
            Fault(id, entry, fmt::format("hangs in the air at {:.1f}, {:.1f}", at.x, at.y));
        if (!FloorBounds.Contains(at)) Fault(id, entry, fmt::format("is out of reach at {:.1f}, {:.1f}", at.x, at.y));
    }
}

}  // namespace dollhouse
