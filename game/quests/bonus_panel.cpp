/*
 * Shows the contents of the bonus box as draggable icons and moves an item into the room when its
 * icon is let go. ShowPanel fills the list and scales the panel up; the end of a drag raises a
 * static event with the item's id and world point, which an enabled handler answers by taking that
 * item out of the box. When the last icon has gone, the panel scales down and clears its list once
 * the tween completes.
 */
#include "game/quests/bonus_panel.h"

#include "engine/assets/class.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/quests/databases.h"
#include "world/bonus/bonus_box.h"
#include "world/props/markers.h"
#include "world/registry/scene_props_controller.h"

namespace dollhouse {
namespace {

struct StaticEvents {
    Event<std::int64_t> onSelected;
    Event<std::int64_t, Vec3> onEndDrag;
};

constinit RunLocal<StaticEvents> events;

}  // namespace

void BonusUiElement::Describe(Class<BonusUiElement>& type) {
    type.Field("_svgImage", &BonusUiElement::_svgImage).Operation("SelectElement", &BonusUiElement::SelectElement);
}

Event<std::int64_t>& BonusUiElement::OnSelectedElement() {
    return events->onSelected;
}
Event<std::int64_t, Vec3>& BonusUiElement::OnEndDragElement() {
    return events->onEndDrag;
}
void BonusUiElement::SetSVGImage(std::shared_ptr<Sprite> sprite) {
    _svgImage->SetSprite(std::move(sprite));
}
void BonusUiElement::OnBeginDrag(const PointerEventData&) {
    GetTransform()->SetParent(_dragParentTransform);
}
void BonusUiElement::OnDrag(const PointerEventData& event) {
    GetTransform()->SetPosition({event.position, 0});
}

// The icon follows the pointer in screen coordinates, so its last position is converted to a world
// point here. The event goes out before the icon destroys itself.
void BonusUiElement::OnEndDrag(const PointerEventData& event) {
    OnEndDragElement().Raise(_idElement, Vec3(Camera::Main()->ScreenToWorld(event.position), 0));
    DestroyObject();
}

void BonusHandler::Describe(Class<BonusHandler>& type) {
    using Self = BonusHandler;
    type.Field("_bonus", &Self::_bonus)
        .Field("_transformContent", &Self::_transformContent)
        .Field("_transformCanvas", &Self::_transformCanvas)
        .Operation("ShowPanel", &Self::ShowPanel)
        .Operation("HidePanel", &Self::HidePanel)
        .Operation("TogglePanel", &Self::TogglePanel);
}

void BonusHandler::OnEnable() {
    BonusUiElement::OnEndDragElement().Add(this, &BonusHandler::SelectItem);
}
void BonusHandler::OnDisable() {
    BonusUiElement::OnEndDragElement().Remove(this, &BonusHandler::SelectItem);
}

// The running tween is killed first; otherwise a show and a hide in quick succession would both
// drive the same scale.
Tween BonusHandler::ScaleTo(float scale) {
    Tweens::Kill(GetTransform());
    return Tweens::Scale(GetTransform(), scale, 0.5f).SetEase(Ease::InOutBack);
}

void BonusHandler::ShowPanel() {
    ShowBonus();
    ScaleTo(1);
}

// The icons stay until the panel has shrunk, and _isPanelActive stays true for that half second.
void BonusHandler::HidePanel() {
    ScaleTo(0).OnComplete({this, &BonusHandler::ClearList});
}

void BonusHandler::ShowBonus() {
    if (_isPanelActive) return ClearList();
    _isPanelActive = true;
    const auto box = QvPropsContainerBonusBox::Instance();
    for (int index = 0; box && index < box->ContainedPropsCount(); ++index) {
        const Ref<QvPropsData> item = box->GetPropContaierBonusBox(index);
        // Empty places and the box's cap get no icon: three entries with the cap among them give
        // two icons.
        if (!item || item.Is<QvPropsDataBoxCap>()) continue;
        const Ref<BonusUiElement> icon = Instantiate(_bonus, _transformContent);
        icon->SetDragParentTransform(_transformCanvas);
        icon->SetSVGImage(PictureOf(*item));
        icon->SetIDElement(item->PropsID());
        _listBonus.push_back(icon);
    }
}

void BonusHandler::ClearList() {
    // The exchange empties _listBonus before the loop, which then works on a list of its own.
    // Icons destroyed earlier are skipped.
    for (const Ref<BonusUiElement>& icon : std::exchange(_listBonus, {})) {
        if (icon) icon->DestroyObject();
    }
    _isPanelActive = false;
}

void BonusHandler::SelectItem(std::int64_t id, Vec3 point) {
    // The dropped icon leaves the list before the checks below, so the list stays right even when
    // the item cannot be moved.
    std::erase_if(_listBonus, [id](Ref<BonusUiElement> icon) { return !icon || icon->IDElement() == id; });
    const auto box = QvPropsContainerBonusBox::Instance();
    const Ref<QvPropsData> item = QvScenePropsController::Instance()->GetProps(id);
    if (!box || !box->ContainsProps(id) || !item) return;
    // The thing itself comes out rather than a new one of its kind, so a basket still holds what was packed in it.
    item->Grab(this, &UncheckedArgs);
    Tweens::Kill(item->GetTransform());
    item->GetTransform()->SetPosition({Vec2(point), 0});
    item->Release(this, &EmptyArgs);
    if (_listBonus.empty()) HidePanel();
}

}  // namespace dollhouse
