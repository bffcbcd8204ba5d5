/*
 * Gives each occasion its own clip list and hands that list to the shared QvPropsSoundPlayer, so
 * the component itself keeps no playback state.
 */
#pragma once

#include "world/props/sounds.h"

namespace dollhouse {

/// A character's voice: each sound is one of several clips, picked at random.
class QvPropsCharacterSoundEffector : public Component, public IQvPropsSoundEffector {
public:
    static void Describe(Class<QvPropsCharacterSoundEffector>& type);

    void PlayGrabSound() override { QvPropsSoundPlayer::Instance()->PlayAny(_grabSounds); }
    // QvPropsContainer::GetPutSoundAction binds this to an item's move, so it sounds as the
    // character lands.
    void PlayReleaseSound() override { QvPropsSoundPlayer::Instance()->PlayAny(_releaseSounds); }
    void PlayEatSound() { QvPropsSoundPlayer::Instance()->PlayAny(_eatSound); }
    void PlayChangeClothSound() { QvPropsSoundPlayer::Instance()->PlayAny(_changeClothSounds); }

    Clips dialogSound;

private:
    void Start() override;

    Clips _grabSounds;
    Clips _releaseSounds;
    Clips _changeClothSounds;
    Clips _eatSound;
};

}  // namespace dollhouse
