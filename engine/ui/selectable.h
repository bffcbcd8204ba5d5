#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace dollhouse {

/// The base of the controls. While pressed it is drawn a little smaller; its Transform is left alone, so the dip
/// neither fights a tween nor shrinks the area that takes the touch.
class Selectable : public UiElement, public IPointerDownHandler {
public:
    static void Describe(Class<Selectable>& type);

    /// Also false under a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// The graphic that is dimmed while the control is not interactable; by default the object's own.
    Ref<Graphic> TargetGraphic() const { return _targetGraphic ? _targetGraphic : GetComponent<Graphic>(); }
    void SetTargetGraphic(Ref<Graphic> graphic) { _targetGraphic = graphic; }
    /// 1 switches the dip off.
    void SetPressedScale(float scale) { _pressedScale = scale; }

    bool IsPressed() const { return _fingers > 0; }
    float ShownScale() const { return Lerp(1.0f, _pressedScale, _dip); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    void LateUpdate() final;

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Color _disabledColor{0.85f, 0.85f, 0.85f, 0.6f};
    float _pressedScale = 0.92f;
    int _fingers = 0;
    float _dip = 0;
    bool _dipping = false;  ///< lets even the shortest tap go all the way down
};

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Class<Button>& type);

    void OnPointerClick(const PointerEventData& event) override;

    Event<> OnClick;
};

}  // namespace dollhouse
