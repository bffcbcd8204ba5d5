/*
 * Declares items whose angle, pivot and bound rectangle depend on one state. The base class holds
 * the state and the shared rules; the derived classes differ in how they work out the catch point
 * in the world, and the flatware adds hanging. Pivot and Angle are virtual, so SetState in the
 * base picks up the hooked values without knowing about them.
 */
#pragma once

#include "world/props/turning_props.h"

namespace dollhouse {

/// A long thing that is upright while carried, lies flat when put down, and has its own angle in a hand.
class QvUtensil : public QvTurningProps, public IQvCatchableProps {
public:
    // The base class has no values of its own for Hooked, so a utensil that is not flatware would
    // show it with the normal pivot and angle.
    enum class FWState { Normal, Lay, Hooked, Catched };
    friend EnumNames<FWState> NamesOf(FWState) {
        return {{"Normal", FWState::Normal},
                {"Lay", FWState::Lay},
                {"Hooked", FWState::Hooked},
                {"Catched", FWState::Catched}};
    }

    static void Describe(Class<QvUtensil>& type);

    FWState State() const { return _state; }
    void SetState(FWState state);

    void Grab(Ref<Object> sender, const EventArgs* args) override;
    void Release(Ref<Object> sender, const EventArgs* args) override;
    // Lay keeps the normal pivot, although its angle and bound rectangle are different.
    Vec2 Pivot() const override { return _state == FWState::Catched ? _catchPivot : _normalPivot; }
    Vec2 CatchPivot() const override { return _catchPivot; }
    void SetCatchState() override { SetState(FWState::Catched); }

protected:
    virtual float Angle() const;

private:
    void Start() override;
    // SetBoundRect writes through this reference, so it changes the lying rectangle only while the
    // state is Lay.
    Rect& CurrentBound() override { return _state == FWState::Lay ? _layBound : QvPropsData::CurrentBound(); }

    Ref<Transform> _renderRoot;
    Vec2 _catchPivot;
    float _catchAngle = 0;
    Vec2 _normalPivot;
    float _normalAngle = 0;
    Rect _layBound;
    float _layAngle = 0;
    FWState _state = FWState::Normal;
};

class QvPropsHandTool : public QvUtensil {
public:
    // Takes the point straight through the item's transform, where the flatware uses ScaledOut, so
    // no allowance is made here for enlargement in the child's hand.
    Vec2 CatchWorldPivot() const override { return GetTransform()->ToWorld(CatchPivot()); }
};

/// A utensil that may also hang on a hook.
class QvPropsFlatware : public QvUtensil, public IQvHookableProps {
public:
    static void Describe(Class<QvPropsFlatware>& type);

    Vec2 Pivot() const override { return State() == FWState::Hooked ? _hookPivot : QvUtensil::Pivot(); }
    Vec2 CatchWorldPivot() const override { return ScaledOut(CatchPivot()); }
    // Off unless data turns it on. SetHookState does not consult it, so a caller has to ask before
    // hooking.
    bool CanHooked() const override { return _canHooked; }
    Vec2 HookPivot() const override { return _hookPivot; }
    Vec2 HookWorldPivot() const override { return ScaledOut(_hookPivot); }
    void SetHookState() override { SetState(FWState::Hooked); }

private:
    // SetState reaches this through the virtual call after storing Hooked, which is how the
    // picture turns to _hookAngle.
    float Angle() const override { return State() == FWState::Hooked ? _hookAngle : QvUtensil::Angle(); }

    Vec2 _hookPivot;
    float _hookAngle = 0;
    bool _canHooked = false;
};

}  // namespace dollhouse
