/*
 * Guards the service container against destruction and loads templates for agents, logging a
 * problem instead of throwing.
 */
#include "framework/core/agent_object.h"

#include "engine/assets/templates.h"
#include "engine/core/log.h"

namespace dollhouse {

void AgentObjectBase::Destroy(Ref<Object> obj, float delay) {
    // Only the container's own object is refused; a component on it can still be destroyed, as a
    // second agent does to itself.
    if (obj.Is<SceneObject>() && obj == ServiceContainer::gameObject()) {
        Log::Error("It is impossible to destroy a service container!");
    } else {
        dollhouse::Destroy(obj, delay);
    }
}

Ref<SceneObject> AgentObjectBase::LoadTemplate(const std::type_info& agent, std::string_view path) {
    const Ref<SceneObject> original = Templates::Load(path);
    if (!original) Log::Warning(FullTypeName(agent) + ": Prefab not found to path " + std::string(path));
    return original;
}

}  // namespace dollhouse
