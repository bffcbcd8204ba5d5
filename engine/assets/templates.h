#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// The objects described under assets/templates. Each is read once a run and never wakes; Instantiate copies it.
namespace dollhouse::Templates {

/// Empty when there is no such template; throws DataError when it cannot be read.
Ref<SceneObject> Load(std::string_view name);

/// The component of this type on the template's root.
template <class T>
Ref<T> Load(std::string_view name) {
    const Ref<SceneObject> root = Load(name);
    return root ? root->GetComponent<T>() : Ref<T>();
}

/// The names of all templates in a folder and below it, sorted; an empty folder means all there are.
std::vector<std::string> List(std::string_view folder);

/// Whether the template has a parameter without a default, so that it serves only as a base for others.
bool NeedsArguments(std::string_view name);

}  // namespace dollhouse::Templates
