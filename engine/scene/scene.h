#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace dollhouse {

/// Owns a set of objects. They sleep until the scene is live: a scene being read is not yet, and the one that
/// holds the templates never is.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene() override;

    const std::string& Name() const { return _name; }
    bool IsLive() const { return _live; }
    /// The transforms of the objects at the top, in order.
    const std::vector<Ref<Transform>>& Roots() const { return _roots; }

    /// A new object that sleeps, whatever its flags say, until Lifecycle::Refresh is called on it or above it.
    /// `parent`, if any, is in this scene.
    SceneObject& CreateAsleep(std::string name, Transform* parent);

private:
    friend class Lifecycle;
    friend class Transform;

    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Ref<Transform>> _roots;
    bool _live = false;
};

}  // namespace dollhouse
