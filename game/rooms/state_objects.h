#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "world/fixtures/room_constructions.h"

namespace dollhouse {

/// A radio that steps through its stations. It does not raise OnStateChange.
class RadioStateController : public QvRoomConstructorStateSwitcher {
public:
    static void Describe(Class<RadioStateController>& type);

    /// A station. Any part may be missing; one with none is the radio switched off.
    struct RadioState {
        static void Describe(Class<RadioState>& type);

        Ref<SceneObject> Light;
        Ref<ParticleSystem> Particles;
        std::shared_ptr<AudioClip> Clip;
    };

    /// Ignores a station that the radio does not have.
    void SetState(int state) override;
    void NextState();

private:
    void Start() override;
    void Enable(const RadioState& station);
    void Disable(const RadioState& station);

    Ref<AudioSource> _source;
    std::vector<RadioState> _states;
    const RadioState* _activeState = nullptr;
};

/// A poster with two faces: state 0 is the first, any other the second.
class PosterHandler : public QvRoomConstructorStateSwitcher {
public:
    static void Describe(Class<PosterHandler>& type);

    /// Shows a face without raising OnStateChange.
    void ActivetePoster(int index);
    void ChangePoster() { ActivetePoster(_state == 0 ? 1 : _state - 1); }

private:
    void Start() override;

    Ref<SceneObject> _posterShow;
    Ref<SceneObject> _posterHide;
};

/// A photo booth, which shows one of its backgrounds.
class QvPhotoMakerController : public QvRoomConstructorStateSwitcher {
public:
    static void Describe(Class<QvPhotoMakerController>& type);

    void SetState(int state) override { ActivateBG(state); }
    void SwitchLeft() { ActivateBG(_state - 1); }
    void SwitchRight() { ActivateBG(_state + 1); }
    /// The index wraps round at both ends.
    void ActivateBG(int index);

private:
    void Start() override;

    std::vector<Ref<SceneObject>> _backgrounds;
};

}  // namespace dollhouse
