/*
 * Reads keyframed clips from data and works out where in a clip a moment of play falls. Reading a
 * list of clips fills in each one's tracks and then stretches its length to cover their last keys.
 * Players afterwards turn elapsed seconds into a clip time and sample the curves there.
 */
#include "engine/animation/animation_clip.h"

namespace dollhouse {

void AnimationTrack::Describe(Class<AnimationTrack>& type) {
    type.Field("position", &AnimationTrack::position)
        .Field("rotation", &AnimationTrack::rotation)
        .Field("scale", &AnimationTrack::scale)
        .Field("color", &AnimationTrack::color)
        .Field("alpha", &AnimationTrack::alpha)
        .Field("active", &AnimationTrack::active)
        .Field("sprite", &AnimationTrack::sprite);
}

float AnimationTrack::Length() const {
    return std::max({position.Length(), rotation.Length(), scale.Length(), color.Length(), alpha.Length(),
                     active.Length(), sprite.Length()});
}

Color AnimationTrack::Tint(Color base, float time) const {
    // Without colour keys the base comes through, and without alpha keys the tint keeps its own
    // alpha. Alpha keys replace that alpha and do not multiply it: a base alpha of 0.5 under a key
    // of 1 gives 1.
    const Color tint = color.At(time, base);
    return tint.WithAlpha(Clamp01(alpha.At(time, tint.a)));
}

void AnimationClip::Describe(Class<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("next", &AnimationClip::next)
        .Shorthand("tracks", [](AnimationClip& clip, const DataNode& data) {
            for (const auto& [target, curves] : data.Members()) {
                ReadValue(curves, clip.tracks.emplace_back(AnimationTrack{target}));
            }
        });
}

std::vector<AnimationClip> AnimationClip::ReadAll(const DataNode& data) {
    std::vector<AnimationClip> clips;
    for (const auto& [name, written] : data.Members()) {
        AnimationClip& clip = clips.emplace_back(AnimationClip{name});
        ReadValue(written, clip);
        if (clip.length < 0) written.Fail("the length is negative");
        // A written length of 0.5 with a last key at 0.8 becomes 0.8, while a written 2 stays 2
        // and the last keys hold until then.
        for (const AnimationTrack& track : clip.tracks) clip.length = std::max(clip.length, track.Length());
    }
    return clips;
}

float AnimationClip::TimeAfter(double seconds, bool looping) const {
    // With a length of 2, 5 seconds stand at 1 when looping and at 2 when not. A length of 0 must
    // not reach fmod, which would give NaN.
    return static_cast<float>(looping && length > 0 ? std::fmod(seconds, length) : std::min<double>(seconds, length));
}

const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, std::string_view name) {
    // The first of equal names wins. The pointer leads into the given vector, so it holds only
    // while that vector is left unchanged.
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace dollhouse
