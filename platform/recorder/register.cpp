/*
 * Hooks the recorder into the program's phases: two steps during input, one while the world is
 * drawn and one at shutdown, which ends any recording still running.
 */
#include "platform/recorder/register.h"

#include "engine/assets/registry.h"
#include "platform/recorder/inputs.h"
#include "platform/recorder/screen_kit.h"

namespace dollhouse {

void RegisterRecorder(Registry& registry) {
    registry.AddStep(Phase::Input, RecorderInputs::BeginFrame)
        .AddStep(Phase::Input, Mp4Recorder::DeliverFinished)
        .AddStep(Phase::DrawWorld, RecorderInputs::WorldDrawn)
        .AddStep(Phase::Shutdown, ScreenKit::StopRecording);
}

}  // namespace dollhouse
