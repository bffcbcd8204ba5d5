#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "world/bonus/slot_row.h"
#include "world/containers/container.h"

namespace dollhouse {

class QvCharacterData;
class QvPropsContainerCharacterHand;

/// One place of the character panel.
class QvCharacterSlot : public Component {
public:
    static void Describe(Class<QvCharacterSlot>& type);

    Ref<Transform> Root() const { return _root ? _root : GetTransform(); }
    Ref<QvCharacterData> Character() const { return _character; }
    /// Answers whether the slot now holds this character.
    bool PutCharacterToSlot(Ref<QvCharacterData> character);
    /// Empties the slot.
    Ref<QvCharacterData> GetCharacterFromSlot() { return std::exchange(_character, {}); }

private:
    Ref<Transform> _root;
    Ref<QvCharacterData> _character;
};

/// What the panel's two kinds of container share. Characters are kept in the slots alone, not in the held list, so no
/// floor's save file mentions them: a character in the panel stands on no floor.
class CharacterSlotsBase : public QvPropsContainer {
public:
    static void Describe(Class<CharacterSlotsBase>& type);

    bool CanContain(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item) override = 0;
    bool ContainObject(Ref<QvPropsData> item, Vec3) final { return ContainObject(item); }
    void ContainToSlot(Ref<QvCharacterData> character, Ref<QvCharacterSlot> slot);
    /// Takes the character that the hand carries, if any.
    void CheckCharacterHands(Ref<QvPropsContainerCharacterHand> hand);

protected:
    void ListenTo(QvCharacterData& character);
    /// Makes the character stand on this floor, and answers the slot it has left.
    Ref<QvCharacterSlot> TakeOut(Ref<QvCharacterData> character);

    std::vector<Ref<QvCharacterSlot>> _charSlots;
};

/// The row of characters that are off the floor; it has one slot for each.
class QvCharacterSlotsController : public CharacterSlotsBase {
public:
    /// Wired in the scene; carries one number.
    using FloatEvent = Event<float>;

    static void Describe(Class<QvCharacterSlotsController>& type);

    static Event<>& OnUncontainObject();

    using CharacterSlotsBase::ContainObject;
    bool ContainObject(Ref<QvPropsData> item) override;
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;
    /// A new slot beside the one nearest to the character.
    Ref<QvCharacterSlot> GetSlot(Ref<QvCharacterData> character);
    void MoveSlots();
    /// Hides the characters that a quest on another floor has bound, and shows the rest.
    void InitializationSlots();
    void DeactivateSlots();
    void LoadIDCharacter();
    void OnChangePanelSizeTrigger() { OnSizeChange.Raise(Row().Width(_charSlots.size())); }
    void Tap() { OnTap.Raise(); }

    /// Carries the row's width.
    FloatEvent OnSizeChange;
    Event<> OnInitializeComplete;
    Event<> OnTap;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    SlotRow Row() const { return {_root ? _root : GetTransform(), _defOffset, _slotSize, _moveSpeed}; }

    Ref<Transform> _root;
    Ref<QvCharacterSlot> _slotTemplate;
    Vec3 _defOffset{0, 1.15f, -0.01f};
    float _slotSize = 0;
    float _moveSpeed = 1;
    std::vector<std::int64_t> _idCharacter;
};

/// A fixed set of slots; a character takes the nearest free one.
class QvCharacterSlotsContainer : public CharacterSlotsBase {
public:
    Ref<QvCharacterSlot> GetNearSlot(Ref<QvPropsData> item) const;
    /// Infinitely far away when no slot is free.
    Vec3 GetContainPoint(Ref<QvPropsData> item) override;
    using CharacterSlotsBase::ContainObject;
    bool ContainObject(Ref<QvPropsData> item) override;
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;

private:
    void Start() override { ContainStartObjects(); }
    void ContainStartObjects() override;
};

}  // namespace dollhouse
