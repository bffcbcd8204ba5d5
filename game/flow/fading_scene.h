#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace dollhouse {

/// Covers and uncovers a scene with images. The cover's fade in is the scene's fade out, hence the crossed names.
class FadingScene : public Component {
public:
    /// Wired in the scene; carries one number.
    using FloatEvent = Event<float>;

    static void Describe(Class<FadingScene>& type);

    /// Covers in `_durationOut` seconds, then raises FadeOutComplete.
    void FadeIn() { Begin(true); }
    /// Holds for half of `_durationIn`, uncovers in `_durationIn` seconds, then raises FadeInComplete.
    void FadeOut() { Begin(false); }

    Event<> FadeInComplete;
    Event<> FadeOutComplete;
    FloatEvent OnFadeValueChange;

private:
    void Begin(bool covering);
    void Update() override;

    std::vector<Ref<Image>> _spriteObjects;
    float _durationIn = 0;
    float _durationOut = 0;
    bool _invertedFadeValue = false;
    bool _fadeStart = false;
    bool _covering = false;
    float _currentAlpha = 0;
};

}  // namespace dollhouse
