#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"
#include "framework/core/service_container.h"

namespace dollhouse {

/// The untyped half of AgentObject.
class AgentObjectBase : public Component {
public:
    /// Like the engine's Destroy, but refuses the service container.
    static void Destroy(Ref<Object> obj, float delay = 0);

protected:
    /// Empty, with a warning logged, when there is no such template.
    static Ref<SceneObject> LoadTemplate(const std::type_info& agent, std::string_view path);
};

/// Base of a service of which there is one instance; a second destroys itself. T is the derived class, and if it
/// overrides Awake it calls this one first.
template <class T>
class AgentObject : public AgentObjectBase {
public:
    /// Empty until one of the checks below has made it.
    static Ref<T> Instance() { return *agent; }

    /// Adds a bare T to the service container unless there is an instance.
    static void CheckAgent() {
        if (!Instance()) ServiceContainer::AddComponent<T>();
    }
    /// These copy a template unless there is an instance, and answer false when it is missing.
    static bool CheckAgent(std::string_view prefab_path) {
        if (Instance()) return true;
        const Ref<SceneObject> original = LoadTemplate(typeid(T), prefab_path);
        return original && ServiceContainer::Instantiate(original);
    }
    static bool CheckUIAgent(std::string_view prefab_path, bool add_beginning) {
        if (Instance()) return true;
        const Ref<SceneObject> original = LoadTemplate(typeid(T), prefab_path);
        return original && ServiceContainer::InstantiateUI(original, add_beginning);
    }

protected:
    /// For a service whose newest object takes over from the one before.
    static void SetInstance(Ref<T> instance) { *agent = instance; }

    void Awake() override {
        if (Instance()) {
            SetEnabled(false);
            Destroy(this);
        } else {
            *agent = static_cast<T*>(this);
        }
    }

private:
    static inline constinit RunLocal<Ref<T>> agent;
};

}  // namespace dollhouse
