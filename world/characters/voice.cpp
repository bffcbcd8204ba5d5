/*
 * Describes the clip lists and, on Start, ties grabbing and changing clothes to their sounds
 * through the events of neighbouring components.
 */
#include "world/characters/voice.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_clip.h"
#include "world/characters/dress_slot.h"
#include "world/touch/props_adaptor.h"

namespace dollhouse {

void QvPropsCharacterSoundEffector::Describe(Class<QvPropsCharacterSoundEffector>& type) {
    using Self = QvPropsCharacterSoundEffector;
    type.Field("_grabSounds", &Self::_grabSounds)
        .Field("_releaseSounds", &Self::_releaseSounds)
        .Field("_changeClothSounds", &Self::_changeClothSounds)
        .Field("_eatSound", &Self::_eatSound)
        .Field("dialogSound", &Self::dialogSound);
}

void QvPropsCharacterSoundEffector::Start() {
    using Self = QvPropsCharacterSoundEffector;
    // Either component may be absent, and then its event is simply not hooked up. Releasing needs
    // no hook here, since a container calls PlayReleaseSound through IQvPropsSoundEffector.
    if (const auto adaptor = GetComponent<OrlPropsAdaptor>()) adaptor->OnGrab.Add(this, &Self::PlayGrabSound);
    if (const auto dress = GetComponent<QvCharacterClothContainer>())
        dress->OnClothChangeEvent.Add(this, &Self::PlayChangeClothSound);
}

}  // namespace dollhouse
