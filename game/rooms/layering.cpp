/*
 * Places room pictures in depth and moves a background under a new parent. Construct reads a layer
 * number from each child's name and turns it into a z position.
 */
#include "game/rooms/layering.h"

#include <charconv>

#include "engine/assets/class.h"

namespace dollhouse {

namespace {

constexpr float DepthPerLayer = 0.01f;

/// The number before the first underscore, or 0.
int LayerOf(std::string_view name) {
    // Stays 0 when the name does not start with a number, as in "sofa"; a bare "12" also gives 0,
    // since no underscore follows.
    int layer = 0;
    const char* end = std::from_chars(name.begin(), name.end(), layer).ptr;
    return end != name.end() && *end == '_' ? layer : 0;
}

}  // namespace

void T_RoomConstructor::Describe(Class<T_RoomConstructor>& type) {
    type.Operation("Construct", &T_RoomConstructor::Construct);
}

void T_RoomConstructor::Construct() {
    for (const auto& child : GetTransform()->Children()) {
        // Layer 0 means no layer, so such a child keeps its position.
        if (const int layer = LayerOf(child->Name())) child->SetLocalPosition({0, 0, layer * DepthPerLayer});
    }
}

void BarvinSortingOrderChange::Describe(Class<BarvinSortingOrderChange>& type) {
    type.Field("_bg", &BarvinSortingOrderChange::_bg)
        .Field("_changeDelay", &BarvinSortingOrderChange::_changeDelay)
        .Operation("ChangeOrder", &BarvinSortingOrderChange::ChangeOrder);
}

void BarvinSortingOrderChange::ChangeOrder() {
    if (_bg) _bg->SetParent(GetTransform());
}

}  // namespace dollhouse
