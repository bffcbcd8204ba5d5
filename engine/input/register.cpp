#include "engine/input/register.h"

#include "engine/assets/registry.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"

namespace dollhouse {

void RegisterInput(Registry& registry) {
    registry.AddStep(Phase::Input, Input::Deliver);

    // Subscribed before anything else, so that what the child holds is put down before the game saves.
    Application::OnPause().Add([](bool paused) {
        if (paused) Input::CancelPointers();
    });
    Application::OnFocus().Add([](bool focused) {
        if (!focused) Input::CancelPointers();
    });
}

}  // namespace dollhouse
