#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dollhouse {

/// Raises events at the ends of a scene's first frames.
class SceneDelayStarter : public Component {
public:
    struct DelayEvent {
        static void Describe(Class<DelayEvent>& type);

        int FramesDelay() const { return _framesDelay; }
        void OnEventTrigger() const { OnDelayEvent.Raise(); }

        /// 1 is the starter's first frame; less is never.
        int _framesDelay = 1;
        Event<> OnDelayEvent;
    };

    static void Describe(Class<SceneDelayStarter>& type);

protected:
    void Start() override { StartRoutine(CountFrames()); }

private:
    Routine CountFrames();

    std::vector<DelayEvent> _events;
};

/// Raises an event some seconds of game time after its first frame.
class SceneDelayStarterS : public Component {
public:
    static void Describe(Class<SceneDelayStarterS>& type);

    void OnEventTrigger() { OnDelayEvent.Raise(); }

    Event<> OnDelayEvent;

protected:
    void Start() override { StartRoutine(CountSeconds()); }

private:
    Routine CountSeconds();

    float _secondDelay = 1;
};

}  // namespace dollhouse
