/*
 * Hands a quest sound to the audio controller with the follow-up attached to its completion, or
 * gives the follow-up to a zero delay when there is no clip.
 */
#include "game/quests/quest_sound.h"

#include "engine/tween/tweens.h"
#include "game/gates/audio_controller.h"

namespace dollhouse {

void PlayQuestSound(const std::shared_ptr<AudioClip>& clip, const Action& done) {
    if (clip) {
        AudioHandler request = AudioController::Play(AudioClips{clip});
        AudioHandlerExtensions::Group(request, StreamGroup::FX).OnComplete(done).Start();
    } else if (done) {
        Tweens::DelayedCall(0, done);
    }
}

}  // namespace dollhouse
