#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace dollhouse {

/// The object that carries the services across scene loads, and its canvas above all other screens.
/// Each is made when first needed.
class ServiceContainer {
public:
    static Ref<SceneObject> gameObject();
    static Ref<RectTransform> canvas();
    static void CheckContainer();
    static void CheckCanvas();

    template <class T>
    static Ref<T> AddComponent() {
        return gameObject()->AddComponent<T>();
    }
    template <class T>
    static Ref<T> AddComponentUI() {
        return canvas()->GetObject()->AddComponent<T>();
    }

    static Ref<SceneObject> Instantiate(Ref<SceneObject> original);
    /// With `add_beginning` the copy is drawn beneath the canvas's other children.
    static Ref<SceneObject> InstantiateUI(Ref<SceneObject> original, bool add_beginning);
};

}  // namespace dollhouse
