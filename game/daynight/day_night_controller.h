#pragma once

#include "world/registry/singletons.h"

namespace dollhouse {

/// Whether it is day in the game: taken from the clock once a run, and from then on the child's choice.
class DayNightController : public RunSingleton<DayNightController> {
public:
    static void Describe(Class<DayNightController>& type);

    using BoolSender = Event<bool>;

    /// Whether the device's clock says day: from 08:00 until 19:00.
    static bool CheckDay();

    bool IsDay() const { return _isDay; }
    /// Turns day into night, or night into day.
    void SwitchayState();
    /// Adds a listener, at most once.
    void Join(const Handler<bool>& listener);
    /// Listeners wired in the scene stay.
    void RemoveAllListeners() { OnDayTimeChangeEvent.Clear(); }

    /// Carries true for day.
    BoolSender OnDayTimeChangeEvent;

private:
    void OnActivated() override { _isDay = CheckDay(); }
    void DropDuplicate() override { DestroyNow(this); }

    bool _isDay = false;
};

/// Shows one of two objects by the clock alone, whatever the child has chosen.
class DayNightDetector : public Component {
public:
    static void Describe(Class<DayNightDetector>& type);

    static bool IsDay() { return DayNightController::CheckDay(); }

private:
    void Start() override;

    Ref<SceneObject> _dayRoot;
    Ref<SceneObject> _nightRoot;
};

}  // namespace dollhouse
