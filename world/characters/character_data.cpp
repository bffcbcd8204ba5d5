#include "world/characters/character_data.h"

#include "engine/assets/class.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "framework/core/utils.h"
#include "world/characters/dress_slot.h"
#include "world/characters/hands.h"
#include "world/characters/head.h"
#include "world/characters/voice.h"
#include "world/registry/qv_scene.h"
#include "world/registry/scene_characters_controller.h"

namespace dollhouse {
namespace {

constexpr int DialogClips = 5;

constinit RunLocal<Event<Ref<QvCharacterData>>> onTapCharacter;
constinit RunLocal<Event<>> onGrabCharacter;

}  // namespace

void QvCharacterData::Describe(Class<QvCharacterData>& type) {
    using Self = QvCharacterData;
    DescribeRig(type);
    type.Field("_spriteCharacter", &Self::_spriteCharacter)
        .Field("_id", &Self::_id)
        .Field("_characterName", &Self::_characterName)
        .Field("_charType", &Self::_charType)
        .Field("_capContainer", &Self::_capContainer)
        .Field("_mouth", &Self::_mouth)
        .Field("_dressContainer", &Self::_dressContainer)
        .Field("_otherContainers", &Self::_otherContainers)
        .Field("_olderRig", &Self::_olderRig)
        .Field("_questPanelController", &Self::_questPanelController)
        .Field("_characterSoundEffector", &Self::_characterSoundEffector)
        .Field("_chairPoint", &Self::_chairPoint)
        .Field("_sceneName", &Self::_sceneName)
        .Field("isContainer", &Self::isContainer)
        .Field("_coverSide", &Self::_coverSide)
        .Operation("Move", &Self::Move)
        .Operation("SetStay", &Self::SetStay)
        .Operation("SetSeat", &Self::SetSeat)
        .Operation("SetEmotion", &Self::SetEmotion)
        .Operation("SetInteractable", &Self::SetInteractable);
}

Event<Ref<QvCharacterData>>& QvCharacterData::OnTapCharacter() {
    return *onTapCharacter;
}
Event<>& QvCharacterData::OnGrabCharacter() {
    return *onGrabCharacter;
}

void QvCharacterData::Start() {
    if (RegisterAtStart() && !QvSceneCharactersPropsController::Instance()->AddCharacter(this)) Destroy(GetObject());
}

std::vector<Ref<QvPropsContainer>> QvCharacterData::BodyContainers() const {
    std::vector<Ref<QvPropsContainer>> all{_dressContainer, _capContainer, _mouth, LeftHandContainer(),
                                           RightHandContainer()};
    all.insert(all.end(), _otherContainers.begin(), _otherContainers.end());
    return all;
}

Vec3 QvCharacterData::ScenePosition() const {
    return QvScene::Instance()->SceneName() == _sceneName ? GetTransform()->Position() : _startScenePosition;
}

void QvCharacterData::Grab(Ref<Object> sender, const EventArgs* args) {
    QvPropsData::Grab(sender, args);
    BendLeg(false);
    _isRelease = false;
    OnGrabCharacter().Raise();
}

void QvCharacterData::Release(Ref<Object> sender, const EventArgs* args) {
    // A restore puts a character back where it stood; only a real release lets it fill a quest spot, or one the
    // child left standing on a spot would start its quest again each time the floor loads.
    if (!IsUnchecked(args)) {
        _isRelease = true;
        // A kid may have been carried here from another floor; put down, it belongs to this one.
        _sceneName = QvScene::Instance()->SceneName();
    }
    QvPropsData::Release(sender, args);
}

void QvCharacterData::Tap(Ref<Object>, const EventArgs* args) {
    Log::Info(args ? TypeName(typeid(*args)) : "Nill");
    if (!isContainer) OnTapCharacter().Raise(this);
}

void QvCharacterData::SetInteractable(bool value) {
    for (const Ref<Component>& part :
         std::initializer_list<Ref<Component>>{this, _dressContainer, _capContainer, _mouth}) {
        if (const auto collider = part ? part->GetComponent<BoxCollider2D>() : nullptr) collider->SetEnabled(value);
    }
    // The hands still take what is given them, but no part of the character is a handle on it: a touch that starts on
    // one goes to the view, as one on the body does.
    for (const Ref<Gesture>& gesture : GetComponents<Gesture>()) gesture->SetEnabled(value);
}

void QvCharacterData::Turn(CharacterDirection direction) {
    QvCharacterRig::Turn(direction);
    if (_olderRig) _olderRig->Turn(direction);
}

void QvCharacterData::BendLeg(bool value) {
    if (_olderRig) return value ? _olderRig->SetSeatPose() : _olderRig->SetStayPose();
    _bodyRender->SetBendLeftLeg(value);
    _bodyRender->SetBendRightLeg(value);
}

void QvCharacterData::SetSeatLeft() {
    TurnLeft();
    SetSeat();
}

void QvCharacterData::SetSeatRight() {
    TurnRight();
    SetSeat();
}

const Clips& QvCharacterData::GetDialogSound() {
    Clips left = _characterSoundEffector ? _characterSoundEffector->dialogSound : Clips();
    for (int i = 0; i < DialogClips && !left.empty(); ++i) {
        _dialogSound.push_back(Utils::GetRandomElement(left));
        left.erase(std::ranges::find(left, _dialogSound.back()));
    }
    return _dialogSound;
}

}  // namespace dollhouse
