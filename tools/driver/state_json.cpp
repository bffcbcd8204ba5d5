/*
 * Turns a GameState into JSON through overloads of Of, picked by the type of each value, so a
 * record is built from the JSON of its parts. ToJson is the way in, and List sends the elements of
 * each vector through the overload for their type. Keys come out in the order they are written
 * here.
 */
#include <nlohmann/json.hpp>

#include "tools/driver/state.h"

namespace dollhouse {
namespace {

using Json = nlohmann::ordered_json;

// Takes whatever converts to JSON by itself, such as numbers and flags. It stands before the
// templates, since a plain number gives them no namespace in which to find a later Of.
Json Of(Json plain) {
    return plain;
}
Json Of(Vec2 screen) {
    return {std::lround(screen.x), std::lround(screen.y)};
}
Json Of(Vec3 world) {
    return {world.x, world.y, world.z};
}

template <class T>
Json Of(const std::optional<T>& value) {
    // An empty value becomes null, so its key is still there.
    return value ? Of(*value) : Json();
}

Json Of(const GameState::Thing& thing) {
    return {{"id", thing.id},
            {"name", thing.name},
            {"kind", thing.kind},
            {"world", Of(thing.world)},
            {"screen", Of(thing.screen)}};
}

Json Of(const GameState::Item& item) {
    // The cast picks the overload for Thing; without it this would call itself without end.
    Json json = Of(static_cast<const GameState::Thing&>(item));
    json.update(
        {{"type", item.type}, {"character", item.character}, {"container", Of(item.container)}, {"state", item.state}});
    return json;
}

Json Of(const GameState::Fixture& fixture) {
    Json json = Of(static_cast<const GameState::Thing&>(fixture));
    json["value"] = std::visit([](auto value) { return Of(value); }, fixture.value);
    return json;
}

Json Of(const GameState::QuestSpot& quest) {
    return {{"spot", quest.spot},
            {"state", quest.state},
            {"wanted", Of(quest.wanted)},
            {"world", Of(quest.world)},
            {"screen", Of(quest.screen)}};
}

Json Of(const GameState::Control& control) {
    return {{"name", control.name}, {"screen", Of(control.screen)}};
}

template <class T>
Json List(const std::vector<T>& things) {
    // Made an array at once, so that an empty vector gives [] and not null.
    Json list = Json::array();
    for (const T& thing : things) list.push_back(Of(thing));
    return list;
}

}  // namespace

Json ToJson(const GameState& state) {
    return {{"scene", state.scene},
            {"day", state.day},
            {"items", List(state.items)},
            {"containers", List(state.containers)},
            {"fixtures", List(state.fixtures)},
            {"quests", List(state.quests)},
            {"controls", List(state.controls)}};
}

}  // namespace dollhouse
