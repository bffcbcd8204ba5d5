#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "world/bonus/slot_row.h"
#include "world/containers/boxes.h"

namespace dollhouse {

class QvPropsContainerCharacterHand;

/// One place of the bonus row.
class SlotProps : public Component {
public:
    static void Describe(Class<SlotProps>& type);

    Ref<QvPropsData> Props() const { return _props; }
    Ref<Transform> Root() const { return _root ? _root : GetTransform(); }
    /// Answers whether the slot now holds this item.
    bool PutPropToSlot(Ref<QvPropsData> item);
    /// Empties the slot.
    Ref<QvPropsData> GetPropSlot() { return std::exchange(_props, {}); }

private:
    Ref<QvPropsData> _props;
    Ref<Transform> _root;
};

/// The row in which won bonuses wait for the child. The bonus file is the record of them: a second after a floor has
/// started, whatever the floor's own save put here gives way to fresh items of the file's types.
class QvBonusBoxSlotsController : public QvPropsContainerFBLayer {
public:
    /// Wired in the scene; carries one number.
    using FloatEvent = Event<float>;

    static void Describe(Class<QvBonusBoxSlotsController>& type);

    /// A reward is AddBonus, ContainObject and SaveIDBonus, in this order.
    void AddBonus(std::int64_t propsTypeID) { _idQvPropsDatas.push_back(propsTypeID); }
    void SaveIDBonus();
    /// Replaces the held items by those of the listed ids. Neither writes the file.
    void InitConteiner();
    void ShowBonus();

    /// Only characters can be dropped here, and they are passed on to the character row.
    bool CanContain(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item, Vec3) override { return ContainObject(item); }
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;
    void CheckCharacterHands(Ref<QvPropsContainerCharacterHand> hand);

    void Tap() { OnTap.Raise(); }
    void StartContain();

    /// Carries the row's width.
    FloatEvent OnSizeChange;
    Event<> OnInitializeComplete;
    Event<> OnTap;

private:
    void Awake() override { LoadIDBonus(); }
    void OnEnable() override;
    void OnDisable() override;

    void LoadIDBonus();
    void UpdateConteiner();
    void MoveSlots();
    SlotRow Row() const { return {_root ? _root : GetTransform(), _defOffset, _slotSize, _moveSpeed}; }

    Ref<Transform> _root;
    Ref<SlotProps> _slotTemplate;
    Vec3 _defOffset{0, 1.15f, -0.01f};
    float _slotSize = 0;
    float _moveSpeed = 1;
    Ref<QvPropsContainer> _characterRow;
    std::vector<Ref<SlotProps>> _bonusSlots;
    std::vector<std::int64_t> _idQvPropsDatas;
};

}  // namespace dollhouse
