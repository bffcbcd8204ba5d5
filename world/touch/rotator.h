#pragma once

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace dollhouse {

/// A dial that is turned by dragging sideways and snaps to a sector. A second object can trail its angle.
class WorldTouchRotator : public Component {
public:
    using IntEvent = Event<int>;

    static void Describe(Class<WorldTouchRotator>& type);

    void Grab();
    void Move(Ref<Object> sender, Vec3 offset);
    void Release();
    /// Jumps to a sector that was saved, raising nothing. A dial already on its way there goes on turning.
    void SetSector(int sector);
    void OnSectorSelectedTrigger() { OnSectorSelected.Raise(_currentSector); }

    /// When the dial has come to rest.
    IntEvent OnSectorSelected;
    /// As soon as it is let go.
    IntEvent OnSectorPreSelected;

private:
    void Start() override { OnSectorSelectedTrigger(); }
    void Update() override;
    int Sectors() const { return std::max(_sectorsCount, 1); }
    float SectorAngle() const { return 360.0f / static_cast<float>(Sectors()); }
    void TrailTo(float degrees);

    int _sectorsCount = 1;
    Ease _easeType = Ease::OutElastic;
    float _tweenDuration = 2;
    float _easeAmplitude = 1.7f;
    float _easePeriod = 1;
    float _listingThreshold = 0.01f;
    float _timeToListingByThreshold = 0.2f;
    Ref<Transform> effectorTarget;
    float _effectorTweenDuration = 1;
    float _effectorTweenPeriod = 1;
    float _effectorTweenAmplitude = 1.7f;
    Ease _effectorEaseType = Ease::Linear;

    Tween _tween;
    Vec2 _screenPos;
    int _currentSector = 0;
    float _currentTimeToListing = 0;
    int _listDirection = 0;
};

}  // namespace dollhouse
