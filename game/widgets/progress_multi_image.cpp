/*
 * Builds a ring of copies of a template part and shows progress through their alpha. PlaceParts
 * must run before the other methods have anything to act on: it fills _progressImages, which
 * ShowLoader and SetProgress walk in ring order. Backgrounds start transparent and are lit by
 * ShowLoader, which also picks a portrait at random.
 */
#include "game/widgets/progress_multi_image.h"

#include "engine/assets/class.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace dollhouse {

void ProgressLoaderPart::Describe(Class<ProgressLoaderPart>& type) {
    type.Field("_image", &ProgressLoaderPart::_image).Field("_bgrImage", &ProgressLoaderPart::_bgrImage);
}

void ProgressMultiImage::Describe(Class<ProgressMultiImage>& type) {
    type.Field("_partTemplate", &ProgressMultiImage::_partTemplate)
        .Field("_radius", &ProgressMultiImage::_radius)
        .Field("_loadersParts", &ProgressMultiImage::_loadersParts)
        .Field("_partAngleOffset", &ProgressMultiImage::_partAngleOffset)
        .Field("_portretImage", &ProgressMultiImage::_portretImage)
        .Field("_portrets", &ProgressMultiImage::_portrets)
        .Field("_showAtStart", &ProgressMultiImage::_showAtStart)
        .Operation("ShowLoader", &ProgressMultiImage::ShowLoader)
        .Operation("HideLoader", &ProgressMultiImage::HideLoader)
        .Operation("SetProgress", &ProgressMultiImage::SetProgress);
}

void ProgressMultiImage::Awake() {
    if (!_showAtStart) return;
    // The parts are placed first, because ShowLoader lights the backgrounds of those already in
    // the list.
    PlaceParts();
    ShowLoader();
}

void ProgressMultiImage::Start() {
    // A loader not shown at once gets its parts here instead; the two opposite tests keep the ring
    // from being built twice.
    if (!_showAtStart) PlaceParts();
}

void ProgressMultiImage::PlaceParts() {
    // A negative radius means no ring at all; the portrait still works.
    if (_radius < 0) return;
    for (int i = 0; i < _loadersParts; ++i) {
        // The part joins the list before its rectangle is checked, so one without a rectangle is
        // left unplaced but still counts towards the progress.
        const auto part = _progressImages.emplace_back(Instantiate(_partTemplate, GetTransform()));
        const auto rect = part->GetComponent<RectTransform>();
        if (!rect) continue;
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(_loadersParts);
        // Sine for x and cosine for y put angle 0 at the top and run clockwise: of 4 parts, the
        // second has 90 degrees and sits at {_radius, 0}, on the right.
        rect->SetAnchoredPosition(_radius * Vec2(std::sin(ToRadians(angle)), std::cos(ToRadians(angle))));
        // Rotation counts anticlockwise, so the angle is taken from 360 to turn the part clockwise
        // with its place: 90 becomes 270 when the offset is 0.
        part->GetTransform()->SetLocalRotation(360 - (angle + _partAngleOffset));
        part->GetTransform()->SetLocalScale(1);
        part->BgrImage()->SetAlpha(0);
    }
}

void ProgressMultiImage::ShowLoader() {
    SetBackgroundAlpha(1);
    if (!_portretImage) return;
    _portretImage->GetObject()->SetActive(true);
    if (!_portrets.empty()) _portretImage->SetSprite(_portrets[Random::Range(0, static_cast<int>(_portrets.size()))]);
}

// Spreads the value, 0 to 1, over the parts. With 4 parts and 0.6, remaining runs 2.4, 1.4, 0.4,
// -0.6: two parts are full, the third gets 0.4 and the last 0.
void ProgressMultiImage::SetProgress(float value) {
    float remaining = value * static_cast<float>(_progressImages.size());
    for (Ref<ProgressLoaderPart> part : _progressImages) {
        part->MainImage()->SetAlpha(std::max(remaining, 0.0f));
        remaining -= 1;
    }
}

void ProgressMultiImage::SetBackgroundAlpha(float alpha) {
    for (Ref<ProgressLoaderPart> part : _progressImages) part->BgrImage()->SetAlpha(alpha);
}

}  // namespace dollhouse
