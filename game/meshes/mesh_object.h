#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace dollhouse {

namespace UMOBuilder {

/// Owns a mesh made in code and shows it through the MeshRenderer of its object. A material is a picture.
class UMeshObject : public Component {
public:
    virtual void InitializeMesh();

    /// Null before InitializeMesh and after DestroyMesh.
    const Mesh* GetMesh() const { return _visualMesh ? &*_visualMesh : nullptr; }
    bool IsReadyToUse() const { return _visualMesh.has_value(); }
    int VertsCount() const;
    /// The number of indices, three to a triangle.
    int TrisCount() const;

    /// These switch the renderer off until the next CreateMesh. Several materials go to the sub-meshes in order.
    void AssignMaterial(std::shared_ptr<Sprite> material);
    void AssignMaterial(std::vector<std::shared_ptr<Sprite>> materials);
    void SetLayer(int layer) { GetObject()->SetLayer(layer); }

    /// Fewer than three vertices, or no sub-mesh, clears the mesh. Normals, texture coordinates and colours count
    /// only when there is one for each vertex.
    void CreateMesh(std::span<const Vec3> verts, std::span<const std::vector<int>> subMeshes,
                    std::span<const Vec3> normals = {}, std::span<const Vec2> uvs = {},
                    std::span<const Color> colors = {});
    void CreateMesh(std::span<const Vec3> verts, std::span<const int> tris, std::span<const Vec3> normals = {},
                    std::span<const Vec2> uvs = {}, std::span<const Color> colors = {});
    void ClearMesh();
    void DestroyMesh();

protected:
    void Awake() override;

private:
    void Show(Mesh mesh);

    Ref<MeshRenderer> _meshRenderer;
    std::optional<Mesh> _visualMesh;
};

}  // namespace UMOBuilder

}  // namespace dollhouse
