/*
 * Loads a controller from its JSON file and checks the clip names it refers to, so that a wrong
 * name fails at loading and not in the middle of play. A missing file gives null.
 */
#include "engine/animation/animation_controller.h"

namespace dollhouse {

void AnimationController::Describe(Class<AnimationController>& type) {
    type.Field("start", &AnimationController::start)
        .Shorthand("clips",
                   [](AnimationController& self, const DataNode& data) { self.clips = AnimationClip::ReadAll(data); });
}

std::shared_ptr<AnimationController> AnimationController::LoadAsset(const std::string& name) {
    const auto data = Resources::ReadData("animations/" + name + ".json");
    if (!data) return nullptr;
    auto controller = std::make_shared<AnimationController>();
    ReadValue(*data, *controller);

    const auto require = [&](const std::string& clip) {
        // An empty name passes: it means no start clip, or nothing to follow. The check runs after
        // all clips are read, so a clip may name a later one.
        if (!clip.empty() && !FindClip(controller->clips, clip)) data->Fail("unknown clip \"" + clip + "\"");
    };
    require(controller->start);
    for (const AnimationClip& clip : controller->clips) require(clip.next);
    return controller;
}

}  // namespace dollhouse
