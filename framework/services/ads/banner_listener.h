#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "platform/mediation/ad_types.h"

namespace dollhouse {

class BoxCollider2D;
class Camera;

/// Follows the banner's size and place while it is active.
class BannerListener : public Component {
public:
    /// Where the banner is attached, as fractions of the screen.
    static Vec2 GetAnchor(AdPosition position);

protected:
    /// The size is in pixels, and zero while the banner is hidden.
    virtual void BannerUpdated(Vec2 /*size*/, Vec2 /*anchor*/) {}
    void OnEnable() override;
    void OnDisable() override;
    void UpdateBannerPanel();
};

/// Keeps its object's box collider over the banner, in the world, also while the camera moves.
class BannerPannelCollider final : public BannerListener {
public:
    static void Describe(Class<BannerPannelCollider>& type);

    /// How far up (or, from a banner at the top, down) something that spans `area` in the world has to move for no
    /// banner collider to cover any of it. Zero when none does.
    static float ShiftClearOfBanner(const Rect& area);

protected:
    void Awake() override;
    void LateUpdate() override;
    void BannerUpdated(Vec2 size, Vec2 anchor) override;

private:
    /// What the box was fitted to.
    struct View {
        Vec3 camera;
        float size = 0;
        Vec2 screen;
        bool operator==(const View&) const = default;
    };
    View CurrentView() const;

    /// A fraction of the banner's height.
    float margin = 0.2f;
    Ref<BoxCollider2D> collider2d;
    Ref<Camera> mainCamera;
    View _fittedTo;
    Vec2 _anchor{0.5f, 0};
    bool _covers = false;
};

}  // namespace dollhouse
