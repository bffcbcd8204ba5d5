#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace dollhouse {

class AudioClip;
class AudioSource;
class Image;

/// Lets a button grow into view and shrink out of it.
class ButtonActivatorByScale : public Component {
public:
    static void Describe(Class<ButtonActivatorByScale>& type);

    void Show();
    void Hide();
    /// These two switch the object at once; its scale still follows over time.
    void ShowImmediatly();
    void HideImmediatly();

private:
    Tween ScaleTo(float scale);
    void Deactivate() { GetObject()->SetActive(false); }

    float _duration = 0.5f;
    Tween _scaleTween;
};

/// Swells and shrinks for ever.
class ButtonBulbTweener : public Component {
public:
    static void Describe(Class<ButtonBulbTweener>& type);

    void Animate();

protected:
    void Awake() override;

private:
    float _targetScale = 1.2f;
    float _duration = 0.3f;
    bool _animateAtStart = false;
    Ease _easeType = Ease::OutQuad;
};

/// Wobbles once.
class ButtonPunchTweener : public Component {
public:
    static void Describe(Class<ButtonPunchTweener>& type);

    void Animate();

private:
    float _targetScale = 1;
    float _duration = 1;
    int _vibrato = 10;
    float _elasticy = 1;
    Tween tw;
};

/// Makes a picture start to glow after a while.
class ButtonHightlight : public Component {
public:
    static void Describe(Class<ButtonHightlight>& type);

    void StartHint();

private:
    void Update() override;

    Ref<Image> fadeImage;
    float duration = 1;
    float interval = 5;
    float currentDelay = 0;
    bool _hinting = false;
};

class ButtonSoundPlayer : public Component {
public:
    static void Describe(Class<ButtonSoundPlayer>& type);

    void PlayShot();

private:
    std::shared_ptr<AudioClip> _clip;
    Ref<AudioSource> _source;
};

/// Switches the touch areas of buttons that stand in the world.
class ButtonHandler : public Component {
public:
    static void Describe(Class<ButtonHandler>& type);

    void ActiveButton(bool value);

private:
    std::vector<Ref<Collider2D>> circleCollider2D;
};

}  // namespace dollhouse
