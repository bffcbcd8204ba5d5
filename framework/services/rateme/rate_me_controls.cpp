/*
 * Connects the controls of the rating dialogue through three shared events. A pressed star raises
 * its rating and position, to which the stars respond by lighting up and the rate button by
 * unlocking; the rate and close buttons raise events of their own. Handlers are added in OnEnable
 * and removed in OnDisable, and the components that Awake looks up must be in place before that.
 */
#include "framework/services/rateme/rate_me_controls.h"

#include "engine/animation/animator.h"
#include "engine/assets/class.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/core/do_smooth_instruction.h"
#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {

namespace RateMePlugin {
namespace {

// About 0.39, used both for the darkened backdrop and for an unlit star.
constexpr float DimAlpha = 100 / 255.0f;

struct Events {
    Event<bool, float> starClicked;
    Event<> rateClicked;
    Event<> close;
};

constinit RunLocal<Events> events;

}  // namespace

void PanelScript::Describe(Class<PanelScript>& type) {
    type.Field("order", &PanelScript::order);
}

void PanelScript::Awake() {
    background = GetComponent<Image>();
}

void PanelScript::OnEnable() {
    // Starts from clear each time, since a backdrop shown before still has its final alpha.
    background->SetAlpha(0);
    StartRoutine(DoSmoothInstruction(0.0f, DimAlpha, 1, Handler<float>(background, &Image::SetAlpha)));
    OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
    RateMeModule::PlaySound(false);
    OrderedViewsManager::RemoveView(this);
}

void StarScript::Describe(Class<StarScript>& type) {
    type.Field("positive", &StarScript::positive);
}

Event<bool, float>& StarScript::OnStarClicked() {
    return events->starClicked;
}

void StarScript::Awake() {
    starImage = GetComponent<Image>();
}

// Each star listens to all of them and compares positions. With stars at x = 1 to 5, a press at 3
// lights 1, 2 and 3 and dims 4 and 5.
void StarScript::OnEnable() {
    SetActive(false);
    OnStarClicked().Add(this, &StarScript::CheckIfActive);
}

void StarScript::SetActive(bool on) {
    starImage->SetAlpha(on ? 1 : DimAlpha);
}

void RateButtonScript::Describe(Class<RateButtonScript>& type) {
    type.Field("ignoreStars", &RateButtonScript::ignoreStars).Field("animator", &RateButtonScript::animator);
}

Event<>& RateButtonScript::OnRateClicked() {
    return events->rateClicked;
}

void RateButtonScript::Awake() {
    btn = GetComponent<Button>();
}

// Locks the button until a star is pressed, whether a good or a poor one. With `ignoreStars` it is
// left as it is.
void RateButtonScript::OnEnable() {
    if (ignoreStars) return;
    SetUsable(false);
    StarScript::OnStarClicked().Add(this, &RateButtonScript::Unlock);
}

void RateButtonScript::SetUsable(bool usable) {
    btn->SetInteractable(usable);
    if (animator) animator->SetEnabled(usable);
}

void RateButtonScript::OnPointerClick(const PointerEventData&) {
    // Set before the event is raised, because the handler in the module reads it to choose which
    // counter to increase.
    if (ignoreStars) RateMeModule::positive() = true;
    // This component gets the click itself, apart from the Button, so it has to check the lock.
    if (btn->IsInteractable()) OnRateClicked().Raise();
}

Event<>& CloseButton::OnClose() {
    return events->close;
}

void CloseButton::OnPointerClick(const PointerEventData&) {
    if (OnClose().HasHandlers()) return OnClose().Raise();
    SceneLoaderBase::SwithToFirstScene();
}

void TextScript::Describe(Class<TextScript>& type) {
    type.Field("localizationKey", &TextScript::localizationKey);
}

// Looked up on each enabling, so a language changed while the text was hidden is picked up.
void TextScript::OnEnable() {
    GetComponent<Text>()->SetText(RateMeModule::GetLocalisedText(localizationKey));
}

}  // namespace RateMePlugin

}  // namespace dollhouse
