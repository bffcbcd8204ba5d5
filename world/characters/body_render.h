#pragma once

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/render/sprite_renderer.h"

namespace dollhouse {

enum class CharEmotion { Normal, Blink, Happy, Fun, Sad };
inline EnumNames<CharEmotion> NamesOf(CharEmotion) {
    using enum CharEmotion;
    return {{"Normal", Normal}, {"Blink", Blink}, {"Happy", Happy}, {"Fun", Fun}, {"Sad", Sad}};
}

/// The pictures of a character's body. Each limb has a straight one and a bent one.
class QvCharacterBody : public Component {
public:
    static void Describe(Class<QvCharacterBody>& type);

    Ref<SpriteRenderer> Head, Torso, Tail;
    Ref<SpriteRenderer> LeftHandNormal, LeftHandBend, RightHandNormal, RightHandBend;
    Ref<SpriteRenderer> LeftLegNormal, LeftLegBend, RightLegNormal, RightLegBend;
};

/// A body that bends its limbs and shows a face, which blinks by itself every few seconds.
class QvCharacterBodyRender : public QvCharacterBody {
public:
    static void Describe(Class<QvCharacterBodyRender>& type);

    void SetBendLeftHand(bool value) { Bend(LeftHandNormal, LeftHandBend, value); }
    void SetBendRightHand(bool value) { Bend(RightHandNormal, RightHandBend, value); }
    void SetBendLeftLeg(bool value) { Bend(LeftLegNormal, LeftLegBend, value); }
    void SetBendRightLeg(bool value) { Bend(RightLegNormal, RightLegBend, value); }

    CharEmotion CurrentEmotion() const { return _currentEmotion; }
    /// Seconds left; negative for an emotion that stays until the next is set.
    float EmotionDuration() const { return _emotionDuration; }
    void SetEmotion(CharEmotion value, float time);
    void SetHappyEmotion() { SetEmotion(CharEmotion::Happy, 1); }
    void SetFunEmotion() { SetEmotion(CharEmotion::Fun, 1); }
    void SetSadEmotion() { SetEmotion(CharEmotion::Sad, 1); }

private:
    static void Bend(Ref<SpriteRenderer> normal, Ref<SpriteRenderer> bent, bool value);
    void Update() override;

    Ref<SpriteRenderer> _faceEmotion;
    std::shared_ptr<Sprite> _eNormal, _eBlinked, _eHappy, _eFun, _eSad;
    CharEmotion _currentEmotion = CharEmotion::Normal;
    float _emotionDuration = 0;
    float _blinkDuration = 0.15f;
    float _normalMinDuration = 2;
    float _normalMaxDuration = 5;
};

}  // namespace dollhouse
