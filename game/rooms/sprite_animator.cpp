/*
 * Plays a list of sprites as a routine, in either direction, once or in a cycle. Play guards
 * against a second run with _process, ShowFrames steps through the pictures, and both a natural
 * end and StopImmediatly finish in Complete.
 */
#include "game/rooms/sprite_animator.h"

#include "engine/assets/class.h"

namespace dollhouse {

void AltSpriteAnimator::Describe(Class<AltSpriteAnimator>& type) {
    type.Field("_target", &AltSpriteAnimator::_target)
        .Field("_duration", &AltSpriteAnimator::_duration)
        .Field("_animSprites", &AltSpriteAnimator::_animSprites)
        .Operation("PlayForward", &AltSpriteAnimator::PlayForward)
        .Operation("PlayReverce", &AltSpriteAnimator::PlayReverce)
        .Operation("PlayForwardCycle", &AltSpriteAnimator::PlayForwardCycle)
        .Operation("PlayReverceCycle", &AltSpriteAnimator::PlayReverceCycle)
        .Operation("PlayOneShot", &AltSpriteAnimator::PlayOneShot)
        .Operation("Stop", &AltSpriteAnimator::Stop)
        .Operation("StopImmediatly", &AltSpriteAnimator::StopImmediatly);
}

void AltSpriteAnimator::Play(bool reverse, bool cycled) {
    if (_process) return;
    _process = true;
    _isCycled = cycled;
    StartRoutine(ShowFrames(reverse));
}

// The stopped routine never reaches its own Complete, so it is called here; OnComplete is raised
// even if nothing was playing.
void AltSpriteAnimator::StopImmediatly() {
    StopAllRoutines();
    Complete();
}

Routine AltSpriteAnimator::ShowFrames(bool reverse) {
    const std::size_t count = _animSprites.size();
    do {
        for (std::size_t frame = 0; frame < count; ++frame) {
            _target->SetSprite(_animSprites[reverse ? count - 1 - frame : frame]);
            // Four pictures and a duration of 1 give 0.25 seconds each; in reverse the indices run
            // 3, 2, 1, 0.
            co_await WaitSeconds(_duration / count);
        }
    } while (_isCycled && count > 0);
    Complete();
}

// The flags are cleared before the event, so a listener can start the next play at once.
void AltSpriteAnimator::Complete() {
    _isCycled = false;
    _process = false;
    OnComplete.Raise(this, &EmptyArgs);
}

}  // namespace dollhouse
