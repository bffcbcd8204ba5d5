/*
 * Copies an object and everything below it, then wakes the copy. Instantiate makes a sleeping
 * root, Copier builds the tree under it and records each old id with its new one, and only then
 * are fields copied through that table. The caller's prepare runs on the finished copy before it
 * can wake.
 */
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace dollhouse {
namespace {

/// Makes every object and component of the copy first, so that fields can then point at any of them.
class Copier {
public:
    void CopyObjects(const SceneObject& original, SceneObject& copy) {
        remap.Add(original.Id(), copy.Id());
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.ReserveComponents(original.Components().size());
        for (const auto& component : original.Components()) {
            // The SceneObject constructor has already made the transform, so only the later
            // components are created. For Transform, A, B the copy's back() is in turn its
            // transform, the new A and the new B.
            if (component != original.Components().front()) copy.Attach(CreateLike(*component));
            _pairs.emplace_back(component.get(), copy.Components().back().get());
            remap.Add(component->Id(), copy.Components().back()->Id());
        }
        for (const Ref<Transform>& child : original.GetTransform()->Children()) {
            // The parent may be the original or lie below it, which makes the copy one of the
            // children walked here. Without this test the recursion would not end.
            if (child->GetObject() == _root) continue;  // Copying into the original itself.
            SceneObject& childCopy = copy.GetScene()->CreateAsleep(child->Name(), copy.GetTransform().Get());
            CopyObjects(*child->GetObject(), childCopy);
            childCopy.SetActive(child->GetObject()->IsActiveSelf());
        }
    }

    void Copy(const SceneObject& original, SceneObject& copy) {
        _root = &copy;
        // An item is copied often, so its lists are made once at their full size.
        std::size_t objects = 0;
        std::size_t components = 0;
        // Count skips _root too, so _root must be set before this call.
        Count(original, objects, components);
        remap.Reserve(objects + components);
        _pairs.reserve(components);
        CopyObjects(original, copy);
        // This waits until remap holds every id, as a field may refer to an object further down
        // the tree.
        for (const auto& [from, to] : _pairs) Registry::Current().CopyFields(*from, *to, remap);
    }

    Remap remap;

private:
    void Count(const SceneObject& original, std::size_t& objects, std::size_t& components) const {
        ++objects;
        components += original.Components().size();
        for (const Ref<Transform>& child : original.GetTransform()->Children()) {
            if (child->GetObject() != _root) Count(*child->GetObject(), objects, components);
        }
    }

    static std::unique_ptr<Component> CreateLike(const Component& component) {
        const ClassInfo* type = Registry::Current().ClassOf(component);
        if (!type || !type->create)
            throw std::logic_error(TypeName(typeid(component)) + " is not registered, so it cannot be copied");
        return std::unique_ptr<Component>(static_cast<Component*>(type->create().release()));
    }

    const SceneObject* _root = nullptr;
    std::vector<std::pair<Component*, Component*>> _pairs;
};

}  // namespace

ObjectId detail::Instantiate(ObjectId originalId, Ref<Transform> parent, const std::function<void(ObjectId)>& prepare) {
    const auto target = Ref<Object>::FromId(originalId);
    const auto component = target.As<Component>();
    const SceneObject& original = component ? *component->GetObject() : *target.As<SceneObject>();
    Scene& scene = parent ? *parent->GetObject()->GetScene() : *SceneManager::Active();

    SceneObject& copy = scene.CreateAsleep(original.Name(), parent.Get());
    // Keeps the copy asleep under an active parent while components are attached, fields copied
    // and prepare run.
    copy.SetActive(false);
    Copier copier;
    try {
        copier.Copy(original, copy);
        prepare(copier.remap(originalId));
    } catch (...) {
        Lifecycle::DestroyNow(copy);
        throw;
    }
    copy.SetActive(original.IsActiveSelf());
    // Waking runs component code that may destroy the parent, so it is tested again.
    if (parent) Lifecycle::TellChildrenChanged(*parent);
    return copier.remap(originalId);
}

}  // namespace dollhouse
