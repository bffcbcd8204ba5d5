#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "world/props/props_data.h"

namespace dollhouse {

/// The geometry of a centred row of slots, shared by both pages of the character panel.
/// A slot is a component with a `Root()` at which its item sits.
struct SlotRow {
    Vec3 PlaceOf(std::size_t index, std::size_t count) const;
    float Width(std::size_t count) const { return slotSize * static_cast<float>(count); }

    /// Adds a copy of `original` beside the slot nearest to a world point, already at its place in the longer row.
    template <class Slot>
    Ref<Slot> Insert(std::vector<Ref<Slot>>& slots, Ref<Slot> original, Vec3 point) const {
        std::size_t index = 0;
        float best = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const float distance = Distance(point, slots[i]->Root()->Position());
            if (distance > best) continue;
            best = distance;
            index = slots[i]->GetTransform()->Position().x <= point.x ? i + 1 : i;
        }
        const Ref<Slot> slot = Instantiate(original, root);
        slot->GetTransform()->SetLocalRotation(0);
        slot->GetTransform()->SetLocalScale(1);
        slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(index), slot);
        slot->GetTransform()->SetLocalPosition(PlaceOf(index, slots.size()));
        return slot;
    }

    /// Slides every slot to its place.
    template <class Slot>
    void Move(const std::vector<Ref<Slot>>& slots) const {
        for (std::size_t i = 0; i < slots.size(); ++i) Slide(slots[i]->GetTransform(), PlaceOf(i, slots.size()));
    }

    /// Makes the item an upright child of a slot's root and glides its pivot onto it. Works on a page that is
    /// scaled to nothing, too.
    static void Seat(Ref<QvPropsData> item, Ref<Transform> slotRoot);

    Ref<Transform> root;
    Vec3 offset;
    float slotSize = 0;
    float moveSpeed = 1;

    void Slide(Ref<Transform> slot, Vec3 place) const;
};

}  // namespace dollhouse
