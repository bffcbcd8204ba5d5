/*
 * Keeps three lists in step: the slots on screen, the items held and the type ids read from the
 * waiting file. Waking loads the ids, and the start of the game leads, after a delay, to a rebuild
 * of slots and items from them. An unmarked grab takes out the item, its slot and one id, then
 * writes the file again. Characters never get a slot here but go on to the character row.
 */
#include "world/bonus/bonus_row.h"

#include "engine/assets/class.h"
#include "engine/storage/files.h"
#include "engine/tween/tweens.h"
#include "world/bonus/bonus_files.h"
#include "world/characters/character_data.h"
#include "world/characters/hands.h"
#include "world/registry/scene_props_controller.h"
#include "world/saves/scene_initializer.h"

namespace dollhouse {
namespace {

// Multiplies the item's own scale on entry: an item of scale 0.5 is shown at 0.85.
constexpr float ShownScale = 1.7f;

}  // namespace

void SlotProps::Describe(Class<SlotProps>& type) {
    type.Field("_props", &SlotProps::_props).Field("_root", &SlotProps::_root);
}

// The first item stays: a second one is refused, the same one again is accepted, and null gives
// false.
bool SlotProps::PutPropToSlot(Ref<QvPropsData> item) {
    if (!_props) _props = item;
    return item && _props == item;
}

void QvBonusBoxSlotsController::Describe(Class<QvBonusBoxSlotsController>& type) {
    using Self = QvBonusBoxSlotsController;
    type.Field("_root", &Self::_root)
        .Field("_slotTemplate", &Self::_slotTemplate)
        .Field("_defOffset", &Self::_defOffset)
        .Field("_slotSize", &Self::_slotSize)
        .Field("_moveSpeed", &Self::_moveSpeed)
        .Field("_characterRow", &Self::_characterRow)
        .Field("OnSizeChange", &Self::OnSizeChange)
        .Field("OnInitializeComplete", &Self::OnInitializeComplete)
        .Field("OnTap", &Self::OnTap)
        .Operation("Tap", &Self::Tap)
        .Operation("StartContain", &Self::StartContain)
        .Operation("ShowBonus", &Self::ShowBonus)
        .Operation("CheckCharacterHands", &Self::CheckCharacterHands);
}

void QvBonusBoxSlotsController::OnEnable() {
    QvSceneInitializer::OnStartGame().Add(this, &QvBonusBoxSlotsController::UpdateConteiner);
}
void QvBonusBoxSlotsController::OnDisable() {
    QvSceneInitializer::OnStartGame().Remove(this, &QvBonusBoxSlotsController::UpdateConteiner);
}

// When reading fails, the ids stay as they were.
void QvBonusBoxSlotsController::LoadIDBonus() {
    // A missing file, as before the quests have first made it, is logged like any unreadable one, and waits no bonus.
    if (auto ids = BonusFiles::Read(BonusFiles::WaitingPath())) _idQvPropsDatas = std::move(*ids);
}

// Writes the types of the items held, not the id list. A reward must therefore be contained before
// it is saved, or the file would lack it.
void QvBonusBoxSlotsController::SaveIDBonus() {
    std::vector<std::int64_t> ids;
    for (const Ref<QvPropsData>& item : _containedProps) {
        if (item) ids.push_back(item->PropsTypeID());
    }
    BonusFiles::Write(BonusFiles::WaitingPath(), ids);
}

void QvBonusBoxSlotsController::UpdateConteiner() {
    Tweens::DelayedCall(1, {this, &QvBonusBoxSlotsController::InitConteiner});
}

void QvBonusBoxSlotsController::InitConteiner() {
    // The items are destroyed while the container still lists them, since ShowBonus clears that
    // list.
    for (const Ref<QvPropsData>& item : GetAllContainedProps()) QvScenePropsController::Instance()->DestroyProps(item);
    ShowBonus();
}

void QvBonusBoxSlotsController::ShowBonus() {
    // The member is already empty while the old slots are being destroyed, so nothing can reach
    // them through it.
    for (const Ref<SlotProps>& slot : std::exchange(_bonusSlots, {})) Destroy(slot->GetObject());
    Clear();
    // Goes straight to ContainObject, since CanContain would turn away everything but characters.
    // An id for which no item comes back is passed over there.
    for (std::int64_t id : _idQvPropsDatas) ContainObject(QvScenePropsController::Instance()->CreateOrGetInstance(id));
}

bool QvBonusBoxSlotsController::CanContain(Ref<QvPropsData> item) {
    return _canContain && item.Is<QvCharacterData>() && _characterRow && _characterRow->CanContain(item);
}

bool QvBonusBoxSlotsController::ContainObject(Ref<QvPropsData> item) {
    if (!item) return false;
    if (item.Is<QvCharacterData>()) return _characterRow && _characterRow->ContainObject(item);
    // An item already held counts as success and gets no second slot.
    if (Holds(item)) return true;
    const Ref<Transform> transform = item->GetTransform();
    // Needs the item's position from before it is seated, because the nearest slot decides where
    // the new one goes.
    const Ref<SlotProps> slot = Row().Insert(_bonusSlots, _slotTemplate, transform->Position());
    transform->SetLocalScale(transform->LocalScale() * ShownScale);
    // Insert has already put the new slot in its place; only the older ones have to make room.
    if (_bonusSlots.size() > 1) MoveSlots();
    InternalContainObjectNotMove(item);
    slot->PutPropToSlot(item);
    SlotRow::Seat(item, slot->Root());
    return true;
}

void QvBonusBoxSlotsController::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    // The base lets the item go first, so that the save further down no longer finds it among the
    // held items.
    QvPropsContainerFBLayer::UncontainObject(sender, args);
    const auto slot = std::ranges::find_if(_bonusSlots, [&](Ref<SlotProps> each) { return each->Props() == sender; });
    if (slot != _bonusSlots.end()) {
        // Taken while the slot still exists, because the id list knows types and not items.
        const std::int64_t type = (*slot)->GetPropSlot()->PropsTypeID();
        Destroy((*slot)->GetObject());
        _bonusSlots.erase(slot);
        // A marked grab comes from a load or a rebuild, not from the child, so the bonus still waits.
        if (!IsUnchecked(args)) {
            // Removes a single entry, as several bonuses may share a type: taking a 5 from 5, 7, 5
            // leaves 7, 5.
            if (const auto id = std::ranges::find(_idQvPropsDatas, type); id != _idQvPropsDatas.end())
                _idQvPropsDatas.erase(id);
            SaveIDBonus();
        }
    }
    // Closes the gap, and reports the new width even when no slot belonged to the sender.
    MoveSlots();
}

// Takes only the first item of the hand, and only if the character row would accept it; otherwise
// the hand keeps it.
void QvBonusBoxSlotsController::CheckCharacterHands(Ref<QvPropsContainerCharacterHand> hand) {
    if (!hand || !hand->Contain()) return;
    const Ref<QvPropsData> carried = hand->GetAllContainedProps().front();
    if (!CanContain(carried)) return;
    // Marked, since no finger holds it and no release will follow.
    carried->Grab(carried, &UncheckedArgs);
    ContainObject(carried);
}

void QvBonusBoxSlotsController::StartContain() {
    if (!_bonusSlots.empty()) MoveSlots();
    for (const Ref<QvPropsData>& item : GetAllContainedProps()) Hold(item);
    OnInitializeComplete.Raise();
}

// The slots glide, but the width is reported at once and is the final one: three slots of size 2
// give 6.
void QvBonusBoxSlotsController::MoveSlots() {
    Row().Move(_bonusSlots);
    OnSizeChange.Raise(Row().Width(_bonusSlots.size()));
}

}  // namespace dollhouse
