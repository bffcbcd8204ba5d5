#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/ui/graphic.h"

namespace dollhouse {

/// A skeleton on a canvas, with its origin on the rectangle's pivot. It plays one animation at a time, and stays in
/// that animation's last pose.
class SkeletonGraphic final : public Graphic {
public:
    static void Describe(Class<SkeletonGraphic>& type);

    SkeletonGraphic() { SetRaycastTarget(false); }

    /// Plays from the beginning, `timeScale` times as fast as written. Throws when there is no such animation.
    void SetAnimation(const std::string& name, bool loop, float timeScale = 1);
    /// Empty while the skeleton is at rest.
    std::string CurrentAnimation() const { return _animation ? _animation->name : ""; }
    bool IsPlaying() const { return _animation && (_loop || _time < _animation->length); }
    /// Throws when there is no such bone.
    BonePose PoseOf(std::string_view bone) const;

    void Draw(Brush& brush) const override;

protected:
    void Awake() override;

private:
    void Update() override;
    const std::vector<BonePose>& Poses() const;

    std::shared_ptr<Skeleton> _skeleton;
    std::string _startAnimation;
    bool _loop = false;
    bool _unscaledTime = false;

    const AnimationClip* _animation = nullptr;
    double _time = 0;
    float _timeScale = 1;
    mutable std::vector<BonePose> _poses;
};

}  // namespace dollhouse
