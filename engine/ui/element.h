#pragma once

#include "engine/ui/rect_transform.h"

namespace dollhouse {

/// A component of a screen. Its object is given a rectangle if it has none.
class UiElement : public Component {
public:
    Ref<RectTransform> GetRect() const {
        if (!_rect) _rect = GetObject()->GetOrAddComponent<RectTransform>();
        return _rect;
    }

protected:
    void Awake() override { GetRect(); }

private:
    mutable Ref<RectTransform> _rect;
};

/// The object's first enabled component of a class or interface, or null.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

}  // namespace dollhouse
