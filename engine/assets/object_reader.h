#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/data.h"
#include "engine/scene/scene.h"

namespace dollhouse {

/// Builds sleeping objects from expanded data in two passes, so that a field can name any object of the file.
class ObjectReader {
public:
    ObjectReader(Scene& scene, std::string file) : _scene(scene), _file(std::move(file)) {}

    /// Makes a top object, its descendants and their components. `object` must outlive ReadFields.
    SceneObject& Create(const DataJson& object);
    void ReadFields();
    /// Destroys what Create has made, after a failure.
    void Discard();

private:
    class Scope;

    struct Pending {
        Component* component;
        const DataJson* fields;
        std::string place;
    };

    SceneObject& Create(const DataJson& data, Transform* parent, const std::string& origin);
    void AddComponents(SceneObject& object, const DataJson& components, const std::string& place);

    Scene& _scene;
    std::string _file;
    std::vector<Ref<Transform>> _roots;
    std::vector<Pending> _pending;
    /// What each component was called in the data: "Class" or "Class#label".
    std::unordered_map<const Component*, std::string> _keys;
};

/// Reads assets/scenes/NAME.json into a scene that is not yet live. Throws DataError.
std::unique_ptr<Scene> ReadScene(const std::string& name);

}  // namespace dollhouse
