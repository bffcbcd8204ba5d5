/*
 * Runs the wait between two finds of a quest. ShowTimer sets the length and turns the countdown
 * on. From then on Update asks QuestStore each frame how long ago the spot's last find was. It
 * then either refreshes the digits and the dial or ends the wait, which raises the event, plays
 * the sound and hides the timer.
 */
#include "game/quests/timer_button.h"

#include <fmt/core.h>

#include "engine/assets/class.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/quests/quest_slot.h"
#include "game/quests/quest_sound.h"
#include "game/quests/quest_store.h"

namespace dollhouse {
namespace {

// One event serves all the buttons, so a listener tells them apart by the spot id it is given.
constinit RunLocal<Event<int>> onTimeComplete;

}  // namespace

void TimerButton::Describe(Class<TimerButton>& type) {
    using Self = TimerButton;
    type.Field("_objectHandler", &Self::_objectHandler)
        .Field("_timer", &Self::_timer)
        .Field("_digitalTimerText", &Self::_digitalTimerText)
        .Field("_dial", &Self::_dial)
        .Field("_soundCompletedTime", &Self::_soundCompletedTime);
}

Event<int>& TimerButton::OnTimeComplete() {
    return *onTimeComplete;
}

void TimerButton::ShowTimer(float seconds) {
    _time = seconds;
    _timer->SetActive(true);
    _isTimer = true;
}

void TimerButton::HideTimer() {
    _isTimer = false;
    _timer->SetActive(false);
}

void TimerButton::Update() {
    if (_isTimer) UpdateDigitalTimer();
}

void TimerButton::UpdateDigitalTimer() {
    if (IsGetTimeInGameForButton()) _digitalTimerText->SetText(GetMinutes() + ":" + GetSeconds());
}

bool TimerButton::IsGetTimeInGameForButton() {
    const int spot = _objectHandler->IDQuest();
    const auto elapsed = QuestStore::SecondsSince(QuestStore::SpotKeys(spot).lastFind);
    // With no find on record there is nothing to count from: the timer stays on, its text
    // unchanged, and the next frame asks again.
    if (!elapsed) return false;
    if (*elapsed < _time) {
        UpdeteTimer(*elapsed);
        return true;
    }
    OnTimeComplete().Raise(spot);
    _objectHandler->ScaleSearchObject({});
    PlaySoundCompletedTime();
    // Clears _isTimer, without which Update would end the same wait again on the next frame.
    HideTimer();
    return false;
}

void TimerButton::UpdeteTimer(double elapsed) {
    // The fraction is cut off: a wait of 90 seconds with 29.5 gone leaves 60, shown as 01:00.
    _secondsLeft = static_cast<std::int64_t>(_time - elapsed);
    if (_dial && _time > 0) _dial->SetFillAmount(static_cast<float>(elapsed) / _time);
}

std::string TimerButton::GetMinutes() const {
    // Hours are dropped: 3700 seconds left give 01 here and 40 from GetSeconds.
    return fmt::format("{:02}", _secondsLeft / 60 % 60);
}
std::string TimerButton::GetSeconds() const {
    return fmt::format("{:02}", _secondsLeft % 60);
}
void TimerButton::PlaySoundCompletedTime() const {
    PlayQuestSound(_soundCompletedTime);
}

}  // namespace dollhouse
