/*
 * Implements objects as owners of their components, and the searches across objects and scenes.
 * Changes to an object's flags or components end in Lifecycle::Refresh, which sends the notices.
 * Searches work on ids: FindHere looks at one object, FindAbove climbs from it, FindBelow
 * descends, and FindInScenes starts a descent at each root. The free functions Destroy and
 * DestroyNow pass their target on to Lifecycle.
 */
#include "engine/scene/scene_object.h"

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace dollhouse {

void SceneObject::Describe(Class<SceneObject>& type) {
    type.Operation("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    // The transform is the first component from birth. Copier and Notify both rely on finding it
    // at index 0, and _transform merely points at what _components owns.
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    _transformId = transform->Id();
    transform->_object = this;
    _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    Scene& scene = parent ? *parent->GetObject()->GetScene() : *SceneManager::Active();
    SceneObject& object = scene.CreateAsleep(std::move(name), parent.Get());
    Lifecycle::Refresh(object);
    // The refresh may have run an Awake that destroyed the parent, so it is tested again.
    if (parent) parent->TellChildrenChanged();
    return &object;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Ref<Transform>& first : FindComponents<Transform>()) {
        if (first->Name() != path.substr(0, slash)) continue;
        // For "Kitchen/Table/Cup" the first name is matched against the transforms found, at
        // whatever depth, and "Table/Cup" is looked up below it. A match that leads nowhere or to
        // an inactive object does not end the search.
        const Ref<Transform> found = slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
        if (found && found->GetObject()->IsActiveInHierarchy()) return found->GetObject();
    }
    return {};
}

std::vector<Ref<SceneObject>> SceneObject::FindWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Transform>& transform : FindComponents<Transform>()) {
        if (transform->HasTag(tag)) found.push_back(transform->GetObject());
    }
    return found;
}

std::string SceneObject::Path() const {
    return _transform->_parent ? _transform->_parent->_object->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("a layer is 0 to 31");
    _layer = layer;
}

Ref<Scene> SceneObject::GetScene() const {
    return _scene;
}

void SceneObject::SetActive(bool active) {
    // Setting the flag to the value it has does nothing. A real change may still send no notice,
    // as under an inactive parent.
    if (std::exchange(_activeSelf, active) != active) Lifecycle::Refresh(*this);
}

void SceneObject::KeepAcrossLoads() {
    _transform->SetParent({});
    // Tested after SetParent, since only an object at the top can be moved to the other scene. One
    // that is dying or already there is left alone.
    if (_dying || _transform->_parent || _scene == SceneManager::Persistent().Get()) return;
    _transform->Unlink();
    _transform->Link(nullptr, *SceneManager::Persistent());
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (_dying) throw MissingReference("no component can be added to the destroyed object " + _name);
    Component& attached = *_components.emplace_back(std::move(component));
    // Must precede the refresh, which reads the object's state through this pointer. On a sleeping
    // object the refresh wakes nothing, so Copier can attach components before their fields are
    // filled.
    attached._object = this;
    Lifecycle::Refresh(attached);
}

void SceneObject::ReserveComponents(std::size_t count) {
    _components.reserve(count);
}

void SceneObject::Notify(const std::function<void(Component&)>& notice) {
    // Begins at 1 to pass over the transform. With T, A, B, if A is destroyed by its notice, B
    // moves to index 1 and is told next. Components added meanwhile come at the end and are
    // reached too.
    for (std::size_t i = 1; i < _components.size();) {
        Component* component = _components[i].get();
        if (component->_awake && !component->_dying) Guarded([&] { notice(*component); });
        // When the notice destroyed a component, the next one has moved into this place.
        if (i < _components.size() && _components[i].get() == component) ++i;
    }
}

ObjectId SceneObject::FindHere(detail::ComponentTest test) const {
    for (const auto& component : _components) {
        if (test(component.get())) return component->Id();
    }
    return {};
}

std::vector<ObjectId> SceneObject::FindAllHere(detail::ComponentTest test) const {
    std::vector<ObjectId> found;
    for (const auto& component : _components) {
        if (test(component.get())) found.push_back(component->Id());
    }
    return found;
}

ObjectId SceneObject::FindAbove(detail::ComponentTest test, Search search) const {
    for (const Transform* at = _transform; at; at = at->_parent) {
        // An inactive ancestor is skipped, but the climb goes on above it. The starting object is
        // searched whatever its flag says.
        if (at != _transform && search == Search::ActiveOnly && !at->_object->_activeSelf) continue;
        if (const ObjectId found = at->_object->FindHere(test); found != ObjectId()) return found;
    }
    return {};
}

// Without `all` this returns the first match, an object's own components coming before its
// children. With `all` it collects every match and returns an empty id, so the test on the
// recursive call never cuts the walk short.
ObjectId SceneObject::FindBelow(detail::ComponentTest test, Search search, std::vector<ObjectId>* all) const {
    for (const auto& component : _components) {
        if (!test(component.get())) continue;
        if (!all) return component->Id();
        all->push_back(component->Id());
    }
    for (const Ref<Transform>& child : _transform->_children) {
        // Skips the whole tree below an inactive child, not just the child.
        if (search == Search::ActiveOnly && !child->_object->_activeSelf) continue;
        if (const ObjectId found = child->_object->FindBelow(test, search, all); found != ObjectId()) return found;
    }
    return {};
}

std::vector<ObjectId> detail::FindInScenes(ComponentTest test, Search search, bool firstOnly) {
    std::vector<Ref<Scene>> scenes = SceneManager::Loaded();
    scenes.push_back(SceneManager::Persistent());
    std::vector<ObjectId> all;
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<Transform>& root : scene->Roots()) {
            const SceneObject& object = *root->GetObject();
            // FindBelow does not test the object it starts from, so the root is tested here. The
            // hierarchy flag also rules out roots of a scene that is not live.
            if (search == Search::ActiveOnly && !object._activeInHierarchy) continue;
            const ObjectId first = object.FindBelow(test, search, firstOnly ? nullptr : &all);
            if (first != ObjectId()) return {first};
        }
    }
    return all;
}

void Destroy(Ref<Object> target, float delay) {
    if (target) Lifecycle::DestroyLater(target, delay);
}

void DestroyNow(Ref<Object> target) {
    // An empty target passes all three tests and does nothing, so Sweep can hand over targets that
    // are already gone. A live target of another kind, such as a scene, throws.
    if (const auto object = target.As<SceneObject>()) {
        Lifecycle::DestroyNow(*object);
    } else if (const auto component = target.As<Component>()) {
        Lifecycle::DestroyNow(*component);
    } else if (target) {
        throw std::invalid_argument("only objects and components can be destroyed");
    }
}

}  // namespace dollhouse
