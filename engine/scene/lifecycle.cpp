/*
 * Sends components their notices and takes objects apart. Active flags are settled for a whole
 * tree first, and the changed components are then refreshed one by one, which wakes, enables or
 * disables them. An enabled component queues in starting, and RunStarts moves it from there to the
 * lists that RunStep walks. Destroyed objects leave their scene at once but stay in the graveyard
 * until FreeDestroyed, because their own code may still be on the call stack.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace dollhouse {
namespace {

// An entry is due once Time::Now() reaches `due`: a delay of 0.5 asked for at 12.0 gives 12.5.
struct Condemned {
    Ref<Object> target;
    double due = 0;
};

// The stepping lists are indexed by Component::Step, so StepCount may not exceed 3. The graveyard
// owns what it holds, while the other lists only refer to components and targets.
struct Lists {
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> stepping[3];
    std::vector<Condemned> condemned;
    std::vector<std::unique_ptr<Object>> graveyard;
};

constinit RunLocal<Lists> lists;

// The notices of one component can destroy a later one in the list, so each reference is tested
// when its turn comes.
void RefreshAll(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (component) Lifecycle::Refresh(*component);
    }
}

}  // namespace

void Lifecycle::MarkActive(SceneObject& object, bool parentActive, std::vector<Ref<Component>>& changed) {
    const bool active = parentActive && object._activeSelf && !object._dying;
    // What is below depends on this object's state alone from above, so an unchanged state ends
    // the walk here. An object switched on under an inactive parent, for example, stays inactive
    // and changes nothing.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    // Most changes are of a whole item of a dozen components, which then need a single block.
    if (changed.capacity() == 0) changed.reserve(32);
    for (const auto& component : object._components) changed.push_back(component.get());
    for (const Ref<Transform>& child : object._transform->_children) MarkActive(*child->_object, active, changed);
}

void Lifecycle::Refresh(SceneObject& object) {
    if (object._dying) return;
    const Transform* parent = object._transform->_parent;
    std::vector<Ref<Component>> changed;
    // An object at the top takes its state from the scene, so in a scene that is not live
    // everything sleeps.
    MarkActive(object, parent ? parent->_object->_activeInHierarchy : object._scene->_live, changed);
    RefreshAll(changed);
}

void Lifecycle::Wake(Scene& scene) {
    scene._live = true;
    std::vector<Ref<Component>> changed;
    // All roots are marked before the first Awake runs, so no notice sees a half-woken scene.
    for (const Ref<Transform>& root : scene._roots) MarkActive(*root->_object, true, changed);
    RefreshAll(changed);
}

void Lifecycle::Refresh(Component& component) {
    if (component._dying) return;
    if (component._object->_activeInHierarchy && !component._awake) {
        // Set before the call, so that a refresh from inside Awake does not run Awake again.
        component._awake = true;
        Guarded([&] { component.Awake(); });
    }
    // Awake may have disabled or destroyed the component, so its state is read afresh. Routines
    // stop only when the object is inactive; disabling just the component leaves them running.
    if (component._dying || !component.IsActiveAndEnabled()) {
        Disable(component);
        if (!component._object->_activeInHierarchy) component.StopAllRoutines();
        return;
    }
    if (component._running) return;
    // Set and queued before OnEnable, so that a component which disables itself there gets its
    // OnDisable. RunStarts then passes it over, and enabling it again queues it again.
    component._running = true;
    lists->starting.push_back(&component);
    Guarded([&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    if (!component._running) return;
    component._running = false;
    Guarded([&] { component.OnDisable(); });
}

void Lifecycle::RunStarts() {
    auto& starting = lists->starting;
    // Start can enable further components, which grows this list and may move its storage. Walking
    // by index stays valid and reaches the new entries in the same pass.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        if (!component || !component->_running) continue;
        // A component that was disabled and enabled again comes through here a second time: it
        // skips Start but is listed for its steps again.
        if (!std::exchange(component->_started, true)) Guarded([&] { component->Start(); });
        for (int step = 0; step < Component::StepCount; ++step) {
            if (component->_lacksStep[step] || std::exchange(component->_listedForStep[step], true)) continue;
            lists->stepping[step].push_back(component);
        }
    }
    starting.clear();
}

void Lifecycle::RunStep(Component::Step step, void (Component::*method)()) {
    RunStarts();
    // Only RunStarts adds to the list, so it holds still during the walk.
    std::erase_if(lists->stepping[step], [&](const Ref<Component>& listed) {
        Component* component = listed.Get();
        if (!component) return true;
        if (component->_running) Guarded([&] { (component->*method)(); });
        // A component that has stopped running leaves the list with its mark cleared, so RunStarts
        // can list it again. One disabled and enabled again between two walks keeps its place and
        // is not listed twice.
        component->_listedForStep[step] = component->_running && !component->_lacksStep[step];
        return !component->_listedForStep[step];
    });
}

void Lifecycle::TellAll(const std::function<void(Component&)>& notice) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component && component->_awake) Guarded([&] { notice(*component); });
    }
}

void Lifecycle::TellPause(bool paused) {
    TellAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::TellFocus(bool focused) {
    TellAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::TellQuit() {
    TellAll([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::TellChildrenChanged(Transform& parent) {
    parent.TellChildrenChanged();
}

void Lifecycle::DestroyLater(Ref<Object> target, float delay) {
    lists->condemned.push_back({target, Time::Now() + delay});
}

// Lists an object before those below it. One already dying is passed over with its whole tree, so
// nothing is listed twice.
void Lifecycle::Doom(SceneObject& object, std::vector<SceneObject*>& doomed) {
    if (std::exchange(object._dying, true)) return;
    doomed.push_back(&object);
    for (const Ref<Transform>& child : object._transform->_children) Doom(*child->_object, doomed);
}

void Lifecycle::DestroyAll(const std::vector<SceneObject*>& doomed) {
    // Everything is told before anything is taken apart, so the notices can still use their neighbours.
    std::vector<Component*> components;
    for (SceneObject* object : doomed) {
        object->_activeInHierarchy = false;
        for (const auto& component : object->_components) {
            if (!std::exchange(component->_dying, true)) components.push_back(component.get());
        }
    }
    // Each kind of notice goes to all components before the next kind begins. Only components that
    // have woken get OnDestroy.
    for (Component* component : components) Disable(*component);
    for (Component* component : components) {
        if (component->_awake) Guarded([&] { component->OnDestroy(); });
    }
    for (Component* component : components) component->StopAllRoutines();

    std::vector<Ref<Transform>> parents;
    // Backwards, so that children are unlinked before their parents: for A with child B and
    // grandchild C the order is C, B, A.
    for (auto object = doomed.rbegin(); object != doomed.rend(); ++object) {
        Transform& transform = *(*object)->_transform;
        if (transform._parent && !transform._parent->_object->_dying) parents.push_back(transform._parent);
        transform.Unlink();
        for (const auto& component : (*object)->_components) component->Retire();
        (*object)->Retire();
        lists->graveyard.push_back((*object)->_scene->Release(**object));
    }
    // Surviving parents are told last, when the scene's lists are settled again. An earlier notice
    // may have destroyed one of them.
    for (const Ref<Transform>& parent : parents) {
        if (parent) parent->TellChildrenChanged();
    }
}

void Lifecycle::DestroyNow(SceneObject& object) {
    std::vector<SceneObject*> doomed;
    Doom(object, doomed);
    DestroyAll(doomed);
}

void Lifecycle::DestroyNow(Component& component) {
    if (&component == component._object->_transform) throw std::logic_error("a transform is destroyed with its object");
    if (std::exchange(component._dying, true)) return;
    Disable(component);
    if (component._awake) Guarded([&] { component.OnDestroy(); });
    component.StopAllRoutines();
    component.Retire();
    auto& owned = component._object->_components;
    // Looked up only now, since the notices above may have added or removed components and shifted
    // the places.
    const auto slot = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    lists->graveyard.push_back(std::move(*slot));
    owned.erase(slot);
}

void Lifecycle::DestroyNow(std::unique_ptr<Scene> scene) {
    scene->_live = false;
    // Notices can create new objects at the top, so this repeats until no roots are left. When
    // those left are all dying already, nothing new is doomed and the loop ends.
    while (!scene->_roots.empty()) {
        std::vector<SceneObject*> doomed;
        for (const Ref<Transform>& root : scene->_roots) Doom(*root->_object, doomed);
        if (doomed.empty()) break;
        DestroyAll(doomed);
    }
    scene->Retire();
    lists->graveyard.push_back(std::move(scene));
}

void Lifecycle::Sweep() {
    auto& condemned = lists->condemned;
    for (std::size_t i = 0; i < condemned.size(); ++i) {
        // A copy, because a notice may call DestroyLater and move the list's storage. Entries
        // added that way are looked at in this same pass.
        const Condemned next = condemned[i];
        if (next.due <= Time::Now()) Guarded([&] { dollhouse::DestroyNow(next.target); });
    }
    std::erase_if(condemned, [](const Condemned& entry) { return !entry.target || entry.due <= Time::Now(); });
    FreeDestroyed();
}

void Lifecycle::FreeDestroyed() {
    while (!lists->graveyard.empty()) {
        // Taken out of the list before its destructor runs, so a destructor that adds to the
        // graveyard finds it in order, and the loop picks up the addition.
        const std::unique_ptr<Object> last = std::move(lists->graveyard.back());
        lists->graveyard.pop_back();
    }
}

}  // namespace dollhouse
