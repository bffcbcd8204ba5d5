/*
 * Keeps a copy of the mesh on display beside the renderer that draws it. InitializeMesh must run
 * first, as it finds the renderer; AssignMaterial then hides it, and CreateMesh checks the data,
 * shows it and makes it visible again. Show is the step that updates both the renderer and the
 * copy.
 */
#include "game/meshes/mesh_object.h"

namespace dollhouse {

namespace UMOBuilder {

void UMeshObject::Awake() {
    // A mesh that was set up earlier by a direct call is kept rather than emptied.
    if (!IsReadyToUse()) InitializeMesh();
}

void UMeshObject::InitializeMesh() {
    _meshRenderer = GetObject()->GetOrAddComponent<MeshRenderer>();
    Show({});
}

int UMeshObject::VertsCount() const {
    return _visualMesh ? static_cast<int>(_visualMesh->vertices.size()) : 0;
}

// Counts indices, three to a triangle: a single quad gives 6.
int UMeshObject::TrisCount() const {
    if (!_visualMesh) return 0;
    std::size_t count = 0;
    for (const std::vector<int>& triangles : _visualMesh->subMeshes) count += triangles.size();
    return static_cast<int>(count);
}

void UMeshObject::AssignMaterial(std::shared_ptr<Sprite> material) {
    AssignMaterial(std::vector{std::move(material)});
}

void UMeshObject::AssignMaterial(std::vector<std::shared_ptr<Sprite>> materials) {
    _meshRenderer->SetEnabled(false);
    _meshRenderer->SetTextures(std::move(materials));
}

void UMeshObject::CreateMesh(std::span<const Vec3> verts, std::span<const std::vector<int>> subMeshes,
                             std::span<const Vec3> normals, std::span<const Vec2> uvs, std::span<const Color> colors) {
    // Too little data for a triangle empties the display instead of leaving the former mesh up.
    if (verts.size() < 3 || subMeshes.empty()) return ClearMesh();

    Mesh mesh;
    mesh.vertices.assign(verts.begin(), verts.end());
    for (const std::vector<int>& triangles : subMeshes) {
        // A list too short for a triangle becomes an empty one rather than being dropped, so the
        // submeshes after it keep their numbers.
        mesh.subMeshes.push_back(triangles.size() > 2 ? triangles : std::vector<int>());
    }
    // Optional data is taken only when there is one entry for each vertex; otherwise it is left
    // out.
    if (uvs.size() == verts.size()) mesh.uv.assign(uvs.begin(), uvs.end());
    if (colors.size() == verts.size()) mesh.colors.assign(colors.begin(), colors.end());
    if (normals.size() == verts.size()) {
        mesh.normals.assign(normals.begin(), normals.end());
    } else {
        // Runs after the vertices and triangles are filled in, since normals are worked out from
        // them.
        mesh.RecalculateNormals();
    }
    Show(std::move(mesh));
    _meshRenderer->SetEnabled(true);
}

void UMeshObject::CreateMesh(std::span<const Vec3> verts, std::span<const int> tris, std::span<const Vec3> normals,
                             std::span<const Vec2> uvs, std::span<const Color> colors) {
    const std::vector<int> subMeshes[] = {{tris.begin(), tris.end()}};
    CreateMesh(verts, subMeshes, normals, uvs, colors);
}

void UMeshObject::ClearMesh() {
    if (!IsReadyToUse()) return;
    Show({});
    _meshRenderer->SetEnabled(false);
}

void UMeshObject::DestroyMesh() {
    // Empties the renderer first; dropping the copy alone would leave the old mesh on screen.
    ClearMesh();
    _visualMesh.reset();
}

void UMeshObject::Show(Mesh mesh) {
    // The renderer gets the mesh before the move, which may leave it empty.
    _meshRenderer->SetMesh(mesh);
    _visualMesh = std::move(mesh);
}

}  // namespace UMOBuilder

}  // namespace dollhouse
