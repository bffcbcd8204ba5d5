/*
 * Takes in what is put on a character's head: food at the mouth, and a cap, glasses or a mask in
 * their own places. The ContainObject methods test the item with CanContain, attach it and tween
 * it to the centre point. The mouth then triggers the eating effects, while QvHeadContainer holds
 * the item and leaves the kind test and the anchor to its subclasses.
 */
#include "world/characters/head.h"

#include "engine/assets/class.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "world/characters/voice.h"
#include "world/props/markers.h"

namespace dollhouse {
namespace {

constexpr float MoveTime = 0.4f;

}  // namespace

void QvPropsCharacterMouth::Describe(Class<QvPropsCharacterMouth>& type) {
    using Self = QvPropsCharacterMouth;
    type.Field("_soundEffector", &Self::_soundEffector)
        .Field("_charData", &Self::_charData)
        .Field("_particles", &Self::_particles);
}

bool QvPropsCharacterMouth::CanContain(Ref<QvPropsData> item) {
    return _canContain && !Contain() && item && item->GetComponent<IEatenComponent>();
}

bool QvPropsCharacterMouth::ContainObject(Ref<QvPropsData> item) {
    if (!CanContain(item)) return false;
    // Attach returns the local position at which the anchor meets the centre point, and the tween
    // then goes there.
    const Vec3 place = Attach(item, GetTransform(), item->WorldPivot(), CentrePoint(), Anchoring::Scaled);
    Tweens::LocalMove(item->GetTransform(), place, MoveTime).SetEase(Ease::OutQuint);
    // Hold is not called here, unlike in QvHeadContainer; the grab handler is added directly, so
    // grabbing the food leads to UncontainObject.
    item->OnGrabEvent.Add(this, &QvPropsContainer::UncontainObject);
    // CanContain has already found this component, so it needs no null test here.
    item->GetComponent<IEatenComponent>()->Eat();
    if (_soundEffector) _soundEffector->PlayEatSound();
    if (_charData) _charData->SetEmotion(CharEmotion::Fun, 1);
    if (_particles) _particles->Play();
    return true;
}

void QvHeadContainer::Describe(Class<QvHeadContainer>& type) {
    type.Field("_localScale", &QvHeadContainer::_localScale);
}

bool QvHeadContainer::ContainObject(Ref<QvPropsData> item) {
    if (!CanContain(item)) return false;
    const Ref<Transform> transform = item->GetTransform();
    item->isInContainer = true;
    const Vec3 place = Attach(item, GetTransform(), Anchor(item), CentrePoint(), Anchoring::Scaled);
    if (_localScale != 1) {
        // Running tweens are ended before the new scale tween begins. This has to stay ahead of
        // LocalMove, or it would stop that move as well.
        Tweens::Kill(transform);
        Tweens::Scale(transform, _localScale, 0.5f);
    }
    Tweens::LocalMove(transform, place, MoveTime).SetEase(Ease::OutQuint).OnComplete(GetPutSoundAction(item));
    // A negative x scale would show the item mirrored: x of -0.8 becomes 0.8, while y stays as it
    // is.
    transform->SetLocalScale({std::abs(transform->LocalScale().x), transform->LocalScale().y});
    Hold(item);
    item->UndetectTemporary(BriefUndetectTime);
    return true;
}

void QvCharacterCapContainer::Describe(Class<QvCharacterCapContainer>& type) {
    type.Field("_hair", &QvCharacterCapContainer::_hair);
}

bool QvCharacterCapContainer::IsOfKind(Ref<QvPropsData> item) const {
    return item.Is<QvPropsDataCharacterCap>();
}

bool QvCharacterCapContainer::ContainObject(Ref<QvPropsData> item) {
    if (!QvHeadContainer::ContainObject(item)) return false;
    // Reached only after the base class has accepted the cap, so a refused item leaves the hair
    // showing.
    if (_hair) _hair->SetActive(false);
    return true;
}

void QvCharacterCapContainer::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    if (_hair) _hair->SetActive(true);
}

bool QvCharacterGlassContainer::IsOfKind(Ref<QvPropsData> item) const {
    // Glasses and masks are known by a component, a cap by its class. CanContain has ruled out a
    // null item before this is called.
    return static_cast<bool>(item->GetComponent<QvCharacterGlassesComponent>());
}

Vec2 QvCharacterGlassContainer::Anchor(Ref<QvPropsData> item) const {
    const auto catchable = item.As<IQvCatchableProps>();
    return catchable ? catchable->CatchWorldPivot() : item->WorldPivot();
}

bool QvCharacterMaskContainer::IsOfKind(Ref<QvPropsData> item) const {
    return static_cast<bool>(item->GetComponent<QvCharacterMaskComponent>());
}

}  // namespace dollhouse
