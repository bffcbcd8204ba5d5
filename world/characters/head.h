#pragma once

#include "world/characters/character_data.h"

namespace dollhouse {

class ParticleSystem;

/// Eats what is edible, and is ready for the next bite at once.
class QvPropsCharacterMouth : public QvSinglePlaceContainer {
public:
    using QvSinglePlaceContainer::ContainObject;

    static void Describe(Class<QvPropsCharacterMouth>& type);

    bool CanContain(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item) override;

private:
    Ref<QvPropsCharacterSoundEffector> _soundEffector;
    Ref<QvCharacterData> _charData;
    Ref<ParticleSystem> _particles;
};

/// A place on the head for one thing of one kind, scaled to suit the head.
class QvHeadContainer : public QvSinglePlaceContainer {
public:
    using QvSinglePlaceContainer::ContainObject;

    static void Describe(Class<QvHeadContainer>& type);

    bool CanContain(Ref<QvPropsData> item) override { return !Contain() && _canContain && item && IsOfKind(item); }
    bool ContainObject(Ref<QvPropsData> item) override;

protected:
    virtual bool IsOfKind(Ref<QvPropsData> item) const = 0;
    virtual Vec2 Anchor(Ref<QvPropsData> item) const { return item->WorldPivot(); }

private:
    float _localScale = 1;
};

class QvCharacterCapContainer : public QvHeadContainer {
public:
    using QvHeadContainer::ContainObject;

    static void Describe(Class<QvCharacterCapContainer>& type);

    bool ContainObject(Ref<QvPropsData> item) override;
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;

private:
    bool IsOfKind(Ref<QvPropsData> item) const override;

    /// Hidden under a cap.
    Ref<SceneObject> _hair;
};

class QvCharacterGlassContainer : public QvHeadContainer {
    bool IsOfKind(Ref<QvPropsData> item) const override;
    Vec2 Anchor(Ref<QvPropsData> item) const override;
};

class QvCharacterMaskContainer : public QvHeadContainer {
    bool IsOfKind(Ref<QvPropsData> item) const override;
};

}  // namespace dollhouse
