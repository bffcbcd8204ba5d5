/*
 * Answers requests for a review or an update with listener calls that wait in a queue.
 * StartCallback hands the front call to a new thread in the late phase, and FinishCallback joins
 * that thread in the input phase or at shutdown, so the calls reach their listeners one by one in
 * the order they were queued.
 */
#include "platform/android/store_plugins.h"

#include <deque>
#include <thread>

#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "platform/android/bridge.h"

namespace dollhouse {
namespace {

constexpr std::int64_t DownloadSteps = 60;

struct Callback {
    JavaRef listener;
    std::string method;
    std::vector<JavaValue> arguments;
};

/// One callback is made between each frame's late updates and the next frame's input, so that runs repeat exactly.
struct PluginThread {
    std::deque<Callback> waiting;
    std::jthread thread;
};

constinit RunLocal<PluginThread> plugin;

void Answer(JavaRef listener, std::string method, std::vector<JavaValue> arguments = {}) {
    plugin->waiting.push_back({std::move(listener), std::move(method), std::move(arguments)});
}

void StartCallback() {
    if (plugin->waiting.empty()) return;
    // The call is moved into the thread's own lambda, so removing the emptied entry from the queue
    // cannot affect the running callback.
    plugin->thread = std::jthread([call = std::move(plugin->waiting.front())] {
        Guarded([&] { call.listener->Invoke(call.method, call.arguments); });
    });
    plugin->waiting.pop_front();
}

void FinishCallback() {
    // Nothing is joinable when the queue was empty or the thread has been joined already, and then
    // this does nothing.
    if (plugin->thread.joinable()) plugin->thread.join();
}

void LaunchReview(JavaRef listener) {
    Answer(std::move(listener), Device::Setting("review_fails").AsBool() ? "onFailed" : "onComplete");
}

void CheckForUpdate(JavaRef listener) {
    if (const std::int64_t total = Device::Setting("update_bytes").AsInteger(); total > 0) {
        Answer(listener, "onBeginLoadAppUpdate", {total});
        // Counting down the steps that are left makes the last report exactly the total, whatever
        // the division drops. For 1000 bytes a step is 16, so the first report is 1000 - 16 * 59 =
        // 56 and the last is 1000.
        for (std::int64_t left = DownloadSteps - 1; left >= 0; --left) {
            Answer(listener, "onLoadProgressAppUpdated", {total - total / DownloadSteps * left});
        }
    }
    // Nothing is installed here, so the game goes on after a download too.
    Answer(listener, "onSkippedAppUpdate");
}

}  // namespace

void RegisterStorePlugins(Registry& registry) {
    AndroidBridge::Install(ReviewBridgeClass, [](JavaObject& type) { type.Method("launch", LaunchReview); });
    AndroidBridge::Install(UpdateBridgeClass, [](JavaObject& type) { type.Method("check", CheckForUpdate); });
    registry.AddStep(Phase::Late, StartCallback)
        .AddStep(Phase::Input, FinishCallback)
        .AddStep(Phase::Shutdown, FinishCallback);
}

}  // namespace dollhouse
