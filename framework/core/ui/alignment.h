#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace dollhouse {

class Camera;

/// Puts its object, once, at an offset from an edge or the middle of the view.
class Alignment : public Component {
public:
    /// With `centerRelative` the offset is a fraction of the way from the middle to the edge.
    enum class hAlignment { none, left, center, right, centerRelative };
    enum class vAlignment { none, top, center, bottom, centerRelative };
    friend EnumNames<hAlignment> NamesOf(hAlignment);
    friend EnumNames<vAlignment> NamesOf(vAlignment);

    static void Describe(Class<Alignment>& type);

    static Vec3 CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset);
    static Vec2 CalculateOffsetForPosition(Vec3 position, Ref<Camera> camera, hAlignment horizontal,
                                           vAlignment vertical);

    void SetAlignment();
    /// Switches to the relative offsets that describe where the object is now.
    void GetRelativePosition();

    bool awakeApply = true;
    bool relative = false;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

protected:
    void Awake() override;
    void Start() override;
};

/// Puts its object, once, at an offset from an edge or the middle of the device's safe area.
class SafeAreaAlignment : public Component {
public:
    enum class hAlignment { none, left, center, right };
    enum class vAlignment { none, top, center, bottom };
    friend EnumNames<hAlignment> NamesOf(hAlignment);
    friend EnumNames<vAlignment> NamesOf(vAlignment);

    static void Describe(Class<SafeAreaAlignment>& type);

    static Vec3 CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset, bool relativeSafeArea);
    /// Measured from the whole screen.
    static Vec2 CalculateOffsetForPosition(Vec3 position, Ref<Camera> camera, hAlignment horizontal,
                                           vAlignment vertical);

    void SetAlignment();

    bool awakeApply = true;
    bool relativeSafeArea = true;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace dollhouse
