#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace dollhouse {

/// Wakes, steps and destroys objects and components. For the engine's own use.
class Lifecycle {
public:
    /// Brings an object and everything below it in line with their active flags, sending the notices.
    static void Refresh(SceneObject& object);
    /// Wakes, enables or disables one component as its flags demand.
    static void Refresh(Component& component);
    /// Makes a scene live and wakes its objects, which can all find each other by then.
    static void Wake(Scene& scene);

    static void RunStarts();
    static void RunFixedUpdates() { RunStep(Component::FixedStep, &Component::FixedUpdate); }
    static void RunUpdates() { RunStep(Component::UpdateStep, &Component::Update); }
    static void RunLateUpdates() { RunStep(Component::LateStep, &Component::LateUpdate); }

    static void TellPause(bool paused);
    static void TellFocus(bool focused);
    static void TellQuit();
    static void TellChildrenChanged(Transform& parent);

    static void DestroyLater(Ref<Object> target, float delay);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    static void DestroyNow(std::unique_ptr<Scene> scene);
    /// The end of a frame: destroys what is due and frees the memory of everything destroyed.
    static void Sweep();
    /// Frees the memory of everything destroyed, when no component's code can be running.
    static void FreeDestroyed();

private:
    static void MarkActive(SceneObject& object, bool parentActive, std::vector<Ref<Component>>& changed);
    static void Disable(Component& component);
    static void Doom(SceneObject& object, std::vector<SceneObject*>& doomed);
    static void DestroyAll(const std::vector<SceneObject*>& doomed);
    static void RunStep(Component::Step step, void (Component::*method)());
    static void TellAll(const std::function<void(Component&)>& notice);
};

}  // namespace dollhouse
