#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace dollhouse {

/// Triangles in an object's own units. The lists beside `vertices` are empty or as long as it.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    /// From the texture's bottom left, 0 to 1.
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    /// Each is a list of triangles, three vertex indices apiece.
    std::vector<std::vector<int>> subMeshes;

    Rect Bounds() const;
    void RecalculateNormals();
};

/// Draws a mesh flat, at its object's depth, with a sprite as its texture or in plain colours.
class MeshRenderer : public Renderer {
public:
    static void Describe(Class<MeshRenderer>& type);

    const Mesh& GetMesh() const { return _mesh; }
    /// Throws when an index or the length of a list does not fit the vertices.
    void SetMesh(Mesh mesh);
    void SetTexture(std::shared_ptr<Sprite> texture) { _textures = {std::move(texture)}; }
    /// One for each sub-mesh; the last serves those that are left.
    void SetTextures(std::vector<std::shared_ptr<Sprite>> textures) { _textures = std::move(textures); }

    Rect WorldBounds() const override;

private:
    void Draw(Painter& painter, const Affine& view) override;

    Mesh _mesh;
    Rect _bounds;
    std::vector<std::shared_ptr<Sprite>> _textures;
    std::vector<Vertex> _drawn;
};

}  // namespace dollhouse
