/*
 * Drives three small displays: a countdown, an image that changes its sprite by number, and a
 * skeleton animation played on request. The countdown fixes its end time when enabled and works
 * out the remainder afresh each frame, so no rounding error builds up.
 */
#include "game/widgets/displays.h"

#include <fmt/format.h>

#include "engine/animation/skeleton_graphic.h"
#include "engine/assets/class.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dollhouse {

namespace UI {

void CountdownText::Describe(Class<CountdownText>& type) {
    type.Field("text", &CountdownText::text).Field("timeSpanMinutes", &CountdownText::timeSpanMinutes);
}

void CountdownText::OnEnable() {
    if (!text) text = GetComponent<Text>();
    // Each enabling starts the full span again. Minutes become whole milliseconds, so 1.5 gives
    // 90,000.
    endTime = Clock::Now() + std::chrono::milliseconds(std::llround(timeSpanMinutes * 60'000.0));
}

void CountdownText::Update() {
    // The sign is dropped, so once the end has passed the figures climb from zero.
    const auto seconds = std::abs(std::chrono::duration_cast<std::chrono::seconds>(endTime - Clock::Now()).count());
    // Hours wrap at 24 and whole days are not shown: 90,061 seconds, or 25 hours, 1 minute and 1
    // second, reads 01:01:01.
    text->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

void ImageSpriteSwitcher::Describe(Class<ImageSpriteSwitcher>& type) {
    type.Field("image", &ImageSpriteSwitcher::image)
        .Field("sprites", &ImageSpriteSwitcher::sprites)
        .Operation("ChangeSprite", &ImageSpriteSwitcher::ChangeSprite);
}

void ImageSpriteSwitcher::ChangeSprite(int id) {
    // Both tests protect the remainder below: a negative id would turn into a huge unsigned
    // number, and an empty list would divide by zero.
    if (id < 0 || sprites.empty()) return;
    if (!image) image = GetComponent<Image>();
    // Numbers past the end wrap round: with 3 sprites, id 5 picks index 2.
    const std::shared_ptr<Sprite>& sprite = sprites[id % sprites.size()];
    // A missing sprite makes the image transparent, so no plain white box is drawn in its place.
    image->SetColor(sprite ? Color::White() : Color::Clear());
    image->SetSprite(sprite);
}

}  // namespace UI

void ExplosiveText::Describe(Class<ExplosiveText>& type) {
    type.Field("explosion", &ExplosiveText::explosion)
        .Field("timeScale", &ExplosiveText::timeScale)
        .Operation("Play", &ExplosiveText::Play);
}

void ExplosiveText::Play() {
    // The request is dropped, not postponed, while the skeleton is inactive or disabled.
    if (explosion->IsActiveAndEnabled()) explosion->SetAnimation("burst", false, timeScale);
}

}  // namespace dollhouse
