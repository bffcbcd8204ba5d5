/*
 * Displays that follow a scene transition's progress. The shared base clears the display and
 * listens to SceneLoaderBase while enabled, and the subclasses draw the value.
 */
#include "framework/services/scenes/loading_indicators.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {

void LoadingDisplay::OnEnable() {
    ShowNothing();
    SceneLoaderBase::OnLoadProgressChange().Add(this, &LoadingDisplay::ShowProgress);
}

void LoadingDisplay::OnDisable() {
    // Must name the same object and method that OnEnable added.
    SceneLoaderBase::OnLoadProgressChange().Remove(this, &LoadingDisplay::ShowProgress);
}

void LoadingIndicator::ShowProgress(float progress) {
    GetComponent<Image>()->SetFillAmount(progress);
}

void LoadingPercent::ShowProgress(float progress) {
    // A progress of 0.256 is written as "25.6%".
    GetComponent<Text>()->SetText(fmt::format("{:.1f}%", progress * 100));
}

void LoadingPercent::ShowNothing() {
    GetComponent<Text>()->SetText("");
}

void LoadingProgressRect::ShowProgress(float progress) {
    // At 0.4 the right edge is anchored 40% of the way across the parent.
    GetComponent<RectTransform>()->SetAnchorMax({progress, 1});
}

}  // namespace dollhouse
