#pragma once

#include <vector>

#include "world/props/turning_props.h"

namespace dollhouse {

class AudioSource;
class ParticleSystem;
class SpriteRenderer;

/// An item that a hand holds by a point of its own, at an angle of its own.
class QvPropsCatchable : public QvTurningProps, public IQvCatchableProps {
public:
    enum class PState { Normal, Catched };

    static void Describe(Class<QvPropsCatchable>& type);

    PState State() const { return _state; }

    void Grab(Ref<Object> sender, const EventArgs* args) override;
    void SetBoundRect(const Rect& rect) override;
    Vec2 Pivot() const override { return _state == PState::Catched ? _catchPivot : _normalPivot; }
    Vec2 CatchPivot() const override { return _catchPivot; }
    Vec2 CatchWorldPivot() const override { return ScaledOut(_catchPivot); }
    void SetCatchState() override { Enter(PState::Catched, _catchAngle); }

private:
    Rect& CurrentBound() override;
    bool HasCatchBound() const { return _catchBound.Size() != Vec2(0, 0); }
    void Enter(PState state, float angle);

    Ref<Transform> _renderRoot;
    Vec2 _normalPivot;
    float _normalAngle = 0;
    Vec2 _catchPivot;
    float _catchAngle = 0;
    Rect _catchBound;
    PState _state = PState::Normal;
};

/// Steams and whistles on a fire.
class QvPropsKettle : public QvPropsCatchable, public IBurnableProps {
public:
    static void Describe(Class<QvPropsKettle>& type);

    void BurnOn() override;
    void BurnOff() override;

private:
    Ref<ParticleSystem> _particle;
    Ref<AudioSource> _aSource;
};

/// Its screen is lit while it rings and while a character talks on it.
class QvPropsDataPhone : public QvPropsCatchable {
public:
    static void Describe(Class<QvPropsDataPhone>& type);

    void RingOn();
    void RingOff();
    void Grab(Ref<Object> sender, const EventArgs* args) override;
    void SetCatchState() override;

private:
    Ref<AudioSource> _aSource;
    Ref<SceneObject> _screen;
    float _screenRingTime = 0;
    bool _isRingOn = false;
};

class QvPropsDataBarbel : public QvPropsCatchable {
public:
    static void Describe(Class<QvPropsDataBarbel>& type);

    /// The point that rests on its rack.
    Vec2 BarbelPivot() const { return _barbelPivot; }
    Vec2 BarbelWorldPivot() const { return GetTransform()->ToWorld(_barbelPivot); }

private:
    Vec2 _barbelPivot;
};

/// A surfboard whose pieces keep the colours they are sprayed with.
class QvPropsDataSerfing : public QvPropsCatchable, public IPropsSubstates {
public:
    static void Describe(Class<QvPropsDataSerfing>& type);

    const std::vector<Ref<SpriteRenderer>>& PicturePieces() const { return _picturePieces; }
    /// Each piece's colour, with red in the lowest byte and alpha in the highest.
    std::vector<int> PropsSubstates() const override;
    void SetPropsSubstate(int subindex, int state) override;

private:
    std::vector<Ref<SpriteRenderer>> _picturePieces;
};

class QvPropsCatchableSwitcher : public QvPropsCatchable, public IPropsState {
public:
    static void Describe(Class<QvPropsCatchableSwitcher>& type);

    void Switch() { SetPropsState(!_isOn); }
    int PropsState() const override { return _isOn; }
    /// Only 1 means on. Raises the event of the state every time, changed or not.
    void SetPropsState(int state) override;

    Event<> OnEvent;
    Event<> OffEvent;

private:
    bool _isOn = false;
};

}  // namespace dollhouse
