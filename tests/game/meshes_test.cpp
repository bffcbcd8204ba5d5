/*
 * Checks the geometry behind the game's flat pictures: a surface built from three corner points, a
 * mesh object filled from caller-supplied lists, and the plane helpers that find where segments
 * cross. The first two need a running app with the game's components registered, while the helpers
 * are called directly on plain values.
 */
#include <gmock/gmock.h>

#include "game/meshes/flat_surface.h"
#include "game/meshes/geometry.h"
#include "game/register.h"
#include "tests/support/test_app.h"

namespace dollhouse {

namespace {

using testing::ElementsAre;

TEST(FlatSurface, NarrowsItsColumnsAndWalksThroughThePicturesCells) {
    TestApp app(RegisterGame);
    app.LoadScene(R"([{"name": "Floor", "components": {"MeshRenderer": {}, "FlatSurface2D": {"Point1": [7, 0],
        "Point2": [7, 1], "Point3": [0, 1], "Columns": 2, "PerspectiveLerp": 0.5, "TilesCount": [2, 0]}}}])");
    const Mesh& mesh = Named<MeshRenderer>("Floor")->GetMesh();

    ASSERT_EQ(mesh.vertices.size(), 8u);
    // The surface spans x from 0 to 7, so equal columns would meet at 3.5. An edge at 4 shows the
    // perspective setting at work.
    EXPECT_NEAR(mesh.vertices[2].x, 4, 1e-5);
    EXPECT_EQ(mesh.vertices[6], Vec3(7, 1, 0));
    // Columns share no vertices: each has four of its own and two triangles, and the second column
    // repeats the first one's pattern with 4 added.
    EXPECT_THAT(mesh.subMeshes.at(0), ElementsAre(0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6));
    EXPECT_EQ(mesh.uv[2], Vec2(0.5f, 1)) << "no rows of cells counts as one";
    EXPECT_EQ(mesh.uv[4], Vec2(0.5f, 0));
}

TEST(MeshObject, IgnoresListsThatDoNotFitAndHidesWithoutEnoughVertices) {
    TestApp app(RegisterGame);
    const auto object = SceneObject::Create("Mesh")->AddComponent<UMOBuilder::UMeshObject>();
    const std::vector<Vec3> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

    // Two indices make no triangle and two uvs do not match three vertices, so both lists are
    // dropped. The vertices still stand, with one normal each, and the renderer stays on.
    object->CreateMesh(corners, std::vector{0, 1}, {}, std::vector<Vec2>(2));
    EXPECT_EQ(object->TrisCount(), 0);
    EXPECT_TRUE(object->GetMesh()->uv.empty());
    EXPECT_EQ(object->GetMesh()->normals.size(), 3u);
    EXPECT_TRUE(object->GetComponent<MeshRenderer>()->IsEnabled());

    object->CreateMesh(std::span(corners).first(2), std::vector{0, 1, 0});
    EXPECT_EQ(object->VertsCount(), 0);
    EXPECT_FALSE(object->GetComponent<MeshRenderer>()->IsEnabled());
}

TEST(Geometry, SegmentsCrossOnlyWithinTheirEnds) {
    using namespace Geom2DUtils;
    EXPECT_EQ(GetIntersectPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}), Vec2(1, 1));
    // Extended without limit, these two lines would meet at (2.5, 2.5), which is past the end of
    // the first and before the start of the second. NaN stands for no crossing, as it does for the
    // parallel pair below.
    EXPECT_TRUE(std::isnan(GetIntersectPoint({0, 0}, {2, 2}, {3, 2}, {5, 0}).x));
    EXPECT_TRUE(std::isnan(GetIntersectPoint({0, 0}, {2, 0}, {0, 1}, {2, 1}).x));
    EXPECT_THAT(GetRectSegmentIntersectPoints({0, 0, 2, 2}, {1, 1}, {3, 1}), ElementsAre(Vec2(2, 1)));
    // The diagonal leaves through two corners, and each corner belongs to two sides, so both are
    // reported twice.
    EXPECT_EQ(GetRectSegmentIntersectPoints({0, 0, 2, 2}, {-1, -1}, {3, 3}).size(), 4u);
}

}  // namespace

}  // namespace dollhouse
