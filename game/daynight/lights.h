#pragma once

#include "engine/render/light.h"

namespace dollhouse {

/// Fades a light on and off.
class Light2DSmoothSwitcher : public Component {
public:
    static void Describe(Class<Light2DSmoothSwitcher>& type);

    void SmoothOn() { FadeTo(_lightOnAlpha); }
    void SmoothOff() { FadeTo(0); }

    float LightOnAlpha() const { return _lightOnAlpha; }
    /// A light that is on, or coming on, fades to the new brightness; a dark one stays dark.
    void SetLightOnAlpha(float alpha);

private:
    void Start() override { _targetValue = _light->Alpha(); }
    void FadeTo(float alpha);
    Routine Fade(float from, float duration);

    Ref<Light2D> _light;
    float _switchDuration = 0.35f;
    float _lightOnAlpha = 1;
    float _targetValue = 0;
};

/// Gives a switchable light one brightness by day and another by night.
class Light2DDayNightController : public Component {
public:
    static void Describe(Class<Light2DDayNightController>& type);

private:
    void Start() override;
    void Apply(bool day) { _lightSwitcher->SetLightOnAlpha(day ? _dayAlpha : _nightAlpha); }

    Ref<Light2DSmoothSwitcher> _lightSwitcher;
    float _dayAlpha = 1;
    float _nightAlpha = 0.25f;
};

/// Makes a light flicker like a flame.
class Light2DVibration : public Component {
public:
    static void Describe(Class<Light2DVibration>& type);

private:
    void Start() override;
    void Update() override;

    Ref<Light2D> _light;
    float _brightness = 0.5f;
    float _lightTimeChangeInterval = 0.1f;
    /// How far the light strays from its mean brightness.
    float _lightBrightnessInterval = 0.075f;
    float _curentLightInterval = 0;
    float _targetLightBrightness = 0;
};

}  // namespace dollhouse
