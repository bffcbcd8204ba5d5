#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"

namespace dollhouse {

class Image;
class Sprite;

/// The icon of one item in the bonus box. It can be dragged into the room once.
class BonusUiElement : public Component, public IDragHandler {
public:
    static void Describe(Class<BonusUiElement>& type);

    /// Both carry the item's instance id; the second also the world point where the icon was let go.
    static Event<std::int64_t>& OnSelectedElement();
    static Event<std::int64_t, Vec3>& OnEndDragElement();

    std::int64_t IDElement() const { return _idElement; }
    void SetIDElement(std::int64_t id) { _idElement = id; }
    void SetSVGImage(std::shared_ptr<Sprite> sprite);
    void SetDragParentTransform(Ref<Transform> parent) { _dragParentTransform = parent; }
    void SelectElement() { OnSelectedElement().Raise(_idElement); }
    void DestroyObject() { Destroy(GetObject()); }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    Ref<Image> _svgImage;
    std::int64_t _idElement = 0;
    Ref<Transform> _dragParentTransform;
};

/// The panel that lists what is in the floor's bonus box. Its scale shows and hides it.
class BonusHandler : public Component {
public:
    static void Describe(Class<BonusHandler>& type);

    void ShowPanel();
    void HidePanel();
    /// For the box itself: a second tap closes what the first one opened.
    void TogglePanel() { _isPanelActive ? HidePanel() : ShowPanel(); }
    /// Fills an empty panel, and empties a filled one.
    void ShowBonus();
    void ClearList();
    /// Moves the item with this instance id from the box to a point of the room.
    void SelectItem(std::int64_t id, Vec3 point);

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween ScaleTo(float scale);

    Ref<BonusUiElement> _bonus;
    Ref<Transform> _transformContent;
    Ref<Transform> _transformCanvas;
    std::vector<Ref<BonusUiElement>> _listBonus;
    bool _isPanelActive = false;
};

/// Marks the bonus page of the character panel.
class BonusBoxPanelUI : public Component {};

}  // namespace dollhouse
