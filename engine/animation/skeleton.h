#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace dollhouse {

/// A joint at rest, in pixels from its parent, with the picture whose pivot sits on it.
struct Bone {
    static void Describe(Class<Bone>& type);

    std::string name;
    std::string parent;
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    std::shared_ptr<Sprite> sprite;
    /// Of the picture alone; the bones below keep their own.
    Color color;
};

/// A bone in motion, in the skeleton's space.
struct BonePose {
    Affine place;
    Sprite* sprite = nullptr;
    Color color;
    bool shown = true;
};

/// Bones and their named animations: assets/animations/NAME.json. The bones are drawn in the order listed, and each
/// comes after its parent.
class Skeleton {
public:
    static std::shared_ptr<Skeleton> LoadAsset(const std::string& name);
    static void Describe(Class<Skeleton>& type);

    const std::vector<AnimationClip>& Animations() const { return _animations; }
    std::optional<std::size_t> FindBone(std::string_view name) const;

    /// One pose for each bone; a null animation gives the rest pose. A track's position and rotation are added to
    /// the bone's at rest, and its scale multiplies it.
    void Pose(const AnimationClip* animation, float time, std::vector<BonePose>& poses) const;

private:
    std::vector<Bone> _bones;
    std::vector<std::optional<std::size_t>> _parents;
    std::vector<AnimationClip> _animations;
};

}  // namespace dollhouse
