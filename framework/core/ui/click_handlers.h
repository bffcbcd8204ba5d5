#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace dollhouse {

/// The base of anything that answers a tap. It keeps quiet while a control on its object is not interactable.
class PointerClickBase : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& event) override;
    virtual void Click(const PointerEventData& event) = 0;

protected:
    void Awake() override { selectable = GetComponent<Selectable>(); }

    Ref<Selectable> selectable;
};

/// Passes taps on to its handlers.
class PointerClickHandler : public PointerClickBase {
public:
    static void Describe(Class<PointerClickHandler>& type);

    Ref<PointerClickHandler> OnClick(const Handler<PointerEventData>& handler);
    void Click(const PointerEventData& event) override { click.Raise(event); }

    Event<PointerEventData> click;
};

/// The base of a behaviour that belongs to the button on its object.
class ButtonClickHandler : public Component {
public:
    static void Describe(Class<ButtonClickHandler>& type);

protected:
    void Awake() override;
    virtual void OnButtonClick() = 0;

    bool center_pivot = true;
    Ref<Button> button;
    Ref<RectTransform> rectTransform;
};

/// The base of a behaviour that belongs to the toggle on its object.
class ToggleButton : public Component {
public:
    static void Describe(Class<ToggleButton>& type);

    void SetToggle(bool param) { toggle->SetOn(param); }

protected:
    void Awake() override;
    virtual void OnValueChanged(bool val) = 0;

    Ref<Toggle> toggle;
    Ref<RectTransform> rectTransform;
    bool center_pivot = true;
};

}  // namespace dollhouse
