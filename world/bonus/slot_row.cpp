/*
 * Works out where slots belong in a centred row and glides slots and items there.
 */
#include "world/bonus/slot_row.h"

#include "engine/tween/tweens.h"

namespace dollhouse {

Vec3 SlotRow::PlaceOf(std::size_t index, std::size_t count) const {
    // Three slots of size 2 stand at -2, 0 and 2 from the offset.
    return offset + Vec3(Width(index) - (Width(count) - slotSize) / 2, 0, 0);
}

void SlotRow::Slide(Ref<Transform> slot, Vec3 place) const {
    // Stops an earlier slide, which would pull towards an outdated place.
    Tweens::Kill(slot);
    Tweens::LocalMove(slot, place, moveSpeed > 0 ? 1 / moveSpeed : 0).SetEase(Ease::Linear);
}

void SlotRow::Seat(Ref<QvPropsData> item, Ref<Transform> slotRoot) {
    const Ref<Transform> transform = item->GetTransform();
    const Vec2 from(transform->Position() - slotRoot->Position());
    transform->SetParent(slotRoot, Keep::LocalPlace);
    // Keeps the item where it was seen, so the glide starts there.
    transform->SetLocalPosition({from, 0});
    transform->SetLocalRotation(0);
    Tweens::LocalMove(transform, {-item->Pivot(), 0}, 1).SetEase(Ease::OutQuint);
}

}  // namespace dollhouse
