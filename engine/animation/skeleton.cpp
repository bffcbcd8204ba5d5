/*
 * Loads a skeleton and works out where its bones stand at a given time. Loading checks names and
 * order and turns each parent's name into an index. Posing relies on this: it goes through the
 * bones once, in order, and finds each parent's pose already done.
 */
#include "engine/animation/skeleton.h"

namespace dollhouse {

void Bone::Describe(Class<Bone>& type) {
    type.Field("name", &Bone::name)
        .Field("parent", &Bone::parent)
        .Field("position", &Bone::position)
        .Field("rotation", &Bone::rotation)
        .Field("scale", &Bone::scale)
        .Field("sprite", &Bone::sprite)
        .Field("color", &Bone::color);
}

void Skeleton::Describe(Class<Skeleton>& type) {
    type.Field("bones", &Skeleton::_bones).Shorthand("animations", [](Skeleton& self, const DataNode& data) {
        self._animations = AnimationClip::ReadAll(data);
    });
}

std::shared_ptr<Skeleton> Skeleton::LoadAsset(const std::string& name) {
    const auto data = Resources::ReadData("animations/" + name + ".json");
    if (!data) return nullptr;
    auto skeleton = std::make_shared<Skeleton>();
    ReadValue(*data, *skeleton);

    for (const Bone& bone : skeleton->_bones) {
        // One entry is added per bone, so the size so far is this bone's index.
        const std::size_t index = skeleton->_parents.size();
        // The search returns the first bone of a name, so a second "arm" at index 3 finds the one
        // at 1 and fails.
        if (bone.name.empty() || skeleton->FindBone(bone.name) != index) data->Fail("each bone needs its own name");
        const auto parent = skeleton->FindBone(bone.parent);
        // An unknown parent is given the bone's own index, so it fails the same test as a parent
        // that is the bone itself or comes later. An empty parent makes a root.
        if (!bone.parent.empty() && parent.value_or(index) >= index) {
            data->Fail("no bone \"" + bone.parent + "\" comes before \"" + bone.name + "\"");
        }
        skeleton->_parents.push_back(parent);
    }
    for (const AnimationClip& animation : skeleton->_animations) {
        for (const AnimationTrack& track : animation.tracks) {
            if (!skeleton->FindBone(track.target)) data->Fail("unknown bone \"" + track.target + "\"");
        }
    }
    return skeleton;
}

std::optional<std::size_t> Skeleton::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(_bones, name, &Bone::name);
    return found == _bones.end() ? std::nullopt : std::optional<std::size_t>(found - _bones.begin());
}

void Skeleton::Pose(const AnimationClip* animation, float time, std::vector<BonePose>& poses) const {
    // Stands in for a bone the animation does not mention: with no keys, its curves give the
    // values that leave the bone at rest.
    const AnimationTrack still;
    poses.resize(_bones.size());
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const Bone& bone = _bones[i];
        const AnimationTrack* track = &still;
        if (animation) {
            const auto found = std::ranges::find(animation->tracks, bone.name, &AnimationTrack::target);
            if (found != animation->tracks.end()) track = &*found;
        }
        // A resting x of 10 with a key of 5 gives 15, and a resting scale of 2 with a key of 0.5
        // gives 1. As the scale is a factor, it falls back to 1 without keys.
        const Affine local =
            Affine::From(bone.position + track->position.At(time), bone.rotation + track->rotation.At(time),
                         bone.scale * track->scale.At(time, {1, 1}));
        const BonePose parent = _parents[i] ? poses[*_parents[i]] : BonePose();
        // Place and hiding pass down to the bones below, but colour does not. The sprite is a bare
        // pointer, kept alive by the bone or the track's key, so a pose must not outlive them.
        poses[i] = {.place = parent.place * local,
                    .sprite = track->sprite.At(time, bone.sprite).get(),
                    .color = track->Tint(bone.color, time),
                    .shown = parent.shown && track->active.At(time, true)};
    }
}

}  // namespace dollhouse
