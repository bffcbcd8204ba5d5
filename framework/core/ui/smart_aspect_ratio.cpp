/*
 * Takes the screen's long side over its short one, finds the first listed aspect that this ratio
 * reaches, and rescales the orthographic size by that entry's type. A screen that has the default
 * ratio or reaches no entry keeps its size. The work is done in Awake, so a later change of screen
 * shape has no effect.
 */
#include "framework/core/ui/smart_aspect_ratio.h"

#include "engine/assets/class.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace dollhouse {

namespace {

float Ratio(int x, int y) {
    return static_cast<float>(x) / static_cast<float>(y);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

}  // namespace

void SmartAspectRatio::Aspect::Describe(Class<Aspect>& description) {
    description.Field("x", &Aspect::x).Field("y", &Aspect::y).Field("type", &Aspect::type);
}

void SmartAspectRatio::Describe(Class<SmartAspectRatio>& type) {
    type.Field("defaultAspectX", &SmartAspectRatio::defaultAspectX)
        .Field("defaultAspectY", &SmartAspectRatio::defaultAspectY)
        .Field("aspects", &SmartAspectRatio::aspects);
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    // Divides by a blend of the two ratios. For size 5, default 1.5 and aspect 2, fraction 0 gives
    // 5, 1 gives 7.5 / 1.75 = 4.29, and 2 gives 7.5 / 2 = 3.75.
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::Awake() {
    const bool landscape = Screen::Height() < Screen::Width();
    const float ratio = landscape ? Ratio(Screen::Width(), Screen::Height()) : Ratio(Screen::Height(), Screen::Width());
    const float base = landscape ? Ratio(defaultAspectX, defaultAspectY) : Ratio(defaultAspectY, defaultAspectX);
    if (Approximately(ratio, base)) return;

    // Rounding the screen but truncating the entry forgives odd pixel counts: 1365 x 768 is
    // 1.7773, just under 16:9, yet its 178 passes 177.
    const float hundredths = std::nearbyint(ratio * 100);
    const auto match = std::ranges::find_if(
        aspects, [&](const Aspect& aspect) { return hundredths >= std::trunc(Ratio(aspect.x, aspect.y) * 100); });
    if (match != aspects.end() && match->type != 0) {
        const Ref<Camera> camera = GetComponent<Camera>();
        camera->SetOrthographicSize(SizeForAspect(camera->OrthographicSize(), camera->Aspect(), match->type, base));
    }
    Destroy(this);
}

}  // namespace dollhouse
