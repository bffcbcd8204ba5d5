#include <benchmark/benchmark.h>

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "tests/support/test_app.h"
#include "tools/bench/allocations.h"

// Ten times the tweens or colliders should cost at most twelve times as much. Both sizes are made on fresh memory, so
// that the ratio tells how the work grows and not how earlier benchmarks left the heap.
namespace dollhouse {
namespace {

/// Rows of objects at the same density however many there are.
std::vector<Ref<Transform>> MakeGrid(benchmark::State& state) {
    constexpr int Columns = 20;
    std::vector<Ref<Transform>> things;
    for (int i = 0; i < state.range(0); ++i) {
        things.push_back(SceneObject::Create("Thing")->GetTransform());
        things.back()->SetLocalPosition(Vec3(i % Columns, i / Columns, 0) * 1.5f);
    }
    return things;
}

void Sway(Ref<Transform> thing) {
    Tweens::LocalMoveX(thing, thing->LocalPosition().x + 1, 1).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void RunFrames(benchmark::State& state, TestApp& app) {
    app.Step(2);
    for (auto _ : state) app.Step();
}

void RunningTweens(benchmark::State& state) {
    TestApp app;
    {
        const FreshHeap fresh;
        for (const auto& thing : MakeGrid(state)) Sway(thing);
    }
    RunFrames(state, app);
}
BENCHMARK(RunningTweens)->Arg(200)->Arg(2000);

/// One in ten is a body that moves in and out of its neighbour.
void MovingColliders(benchmark::State& state) {
    TestApp app;
    {
        const FreshHeap fresh;
        int count = 0;
        for (const auto& thing : MakeGrid(state)) {
            thing->GetObject()->AddComponent<BoxCollider2D>();
            if (count++ % 10 != 0) continue;
            thing->GetObject()->AddComponent<KinematicBody2D>();
            Sway(thing);
        }
    }
    RunFrames(state, app);
}
BENCHMARK(MovingColliders)->Arg(200)->Arg(2000);

void RestingColliders(benchmark::State& state) {
    TestApp app;
    for (const auto& thing : MakeGrid(state)) thing->GetObject()->AddComponent<BoxCollider2D>();
    RunFrames(state, app);
}
BENCHMARK(RestingColliders)->Arg(200)->Arg(2000);

}  // namespace
}  // namespace dollhouse
