#pragma once

#include "engine/ui/element.h"

namespace dollhouse {

class Brush;

/// Something with a size that it would like a layout to give it.
class IPreferredSize {
public:
    virtual ~IPreferredSize() = default;
    virtual float PreferredWidth() const = 0;
    /// At the present width.
    virtual float PreferredHeight() const = 0;
};

/// What a canvas draws. Unless told otherwise it takes the touches inside its rectangle, even when transparent.
class Graphic : public UiElement {
public:
    static void Describe(Class<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// A second colour, multiplied in, through which a control shows its state.
    void SetStateTint(Color tint) { _stateTint = tint; }

    /// Draws in the object's own space.
    virtual void Draw(Brush& brush) const = 0;

protected:
    Color ShownColor() const { return _color * _stateTint; }

private:
    Color _color;
    Color _stateTint;
    bool _raycastTarget = true;
};

}  // namespace dollhouse
