/*
 * Tells its subclasses how large the banner is and where on the screen it is attached, and fits a
 * physics box to it in the world. Enabling, and each shown or hidden event, leads through
 * UpdateBannerPanel to the BannerUpdated hook. The collider class also refits in LateUpdate when
 * its view differs from _fittedTo. ShiftClearOfBanner relies on _covers and _anchor as the last
 * fit left them.
 */
#include "framework/services/ads/banner_listener.h"

#include "engine/assets/class.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/core/ui/screen_geometry.h"
#include "framework/services/ads/ads_manager.h"

namespace dollhouse {

Vec2 BannerListener::GetAnchor(AdPosition position) {
    switch (position) {
        case AdPosition::TopCenter:
            return {0.5f, 1};
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::BottomCenter:
            return {0.5f, 0};
        case AdPosition::BottomRight:
            return {1, 0};
        default:
            return {0, 0};
    }
}

void BannerListener::OnEnable() {
    // A banner that is already up raises no new event, so the first state is read here.
    UpdateBannerPanel();
    AdsManager::OnBannerHidden().Add(this, &BannerListener::UpdateBannerPanel);
    AdsManager::OnBannerShown().Add(this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::OnDisable() {
    AdsManager::OnBannerHidden().Remove(this, &BannerListener::UpdateBannerPanel);
    AdsManager::OnBannerShown().Remove(this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::UpdateBannerPanel() {
    if (!AdsManager::GetBannerVisible()) return BannerUpdated({0, 0}, {0.5f, 0});
    BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
}

void BannerPannelCollider::Describe(Class<BannerPannelCollider>& type) {
    type.Field("margin", &BannerPannelCollider::margin);
}

void BannerPannelCollider::Awake() {
    collider2d = GetComponent<BoxCollider2D>();
    mainCamera = GetScreen::FindCamera();
}

float BannerPannelCollider::ShiftClearOfBanner(const Rect& area) {
    for (const Ref<Collider2D>& collider : Physics::Overlap(ColliderShape::Box(area))) {
        const auto guard = collider->GetComponent<BannerPannelCollider>();
        // Skips colliders without a guard, guards whose banner is hidden, and other colliders on a
        // guard's object.
        if (!guard || !guard->_covers || collider != guard->collider2d) continue;
        const Rect box = collider->Bounds();
        // A bottom box reaching up to -4 moves an area starting at -4.5 by +0.5; a top box
        // starting at 4 moves one ending at 4.5 by -0.5.
        return guard->_anchor.y > 0.5f ? box.Min().y - area.Max().y : box.Max().y - area.Min().y;
    }
    return 0;
}

BannerPannelCollider::View BannerPannelCollider::CurrentView() const {
    // Equals the initial _fittedTo, so without a camera LateUpdate has nothing to refit.
    if (!mainCamera) return {};
    return {mainCamera->GetTransform()->Position(), mainCamera->OrthographicSize(), Screen::Size()};
}

// The banner stays where it is on the screen, so the box has to follow the camera through the world.
void BannerPannelCollider::LateUpdate() {
    if (CurrentView() != _fittedTo) UpdateBannerPanel();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
    if (!collider2d) return;
    _fittedTo = CurrentView();
    _anchor = anchor;
    _covers = mainCamera && size.x > 0 && size.y > 0;
    Vec2 extent(0, 0);
    Vec2 place(0, 0);
    if (mainCamera) {
        // Subtracting the converted origin removes the camera's position and leaves a pure width
        // and height.
        extent = mainCamera->ScreenToWorld(size) - mainCamera->ScreenToWorld({0, 0});
        place = mainCamera->ScreenToWorld(anchor * Screen::Size());
    }
    collider2d->SetSize(extent + extent.y * margin);
    // Moves the box inward from its anchor: (0.5, 0) shifts it up by half its height, (1, 1) left
    // and down by half of each.
    collider2d->SetOffset((1.0f - 2.0f * anchor) * extent / 2.0f);
    GetTransform()->SetPosition(Vec3(place, 0));
}

}  // namespace dollhouse
