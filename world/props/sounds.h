#pragma once

#include <memory>
#include <vector>

#include "world/props/contracts.h"
#include "world/registry/singletons.h"

namespace dollhouse {

class AudioClip;
class AudioSource;

using Clips = std::vector<std::shared_ptr<AudioClip>>;

/// The one source from which a scene's items and characters sound.
class QvPropsSoundPlayer : public SceneSingleton<QvPropsSoundPlayer> {
public:
    static void Describe(Class<QvPropsSoundPlayer>& type);

    /// A missing clip, or an empty list, is silence.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
    void PlayAny(const Clips& clips);
    /// Keeps a floor quiet while everything on it is put back in place.
    void SetHushed(bool hushed) { _hushed = hushed; }

private:
    void Awake() override;

    Ref<AudioSource> _aSource;
    bool _hushed = false;
};

/// An item's sounds. The release sound is played by the container, once the item has landed.
class QvPropsSoundEffector : public Component, public IQvPropsSoundEffector {
public:
    static void Describe(Class<QvPropsSoundEffector>& type);

    const std::shared_ptr<AudioClip>& GrabSound() const { return _grabSound; }
    const std::shared_ptr<AudioClip>& ReleaseSound() const { return _releaseSound; }
    void PlayGrabSound() override { PlayExtraSound(_grabSound); }
    void PlayReleaseSound() override { PlayExtraSound(_releaseSound); }
    void PlayExtraSound(const std::shared_ptr<AudioClip>& clip) { QvPropsSoundPlayer::Instance()->PlayOneShot(clip); }

protected:
    void Start() override;

private:
    std::shared_ptr<AudioClip> _grabSound;
    std::shared_ptr<AudioClip> _releaseSound;
};

class QvPropsSoundEffectorWithTap : public QvPropsSoundEffector {
public:
    static void Describe(Class<QvPropsSoundEffectorWithTap>& type);

    void PlayTapSound() { QvPropsSoundPlayer::Instance()->PlayAny(_tapSounds); }

private:
    void Start() override;

    Clips _tapSounds;
};

}  // namespace dollhouse
