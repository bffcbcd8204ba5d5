#pragma once

#include <string>

#include "engine/ui/pointer_events.h"

namespace dollhouse {

/// Turns its object by a fixed angle every frame, paused or not.
class EndlessRotation : public Component {
public:
    static void Describe(Class<EndlessRotation>& type);

    /// Degrees a frame; in the plane only z counts.
    Vec3 speed() const { return current_speed; }
    void SetSpeed(Vec3 speed) { current_speed = speed; }

private:
    void Update() override;

    Vec3 current_speed{0, 0, 1};
};

class DestroyWithDelay : public Component {
public:
    static void Describe(Class<DestroyWithDelay>& type);

    void OnStart() { Destroy(GetObject(), seconds); }

private:
    float seconds = 3;
};

/// Marks an object that should have been taken out of its scene: it complains and hides.
class ObsoletedObjectComponent : public Component {
public:
    static void Describe(Class<ObsoletedObjectComponent>& type);

protected:
    void Start() override;

private:
    std::string comment;
};

/// Hides an update button; updates are offered at start-up instead.
class UpdateAppButton : public Component {
protected:
    void Awake() override { GetObject()->SetActive(false); }
};

/// A full-screen catcher of taps that reports its presence. All blockers share the two events.
class CanvasBlocker : public Component, public IPointerClickHandler {
public:
    static Event<bool>& OnCanvasLocked();
    static Event<>& OnClick();

    void OnPointerClick(const PointerEventData&) override { OnClick().Raise(); }

protected:
    void OnEnable() override { OnCanvasLocked().Raise(true); }
    void OnDisable() override { OnCanvasLocked().Raise(false); }
};

/// Covers a control while the device is offline.
class NoInternetPlug : public Component, public IPointerDownHandler {
public:
    static void Describe(Class<NoInternetPlug>& type);

    void OnPointerDown(const PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override { action.Stop(); }

private:
    void Refresh();

    Ref<SceneObject> plug;
    bool forAssetBundlesOnly = false;
    RoutineHandle action;
};

}  // namespace dollhouse
