/*
 * Sends item sounds to one shared audio source. An effector subscribes to the grab event of the
 * adaptor beside it, and the tap variant to the tap event as well; their handlers hand clips to
 * the scene's single player, which decides whether anything is heard. Until its Awake has set the
 * source, the player drops what it is given.
 */
#include "world/props/sounds.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "world/touch/props_adaptor.h"

namespace dollhouse {

void QvPropsSoundPlayer::Describe(Class<QvPropsSoundPlayer>& type) {
    type.Operation("PlayOneShot", &QvPropsSoundPlayer::PlayOneShot);
}

void QvPropsSoundPlayer::Awake() {
    SceneSingleton::Awake();
    // The base Awake runs first, and the source is fetched only if this player is still alive
    // after it.
    if (IsAlive()) _aSource = GetObject()->GetOrAddComponent<AudioSource>();
}

void QvPropsSoundPlayer::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    // A clip that arrives while hushed is dropped, not kept for later.
    if (clip && _aSource && !_hushed) _aSource->PlayOneShot(clip);
}

void QvPropsSoundPlayer::PlayAny(const Clips& clips) {
    // Three clips give Range(0, 3), so the pick relies on the upper bound being left out.
    if (!clips.empty()) PlayOneShot(clips[Random::Range(0, static_cast<int>(clips.size()))]);
}

void QvPropsSoundEffector::Describe(Class<QvPropsSoundEffector>& type) {
    using Self = QvPropsSoundEffector;
    type.Field("_grabSound", &Self::_grabSound)
        .Field("_releaseSound", &Self::_releaseSound)
        .Operation("PlayGrabSound", &Self::PlayGrabSound)
        .Operation("PlayReleaseSound", &Self::PlayReleaseSound)
        .Operation("PlayExtraSound", &Self::PlayExtraSound);
}

void QvPropsSoundEffector::Start() {
    // Without an adaptor nothing is subscribed, but the sounds can still be played by direct call.
    if (const auto adaptor = GetComponent<OrlPropsAdaptor>())
        adaptor->OnGrab.Add(this, &QvPropsSoundEffector::PlayGrabSound);
}

void QvPropsSoundEffectorWithTap::Describe(Class<QvPropsSoundEffectorWithTap>& type) {
    type.Field("_tapSounds", &QvPropsSoundEffectorWithTap::_tapSounds)
        .Operation("PlayTapSound", &QvPropsSoundEffectorWithTap::PlayTapSound);
}

void QvPropsSoundEffectorWithTap::Start() {
    // This override replaces the base Start, so without the call the grab sound would not be
    // subscribed.
    QvPropsSoundEffector::Start();
    if (const auto adaptor = GetComponent<OrlPropsAdaptor>())
        adaptor->OnTap.Add(this, &QvPropsSoundEffectorWithTap::PlayTapSound);
}

}  // namespace dollhouse
