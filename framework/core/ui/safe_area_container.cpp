/*
 * Turns the device's safe area from pixels into anchors between 0 and 1 and applies them to the
 * component's own rectangle. Awake finds the rectangle, and each Update looks again but acts only
 * when the area has changed. The static functions offer the same area in world units or for other
 * rectangles.
 */
#include "framework/core/ui/safe_area_container.h"

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "framework/core/ui/screen_geometry.h"

namespace dollhouse {

void SafeAreaContainer::Describe(Class<SafeAreaContainer>& type) {
    type.Field("ignoreX", &SafeAreaContainer::ignoreX).Field("ignoreY", &SafeAreaContainer::ignoreY);
}

Rect SafeAreaContainer::SafeArea() {
    return Device::SafeArea();
}

Vec3 SafeAreaContainer::MinSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().Min());
}

Vec3 SafeAreaContainer::MaxSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().Max());
}

Vec3 SafeAreaContainer::CenterSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().Center());
}

void SafeAreaContainer::Refresh(Rect safeArea, Ref<RectTransform> rect, bool IgnoreX, bool IgnoreY) {
    // On a screen of 1000 by 2000 with an area from (0, 100) to (1000, 1900), the anchors become
    // (0, 0.05) and (1, 0.95). An ignored axis spans 0 to 1.
    const Vec2 min = safeArea.Min() / Screen::Size();
    const Vec2 max = safeArea.Max() / Screen::Size();
    rect->SetAnchors({IgnoreX ? 0 : min.x, IgnoreY ? 0 : min.y}, {IgnoreX ? 1 : max.x, IgnoreY ? 1 : max.y});
}

void SafeAreaContainer::Refresh() {
    if (!container) return;
    const Rect area = SafeArea();
    // A change to ignoreX or ignoreY alone therefore shows only once the area changes too.
    if (area == lastSafeArea) return;
    lastSafeArea = area;
    Refresh(area, container, ignoreX, ignoreY);
}

void SafeAreaContainer::Awake() {
    container = GetComponent<RectTransform>();
    if (!container) Log::Error("Cannot apply safe area - no RectTransform found on " + Name());
    Refresh();
}

}  // namespace dollhouse
