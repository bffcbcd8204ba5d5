#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace dollhouse {

/// A button that answers a press at once, then ignores presses until its bar has filled.
class ButtonClickLoader : public Component, public IPointerDownHandler {
public:
    static void Describe(Class<ButtonClickLoader>& type);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    Event<> onTouchDown;
    Event<> onTouchUp;
    Event<> onClick;

protected:
    void Start() override;

private:
    void Update() override;
    void SetFill(float fill);

    Ref<Image> _loadingImage;
    Ref<Slider> _loadingSlider;
    Ref<SceneObject> _loadingBar;
    float _timeToClick = 10;
    float _fill = 0;
    bool _pressed = false;
};

}  // namespace dollhouse
