/*
 * Creates, adopts and releases a scene's objects, each of which knows its own index so that
 * removal needs no search.
 */
#include "engine/scene/scene.h"

#include "engine/scene/transform.h"

namespace dollhouse {

Scene::~Scene() = default;

SceneObject& Scene::CreateAsleep(std::string name, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    Adopt(std::move(owned));
    object._transform->Link(parent, *this);
    return object;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->_scene = this;
    object->_indexInScene = _objects.size();
    _objects.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    // The last object takes the freed place: releasing index 1 of four moves index 3 there. Order
    // in _objects therefore means nothing.
    _objects.back()->_indexInScene = object._indexInScene;
    std::swap(_objects[object._indexInScene], _objects.back());
    std::unique_ptr<SceneObject> released = std::move(_objects.back());
    _objects.pop_back();
    return released;
}

}  // namespace dollhouse
