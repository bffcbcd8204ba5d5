/*
 * Times frames drawn by the engine over made-up pictures: moving sprites, a still room, a room
 * under lamps, and sprites out of sight. Each benchmark makes its own Stage first, because that
 * starts the app, writes the pictures and loads the camera the rest relies on. Two of them go
 * through Compare, which alternates two kinds of frame and reports the ratio of their times; the
 * others time Stage::Draw. Building the scene and the first few frames stay outside the timed
 * loops, so the figures describe frames that are already running.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/test_app.h"
#include "tools/bench/allocations.h"

namespace dollhouse {
namespace {

// Each kind gets a file of its own although the drawings are alike, so 290 items draw on 60
// separate assets and not on one.
constexpr int KindsOfItem = 60;

/// A run with a camera and made-up pictures: "wall", "floor", "cupboard" and "item0" onwards.
struct Stage : TestApp {
    // The pictures are written here so that they exist before Place asks Resources for them by
    // name.
    Stage() {
        WriteAsset("art/wall.svg", R"(<svg width="200" height="200"><rect width="200" height="200" fill="#fdb"/>
            <circle cx="100" cy="100" r="30" fill="#fff"/></svg>)");
        WriteAsset("art/floor.svg",
                   R"(<svg width="400" height="300"><rect width="400" height="300" fill="#c96"/></svg>)");
        WriteAsset("art/cupboard.svg", R"(<svg width="260" height="380">
            <rect x="4" y="4" width="252" height="372" rx="24" fill="#8cb" stroke="#534" stroke-width="5"/></svg>)");
        for (int i = 0; i < KindsOfItem; ++i) {
            WriteAsset("art/item" + std::to_string(i) + ".svg", R"(<svg width="80" height="80">
                <circle cx="40" cy="40" r="35" fill="#e66" stroke="#534" stroke-width="5"/></svg>)");
        }
        LoadScene(R"([{"name": "Camera", "components": {"Camera": {}}}])");
    }

    Ref<Transform> Place(const std::string& sprite, Vec3 position) {
        const auto object = SceneObject::Create(sprite);
        object->AddComponent<SpriteRenderer>()->SetSprite(Resources::Load<Sprite>(sprite));
        object->GetTransform()->SetPosition(position);
        return object->GetTransform();
    }

    /// A wall and a floor that fill the view, ten large pieces of furniture and 290 items.
    void Furnish() {
        LoadScene(R"([{"name": "Camera", "components": {"Camera": {}}},
            {"name": "Wall", "position": [0, -2, 9], "components":
                {"SpriteRenderer": {"sprite": "wall", "fit": "Tiled", "size": [40, 7]}}},
            {"name": "Floor", "position": [0, -5, 8], "components":
                {"SpriteRenderer": {"sprite": "floor", "fit": "Tiled", "size": [40, 3]}}}])");
        // x runs from -7.6 to 7.7 in steps of 1.7 while y alternates between -3 and 0, which
        // staggers the ten in two rows of five.
        for (int i = 0; i < 10; ++i) Place("cupboard", {i * 1.7f - 7.6f, i % 2 * 3 - 3, 5});
        for (int i = 0; i < 290; ++i) Place("item" + std::to_string(i % KindsOfItem), Spot(i, 0));
    }

    void Draw(int frames = 1) { Step(frames, Drawing::Draw); }

    /// Scatters things over the view, and sways them from frame to frame.
    static Vec3 Spot(int index, int frame) {
        // The remainders are taken on whole numbers before the division, so x starts between -8
        // and 7.9 and y between -4.8 and 4. Index 5 in frame 3 gives 185 % 160 = 25, so x is 2.5 -
        // 8 + 0.03 = -5.47, and 265 % 89 = 87, so y is 3.9. The same index and frame give the same
        // place again, which lets two ways of drawing be compared.
        return {index * 37 % 160 / 10.0f - 8 + frame % 20 * 0.01f, index * 53 % 89 / 10.0f - 4.8f, 0};
    }
};

template <class Work>
double Seconds(Work work) {
    // The steady clock does not jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Takes turns at two kinds of frame, so that both meet the same load on the machine, and reports how they compare.
template <class Measured, class Baseline>
void Compare(benchmark::State& state, Measured measured, Baseline baseline) {
    // One untimed turn each keeps the work of a first frame out of both totals. The order,
    // measured before baseline, is the same as in the loop.
    measured();
    baseline();
    double measuredTotal = 0;
    double baselineTotal = 0;
    for (auto _ : state) {
        const double seconds = Seconds(measured);
        // Only the measured half counts as the benchmark's time, which is why callers register
        // with UseManualTime. The baseline shows up in the ratio alone.
        state.SetIterationTime(seconds);
        measuredTotal += seconds;
        baselineTotal += Seconds(baseline);
    }
    // A ratio of totals and not a mean of ratios, so one odd pair of frames weighs no more than
    // its length.
    state.counters["ratio"] = measuredTotal / baselineTotal;
}

/// The ratio to the same quads given straight to SDL should be at most 1.5.
void MovingSpritesAgainstBareSdl(benchmark::State& state) {
    constexpr int Count = 2000;
    Stage stage;
    std::vector<Ref<Transform>> things;
    for (int i = 0; i < Count; ++i) things.push_back(stage.Place("item0", Stage::Spot(i, 0)));

    // The camera stands still here, so the view, the height and the sprite's size in pixels are
    // worked out once and cost the bare frames nothing.
    const Affine view = Camera::Main()->View();
    const float height = Camera::Main()->PixelSize().y;
    const Vec2 size = view.Vector(Resources::Load<Sprite>("item0")->Size());
    SDL_Renderer* renderer = Display::Renderer().get();
    Bitmap picture = Bitmap::Decode(Resources::ReadFile("art/item0.svg").value()).value();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * sizeof(Pixel));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < Count; ++i) {
        // Two triangles share the four corners of a quad, in the order `bare` pushes them. Quad 1
        // gets 4, 5, 6 and 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * i + corner);
    }

    int frame = 0;
    const auto engine = [&] {
        // Only this side advances the frame. `bare` runs after it and reads the same number, so
        // both draw the sprites in the same places.
        ++frame;
        for (int i = 0; i < Count; ++i) things[i]->SetLocalPosition(Stage::Spot(i, frame));
        stage.Draw();
    };
    const auto bare = [&] {
        vertices.clear();
        for (int i = 0; i < Count; ++i) {
            const Vec2 foot = view.Point(Vec2(Stage::Spot(i, frame)));
            for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                // The foot is the middle of the bottom edge, hence the half taken off x. With a
                // size of 80 by 80 and a foot at (100, 50), the corners span x 60 to 140 and y 50
                // to 130.
                const Vec2 at = foot + (corner - Vec2(0.5f, 0)) * size;
                // SDL counts y downwards, so both the position and the texture coordinate are
                // turned over; turning only one would draw the picture upside down. White leaves
                // the texture's colours as they are.
                vertices.push_back({{at.x, height - at.y}, {255, 255, 255, 255}, {corner.x, 1 - corner.y}});
            }
        }
        SDL_RenderClear(renderer);
        // All 8,000 vertices and 12,000 indices go out in one call.
        SDL_RenderGeometry(renderer, texture, vertices.data(), 4 * Count, indices.data(), 6 * Count);
        Display::Present();
    };
    Compare(state, engine, bare);
    // Made directly with SDL, so it is released by hand, while the stage still exists.
    SDL_DestroyTexture(texture);
}
BENCHMARK(MovingSpritesAgainstBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A frame should take at most 16 ms and allocate nothing.
void StillRoom(benchmark::State& state) {
    Stage stage;
    stage.Furnish();
    // Frames drawn before counting let buffers and caches fill, so that only what a repeated frame
    // allocates is counted.
    stage.Draw(3);
    std::size_t allocations = 0;
    for (auto _ : state) {
        // Read right around the frame, so allocations made elsewhere in the loop are left out. The
        // sum is not divided by the iterations, so a single allocation in any frame shows.
        const std::size_t before = AllocationCount();
        stage.Draw();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(StillRoom)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The ratio should be at most 1.5.
void NightAgainstDay(benchmark::State& state) {
    Stage stage;
    stage.Furnish();
    const auto ambient = SceneObject::Create("Sky")->AddComponent<AmbientLight>();
    for (int i = 0; i < 8; ++i) {
        const auto lamp = SceneObject::Create("Lamp");
        lamp->AddComponent<Light2D>()->SetSize(7);
        lamp->GetTransform()->SetPosition(Stage::Spot(i, 0));
    }
    const auto drawIn = [&](Color light) {
        // The colour is copied because the parameter is gone once drawIn returns, while the
        // returned function runs later. The stage and the ambient light outlive both.
        return [&, light] {
            ambient->SetColor(light);
            stage.Draw();
        };
    };
    Compare(state, drawIn({0.4f, 0.4f, 0.6f, 1}), drawIn(Color::White()));
}
BENCHMARK(NightAgainstDay)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Ten times the objects should cost at most twelve times as much, here with nearly all of them out of sight.
void SpritesOutOfSight(benchmark::State& state) {
    Stage stage;
    // The whole-number division raises each further twenty by 10: object 45 goes up by 20. Only
    // the first twenty stay below y 5, however many there are.
    for (int i = 0; i < state.range(0); ++i) stage.Place("item0", Stage::Spot(i, 0) + Vec3(0, i / 20 * 10, 0));
    stage.Draw(3);
    for (auto _ : state) stage.Draw();
}
BENCHMARK(SpritesOutOfSight)->Arg(2000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dollhouse
