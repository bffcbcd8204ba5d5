/*
 * Enters the photo, recorder and recording-screen components in the registry, each under its class
 * name.
 */
#include "game/capture/register.h"

#include "engine/assets/registry.h"
#include "game/capture/photo.h"
#include "game/capture/record_counter.h"
#include "game/capture/recorder_ui.h"
#include "game/capture/recorders.h"

namespace dollhouse {

// VideoRecorderManager has pure virtual methods, so objects can be made only of the two recorders
// derived from it.
void RegisterCapture(Registry& registry) {
    registry.Add<PhotoCameraHandler>("PhotoCameraHandler")
        .Add<PhotoCameraController>("PhotoCameraController")
        .Add<VideoRecorderManager>("VideoRecorderManager")
        .Add<VideoRecorder_Mp4>("VideoRecorder_Mp4")
        .Add<VideoRecorder_ScreenKit>("VideoRecorder_ScreenKit")
        .Add<UIRecordCounterController>("UIRecordCounterController")
        .Add<VideoRecorderUI>("VideoRecorderUI");
}

}  // namespace dollhouse
