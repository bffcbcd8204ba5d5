#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace dollhouse {

struct AnimationClip;
struct AnimationController;

/// Plays a controller's clips on its object and those below it: the start clip when the object becomes active, then
/// whichever a trigger names. Disabling the component holds the clip where it is.
class Animator final : public Component {
public:
    static void Describe(Class<Animator>& type);

    /// Starts the clip of this name, at once or as soon as the animator runs. An unknown name is logged as a warning.
    void SetTrigger(const std::string& trigger);
    /// Empty when nothing has been played.
    std::string CurrentClip() const;
    /// In seconds; nothing when the controller has no such clip.
    std::optional<float> ClipLength(std::string_view name) const;

    /// Makes it go on while the game is paused.
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Begin(const AnimationClip* clip);
    void FindTargets();
    void Pose();

    std::shared_ptr<AnimationController> _controller;
    bool _unscaledTime = false;
    float _speed = 1;

    const AnimationClip* _clip = nullptr;
    /// One for each of the clip's tracks; looked for at its first pose.
    std::vector<Ref<Transform>> _targets;
    double _time = 0;
    bool _finished = false;
};

}  // namespace dollhouse
