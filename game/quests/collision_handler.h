#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace dollhouse {

class Quest;
class QvCharacterData;
class SpriteRenderer;

/// A quest spot's trigger. It fills while a character is left standing in it, and then binds that character.
class CollisionHandler : public Component {
public:
    static void Describe(Class<CollisionHandler>& type);

    /// Carries the id of the spot that has filled.
    static Event<int>& OnCollisionQuest();

    bool IsCollision() const { return _isCollision; }
    Ref<QvCharacterData> QvCharacter() const { return _qvCharacter; }

    void EnableCollision(Ref<QvCharacterData> character);
    /// Empties the spot; ActivationPlayer also gives the character back to the child.
    void DisableCollision();
    void ActivationPlayer();
    void DeactivationOfPlayer();

    void SaveCharacter() const;
    /// Binds the stored character again; false when it does not stand on this floor.
    bool LoadCharacter();

    void ActiveSilhouette(bool value);
    void SetFill(float amount);
    void StartFadeSpriteRenderer();
    void FadingSpriteRenderer();
    void StopFadeSpriteRenderer();

    void OnTriggerEnter(Ref<Collider2D> other) override;
    void OnTriggerExit(Ref<Collider2D> other) override;

    /// A character has begun to fill the spot.
    Event<> OnFillStart;

private:
    void Update() override;

    Ref<Quest> _quest;
    Ref<SpriteRenderer> _silhouetteOfQuest;
    Ref<SpriteRenderer> _silhouette;
    float _questActivationTime = 0;

    Ref<QvCharacterData> _qvCharacter;
    Tween _tweenFade;
    bool _isCollision = false;
    bool _isCollisionWithSilhouette = false;
    float _fillAmount = 0;
    bool _isCompleteFillAmount = false;
};

}  // namespace dollhouse
