#pragma once

#include "engine/core/enum_names.h"
#include "game/rooms/sprite_animator.h"
#include "world/fixtures/room_constructions.h"

namespace dollhouse {

/// Plays one animation while on and another while off, as a television does. A switch waits for the other
/// animation to end.
class OnOffSwitchControllerWithAnimation : public QvRoomConstructionSwitcher {
public:
    static void Describe(Class<OnOffSwitchControllerWithAnimation>& type);

    /// The switch that is waiting.
    enum class InternalTargetState { None, On, Off };

    void SetOn() override { Request(true); }
    void SetOff() override { Request(false); }

    Ref<AltSpriteAnimator> OnAnim;
    Ref<AltSpriteAnimator> OffAnim;

private:
    void Start() override;
    void Request(bool on);
    void Enter(bool on);
    void OnAnimationEnded(Ref<Object> animator, const EventArgs* args);

    InternalTargetState _targetState = InternalTargetState::None;
    bool _onAnimationCycle = true;
    bool _offAnimationCycle = false;
    /// Cuts the other animation short instead of waiting for the end of its pass.
    bool _completeImmediatly = false;
};

inline EnumNames<OnOffSwitchControllerWithAnimation::InternalTargetState> NamesOf(
    OnOffSwitchControllerWithAnimation::InternalTargetState) {
    using enum OnOffSwitchControllerWithAnimation::InternalTargetState;
    return {{"None", None}, {"On", On}, {"Off", Off}};
}

/// A door that swings. It counts as open or shut only once it has got there, and ignores requests on the way.
class OpenCloseObjectControllerWithAnimation : public QvRoomConstructionSwitcher {
public:
    static void Describe(Class<OpenCloseObjectControllerWithAnimation>& type);

    void SetOn() override;
    void SetOff() override;
    void SetOpen() { SetOn(); }
    void SetClose() { SetOff(); }

    Event<> OpenEventStart;
    Event<> CloseEventStart;

private:
    void Start() override;
    bool IsSwinging() const { return _openAnim->InProcess() || _closeAnim->InProcess(); }
    void OnAnimationEnded(Ref<Object> animator, const EventArgs* args);

    Ref<AltSpriteAnimator> _openAnim;
    Ref<AltSpriteAnimator> _closeAnim;
};

}  // namespace dollhouse
