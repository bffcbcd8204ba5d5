#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace dollhouse {

/// An animator's clips, each started by the trigger of its name: assets/animations/NAME.json.
struct AnimationController {
    static std::shared_ptr<AnimationController> LoadAsset(const std::string& name);
    static void Describe(Class<AnimationController>& type);

    /// The clip that plays without a trigger, if any.
    std::string start;
    std::vector<AnimationClip> clips;
};

}  // namespace dollhouse
