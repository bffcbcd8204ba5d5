#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace dollhouse {

template <class T>
class Class;
class Component;
class Scene;
class Transform;

enum class Search { ActiveOnly, IncludeInactive };

namespace detail {

using ComponentTest = bool (*)(Component*);

template <class T>
bool IsA(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
}

template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<ObjectId>& ids) {
    std::vector<Ref<T>> refs;
    refs.reserve(ids.size());
    for (ObjectId id : ids) refs.push_back(Ref<T>::FromId(id));
    return refs;
}

std::vector<ObjectId> FindInScenes(ComponentTest test, Search search, bool firstOnly);
ObjectId Instantiate(ObjectId original, Ref<Transform> parent, const std::function<void(ObjectId)>& prepare);

}  // namespace detail

/// A named thing in a scene: a transform and the components that give it behaviour.
class SceneObject final : public Object {
public:
    static void Describe(Class<SceneObject>& type);

    /// A new, active object under `parent`, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});
    /// The first active object of the loaded scenes with this name, or at this path ("Hall/Lamp").
    static Ref<SceneObject> Find(std::string_view path);
    static std::vector<Ref<SceneObject>> FindWithTag(std::string_view tag);

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    /// 0 to 31; cameras choose what they draw by layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Ref<Transform> GetTransform() const { return Ref<Transform>::FromId(_transformId); }
    Ref<Scene> GetScene() const;

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself, under active parents, in a loaded scene. Never true of a template.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Takes the object out of its scene, and from under its parent, so that it outlives scene loads.
    void KeepAcrossLoads();

    /// The component wakes and is enabled at once if the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `prepare` sets the new component up before it joins the object and wakes.
    template <class T, class Prepare>
    Ref<T> AddComponent(Prepare prepare) {
        auto component = std::make_unique<T>();
        Ref<T> ref = component.get();
        prepare(*component);
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    void Attach(std::unique_ptr<Component> component);
    /// Room for this many components in all, so that adding them one by one moves none.
    void ReserveComponents(std::size_t count);

    /// T may be a base class or an interface. The searches up and down begin with this object, active or not.
    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>::FromId(FindHere(&detail::IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return detail::ToRefs<T>(FindAllHere(&detail::IsA<T>));
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return Ref<T>::FromId(FindAbove(&detail::IsA<T>, search));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Ref<T>::FromId(FindBelow(&detail::IsA<T>, search, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<ObjectId> found;
        FindBelow(&detail::IsA<T>, search, &found);
        return detail::ToRefs<T>(found);
    }

    /// The transform first, then the others in the order added. Do not add or destroy while walking it.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Calls `notice` on every component that has woken. It may add and destroy; its exceptions are logged.
    void Notify(const std::function<void(Component&)>& notice);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;
    friend std::vector<ObjectId> detail::FindInScenes(detail::ComponentTest, Search, bool);

    explicit SceneObject(std::string name);

    ObjectId FindHere(detail::ComponentTest test) const;
    std::vector<ObjectId> FindAllHere(detail::ComponentTest test) const;
    ObjectId FindAbove(detail::ComponentTest test, Search search) const;
    /// Collects every match into `all`, or, without it, answers the first.
    ObjectId FindBelow(detail::ComponentTest test, Search search, std::vector<ObjectId>* all) const;

    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    ObjectId _transformId;
    Scene* _scene = nullptr;
    std::size_t _indexInScene = 0;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

/// Destroys an object with its children, or one component, at the end of the frame (or of the frame in which
/// `delay` seconds of game time have passed). Does nothing for an empty reference.
void Destroy(Ref<Object> target, float delay = 0);
/// Destroys at once: references die now, and the memory is freed at the end of the frame.
void DestroyNow(Ref<Object> target);

/// Copies an object and its children, usually a template, under `parent` or to the top of the active scene, keeping
/// its local place. Described fields are copied; references and wired events that point inside the original point
/// inside the copy. Given a component, answers its counterpart. `prepare` sees the copy before it wakes.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {},
                   const std::type_identity_t<std::function<void(Ref<T>)>>& prepare = {}) {
    return Ref<T>::FromId(detail::Instantiate(original.Id(), parent, [&](ObjectId copy) {
        if (prepare) prepare(Ref<T>::FromId(copy));
    }));
}

/// Searches every loaded scene and the objects kept across loads; slow, so not for every frame.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    return detail::ToRefs<T>(detail::FindInScenes(&detail::IsA<T>, search, false));
}

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    const auto found = detail::FindInScenes(&detail::IsA<T>, search, true);
    return found.empty() ? Ref<T>() : Ref<T>::FromId(found.front());
}

}  // namespace dollhouse
