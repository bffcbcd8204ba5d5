#include "engine/input/register.h"

#include "engine/assets/registry.h"
#include "engine/input/gesture_router.h"
#include "engine/scene/application.h"

namespace dollhouse {

void RegisterInput(Registry& registry) {
    registry.Add<Gesture>("Gesture")
        .Add<TapGesture>("TapGesture")
        .Add<LongPressGesture>("LongPressGesture")
        .Add<ReleaseGesture>("ReleaseGesture")
        .Add<TransformGestureBase>("TransformGestureBase")
        .Add<TransformGesture>("TransformGesture")
        .Add<ScreenTransformGesture>("ScreenTransformGesture")
        .AddStep(Phase::Input, Input::Deliver);
    Input::AddLayer(PointerLayer::Order::World, std::make_unique<GestureRouter>());

    // Subscribed before anything else, so that what the child holds is put down before the game saves.
    Application::OnPause().Add([](bool paused) {
        if (paused) Input::CancelPointers();
    });
    Application::OnFocus().Add([](bool focused) {
        if (!focused) Input::CancelPointers();
    });
}

}  // namespace dollhouse
