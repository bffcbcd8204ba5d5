/*
 * Implements props that have a normal and a caught state, along with a kettle, a phone, a prop
 * whose colours are packed into integers, and a switch that raises events. Enter stores a
 * catchable prop's state, syncs its collider and turns its picture. The phone adds sound and a
 * screen to the grab and catch steps.
 */
#include "world/props/catchables.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace dollhouse {

void QvPropsCatchable::Describe(Class<QvPropsCatchable>& type) {
    using Self = QvPropsCatchable;
    type.Field("_renderRoot", &Self::_renderRoot)
        .Field("_normalPivot", &Self::_normalPivot)
        .Field("_normalAngle", &Self::_normalAngle)
        .Field("_catchPivot", &Self::_catchPivot)
        .Field("_catchAngle", &Self::_catchAngle)
        .Field("_catchBound", &Self::_catchBound);
}

void QvPropsCatchable::Grab(Ref<Object> sender, const EventArgs* args) {
    QvPropsData::Grab(sender, args);
    Enter(PState::Normal, _normalAngle);
}

void QvPropsCatchable::Enter(PState state, float angle) {
    // The state is stored before the collider is synced, so that CurrentBound already answers for
    // the new one.
    const bool changed = std::exchange(_state, state) != state;
    SyncCollider();
    // The angle is compared too, because a picture can be out of place in an unchanged state: with
    // a _normalAngle of 0, a grab in Normal still turns back a picture left at 30.
    if (changed || _renderRoot->LocalRotation() != angle) TurnPicture(_renderRoot, angle);
}

Rect& QvPropsCatchable::CurrentBound() {
    return _state == PState::Catched && HasCatchBound() ? _catchBound : QvPropsData::CurrentBound();
}

void QvPropsCatchable::SetBoundRect(const Rect& rect) {
    // In the normal state, a prop without a catch bound gets the rectangle for both states, while
    // an existing catch bound is left alone.
    if (_state == PState::Catched || !HasCatchBound()) _catchBound = rect;
    CurrentBound() = rect;
}

void QvPropsKettle::Describe(Class<QvPropsKettle>& type) {
    type.Field("_particle", &QvPropsKettle::_particle).Field("_aSource", &QvPropsKettle::_aSource);
}

// Both parts must be set, unlike the phone's sound source, which may be missing.
void QvPropsKettle::BurnOn() {
    _particle->Play();
    _aSource->Play();
}

void QvPropsKettle::BurnOff() {
    _particle->Stop();
    _aSource->Stop();
}

void QvPropsDataPhone::Describe(Class<QvPropsDataPhone>& type) {
    type.Field("_aSource", &QvPropsDataPhone::_aSource)
        .Field("_screen", &QvPropsDataPhone::_screen)
        .Field("_screenRingTime", &QvPropsDataPhone::_screenRingTime)
        .Operation("RingOn", &QvPropsDataPhone::RingOn)
        .Operation("RingOff", &QvPropsDataPhone::RingOff);
}

void QvPropsDataPhone::SetCatchState() {
    QvPropsCatchable::SetCatchState();
    if (_aSource) _aSource->Play();
    _screen->SetActive(true);
}

void QvPropsDataPhone::Grab(Ref<Object> sender, const EventArgs* args) {
    QvPropsCatchable::Grab(sender, args);
    if (_aSource) _aSource->Stop();
    // A phone that is still ringing keeps its screen on, and RingOff turns it off later.
    if (!_isRingOn) _screen->SetActive(false);
}

void QvPropsDataPhone::RingOn() {
    _isRingOn = true;
    _screen->SetActive(true);
    CallLater({this, &QvPropsDataPhone::RingOff}, _screenRingTime);
}

void QvPropsDataPhone::RingOff() {
    _isRingOn = false;
    // A caught phone keeps the screen that SetCatchState turned on. The next Grab turns it off,
    // since _isRingOn is false by then.
    if (State() == PState::Normal) _screen->SetActive(false);
}

void QvPropsDataBarbel::Describe(Class<QvPropsDataBarbel>& type) {
    type.Field("_barbelPivot", &QvPropsDataBarbel::_barbelPivot);
}

void QvPropsDataSerfing::Describe(Class<QvPropsDataSerfing>& type) {
    type.Field("_picturePieces", &QvPropsDataSerfing::_picturePieces);
}

std::vector<int> QvPropsDataSerfing::PropsSubstates() const {
    // Rounding brings a channel that was set as n / 255 back to the same n, where truncating could
    // lose one.
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(std::nearbyint(Clamp01(channel) * 255)); };
    std::vector<int> packed;
    for (const Ref<SpriteRenderer>& piece : _picturePieces) {
        // A missing piece still gets an entry, so that each index matches _picturePieces.
        const Color c = piece ? piece->GetColor() : Color::Clear();
        // Red is the lowest byte and alpha the highest. Opaque red is 0xFF0000FF, which as an int
        // is negative.
        packed.push_back(static_cast<int>(byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24));
    }
    return packed;
}

void QvPropsDataSerfing::SetPropsSubstate(int subindex, int state) {
    if (subindex < 0 || subindex >= std::ssize(_picturePieces) || !_picturePieces[subindex]) return;
    // Shifting a negative state copies its sign bit downwards, and the mask removes those copies:
    // for 0xFF0000FF, shift 24 gives 255 and so an alpha of 1.
    const auto channel = [state](int shift) { return static_cast<float>(state >> shift & 0xFF) / 255; };
    _picturePieces[subindex]->SetColor({channel(0), channel(8), channel(16), channel(24)});
}

void QvPropsCatchableSwitcher::Describe(Class<QvPropsCatchableSwitcher>& type) {
    using Self = QvPropsCatchableSwitcher;
    type.Field("_isOn", &Self::_isOn)
        .Field("OnEvent", &Self::OnEvent)
        .Field("OffEvent", &Self::OffEvent)
        .Operation("Switch", &Self::Switch);
}

// Any number but 1 means off. The event is raised even if nothing changed, and after _isOn is
// stored, so listeners find the new value.
void QvPropsCatchableSwitcher::SetPropsState(int state) {
    _isOn = state == 1;
    (_isOn ? OnEvent : OffEvent).Raise();
}

}  // namespace dollhouse
