#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"

namespace dollhouse {

/// The look of day and night: turns the sun and the moon, and fades the sky, the landscape and the room's light.
class DayNightBackgroundController : public Component {
public:
    static void Describe(Class<DayNightBackgroundController>& type);

    /// For the day/night button; does nothing while the sky is turning.
    void SwitchDayTime();
    bool IsDay() const;

    /// These two take three seconds, and do nothing while the sky is turning.
    void SetDay() { Turn(true); }
    void SetNight() { Turn(false); }
    void SetDayFast() { Show(true); }
    void SetNightFast() { Show(false); }

private:
    void Start() override;
    void Turn(bool day);
    void Show(bool day);

    Ref<SpriteRenderer> _sky;
    /// Carries the sun and the moon. The end of its turn ends a transition.
    Ref<Transform> _shineRoot;
    Color _dayColor;
    Color _nightColor;
    /// The landscape, which is tinted by night.
    std::vector<Ref<SpriteRenderer>> _rObject;
    Color _rObjectNightColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<Ref<SpriteRenderer>> _nightObjectsOnly;
    std::vector<Ref<SpriteRenderer>> _dayObjectsOnly;
    /// The room's own light, if this background dims it; white by day.
    Ref<AmbientLight> _ambient;
    Color _ambientNightColor;
    bool _inProcess = false;
};

}  // namespace dollhouse
