/*
 * Builds a flat grid of textured quads between four corner points and hands it to UMeshObject for
 * display. CreateSurface is the centre: BuildGrid lays out the columns by ColumnWidth, takes each
 * quad's part of the picture from Cell, and returns a mesh that replaces the old one. Initialising
 * also builds the surface.
 */
#include "game/meshes/flat_surface.h"

#include "engine/assets/class.h"
#include "engine/core/random.h"

namespace dollhouse {

void FlatSurface2D::Describe(Class<FlatSurface2D>& type) {
    type.Field("Point0", &FlatSurface2D::Point0)
        .Field("Point1", &FlatSurface2D::Point1)
        .Field("Point2", &FlatSurface2D::Point2)
        .Field("Point3", &FlatSurface2D::Point3)
        .Field("Columns", &FlatSurface2D::Columns)
        .Field("Rows", &FlatSurface2D::Rows)
        .Field("PerspectiveLerp", &FlatSurface2D::PerspectiveLerp)
        .Field("Material", &FlatSurface2D::Material)
        .Field("Color", &FlatSurface2D::Color)
        .Field("TilesCount", &FlatSurface2D::TilesCount)
        .Field("RandomizeTiles", &FlatSurface2D::RandomizeTiles)
        .Operation("CreateSurface", &FlatSurface2D::CreateSurface);
}

void FlatSurface2D::InitializeMesh() {
    UMeshObject::InitializeMesh();
    CreateSurface();
}

void FlatSurface2D::CreateSurface() {
    // Lets the surface be built before Awake. The base version is named because the override would
    // call back here.
    if (!IsReadyToUse()) UMeshObject::InitializeMesh();
    const Mesh grid = BuildGrid();
    // Has to come before CreateMesh: assigning turns the renderer off, and a successful CreateMesh
    // turns it on again.
    AssignMaterial(Material);
    CreateMesh(grid.vertices, grid.subMeshes, {}, grid.uv, grid.colors);
}

float FlatSurface2D::ColumnWidth(int column) const {
    // Four columns with PerspectiveLerp 0.5 get the widths 1, 0.875, 0.75 and 0.625; the last
    // column stops short of the target.
    return Lerp(1.0f, PerspectiveLerp, static_cast<float>(column) / Columns);
}

Rect FlatSurface2D::Cell(int column, int row) const {
    // At least 1, since both counts are used as divisors below.
    const int across = std::max(TilesCount[0], 1);
    const int up = std::max(TilesCount[1], 1);
    // Without randomizing the cells repeat: with 4 across, column 5 shows cell 1, which starts at
    // u = 0.25.
    const float u = RandomizeTiles ? Random::Range(0, across) : column % across;
    const float v = RandomizeTiles ? Random::Range(0, up) : row % up;
    return {u / across, v / up, 1.0f / across, 1.0f / up};
}

Mesh FlatSurface2D::BuildGrid() const {
    float totalWidth = 0;
    for (int column = 0; column < Columns; ++column) totalWidth += ColumnWidth(column);

    Mesh grid;
    std::vector<int>& triangles = grid.subMeshes.emplace_back();
    // Takes a distance in column widths and divides it by their total, so the columns fill the
    // edges exactly whatever their widths add up to.
    const auto addCorner = [&](float along, int row, Vec2 uv) {
        const Vec2 bottom = Lerp(Point0, Point1, along / totalWidth);
        const Vec2 top = Lerp(Point3, Point2, along / totalWidth);
        grid.vertices.emplace_back(Lerp(bottom, top, static_cast<float>(row) / Rows), 0);
        grid.uv.push_back(uv);
        grid.colors.push_back(Color);
    };

    float left = 0;
    for (int column = 0; column < Columns; ++column) {
        const float right = left + ColumnWidth(column);
        for (int row = 0; row < Rows; ++row) {
            // Quads share no vertices, because neighbours may need different picture coordinates
            // at the same corner. The second quad starts at 4.
            const int first = static_cast<int>(grid.vertices.size());
            const Rect cell = Cell(column, row);
            addCorner(left, row, cell.Min());
            addCorner(right, row, {cell.Max().x, cell.y});
            addCorner(right, row + 1, cell.Max());
            addCorner(left, row + 1, {cell.x, cell.Max().y});
            // Corners run bottom left, bottom right, top right, top left. Both triangles turn the
            // same way, so they face the same side.
            for (int corner : {0, 2, 1, 0, 3, 2}) triangles.push_back(first + corner);
        }
        left = right;
    }
    return grid;
}

}  // namespace dollhouse
