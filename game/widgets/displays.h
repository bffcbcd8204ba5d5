#pragma once

#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace dollhouse {

class Image;
class SkeletonGraphic;
class Sprite;
class Text;

namespace UI {

/// Counts down from the moment it is enabled, and on past zero without a sign.
class CountdownText : public Component {
public:
    static void Describe(Class<CountdownText>& type);

protected:
    void OnEnable() override;

private:
    void Update() override;

    Ref<Text> text;
    float timeSpanMinutes = 0;
    Clock::TimePoint endTime;
};

class ImageSpriteSwitcher : public Component {
public:
    static void Describe(Class<ImageSpriteSwitcher>& type);

    /// The id wraps round; an empty entry makes the image invisible. A negative id changes nothing.
    void ChangeSprite(int id);

private:
    Ref<Image> image;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace UI

/// A text with a burst behind it.
class ExplosiveText : public Component {
public:
    static void Describe(Class<ExplosiveText>& type);

    void Play();

private:
    Ref<SkeletonGraphic> explosion;
    float timeScale = 1;
};

}  // namespace dollhouse
