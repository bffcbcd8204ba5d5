/*
 * Plays one skeleton animation on a canvas. Updating only moves the clock; the poses are worked
 * out from it when something asks for them, be it drawing or a query for one bone.
 */
#include "engine/animation/skeleton_graphic.h"

#include "engine/core/time.h"
#include "engine/ui/brush.h"

namespace dollhouse {

void SkeletonGraphic::Describe(Class<SkeletonGraphic>& type) {
    type.Field("skeleton", &SkeletonGraphic::_skeleton)
        .Field("animation", &SkeletonGraphic::_startAnimation)
        .Field("loop", &SkeletonGraphic::_loop)
        .Field("unscaledTime", &SkeletonGraphic::_unscaledTime);
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    // An animation set before waking is kept, and the one from the data is not started over it.
    if (!_animation && !_startAnimation.empty()) SetAnimation(_startAnimation, _loop);
}

void SkeletonGraphic::SetAnimation(const std::string& name, bool loop, float timeScale) {
    const AnimationClip* animation = _skeleton ? FindClip(_skeleton->Animations(), name) : nullptr;
    // Thrown before any field changes, so what was playing goes on.
    if (!animation) throw std::invalid_argument("the skeleton of \"" + Name() + "\" has no animation \"" + name + "\"");
    _animation = animation;
    _loop = loop;
    // A negative scale counts as 0, which holds the first pose.
    _timeScale = std::max(timeScale, 0.0f);
    _time = 0;
}

void SkeletonGraphic::Update() {
    if (IsPlaying()) _time += (_unscaledTime ? Time::RealDelta() : Time::Delta()) * _timeScale;
}

const std::vector<BonePose>& SkeletonGraphic::Poses() const {
    // Each call overwrites the same buffer, so the returned reference shows the latest poses only.
    // Without a skeleton the list stays empty.
    if (_skeleton) _skeleton->Pose(_animation, _animation ? _animation->TimeAfter(_time, _loop) : 0, _poses);
    return _poses;
}

BonePose SkeletonGraphic::PoseOf(std::string_view bone) const {
    const auto index = _skeleton ? _skeleton->FindBone(bone) : std::nullopt;
    if (!index) throw std::invalid_argument("no bone \"" + std::string(bone) + "\"");
    return Poses()[*index];
}

void SkeletonGraphic::Draw(Brush& brush) const {
    for (const BonePose& pose : Poses()) {
        if (pose.shown && pose.sprite) brush.DrawPlaced(*pose.sprite, pose.place, pose.color * ShownColor());
    }
}

}  // namespace dollhouse
