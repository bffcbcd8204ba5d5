#pragma once

#include <string>

#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"
#include "framework/core/ui/ordered_views.h"
#include "framework/services/rateme/rate_me_module.h"

namespace dollhouse {

class Animator;
class Button;
class Image;

namespace RateMePlugin {

/// The dialogue's backdrop, which darkens as the question is spoken.
class PanelScript final : public Component, public IOrderedView {
public:
    static void Describe(Class<PanelScript>& type);

    void OnVisibilityChanged(bool visible) override { GetTransform()->SetLocalScale(visible ? 1.0f : 0.0f); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int order = 0;
    Ref<Image> background;
};

/// Lights up when it, or a star to its right, is pressed.
class StarScript final : public Component, public IPointerDownHandler {
public:
    static void Describe(Class<StarScript>& type);
    /// Whether the star is a good rating, and its x in the world.
    static Event<bool, float>& OnStarClicked();

    void OnPointerDown(const PointerEventData&) override {
        OnStarClicked().Raise(positive, GetTransform()->Position().x);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { OnStarClicked().Remove(this, &StarScript::CheckIfActive); }

private:
    void CheckIfActive(bool, float xOffset) { SetActive(GetTransform()->Position().x <= xOffset); }
    void SetActive(bool on);

    bool positive = false;
    Ref<Image> starImage;
};

/// Sends the rating. It waits for a star, unless `ignoreStars` makes every rating a good one.
class RateButtonScript final : public Component, public IPointerClickHandler {
public:
    static void Describe(Class<RateButtonScript>& type);
    static Event<>& OnRateClicked();

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StarScript::OnStarClicked().Remove(this, &RateButtonScript::Unlock); }

private:
    void Unlock() { SetUsable(true); }
    void SetUsable(bool usable);

    bool ignoreStars = false;
    Ref<Animator> animator;
    Ref<Button> btn;
};

class CloseButton final : public Component, public IPointerClickHandler {
public:
    static Event<>& OnClose();

    /// Goes to the first scene when nobody listens.
    void OnPointerClick(const PointerEventData& event) override;
};

/// Shows the question in the current language.
class TextScript final : public Component {
public:
    static void Describe(Class<TextScript>& type);

protected:
    void OnEnable() override;

private:
    std::string localizationKey = RateMeModule::audioFileVyrName;
};

}  // namespace RateMePlugin

}  // namespace dollhouse
