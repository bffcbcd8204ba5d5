/*
 * Turns sideways pointer travel into the angle of a dial, then on release picks the nearest sector
 * and tweens to it. Grab must come before Move, as it sets the pointer position that Move measures
 * from. Move also notes a flick in _listDirection and _currentTimeToListing; Update lets it expire
 * and Release uses it up. Each change of angle is passed to TrailTo, which sends the second object
 * after the dial.
 */
#include "world/touch/rotator.h"

#include "engine/assets/class.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"

namespace dollhouse {

void WorldTouchRotator::Describe(Class<WorldTouchRotator>& type) {
    using Self = WorldTouchRotator;
    type.Field("_sectorsCount", &Self::_sectorsCount)
        .Field("_easeType", &Self::_easeType)
        .Field("_tweenDuration", &Self::_tweenDuration)
        .Field("_easeAmplitude", &Self::_easeAmplitude)
        .Field("_easePeriod", &Self::_easePeriod)
        .Field("_listingThreshold", &Self::_listingThreshold)
        .Field("_timeToListingByThreshold", &Self::_timeToListingByThreshold)
        .Field("OnSectorSelected", &Self::OnSectorSelected)
        .Field("OnSectorPreSelected", &Self::OnSectorPreSelected)
        .Field("effectorTarget", &Self::effectorTarget)
        .Field("_effectorTweenDuration", &Self::_effectorTweenDuration)
        .Field("_effectorTweenPeriod", &Self::_effectorTweenPeriod)
        .Field("_effectorTweenAmplitude", &Self::_effectorTweenAmplitude)
        .Field("_effectorEaseType", &Self::_effectorEaseType)
        .Operation("Grab", &Self::Grab)
        .Operation("Move", &Self::Move)
        .Operation("Release", &Self::Release)
        .Operation("SetSector", &Self::SetSector)
        .Operation("OnSectorSelectedTrigger", &Self::OnSectorSelectedTrigger);
}

void WorldTouchRotator::Update() {
    if (_currentTimeToListing > 0) {
        // A flick counts for _timeToListingByThreshold seconds after the last offset beyond the
        // threshold; then its direction is forgotten.
        _currentTimeToListing -= Time::Delta();
    } else {
        _listDirection = 0;
    }
}

void WorldTouchRotator::TrailTo(float degrees) {
    if (!effectorTarget) return;
    // Move calls this at each turn, so the former tween has to go before a new one starts.
    Tweens::Kill(effectorTarget);
    Tweens::Rotate(effectorTarget, degrees, _effectorTweenDuration)
        .SetEase(_effectorEaseType, _effectorTweenAmplitude, _effectorTweenPeriod);
}

void WorldTouchRotator::Grab() {
    // A dial still snapping to its sector would otherwise turn against the finger.
    _tween.Kill();
    _screenPos = Input::PointerPosition();
    TrailTo(GetTransform()->Rotation());
}

void WorldTouchRotator::Move(Ref<Object>, Vec3 offset) {
    if (const Vec2 pointer = Input::PointerPosition(); pointer.x != _screenPos.x) {
        // A drag across the full screen width turns one sector. With 4 sectors, half a width to
        // the right turns the dial by -45 degrees.
        GetTransform()->SetRotation(GetTransform()->Rotation() -
                                    SectorAngle() * (pointer.x - _screenPos.x) / Screen::Size().x);
        _screenPos = pointer;
        TrailTo(GetTransform()->Rotation());
    }
    if (std::abs(offset.x) > _listingThreshold) {
        _currentTimeToListing = _timeToListingByThreshold;
        // Dragging right lowers the angle, so a flick to the right steps to the sector before.
        _listDirection = offset.x > 0 ? -1 : 1;
    }
}

void WorldTouchRotator::Release() {
    // fmod keeps the sign, hence the second pass: -30 becomes 330, and 400 becomes 40.
    const float angle = std::fmod(std::fmod(GetTransform()->Rotation(), 360.0f) + 360, 360.0f);
    // The remainder wraps the top of the circle: with 4 sectors, 350 / 90 rounds to 4, which is
    // sector 0.
    int sector = static_cast<int>(std::nearbyint(angle / SectorAngle())) % Sectors();
    // A flick moves on one sector even when the dial did not turn far enough.
    if (sector == _currentSector && _currentTimeToListing > 0) {
        // Adding the count keeps the sum from going negative: from sector 0 of 4, a step of -1
        // gives 3.
        sector = (sector + std::exchange(_listDirection, 0) + Sectors()) % Sectors();
        _currentTimeToListing = 0;
    }
    // Stored before the tween starts, because OnSectorSelectedTrigger reports this field when the
    // tween completes.
    _currentSector = sector;
    const float rest = SectorAngle() * static_cast<float>(sector);
    _tween = Tweens::Rotate(GetTransform(), rest, _tweenDuration)
                 .SetEase(_easeType, _easeAmplitude, _easePeriod)
                 .OnComplete({this, &WorldTouchRotator::OnSectorSelectedTrigger});
    TrailTo(rest);
    OnSectorPreSelected.Raise(sector);
}

void WorldTouchRotator::SetSector(int sector) {
    if (std::exchange(_currentSector, sector) == sector) return;
    // A tween left running would pull the dial away from the angle set next.
    _tween.Kill();
    GetTransform()->SetRotation(SectorAngle() * static_cast<float>(sector));
    TrailTo(GetTransform()->Rotation());
}

}  // namespace dollhouse
