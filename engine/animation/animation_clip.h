#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"

namespace dollhouse {

/// What a clip does to one object or bone.
struct AnimationTrack {
    static void Describe(Class<AnimationTrack>& type);

    float Length() const;
    /// A colour as the colour and alpha curves leave it.
    Color Tint(Color base, float time) const;

    std::string target;
    Curve<Vec2> position;
    Curve<float> rotation;
    Curve<Vec2> scale;
    Curve<Color> color;
    Curve<float> alpha;
    Curve<bool> active;
    Curve<std::shared_ptr<Sprite>> sprite;
};

/// A named, keyframed motion of a controller or a skeleton.
struct AnimationClip {
    static void Describe(Class<AnimationClip>& type);
    /// Reads `{"name": clip, ...}`.
    static std::vector<AnimationClip> ReadAll(const DataNode& data);

    /// Where a play that has lasted this long stands.
    float TimeAfter(double seconds, bool looping) const;

    std::string name;
    /// In seconds; at least until the last key.
    float length = 0;
    std::vector<AnimationTrack> tracks;
    /// For a controller: whether the clip repeats, or else the clip that follows it, if any.
    bool loop = false;
    std::string next;
};

/// Null when there is none of that name.
const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, std::string_view name);

}  // namespace dollhouse
