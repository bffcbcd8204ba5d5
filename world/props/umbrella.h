/*
 * Declares an umbrella whose single state selects which object is shown, how the picture is
 * turned, and which pivot and bound rectangle apply. Containers drive it through the hook and
 * catch interfaces, and the child through Grab and Release. A much smaller hookable item for
 * trials sits beside it, with no state at all.
 */
#pragma once

#include "world/props/turning_props.h"

namespace dollhouse {

/// Lies closed, hangs upside down from a hook, and opens in a hand.
class QvPropsUmbrellaController : public QvTurningProps, public IQvHookableProps, public IQvCatchableProps {
public:
    enum class UmbrellaState { Normal, Lay, Hooked, Opened };
    // Defined as a friend inside the class, so it is found through the type of its argument, the
    // nested enum. A state added to the enum needs its name in this list too.
    friend EnumNames<UmbrellaState> NamesOf(UmbrellaState) {
        using enum UmbrellaState;
        return {{"Normal", Normal}, {"Lay", Lay}, {"Hooked", Hooked}, {"Opened", Opened}};
    }

    static void Describe(Class<QvPropsUmbrellaController>& type);

    UmbrellaState State() const { return _state; }
    void SetState(UmbrellaState state, bool forceRotate = false);

    void Grab(Ref<Object> sender, const EventArgs* args) override;
    void Release(Ref<Object> sender, const EventArgs* args) override;
    Vec2 Pivot() const override;
    bool CanHooked() const override { return true; }
    Vec2 HookPivot() const override { return _hookPivot; }
    // Uses the hook pivot in any state, so a hook can measure the distance before the umbrella is
    // hooked. Pivot returns that same point only once the state is Hooked.
    Vec2 HookWorldPivot() const override { return ScaledOut(_hookPivot); }
    void SetHookState() override { SetState(UmbrellaState::Hooked); }
    Vec2 CatchPivot() const override { return _catchPivot; }
    Vec2 CatchWorldPivot() const override { return ScaledOut(_catchPivot); }
    void SetCatchState() override { SetState(UmbrellaState::Opened); }

private:
    void Start() override;
    // Returns a reference through which SetBoundRect writes, so setting the bound while the
    // umbrella lies changes _layBound and leaves the shared rectangle alone. Normal, Hooked and
    // Opened all use the shared one.
    Rect& CurrentBound() override { return _state == UmbrellaState::Lay ? _layBound : QvPropsData::CurrentBound(); }

    Ref<Transform> _umbrellaRenderRoot;
    Ref<SceneObject> _normalState;
    Ref<SceneObject> _openState;
    Vec2 _hookPivot;
    Vec2 _catchPivot;
    Vec2 _normalPivot;
    Rect _layBound;
    UmbrellaState _state = UmbrellaState::Normal;
};

/// The least that a hook will take, for trying hooks out: its picture turns upside down and stays so.
class QvPropsDataHookTest : public QvPropsData, public IQvHookableProps {
public:
    static void Describe(Class<QvPropsDataHookTest>& type);

    bool CanHooked() const override { return true; }
    Vec2 HookPivot() const override { return {0, 0}; }
    // With a zero pivot, the hook point is simply the item's own position.
    Vec2 HookWorldPivot() const override { return Vec2(GetTransform()->Position()); }
    // Set at once, without the tween that turns the umbrella.
    void SetHookState() override { _sprite->SetLocalRotation(180); }

private:
    Ref<Transform> _sprite;
};

}  // namespace dollhouse
