/*
 * Places objects relative to the edges or middle of the camera's view or the device's safe area.
 * Both components turn their settings into a Frame of two Spans, one for each axis, which converts
 * an alignment and offset to a world position and back. Awake or Start then applies the result,
 * depending on awakeApply.
 */
#include "framework/core/ui/alignment.h"

#include "engine/assets/class.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "framework/core/ui/screen_geometry.h"

namespace dollhouse {

namespace {

/// Both axes number their places alike: none, the first edge (left or top), the middle, the other edge, relative.
enum class Place { None, First, Middle, Last, Relative };

/// One axis of the rectangle that objects are aligned in.
struct Span {
    // World coordinates. On the vertical axis first is the top, so it is the larger number.
    float first, last;

    // None and Relative fall through to the middle, though Position and Offset deal with None
    // before they ask.
    float Origin(Place place) const {
        return place == Place::First ? first : place == Place::Last ? last : (first + last) / 2;
    }
    // Relative offsets count in halves of the span, so 1 reaches an edge; other offsets are world
    // units. The absolute value keeps positive offsets pointing up on the vertical axis, where
    // last is below first.
    float Unit(Place place) const { return place == Place::Relative ? std::abs(last - first) / 2 : 1; }
    // In a span from -5 to 5, Last with offset -1 gives 4, and Relative with 0.5 gives 0 + 5 * 0.5
    // = 2.5.
    float Position(Place place, float offset, float current) const {
        return place == Place::None ? current : Origin(place) + Unit(place) * offset;
    }
    // The inverse of Position: 4 under Last gives (4 - 5) / 1 = -1. None has no offset to find,
    // and a span of no length would divide by zero, so both give 0.
    float Offset(Place place, float position) const {
        return place == Place::None || Unit(place) == 0 ? 0 : (position - Origin(place)) / Unit(place);
    }
};

struct Frame {
    // The vertical pair is swapped so that First means top, as it means left on the other axis.
    Frame(Vec2 min, Vec2 max) : x{min.x, max.x}, y{max.y, min.y} {}
    explicit Frame(Ref<Camera> camera) : Frame(GetScreen::MinWorld(camera), GetScreen::MaxWorld(camera)) {}

    // The casts need the alignment enums to number their values in the order of Place. Depth
    // passes through unchanged.
    Vec3 Position(Vec3 current, auto horizontal, auto vertical, Vec2 offset) const {
        return {x.Position(static_cast<Place>(horizontal), offset.x, current.x),
                y.Position(static_cast<Place>(vertical), offset.y, current.y), current.z};
    }
    Vec2 Offset(Vec3 position, auto horizontal, auto vertical) const {
        return {x.Offset(static_cast<Place>(horizontal), position.x),
                y.Offset(static_cast<Place>(vertical), position.y)};
    }

    Span x, y;
};

}  // namespace

EnumNames<Alignment::hAlignment> NamesOf(Alignment::hAlignment) {
    using enum Alignment::hAlignment;
    return {{"none", none}, {"left", left}, {"center", center}, {"right", right}, {"centerRelative", centerRelative}};
}

EnumNames<Alignment::vAlignment> NamesOf(Alignment::vAlignment) {
    using enum Alignment::vAlignment;
    return {{"none", none}, {"top", top}, {"center", center}, {"bottom", bottom}, {"centerRelative", centerRelative}};
}

void Alignment::Describe(Class<Alignment>& type) {
    type.Field("awakeApply", &Alignment::awakeApply)
        .Field("relative", &Alignment::relative)
        .Field("vAlign", &Alignment::vAlign)
        .Field("hAlign", &Alignment::hAlign)
        .Field("xOffset", &Alignment::xOffset)
        .Field("yOffset", &Alignment::yOffset)
        .Operation("SetAlignment", &Alignment::SetAlignment);
}

Vec3 Alignment::CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset) {
    return Frame(camera).Position(current, horizontal, vertical, {xOffset, yOffset});
}

Vec2 Alignment::CalculateOffsetForPosition(Vec3 position, Ref<Camera> camera, hAlignment horizontal,
                                           vAlignment vertical) {
    return Frame(camera).Offset(position, horizontal, vertical);
}

// When relative is set, it overrides both alignments for this call without changing the fields,
// and the offsets count as fractions of half the view.
void Alignment::SetAlignment() {
    GetTransform()->SetPosition(CalculatePosition(GetTransform()->Position(), GetScreen::FindCamera(),
                                                  relative ? hAlignment::centerRelative : hAlign,
                                                  relative ? vAlignment::centerRelative : vAlign, xOffset, yOffset));
}

// Captures the present place as relative settings, so that SetAlignment restores it in proportion
// when the view changes size. In a view from -5 to 5, an object at 2.5 gets xOffset 0.5.
void Alignment::GetRelativePosition() {
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
    const Vec2 offset = CalculateOffsetForPosition(GetTransform()->Position(), GetScreen::FindCamera(), hAlign, vAlign);
    xOffset = offset.x;
    yOffset = offset.y;
}

// Awake and Start test the flag in opposite ways, so just one of them aligns the object. With the
// flag off, other objects can finish their Awake first.
void Alignment::Awake() {
    if (awakeApply) SetAlignment();
}

void Alignment::Start() {
    if (!awakeApply) SetAlignment();
}

EnumNames<SafeAreaAlignment::hAlignment> NamesOf(SafeAreaAlignment::hAlignment) {
    using enum SafeAreaAlignment::hAlignment;
    return {{"none", none}, {"left", left}, {"center", center}, {"right", right}};
}

EnumNames<SafeAreaAlignment::vAlignment> NamesOf(SafeAreaAlignment::vAlignment) {
    using enum SafeAreaAlignment::vAlignment;
    return {{"none", none}, {"top", top}, {"center", center}, {"bottom", bottom}};
}

void SafeAreaAlignment::Describe(Class<SafeAreaAlignment>& type) {
    type.Field("awakeApply", &SafeAreaAlignment::awakeApply)
        .Field("relativeSafeArea", &SafeAreaAlignment::relativeSafeArea)
        .Field("vAlign", &SafeAreaAlignment::vAlign)
        .Field("hAlign", &SafeAreaAlignment::hAlign)
        .Field("xOffset", &SafeAreaAlignment::xOffset)
        .Field("yOffset", &SafeAreaAlignment::yOffset)
        .Operation("SetAlignment", &SafeAreaAlignment::SetAlignment);
}

// The safe area comes in screen coordinates, so its corners are converted through the camera
// before they form the frame. Without relativeSafeArea the frame is the camera's whole view, as
// for Alignment.
Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment horizontal, vAlignment vertical,
                                          float xOffset, float yOffset, bool relativeSafeArea) {
    const Rect area = Device::SafeArea();
    const Frame frame =
        relativeSafeArea ? Frame(camera->ScreenToWorld(area.Min()), camera->ScreenToWorld(area.Max())) : Frame(camera);
    return frame.Position(current, horizontal, vertical, {xOffset, yOffset});
}

// Measures against the camera's whole view, so the offset fits CalculatePosition with
// relativeSafeArea false.
Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Vec3 position, Ref<Camera> camera, hAlignment horizontal,
                                                   vAlignment vertical) {
    return Frame(camera).Offset(position, horizontal, vertical);
}

// Reads the safe area and the camera anew, so call it again after either changes, for instance
// when the screen turns.
void SafeAreaAlignment::SetAlignment() {
    GetTransform()->SetPosition(CalculatePosition(GetTransform()->Position(), GetScreen::FindCamera(), hAlign, vAlign,
                                                  xOffset, yOffset, relativeSafeArea));
}

void SafeAreaAlignment::Awake() {
    if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::Start() {
    if (!awakeApply) SetAlignment();
}

}  // namespace dollhouse
