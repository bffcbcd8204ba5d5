#pragma once

#include <array>
#include <memory>

#include "game/meshes/mesh_object.h"

namespace dollhouse {

/// A floor or a wall in perspective: a grid of quads between four corners, each showing one cell of a picture.
class FlatSurface2D : public UMOBuilder::UMeshObject {
public:
    static void Describe(Class<FlatSurface2D>& type);

    void InitializeMesh() override;
    /// Builds the mesh anew from the fields.
    void CreateSurface();

    /// The bottom edge runs from Point0 to Point1, the top edge from Point3 to Point2.
    Vec2 Point0{0, 0};
    Vec2 Point1{0, 0};
    Vec2 Point2{0, 0};
    Vec2 Point3{0, 0};
    int Columns = 1;
    int Rows = 1;
    /// The columns' widths run from 1 towards this.
    float PerspectiveLerp = 1;
    std::shared_ptr<Sprite> Material;
    dollhouse::Color Color;
    /// The picture's columns and rows of cells; less than 1 counts as 1.
    std::array<int, 2> TilesCount{1, 1};
    bool RandomizeTiles = false;

private:
    float ColumnWidth(int column) const;
    /// The part of the picture that a quad shows.
    Rect Cell(int column, int row) const;
    Mesh BuildGrid() const;
};

}  // namespace dollhouse
