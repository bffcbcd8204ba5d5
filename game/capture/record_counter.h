#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace dollhouse {

class Image;
class Text;

/// The countdown before a recording: each number pops up while a ring fills once.
class UIRecordCounterController : public Component {
public:
    static void Describe(Class<UIRecordCounterController>& type);

    /// Starts again from the top.
    void StartCounter();
    void ResetValues();
    void HideImage() { Show(false); }

    Event<> OnCounterStepStarted;
    Event<> OnCounterComplete;

private:
    void Show(bool shown);
    void ShowValue(int value);
    Ref<Transform> TextRect() const;

    Ref<Image> _cImage;
    Ref<Text> _text;
    Ref<Image> _shadowImage;
    int _counterValue = 3;
    Ref<Transform> _textRect;
    int _currentCounterValue = 0;
    Tween _scaleTween;
    Tween _fillAmountTween;
};

}  // namespace dollhouse
