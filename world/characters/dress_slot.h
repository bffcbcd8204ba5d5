#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/characters/body_render.h"
#include "world/props/cloth.h"

namespace dollhouse {

class ParticleSystem;

/// The pictures that a body shows in one outfit.
struct QvCharacterClothPack {
    static void Describe(Class<QvCharacterClothPack>& type);

    std::string ClothName;
    std::shared_ptr<Sprite> Torso, HandNormal, HandBend, LegNormal, LegBend;
};

/// Every outfit, for one size of body.
class QvCharacterClothCollection : public Component {
public:
    static void Describe(Class<QvCharacterClothCollection>& type);

    /// Null when there is none. Names are compared in any case.
    const QvCharacterClothPack* GetClothPack(int index) const;
    const QvCharacterClothPack* GetClothPack(std::string_view name) const;

    /// Where the outfits' pictures were taken from when the collection was made; only a note for its makers.
    std::string ClothPath;
    std::vector<QvCharacterClothPack> Cloth;
};

/// The dress slot of the older rig: it keeps one outfit out of sight, and drops it when another comes.
/// It changes no picture, and its outfit is not saved with it.
class QvPropsCharacterClothContainer : public QvSinglePlaceContainer {
public:
    using QvSinglePlaceContainer::ContainObject;

    static void Describe(Class<QvPropsCharacterClothContainer>& type);

    Ref<QvPropsDataOverdress> DressSlot() const { return _overdressSlot; }
    virtual void ContainOverdress(Ref<QvPropsDataOverdress> dress);
    bool CanContain(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item) override;

protected:
    Ref<QvPropsDataOverdress> _overdressSlot;

private:
    Ref<Transform> _overdressParent;
};

/// The dress slot that dresses the body in the outfit's pictures, and lists the outfit so that it is saved.
class QvCharacterClothContainer : public QvPropsCharacterClothContainer {
public:
    static void Describe(Class<QvCharacterClothContainer>& type);

    void PutOnCloth(const QvCharacterClothPack* pack);
    /// Shows the pack at `_clothIndex` without any item being worn.
    void PutOnClothFake() { PutOnCloth(_clothCollection->GetClothPack(_clothIndex)); }
    void ContainOverdress(Ref<QvPropsDataOverdress> dress) override;

    bool CanContain(Ref<QvPropsData> item) override;
    int ContainedPropsCount() const override { return static_cast<int>(GetAllContainedProps().size()); }
    std::vector<Ref<QvPropsData>> GetAllContainedProps() const override;
    void Clear() override;

    SenderEvent OnClothChangeEvent;

private:
    void Start() override;
    Routine WearDesignedDress();

    Ref<QvCharacterBodyRender> _bodyRender;
    Ref<QvCharacterClothCollection> _clothCollection;
    int _clothIndex = 0;
    Ref<ParticleSystem> _particle;
    /// What the template wears.
    Ref<QvPropsDataOverdress> _overdress;
};

}  // namespace dollhouse
