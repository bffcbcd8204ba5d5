/*
 * Keeps characters in slots, either in a row that grows and shrinks or in a fixed set.
 * ContainObject picks a slot and passes it to ContainToSlot, which stores and seats the character
 * and subscribes to its grab event. A grab then comes back through UncontainObject, and TakeOut
 * empties the slot. The character's standing scene name moves in step: this scene's name is
 * cleared on the way in and set on the way out.
 */
#include "game/panel/character_slots.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"
#include "game/quests/quest_store.h"
#include "world/characters/character_data.h"
#include "world/characters/hands.h"
#include "world/registry/qv_scene.h"
#include "world/saves/scene_initializer.h"

namespace dollhouse {
namespace {

constinit RunLocal<Event<>> onUncontainObject;

}  // namespace

void QvCharacterSlot::Describe(Class<QvCharacterSlot>& type) {
    type.Field("_root", &QvCharacterSlot::_root).Field("_character", &QvCharacterSlot::_character);
}

bool QvCharacterSlot::PutCharacterToSlot(Ref<QvCharacterData> character) {
    // A taken slot is not overwritten. Starting empty, A gives true and A again gives true; B then
    // gives false and A stays. Null gives false.
    if (!_character) _character = character;
    return character && _character == character;
}

void CharacterSlotsBase::Describe(Class<CharacterSlotsBase>& type) {
    type.Field("_charSlots", &CharacterSlotsBase::_charSlots)
        .Operation("CheckCharacterHands", &CharacterSlotsBase::CheckCharacterHands);
}

bool CharacterSlotsBase::CanContain(Ref<QvPropsData> item) {
    return IsContainerActive() && item.Is<QvCharacterData>();
}

void CharacterSlotsBase::ListenTo(QvCharacterData& character) {
    // Removing first keeps a single subscription, since a character can pass here more than once,
    // as in Awake and later in ContainToSlot. A double one would run UncontainObject twice for one
    // grab.
    character.OnGrabEvent.Remove(this, &QvPropsContainer::UncontainObject);
    character.OnGrabEvent.Add(this, &QvPropsContainer::UncontainObject);
}

void CharacterSlotsBase::ContainToSlot(Ref<QvCharacterData> character, Ref<QvCharacterSlot> slot) {
    // The answer is not looked at, so callers must pass a slot that is empty or already holds this
    // character.
    slot->PutCharacterToSlot(character);
    SlotRow::Seat(character, slot->Root());
    ListenTo(*character);
    // A character marked with another scene keeps that mark.
    if (character->StandOnSceneName() == QvScene::Instance()->SceneName()) character->SetStandOnSceneName("");
}

void CharacterSlotsBase::CheckCharacterHands(Ref<QvPropsContainerCharacterHand> hand) {
    if (!hand || !hand->Contain()) return;
    const Ref<QvPropsData> carried = hand->GetAllContainedProps().front();
    if (!CanContain(carried)) return;
    // Marked, since no finger holds it and no release will follow.
    carried->Grab(carried, &UncheckedArgs);
    ContainObject(carried);
}

// The scene name is set even when no slot holds the character; the answer is then null. Otherwise
// the slot comes back already emptied, and the caller decides whether it stays.
Ref<QvCharacterSlot> CharacterSlotsBase::TakeOut(Ref<QvCharacterData> character) {
    character->SetStandOnSceneName(QvScene::Instance()->SceneName());
    for (const Ref<QvCharacterSlot>& slot : _charSlots) {
        if (!slot || slot->Character() != character) continue;
        slot->GetCharacterFromSlot();
        return slot;
    }
    return {};
}

void QvCharacterSlotsController::Describe(Class<QvCharacterSlotsController>& type) {
    using Self = QvCharacterSlotsController;
    type.Field("_root", &Self::_root)
        .Field("_slotTemplate", &Self::_slotTemplate)
        .Field("_defOffset", &Self::_defOffset)
        .Field("_slotSize", &Self::_slotSize)
        .Field("_moveSpeed", &Self::_moveSpeed)
        .Field("OnSizeChange", &Self::OnSizeChange)
        .Field("OnInitializeComplete", &Self::OnInitializeComplete)
        .Field("OnTap", &Self::OnTap)
        .Operation("Tap", &Self::Tap);
}

Event<>& QvCharacterSlotsController::OnUncontainObject() {
    return *onUncontainObject;
}

// Listens from the first moment, since the floor's save may take a character out before this row's first frame.
void QvCharacterSlotsController::Awake() {
    LoadIDCharacter();
    for (const Ref<QvCharacterSlot>& slot : _charSlots) {
        if (slot->Character()) ListenTo(*slot->Character());
    }
}

void QvCharacterSlotsController::OnEnable() {
    QvSceneInitializer::OnStartGame().Add(this, &QvCharacterSlotsController::DeactivateSlots);
}
void QvCharacterSlotsController::OnDisable() {
    QvSceneInitializer::OnStartGame().Remove(this, &QvCharacterSlotsController::DeactivateSlots);
}

void QvCharacterSlotsController::Start() {
    QvPropsContainer::Start();
    if (!_charSlots.empty()) MoveSlots();
    OnInitializeComplete.Raise();
}

void QvCharacterSlotsController::LoadIDCharacter() {
    _idCharacter = QuestStore::Characters.Read();
}
void QvCharacterSlotsController::DeactivateSlots() {
    Tweens::DelayedCall(1, {this, &QvCharacterSlotsController::InitializationSlots});
}

void QvCharacterSlotsController::InitializationSlots() {
    LoadIDCharacter();
    // Matches by PropsTypeID: with ids 4 and 9, the slot of character 9 goes off and that of
    // character 5 comes on. Empty slots are left as they are, and a hidden slot stays in
    // _charSlots, so it still counts in the row's width.
    for (const Ref<QvCharacterSlot>& slot : _charSlots) {
        if (!slot->Character()) continue;
        slot->GetObject()->SetActive(std::ranges::find(_idCharacter, slot->Character()->PropsTypeID()) ==
                                     _idCharacter.end());
    }
}

Ref<QvCharacterSlot> QvCharacterSlotsController::GetSlot(Ref<QvCharacterData> character) {
    const Ref<QvCharacterSlot> slot = Row().Insert(_charSlots, _slotTemplate, character->GetTransform()->Position());
    if (_charSlots.size() > 1) MoveSlots();
    return slot;
}

void QvCharacterSlotsController::MoveSlots() {
    Row().Move(_charSlots);
    OnChangePanelSizeTrigger();
}

// Carried characters come back through this method from CheckCharacterHands, so their own hands
// are checked in turn.
bool QvCharacterSlotsController::ContainObject(Ref<QvPropsData> item) {
    if (!CanContain(item)) return false;
    const auto character = item.As<QvCharacterData>();
    character->isContainer = true;
    // GetSlot runs before the seating, so the new slot's place in the row comes from where the
    // character still is.
    ContainToSlot(character, GetSlot(character));
    // A carried child gets a place of its own, or it would still count as standing on this floor.
    for (const auto& hand : character->GetComponentsInChildren<QvPropsContainerCharacterHand>())
        CheckCharacterHands(hand);
    return true;
}

void QvCharacterSlotsController::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    const auto character = sender.As<QvCharacterData>();
    if (!character) return;
    character->isContainer = false;
    // A character found in no slot raises no event, though the row is still laid out again.
    if (const Ref<QvCharacterSlot> slot = TakeOut(character)) {
        OnUncontainObject().Raise();
        // The slot leaves the list before it is destroyed, so MoveSlots below does not meet it.
        std::erase(_charSlots, slot);
        Destroy(slot->GetObject());
    }
    MoveSlots();
}

void QvCharacterSlotsContainer::ContainStartObjects() {
    Log::Error("ContainStartObjects");
    // These characters are already stored in their slots, which PutCharacterToSlot accepts; this
    // pass seats them and starts listening.
    for (const Ref<QvCharacterSlot>& slot : _charSlots) {
        if (!slot || !slot->Character()) continue;
        ContainToSlot(slot->Character(), slot);
        slot->Character()->SetInteractable(true);
    }
}

// Taken and null slots are passed over, and a tie goes to the earlier slot. With distances 3, 1
// and 2 and the second taken, the third is chosen.
Ref<QvCharacterSlot> QvCharacterSlotsContainer::GetNearSlot(Ref<QvPropsData> item) const {
    const auto distance = [&](Ref<QvCharacterSlot> slot) {
        return Distance(slot->Root()->Position(), item->GetTransform()->Position());
    };
    Ref<QvCharacterSlot> nearest;
    for (const Ref<QvCharacterSlot>& slot : _charSlots) {
        if (slot && !slot->Character() && (!nearest || distance(slot) < distance(nearest))) nearest = slot;
    }
    return nearest;
}

Vec3 QvCharacterSlotsContainer::GetContainPoint(Ref<QvPropsData> item) {
    const Ref<QvCharacterSlot> slot = GetNearSlot(item);
    return slot ? slot->Root()->Position() : Vec3(std::numeric_limits<float>::infinity());
}

bool QvCharacterSlotsContainer::ContainObject(Ref<QvPropsData> item) {
    const Ref<QvCharacterSlot> slot = CanContain(item) ? GetNearSlot(item) : nullptr;
    if (slot) ContainToSlot(item.As<QvCharacterData>(), slot);
    return static_cast<bool>(slot);
}

void QvCharacterSlotsContainer::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    // The emptied slot stays in the set and can be filled again, unlike in the row.
    if (const auto character = sender.As<QvCharacterData>()) TakeOut(character);
}

}  // namespace dollhouse
