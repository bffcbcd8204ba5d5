#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace dollhouse {

class Painter;

/// The properties that a renderer's picture is drawn with; in data, "_Color" and "_Cutoff".
struct Material {
    static void Describe(Class<Material>& type);

    /// Multiplies the renderer's own colours.
    Color color;
    /// The share of a sprite that shows, from its bottom up.
    float cutoff = 1;
};

/// Something that cameras draw: by sorting order, then from far to near, then in the order they woke.
class Renderer : public Component {
public:
    static void Describe(Class<Renderer>& type);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Material& GetMaterial() { return _material; }
    Color MaterialColor() const { return _material.color; }
    void SetMaterialColor(Color color) { _material.color = color; }

    virtual Rect WorldBounds() const = 0;

protected:
    /// `view` maps the world to the target's pixels.
    virtual void Draw(Painter& painter, const Affine& view) = 0;
    /// Gets or stays ready to be drawn while just out of sight; answers whether that took work.
    virtual bool Prepare(const Affine& view);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Material _material;

private:
    friend class Camera;

    static const std::vector<Renderer*>& Enabled();

    int _sortingOrder = 0;
    std::uint64_t _serial = 0;
    std::size_t _indexInList = 0;
};

}  // namespace dollhouse
