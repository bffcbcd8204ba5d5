#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace dollhouse {

class AudioClip;
class Image;
class PanelQbjectHandler;
class Text;

/// Counts down the wait between two items of a quest. It goes by the wall clock, so it runs on while the child is away.
class TimerButton : public Component {
public:
    static void Describe(Class<TimerButton>& type);

    /// Carries the spot id.
    static Event<int>& OnTimeComplete();

    void ShowTimer(float seconds);
    void HideTimer();
    void UpdateDigitalTimer();
    /// Whether the wait goes on; ends it when its time is over.
    bool IsGetTimeInGameForButton();
    /// Of the time left, two digits each.
    std::string GetMinutes() const;
    std::string GetSeconds() const;
    void PlaySoundCompletedTime() const;

private:
    void Update() override;
    void UpdeteTimer(double elapsed);

    Ref<PanelQbjectHandler> _objectHandler;
    Ref<SceneObject> _timer;
    Ref<Text> _digitalTimerText;
    /// Fills as the time passes, for a child who cannot read the digits.
    Ref<Image> _dial;
    std::shared_ptr<AudioClip> _soundCompletedTime;
    float _time = 0;
    bool _isTimer = false;
    std::int64_t _secondsLeft = 0;
};

}  // namespace dollhouse
