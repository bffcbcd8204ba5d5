#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "world/touch/event_args.h"

namespace dollhouse {

/// Shows a list of pictures one after another. Every play is ignored while another runs.
class AltSpriteAnimator : public Component {
public:
    static void Describe(Class<AltSpriteAnimator>& type);

    void PlayForward() { PlayOneShot(false); }
    void PlayReverce() { PlayOneShot(true); }
    void PlayForwardCycle() { Play(false, true); }
    void PlayReverceCycle() { Play(true, true); }
    void PlayOneShot(bool reverse) { Play(reverse, false); }
    /// Lets the current pass finish.
    void Stop() { _isCycled = false; }
    void StopImmediatly();
    bool InProcess() const { return _process; }

    SenderEvent OnComplete;

private:
    void Play(bool reverse, bool cycled);
    Routine ShowFrames(bool reverse);
    void Complete();

    Ref<SpriteRenderer> _target;
    /// Of one pass over all the pictures.
    float _duration = 1;
    std::vector<std::shared_ptr<Sprite>> _animSprites;
    bool _process = false;
    bool _isCycled = false;
};

}  // namespace dollhouse
