#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace dollhouse {

namespace UI {

/// Trembles about the place where it started.
class Shake : public Component {
public:
    static void Describe(Class<Shake>& type);

protected:
    void Start() override;
    void OnDisable() override { Displace({0, 0}); }

private:
    void Update() override;
    void Displace(Vec2 offset);

    float shakeAmount = 1;
    std::optional<Vec2> startingPosition;
};

}  // namespace UI

/// Moves a value between 0 and 1 towards a target at a steady speed.
class UniFader : public Component {
public:
    /// Wired in the scene; carries one number.
    using FloatEvent = Event<float>;

    static void Describe(Class<UniFader>& type);

    void SetFadeTarget(float value) { _targetValue = Clamp01(value); }

    FloatEvent OnValueChange;
    Event<> OnFadeComplete;

private:
    void Update() override;

    float _currentValue = 0;
    float _fadeSpeed = 0;
    float _targetValue = 0;
};

/// Starts a list of tweens on one object, all at once.
class SimpleSceneObjectTweener : public Component {
public:
    enum class TransformtaionType { None, Position, Rotation, Scale };
    friend EnumNames<TransformtaionType> NamesOf(TransformtaionType);

    struct TweenTransformator {
        static void Describe(Class<TweenTransformator>& type);

        TransformtaionType Transformtaion = TransformtaionType::None;
        /// Of a rotation only z counts.
        Vec3 Target{0, 0, 0};
        float Duration = 0;
        Ease EaseType = Ease::OutQuad;
    };

    static void Describe(Class<SimpleSceneObjectTweener>& type);

    void Animate();

private:
    Ref<Transform> _trans;
    std::vector<TweenTransformator> _transformators;
};

/// Once set the tweening package's defaults; they are set at launch now, and it does nothing.
class TweenSettingSetter : public Component {};

/// Marked where an object stands while a scene was made, with a dot of this size and colour; in play it shows nothing.
class TransformGizmos : public Component {
public:
    static void Describe(Class<TransformGizmos>& type);

private:
    Color _gizmoColor{0, 1, 1, 1};
    float _gizmosSize = 0.025f;
};

/// Asks for smooth motion on a screen that stays lit.
class FPSSetter : public Component {
protected:
    void Awake() override;
};

}  // namespace dollhouse
