#include "game/quests/quest_sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/tween/tweens.h"
#include "world/props/sounds.h"

namespace dollhouse {

void PlayQuestSound(const std::shared_ptr<AudioClip>& clip, const Action& done) {
    QvPropsSoundPlayer::Instance()->PlayOneShot(clip);
    if (done) Tweens::DelayedCall(clip ? clip->Length() : 0, done);
}

}  // namespace dollhouse
