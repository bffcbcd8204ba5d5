/*
 * Swaps pictures to bend a character's limbs and change its face, and times the face. Face changes
 * go through SetEmotion, which stores the emotion with its seconds left. Update counts these down
 * and at zero picks what follows: a blink after the normal face, the normal face after anything
 * else.
 */
#include "world/characters/body_render.h"

#include "engine/assets/class.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace dollhouse {

void QvCharacterBody::Describe(Class<QvCharacterBody>& type) {
    using Self = QvCharacterBody;
    // Some field names differ from their members: "_body" fills Torso.
    type.Field("_head", &Self::Head)
        .Field("_body", &Self::Torso)
        .Field("_tail", &Self::Tail)
        .Field("_leftHandNormal", &Self::LeftHandNormal)
        .Field("_leftHandBend", &Self::LeftHandBend)
        .Field("_rightHandNormal", &Self::RightHandNormal)
        .Field("_rightHandBend", &Self::RightHandBend)
        .Field("_leftLegNormal", &Self::LeftLegNormal)
        .Field("_leftLegBend", &Self::LeftLegBend)
        .Field("_rightLegNormal", &Self::RightLegNormal)
        .Field("_rightLegBend", &Self::RightLegBend);
}

void QvCharacterBodyRender::Describe(Class<QvCharacterBodyRender>& type) {
    using Self = QvCharacterBodyRender;
    type.Field("_faceEmotion", &Self::_faceEmotion)
        .Field("_eNormal", &Self::_eNormal)
        .Field("_eBlinked", &Self::_eBlinked)
        .Field("_eHappy", &Self::_eHappy)
        .Field("_eFun", &Self::_eFun)
        .Field("_eSad", &Self::_eSad)
        .Field("_blinkDuration", &Self::_blinkDuration)
        .Field("_normalMinDuration", &Self::_normalMinDuration)
        .Field("_normalMaxDuration", &Self::_normalMaxDuration)
        .Operation("SetHappyEmotion", &Self::SetHappyEmotion)
        .Operation("SetFunEmotion", &Self::SetFunEmotion)
        .Operation("SetSadEmotion", &Self::SetSadEmotion);
}

void QvCharacterBodyRender::Bend(Ref<SpriteRenderer> normal, Ref<SpriteRenderer> bent, bool value) {
    // Both are set on each call, so just one of the pair shows, whatever the state before.
    normal->SetEnabled(!value);
    bent->SetEnabled(value);
}

void QvCharacterBodyRender::SetEmotion(CharEmotion value, float time) {
    _currentEmotion = value;
    _emotionDuration = time;
    using enum CharEmotion;
    _faceEmotion->SetSprite(value == Blink   ? _eBlinked
                            : value == Happy ? _eHappy
                            : value == Fun   ? _eFun
                            : value == Sad   ? _eSad
                                             : _eNormal);
}

void QvCharacterBodyRender::Update() {
    // Must land on exactly 0 for the test below: 0.01 seconds left less a frame of 0.016 would
    // otherwise be negative, which means an emotion that stays. A negative time skips both lines
    // and so holds its face.
    if (_emotionDuration > 0) _emotionDuration = std::max(_emotionDuration - Time::Delta(), 0.0f);
    if (_emotionDuration != 0) return;
    // With the default times, a blink of 0.15 seconds alternates with 2 to 5 seconds of the normal
    // face. The time starts at 0, so the first Update already blinks.
    if (_currentEmotion == CharEmotion::Normal) return SetEmotion(CharEmotion::Blink, _blinkDuration);
    SetEmotion(CharEmotion::Normal, Random::Range(_normalMinDuration, _normalMaxDuration));
}

}  // namespace dollhouse
