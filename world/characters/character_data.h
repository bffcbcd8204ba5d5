#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "world/characters/rig.h"
#include "world/containers/container.h"
#include "world/props/sounds.h"

namespace dollhouse {

class QvCharacterBodyController;
class QvCharacterCapContainer;
class QvCharacterClothContainer;
class QvPropsCharacterMouth;
class QvPropsCharacterSoundEffector;

/// Bits.
enum class CharacterType { None, Kid, Adult, All };
inline EnumNames<CharacterType> NamesOf(CharacterType) {
    using enum CharacterType;
    return {{"None", None}, {"Kid", Kid}, {"Adult", Adult}, {"All", All}};
}

/// An item with a body: it turns, sits, holds, wears and eats, and knows which floor it stands on.
/// Its instance id is its type id.
class QvCharacterData : public QvPropsData,
                        public QvCharacterRig,
                        public IQvCommonShelfIngnorer,
                        public ICoverAdditionalData {
public:
    static void Describe(Class<QvCharacterData>& type);

    static Event<Ref<QvCharacterData>>& OnTapCharacter();
    /// Any grab of any character; not the event of the same name in QvPropsData.
    static Event<>& OnGrabCharacter();

    int ID() const { return _id; }
    const std::string& CharacterName() const { return _characterName; }
    const std::shared_ptr<Sprite>& SpriteCharacter() const { return _spriteCharacter; }
    CharacterType CharType() const { return _charType; }
    bool IsOneOf(CharacterType types) const { return static_cast<int>(_charType) & static_cast<int>(types); }
    CoverSide GetCoverSide() const override { return _coverSide; }

    Ref<QvCharacterClothContainer> DressContainer() const { return _dressContainer; }
    Ref<QvCharacterCapContainer> CapContainer() const { return _capContainer; }
    Ref<QvPropsCharacterMouth> Mouth() const { return _mouth; }
    /// Dress, cap, mouth, hands and the rest; entries may be empty.
    std::vector<Ref<QvPropsContainer>> BodyContainers() const;
    /// The quests narrow this to their panel.
    Ref<Component> QuestPanelController() const { return _questPanelController; }

    /// The floor or lift it belongs to; empty while it waits in the character panel.
    const std::string& StandOnSceneName() const { return _sceneName; }
    void SetStandOnSceneName(std::string name) { _sceneName = std::move(name); }
    /// Where it is on its own floor, whichever floor is loaded.
    Vec3 ScenePosition() const;
    void SetScenePosition(Vec3 position) { _startScenePosition = position; }

    void Grab(Ref<Object> sender, const EventArgs* args) override;
    void Release(Ref<Object> sender, const EventArgs* args) override;
    void Tap(Ref<Object> sender, const EventArgs* args) override;
    /// Turns towards the drag; the mover does the moving.
    void Move(Ref<Object>, Vec3 offset) { TurnWith(offset); }
    /// False from a grab, and from the floor's load, to the next release that is not a restore's.
    bool IsRelease() const { return _isRelease; }
    /// Switches the colliders of the body, dress, cap and mouth, and the character's own gestures, so that no touch
    /// takes it; the hands keep their colliders.
    void SetInteractable(bool value);

    /// The point that lands on a seat, a bed or a hand.
    Vec2 WorldChairPoint() const { return GetTransform()->ToWorld(_chairPoint); }
    void BendLeg(bool value);
    void SetStay() { BendLeg(false); }
    void SetSeat() { BendLeg(true); }
    void SetSeatLeft();
    void SetSeatRight();

    CharEmotion Emotion() const { return _bodyRender->CurrentEmotion(); }
    float EmotionDuration() const { return _bodyRender->EmotionDuration(); }
    void SetEmotion(CharEmotion emotion, float time) { _bodyRender->SetEmotion(emotion, time); }
    void SetEmotionPermanent(CharEmotion emotion) { SetEmotion(emotion, -1); }

    /// Adds up to five different dialog clips, in random order, to those not yet cleared.
    const Clips& GetDialogSound();
    void ClearDialogSound() { _dialogSound.clear(); }

    bool isCharacterCompletesAQuest = false;
    /// It sits in the character panel.
    bool isContainer = true;

private:
    void Start() override;
    void Update() override { BendHands(); }
    void Turn(CharacterDirection direction) override;

    std::shared_ptr<Sprite> _spriteCharacter;
    int _id = 0;
    std::string _characterName;
    CharacterType _charType = CharacterType::Adult;
    Ref<QvCharacterCapContainer> _capContainer;
    Ref<QvPropsCharacterMouth> _mouth;
    Ref<QvCharacterClothContainer> _dressContainer;
    /// Spectacles, mask, and the hands of the older rig.
    std::vector<Ref<QvPropsContainer>> _otherContainers;
    Ref<QvCharacterBodyController> _olderRig;
    Ref<Component> _questPanelController;
    Ref<QvPropsCharacterSoundEffector> _characterSoundEffector;
    Clips _dialogSound;
    Vec2 _chairPoint;
    std::string _sceneName;
    bool _isRelease = false;
    Vec3 _startScenePosition;
    CoverSide _coverSide = CoverSide::Down;
};

}  // namespace dollhouse
