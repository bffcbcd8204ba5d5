/*
 * Checks a mesh once, when it is set, and on each draw maps its vertices to the target and hands
 * the sub-meshes to the painter one by one. Draw indexes the lists without checks and so relies on
 * what SetMesh let through. SetMesh also stores the bounds in the object's own units, which
 * WorldBounds carries through the current transform.
 */
#include "engine/render/mesh_renderer.h"

#include <glm/geometric.hpp>

#include "engine/assets/class.h"
#include "engine/scene/transform.h"

namespace dollhouse {

Rect Mesh::Bounds() const {
    // An empty list has no front(), so it must leave before the first read.
    if (vertices.empty()) return {};
    Vec2 low(vertices.front());
    Vec2 high = low;
    for (const Vec3& vertex : vertices) {
        low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y)};
        high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y)};
    }
    return Rect::FromMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (const std::vector<int>& triangles : subMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 first = vertices.at(triangles[i]);
            // The cross product is not normalised here: its length grows with the triangle's area,
            // so larger triangles weigh more at a shared vertex.
            const Vec3 normal =
                glm::cross(vertices.at(triangles[i + 1]) - first, vertices.at(triangles[i + 2]) - first);
            // The at() calls above have thrown by now for a bad index, so this unchecked access
            // stays in range.
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += normal;
        }
    }
    for (Vec3& normal : normals) {
        // A vertex that no triangle uses keeps a zero normal instead of being divided by zero.
        if (Length(normal) > 0) normal /= Length(normal);
    }
}

void MeshRenderer::Describe(Class<MeshRenderer>& type) {
    type.Field("textures", &MeshRenderer::_textures).Shorthand("texture", [](MeshRenderer& self, const DataNode& data) {
        ReadValue(data, self._textures.emplace_back());
    });
}

void MeshRenderer::SetMesh(Mesh mesh) {
    const std::size_t count = mesh.vertices.size();
    const auto fits = [count](const auto& list) { return list.empty() || list.size() == count; };
    const auto whole = [count](const std::vector<int>& triangles) {
        return triangles.size() % 3 == 0 &&
               std::ranges::all_of(triangles, [count](int i) { return i >= 0 && std::cmp_less(i, count); });
    };
    // The checks come before the move, so a throw leaves the former mesh and its bounds in place.
    if (!fits(mesh.normals) || !fits(mesh.uv) || !fits(mesh.colors) || !std::ranges::all_of(mesh.subMeshes, whole)) {
        throw std::out_of_range("the mesh's lists do not fit its vertices");
    }
    _mesh = std::move(mesh);
    _bounds = _mesh.Bounds();
}

Rect MeshRenderer::WorldBounds() const {
    return GetTransform()->LocalToWorld().Bounds(_bounds);
}

void MeshRenderer::Draw(Painter& painter, const Affine& view) {
    const Affine toTarget = view * GetTransform()->LocalToWorld();
    _drawn.resize(_mesh.vertices.size());
    for (std::size_t i = 0; i < _drawn.size(); ++i) {
        const Color color = _mesh.colors.empty() ? _material.color : _mesh.colors[i] * _material.color;
        // Mesh coordinates count from the bottom and the painter's from the top, so a v of 0.25
        // becomes 0.75.
        const Vec2 uv = _mesh.uv.empty() ? Vec2(0, 0) : Vec2(Clamp01(_mesh.uv[i].x), Clamp01(1 - _mesh.uv[i].y));
        _drawn[i] = {toTarget.Point(Vec2(_mesh.vertices[i])), Pixel::From(color), uv};
    }
    for (std::size_t i = 0; i < _mesh.subMeshes.size(); ++i) {
        // With two textures, sub-meshes 0 and 1 take their own and sub-mesh 3 takes the second. A
        // null entry draws in plain colours.
        Sprite* sprite = _textures.empty() ? nullptr : _textures[std::min(i, _textures.size() - 1)].get();
        Texture* texture = sprite ? &Painter::TextureFor(*sprite, toTarget, sprite->Bounds()) : nullptr;
        painter.Triangles(texture, _drawn, _mesh.subMeshes[i]);
    }
}

}  // namespace dollhouse
