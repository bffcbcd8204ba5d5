#pragma once

#include "engine/ui/rect_transform.h"

namespace dollhouse {

/// Keeps its rectangle clear of the screen's notches and rounded corners.
class SafeAreaContainer : public Component {
public:
    static void Describe(Class<SafeAreaContainer>& type);

    /// In pixels.
    static Rect SafeArea();
    /// The rest are in world units.
    static Vec3 MinSafeAreaWorld();
    static Vec3 MaxSafeAreaWorld();
    static Vec3 CenterSafeAreaWorld();
    static float left() { return MinSafeAreaWorld().x; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float top() { return MaxSafeAreaWorld().y; }

    /// Anchors a child of a full-screen rectangle to the area; its offsets stay as they are.
    static void Refresh(Rect safeArea, Ref<RectTransform> rect, bool IgnoreX, bool IgnoreY);
    static void Refresh(Ref<RectTransform> rect, bool IgnoreX, bool IgnoreY) {
        Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
    }
    void Refresh();

protected:
    void Awake() override;

private:
    void Update() override { Refresh(); }

    bool ignoreX = false;
    bool ignoreY = false;
    Ref<RectTransform> container;
    Rect lastSafeArea;
};

}  // namespace dollhouse
