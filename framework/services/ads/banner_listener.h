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

private:
    void UpdateBannerPanel();
};

/// Keeps its object's box collider over the banner.
class BannerPannelCollider final : public BannerListener {
public:
    static void Describe(Class<BannerPannelCollider>& type);

protected:
    void Awake() override;
    void BannerUpdated(Vec2 size, Vec2 anchor) override;

private:
    /// A fraction of the banner's height.
    float margin = 0.2f;
    Ref<BoxCollider2D> collider2d;
    Ref<Camera> mainCamera;
};

}  // namespace dollhouse
