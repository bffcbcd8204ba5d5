/*
 * Dresses a character: the outfit item is hidden inside the slot while the sprites of its pack are
 * put on the body. The collection finds that pack by the outfit's name.
 * QvPropsCharacterClothContainer swaps the items and releases the outfit that was worn before;
 * QvCharacterClothContainer accepts only outfits it can show, changes the sprites first and then
 * hands the item on. An outfit set in the asset takes the same path shortly after Start.
 */
#include "world/characters/dress_slot.h"

#include "engine/assets/class.h"
#include "engine/core/strings.h"
#include "engine/render/particle_system.h"
#include "world/registry/scene_props_controller.h"

namespace dollhouse {

void QvCharacterClothPack::Describe(Class<QvCharacterClothPack>& type) {
    using Self = QvCharacterClothPack;
    type.Field("_clothName", &Self::ClothName)
        .Field("_torso", &Self::Torso)
        .Field("_handNormal", &Self::HandNormal)
        .Field("_handBend", &Self::HandBend)
        .Field("_legNormal", &Self::LegNormal)
        .Field("_legBend", &Self::LegBend);
}

void QvCharacterClothCollection::Describe(Class<QvCharacterClothCollection>& type) {
    type.Field("_clothPath", &QvCharacterClothCollection::ClothPath)
        .Field("_cloth", &QvCharacterClothCollection::Cloth);
}

const QvCharacterClothPack* QvCharacterClothCollection::GetClothPack(int index) const {
    // Null for an index out of range. The pointer leads into Cloth itself, so it must not be kept
    // across a change to that list.
    return index >= 0 && index < std::ssize(Cloth) ? &Cloth[index] : nullptr;
}

const QvCharacterClothPack* QvCharacterClothCollection::GetClothPack(std::string_view name) const {
    // Case does not matter, and of two packs with the same name the first wins.
    const auto found = std::ranges::find_if(
        Cloth, [&](const QvCharacterClothPack& pack) { return EqualsIgnoringCase(pack.ClothName, name); });
    return found == Cloth.end() ? nullptr : &*found;
}

void QvPropsCharacterClothContainer::Describe(Class<QvPropsCharacterClothContainer>& type) {
    type.Field("_overdressSlot", &QvPropsCharacterClothContainer::_overdressSlot)
        .Field("_overdressParent", &QvPropsCharacterClothContainer::_overdressParent);
}

bool QvPropsCharacterClothContainer::CanContain(Ref<QvPropsData> item) {
    const auto dress = item.As<QvPropsDataOverdress>();
    // The cast gives null for an item that is no outfit, so it is tested before CanDressed is
    // asked.
    return _canContain && dress && dress->CanDressed();
}

bool QvPropsCharacterClothContainer::ContainObject(Ref<QvPropsData> item) {
    if (!CanContain(item)) return false;
    ContainOverdress(item.As<QvPropsDataOverdress>());
    return true;
}

void QvPropsCharacterClothContainer::ContainOverdress(Ref<QvPropsDataOverdress> dress) {
    if (!dress) return;
    // The slot takes the new outfit before the old one is let go, so the release below already
    // finds the new one in place.
    const Ref<QvPropsDataOverdress> previous = std::exchange(_overdressSlot, dress);
    dress->SetState(QvPropsDataOverdress::OverdressState::Dressed);
    dress->GetObject()->SetActive(false);
    dress->UndetectTemporary(BriefUndetectTime);
    dress->GetTransform()->SetParent(_overdressParent ? _overdressParent : GetTransform());
    dress->GetTransform()->SetLocalPosition({0, 0, 0});
    // Putting on the outfit that is already in the slot must not throw it out. This happens when
    // the asset fills only _overdressSlot and WearDesignedDress passes that same outfit in.
    if (!previous || previous == dress) return;

    // Undoes the hiding and parenting above, so that the old outfit is a visible item of its own
    // before it is released.
    previous->GetObject()->SetActive(true);
    previous->GetTransform()->SetParent({});
    previous->GetTransform()->SetLocalRotation(0);
    // Shut while the old outfit looks for a place, or it would be put straight back on.
    _canContain = false;
    previous->Release(this, nullptr);
    _canContain = true;
}

void QvCharacterClothContainer::Describe(Class<QvCharacterClothContainer>& type) {
    using Self = QvCharacterClothContainer;
    type.Field("_bodyRender", &Self::_bodyRender)
        .Field("_clothCollection", &Self::_clothCollection)
        .Field("_clothIndex", &Self::_clothIndex)
        .Field("_particle", &Self::_particle)
        .Field("_overdress", &Self::_overdress)
        .Field("OnClothChangeEvent", &Self::OnClothChangeEvent)
        .Operation("PutOnClothFake", &Self::PutOnClothFake);
}

void QvCharacterClothContainer::Start() {
    QvPropsContainer::Start();
    if (_overdress || _overdressSlot) StartRoutine(WearDesignedDress());
}

Routine QvCharacterClothContainer::WearDesignedDress() {
    co_await EndOfFrame();
    // _overdress goes first if both are set.
    ContainOverdress(_overdress ? _overdress : _overdressSlot);
    // By then the save files have been read; an outfit that they put on in its place leaves this one hidden for good.
    co_await WaitRealSeconds(5);
    // Still in the slot, it is being worn; active, it was taken off and now lies about as an item.
    // Only when it is out of the slot and hidden can nobody reach it, and then it is destroyed.
    if (_overdress && _overdress != _overdressSlot && !_overdress->GetObject()->IsActiveSelf()) {
        QvScenePropsController::Instance()->DestroyProps(_overdress);
    }
}

bool QvCharacterClothContainer::CanContain(Ref<QvPropsData> item) {
    // The base check comes first because it proves the item is an outfit; the cast below relies on
    // that. The outfit already worn passes without a look at the collection.
    return QvPropsCharacterClothContainer::CanContain(item) &&
           (item == _overdressSlot || _clothCollection->GetClothPack(item.As<QvPropsDataOverdress>()->ClothName()));
}

void QvCharacterClothContainer::ContainOverdress(Ref<QvPropsDataOverdress> dress) {
    const QvCharacterClothPack* pack = dress ? _clothCollection->GetClothPack(dress->ClothName()) : nullptr;
    // Nothing has changed yet at this point, so an outfit without a pack leaves body and slot as
    // they were.
    if (!pack) return;
    // This raises OnClothChangeEvent before the slot is updated: when one outfit replaces another,
    // a listener that reads the slot still finds the old one.
    PutOnCloth(pack);
    QvPropsCharacterClothContainer::ContainOverdress(dress);
}

void QvCharacterClothContainer::PutOnCloth(const QvCharacterClothPack* pack) {
    if (!pack) return;
    if (_particle) _particle->Play();
    const QvCharacterBody& body = *_bodyRender;
    body.Torso->SetSprite(pack->Torso);
    // One picture serves left and right. Straight and bent limbs are both changed, so a limb that
    // bends later already has the new sleeve or trouser leg.
    for (const auto& hand : {body.LeftHandNormal, body.RightHandNormal}) hand->SetSprite(pack->HandNormal);
    for (const auto& hand : {body.LeftHandBend, body.RightHandBend}) hand->SetSprite(pack->HandBend);
    for (const auto& leg : {body.LeftLegNormal, body.RightLegNormal}) leg->SetSprite(pack->LegNormal);
    for (const auto& leg : {body.LeftLegBend, body.RightLegBend}) leg->SetSprite(pack->LegBend);
    OnClothChangeEvent.Raise(this, &EmptyArgs);
}

std::vector<Ref<QvPropsData>> QvCharacterClothContainer::GetAllContainedProps() const {
    std::vector<Ref<QvPropsData>> all = QvPropsContainer::GetAllContainedProps();
    // The worn outfit is kept in its own field, so it is added to the base list here, at the end.
    if (_overdressSlot) all.push_back(_overdressSlot);
    return all;
}

void QvCharacterClothContainer::Clear() {
    QvPropsContainer::Clear();
    // Only the reference is dropped here: the outfit is neither shown nor released, and the body
    // keeps its sprites.
    _overdressSlot = nullptr;
}

}  // namespace dollhouse
