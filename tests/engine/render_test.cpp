/*
 * Draws small scenes and checks single pixels, whole pictures, memory use and particle counts.
 * Show loads a scene with a white-backed camera, runs a frame and keeps the captured picture in
 * shot, and At then finds the pixel for a world position. The poster tests build on the same
 * fixture but add their objects from code and watch how many bytes the sprites' pixels take as the
 * camera moves or zooms.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel White{255, 255, 255, 255};

class RenderTest : public testing::Test {
protected:
    RenderTest() {
        // Two units square, standing on its bottom centre: red on the left, green on the right.
        app.WriteAsset("art/flag.svg", R"(<svg width="200" height="200" viewBox="0 0 200 200">
            <rect width="200" height="200" fill="#f00"/><rect x="100" width="100" height="200" fill="#0f0"/></svg>)");
        app.WriteAsset("art/disc.svg",
                       R"(<svg width="101" height="101"><circle cx="50" cy="50" r="45" fill="#fff"/></svg>)");
        app.WriteAsset("art/tile.svg",
                       R"(<svg width="73" height="73"><rect width="73" height="73" fill="#00f"/></svg>)");
    }

    // Takes one or more JSON objects separated by commas, without brackets, because the camera is
    // put in front of them.
    void Show(const std::string& objects) {
        app.LoadScene(R"([{"name": "Camera", "components": {"Camera": {"background": "#fff"}}}, )" + objects + "]");
        app.Step();
        shot = Display::Capture();
    }

    // Reads the last captured picture through the camera as it is now, so the camera must not have
    // moved since the capture. Screen y counts up from the bottom and bitmap rows count down from
    // the top: y = 0 is row height - 1.
    Pixel At(Vec2 world) const {
        const Vec2 screen = Camera::Main()->WorldToScreen(world);
        return shot.At(static_cast<int>(screen.x), shot.height - 1 - static_cast<int>(screen.y));
    }

    TestApp app;
    Bitmap shot;
};

TEST_F(RenderTest, SpritesAreDrawnByDepthWithFlipTintAndCutoff) {
    Show(
        R"({"name": "Near", "position": [0, 1, -1], "components": {"SpriteRenderer": {"sprite": "flag", "flipX": true}}},
            {"name": "Far", "components": {"SpriteRenderer": {"sprite": "flag"}}},
            {"name": "Half", "position": [4, 0], "components": {"SpriteRenderer":
                {"sprite": "disc", "material": {"_Color": "#00f", "_Cutoff": 0.5}}}})");
    // Just Far covers this point, since Near begins at y = 1. At 1.5 both do, and Near wins
    // through its lower depth although it is listed first; its flip puts green on the left.
    EXPECT_EQ(At({-0.5f, 0.5f}), Red);
    EXPECT_EQ(At({-0.5f, 1.5f}), Green);
    EXPECT_EQ(At({4, 0.3f}), Blue);
    // The disc stands on its bottom centre, so its middle is about 0.5 up and this point lies
    // inside it. It is white because the cutoff of 0.5 leaves just the lower half.
    EXPECT_EQ(At({4, 0.7f}), White);
}

TEST_F(RenderTest, EdgesHaveNoDarkFringeAndTilesNoSeam) {
    // The odd position, angle and scale make the edges fall between pixels. White on white must
    // stay white, so a red value below 250 shows a dark rim.
    Show(
        R"({"name": "Disc", "position": [0.123, 0.456], "rotation": 17, "scale": 1.15, "components": {"SpriteRenderer": {"sprite": "disc"}}})");
    EXPECT_TRUE(std::ranges::all_of(shot.pixels, [](Pixel pixel) { return pixel.r >= 250; }));
    // The wall fills the whole view, so a seam between tiles would let the white background
    // through.
    Show(
        R"({"name": "Wall", "position": [0.123, -6], "components": {"SpriteRenderer": {"sprite": "tile", "fit": "Tiled", "size": [20, 12]}}})");
    EXPECT_TRUE(std::ranges::all_of(shot.pixels, [](Pixel pixel) { return pixel == Blue; }));
}

TEST_F(RenderTest, ALightLiftsTheAmbientDarkAroundIt) {
    Show(R"({"name": "Night", "components": {"AmbientLight": {"color": "#404080"}}},
            {"name": "Lamp", "position": [3, 2], "components": {"Light2D": {"size": 4}}})");
    // Four units from the lamp the white background shows the plain ambient colour; at the lamp it
    // is nearly white again.
    EXPECT_EQ(At({3, -2}), (Pixel{0x40, 0x40, 0x80, 255}));
    EXPECT_GT(At({3, 2}).r, 245);
}

TEST_F(RenderTest, ACameraDrawsItsLayersIntoATextureThatSurvivesPng) {
    Show(
        R"({"name": "Hidden", "layer": 5, "position": [0, 0, -1], "components": {"SpriteRenderer": {"size": 9, "color": "#f00"}}},
            {"name": "Mesh", "components": {"MeshRenderer": {}}})");
    const Color blue{0, 0, 1, 1};
    Named<MeshRenderer>("Mesh")->SetMesh(
        {.vertices = {{-9, 0, 0}, {9, 0, 0}, {0, 9, 0}}, .colors = {blue, blue, blue}, .subMeshes = {{0, 1, 2}}});
    RenderTexture photo(60, 40);
    // Clears bit 5, which leaves out layer 5 and with it the red square that would otherwise cover
    // the triangle.
    Camera::Main()->SetCullingMask(~(1u << 5));
    Camera::Main()->Render(&photo);

    const Bitmap read = Bitmap::Decode(photo.ReadPixels().EncodePng()).value();
    EXPECT_EQ(read.width, 60);
    // Row 10 of 40 is in the upper half, where the triangle stands on y = 0, and row 30 is below
    // it. PNG is lossless, so exact colours can be compared; for JPEG the test asks just that it
    // decodes.
    EXPECT_EQ(read.At(30, 10), Blue);
    EXPECT_EQ(read.At(30, 30), White);
    EXPECT_TRUE(Bitmap::Decode(read.EncodeJpeg()));
}

TEST_F(RenderTest, APhotoCameraCanBeReadAndSwitchedOffByItsListener) {
    Show(R"({"name": "Photo", "components": {"Camera": {"background": "#f00"}}},
            {"name": "Film", "components": {"Camera": {"background": "#0f0"}}})");
    std::vector<Pixel> taken;
    for (const char* name : {"Photo", "Film"}) {
        const auto camera = Named<Camera>(name);
        camera->SetTargetTexture(std::make_shared<RenderTexture>(8, 8));
        // The pixels are read first, because clearing the target may drop the last owner of the
        // texture. The camera then goes off in its own notice, so two frames still give one entry
        // per camera.
        camera->OnRendered().Add([&taken, camera] {
            taken.push_back(camera->TargetTexture()->ReadPixels().At(4, 4));
            camera->SetTargetTexture(nullptr);
            camera->GetObject()->SetActive(false);
        });
    }
    app.Step(2, Drawing::Draw);
    EXPECT_THAT(taken, testing::ElementsAre(Red, Green));
    EXPECT_THAT(app.Problems(), testing::IsEmpty());
}

class PosterTest : public RenderTest {
protected:
    /// The pictures are 2 MB apiece at the usual zoom.
    void Hang(int count, float spacing) {
        // The pivot in the middle centres poster i at height i * spacing. At spacing 10 the
        // posters, ten units tall, meet edge to edge; at 0 they lie on top of each other.
        Show(R"({"name": "Wall"})");
        for (int i = 0; i < count; ++i) {
            const std::string name = "poster" + std::to_string(i);
            app.WriteAsset("art/" + name + ".svg", R"(<svg width="1000" height="1000" data-pivot="500 500">
                <rect width="1000" height="1000" fill="#00f"/></svg>)");
            const auto poster = SceneObject::Create(name);
            poster->AddComponent<SpriteRenderer>()->SetSprite(Sprite::LoadAsset(name));
            poster->GetTransform()->SetPosition({0, i * spacing, 0});
        }
    }
};

TEST_F(PosterTest, PicturesLeftBehindAreFreedAndComeBackWhenSeenAgain) {
    constexpr int Floors = 60;
    Hang(Floors, 10);
    for (int floor = 0; floor < Floors; ++floor) {
        Camera::Main()->GetTransform()->SetPosition({0, floor * 10, 0});
        app.Step(2, Drawing::Draw);
    }
    // Sixty pictures of about 2 MB would come to some 120 MB, so staying under 80 MB shows that
    // some were freed.
    EXPECT_LT(Sprite::RasterBytes(), 80u << 20);

    Camera::Main()->GetTransform()->SetPosition({0, 0, 0});
    // No step comes between the move and the capture, so the capture itself must bring the first
    // poster's pixels back.
    shot = Display::Capture();
    EXPECT_EQ(At({0, 0}), Blue);
}

TEST_F(PosterTest, ZoomingSharpensAFewPicturesEachFrame) {
    Hang(3, 0);
    // Settles the pictures at the usual zoom, so that growth measured later comes from zooming.
    app.Step(2, Drawing::Draw);
    Camera::Main()->SetOrthographicSize(2.5f);
    std::vector<std::size_t> added;
    for (int frame = 0; frame < 4; ++frame) {
        const std::size_t before = Sprite::RasterBytes();
        app.Step(1, Drawing::Draw);
        added.push_back(Sprite::RasterBytes() - before);
    }
    constexpr std::size_t Poster = 1440 * 1440 * sizeof(Pixel);
    // One poster is sharpened per frame, adding 1440 * 1440 * 4 = 8,294,400 bytes each time, and
    // the fourth frame has nothing left to do.
    EXPECT_THAT(added, testing::ElementsAre(Poster, Poster, Poster, 0));
}

TEST_F(RenderTest, ParticlesFollowTheQualityAndOutliveTheirEmission) {
    app.LoadScene(R"([{"name": "Steam", "components": {"ParticleSystem": {"rate": 100, "lifetime": 2}}}])");
    const auto steam = Named<ParticleSystem>("Steam");
    // At a rate of 100, one second gives 100 particles at level 2 and 35 at level 0. Half a second
    // after Stop none has reached its lifetime of 2; after two more seconds even the newest has.
    for (const auto& [level, count] : {std::pair(2, 100), std::pair(0, 35)}) {
        Quality::SetLevel(level);
        steam->Play();
        app.Run(1);
        steam->Stop();
        app.Run(0.5f);
        EXPECT_NEAR(steam->ParticleCount(), count, 1);
        app.Run(2);
        EXPECT_EQ(steam->ParticleCount(), 0);
    }
}

}  // namespace
}  // namespace dollhouse
