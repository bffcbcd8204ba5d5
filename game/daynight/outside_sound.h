#pragma once

#include <memory>

#include "engine/audio/audio_source.h"

namespace dollhouse {

/// Birds by day and crickets by night. Silent until it is switched on or the time of day changes.
class DayNightOutsideSound : public Component {
public:
    static void Describe(Class<DayNightOutsideSound>& type);

    void SetOn();
    void SetOff() { _aSource->SetClip(nullptr); }

private:
    void Start() override;
    void Play(bool day);

    Ref<AudioSource> _aSource;
    std::shared_ptr<AudioClip> _dayClip;
    std::shared_ptr<AudioClip> _nightClip;
};

}  // namespace dollhouse
