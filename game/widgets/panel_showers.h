#pragma once

#include <utility>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"

namespace dollhouse {

/// Brings a panel on and off the screen.
class PanelShower : public Component {
public:
    static void Describe(Class<PanelShower>& type);

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A shower with a motion of its own. A request made while it moves is dropped.
class TweenedPanelShower : public PanelShower {
public:
    static void Describe(Class<TweenedPanelShower>& type);

protected:
    /// The panel; the shower's own rectangle unless another is set.
    Ref<RectTransform> Target() const { return _target ? _target : GetComponent<RectTransform>(); }
    /// Claims the panel for one motion; false while another runs.
    bool Begin() { return !std::exchange(_process, true); }
    void Finish() { _process = false; }
    void FinishHidden();

    Ref<RectTransform> _target;
    float _duration = 0;
    bool _process = false;
};

/// Grows and shrinks.
class PanelScaleShower : public TweenedPanelShower {
public:
    static void Describe(Class<PanelScaleShower>& type);

    void Show() override;
    void Hide() override;
    void ShowImmediatly();
    void HideImmediatly();

protected:
    void Start() override;

private:
    bool _hideAtStart = false;
};

/// Pops up like a bubble.
class PanelBubleShower : public TweenedPanelShower {
public:
    void Show() override;
    void Hide() override;
};

/// Slides in from one side; the panel stays active.
class PanelShowerFromSide : public TweenedPanelShower {
public:
    enum class Direction { None, Left, Right, Up, Down };
    friend EnumNames<Direction> NamesOf(Direction);

    static void Describe(Class<PanelShowerFromSide>& type);

    void Show() override;
    void Hide() override;
    void ShowImmediatly() { Target()->SetAnchoredPosition({0, 0}); }
    void HideImmediatly();

    Direction HideTo = Direction::None;

protected:
    void Start() override;

private:
    Vec2 HiddenPlace() const;
    void SlideTo(Vec2 place);

    Ease _ease = Ease::OutQuad;
    bool _hideAtStart = true;
};

/// Shows and hides several panels together.
class PanelMultiShower : public PanelShower {
public:
    static void Describe(Class<PanelMultiShower>& type);

    void Show() override;
    void Hide() override;

private:
    std::vector<Ref<PanelShower>> _panelShowers;
};

/// Moves a panel between the place where it woke and one out of sight. A new request interrupts the last.
class UIPanelOverHider : public Component {
public:
    static void Describe(Class<UIPanelOverHider>& type);

    void Show() { SlideTo(_normalPanelPosition, _showDuration); }
    void Hide() { SlideTo(_hidePanelPosition, _hideDuration); }
    void ShowImmediatly() { Halted()->SetAnchoredPosition(_normalPanelPosition); }
    void HideImmediatly() { Halted()->SetAnchoredPosition(_hidePanelPosition); }

protected:
    void Awake() override { _normalPanelPosition = GetComponent<RectTransform>()->AnchoredPosition(); }

private:
    /// The rectangle, with its tweens killed.
    Ref<RectTransform> Halted();
    void SlideTo(Vec2 place, float seconds);

    Vec2 _hidePanelPosition{0, 0};
    float _showDuration = 1;
    float _hideDuration = 1;
    Vec2 _normalPanelPosition{0, 0};
};

}  // namespace dollhouse
