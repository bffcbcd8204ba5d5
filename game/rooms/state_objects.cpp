/*
 * Applies a saved or chosen state number to what a room object shows. Each class runs the base
 * Start first and then brings its scene objects into line with _state. The radio swaps lights,
 * particles and clip, the poster swaps two faces, and the photo booth shows one background out of
 * a list.
 */
#include "game/rooms/state_objects.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"

namespace dollhouse {

namespace {

/// By then the saved state has been read.
constexpr float PosterRestoreSeconds = 5;

}  // namespace

void RadioStateController::RadioState::Describe(Class<RadioState>& type) {
    type.Field("Light", &RadioStateController::RadioState::Light)
        .Field("Particles", &RadioStateController::RadioState::Particles)
        .Field("Clip", &RadioStateController::RadioState::Clip);
}

void RadioStateController::Describe(Class<RadioStateController>& type) {
    type.Field("_source", &RadioStateController::_source)
        .Field("_states", &RadioStateController::_states)
        .Operation("NextState", &RadioStateController::NextState);
}

void RadioStateController::Start() {
    QvRoomConstructorStateSwitcher::Start();
    // Even the initial station goes through the full switch, because _activeState is still null
    // and so cannot match it.
    RadioStateController::SetState(_state);
}

// _activeState points into _states, so that vector must stay unchanged while the radio is in use.
// Comparing addresses makes choosing the current station again a no-op, which keeps its clip from
// restarting.
void RadioStateController::SetState(int state) {
    if (state < 0 || state >= std::ssize(_states) || &_states[state] == _activeState) return;
    _state = state;
    // The old station goes first because both share _source: stopping it afterwards would silence
    // the new clip.
    if (_activeState) Disable(*_activeState);
    _activeState = &_states[state];
    Enable(*_activeState);
}

void RadioStateController::NextState() {
    // Three stations run 0, 1, 2, 0. With no stations this passes 0, which SetState rejects.
    SetState(_state + 1 < std::ssize(_states) ? _state + 1 : 0);
}

void RadioStateController::Enable(const RadioState& station) {
    if (station.Light) station.Light->SetActive(true);
    if (station.Particles) station.Particles->Play();
    if (!_source) return;
    // The clip is set even when it is null, so a silent station does not keep the previous one's
    // sound.
    _source->SetClip(station.Clip);
    if (station.Clip) _source->Play();
}

void RadioStateController::Disable(const RadioState& station) {
    if (station.Light) station.Light->SetActive(false);
    if (station.Particles) station.Particles->Stop();
    if (_source) _source->Stop();
}

void PosterHandler::Describe(Class<PosterHandler>& type) {
    type.Field("_posterShow", &PosterHandler::_posterShow)
        .Field("_posterHide", &PosterHandler::_posterHide)
        .Operation("ActivetePoster", &PosterHandler::ActivetePoster)
        .Operation("ChangePoster", &PosterHandler::ChangePoster);
}

void PosterHandler::Start() {
    QvRoomConstructorStateSwitcher::Start();
    // The lambda reads _state when the delay ends, not now, so it shows whatever state has been
    // set by then.
    Tweens::DelayedCall(PosterRestoreSeconds, {this, [this] { ActivetePoster(_state); }});
}

void PosterHandler::ActivetePoster(int index) {
    _posterShow->SetActive(index == 0);
    _posterHide->SetActive(index != 0);
    // Written directly rather than through SetState, which is what keeps the change quiet.
    _state = index;
}

void QvPhotoMakerController::Describe(Class<QvPhotoMakerController>& type) {
    type.Field("_backgrounds", &QvPhotoMakerController::_backgrounds)
        .Operation("SwitchLeft", &QvPhotoMakerController::SwitchLeft)
        .Operation("SwitchRight", &QvPhotoMakerController::SwitchRight)
        .Operation("ActivateBG", &QvPhotoMakerController::ActivateBG);
}

void QvPhotoMakerController::Start() {
    QvRoomConstructorStateSwitcher::Start();
    ActivateBG(_state);
}

void QvPhotoMakerController::ActivateBG(int index) {
    const int count = static_cast<int>(_backgrounds.size());
    if (count == 0) return;
    // The remainder of a negative number is negative in C++, hence the added count: with 4
    // backgrounds, -1 becomes 3 and 4 becomes 0. The check above also prevents a division by zero.
    const int shown = (index % count + count) % count;
    for (int i = 0; i < count; ++i) _backgrounds[i]->SetActive(i == shown);
    // The base version is named on purpose: this class's own SetState calls ActivateBG and would
    // recurse without end.
    QvRoomConstructorStateSwitcher::SetState(shown);
}

}  // namespace dollhouse
