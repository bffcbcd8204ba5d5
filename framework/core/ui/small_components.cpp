/*
 * Runs a handful of independent scene components from the engine's callbacks. The connectivity
 * plug does the most: enabling it checks reachability and starts a repeating check, each check
 * shows or hides the cover object, and disabling it stops the repetition. The blocker's two events
 * live at file scope, so listeners can subscribe without holding a blocker.
 */
#include "framework/core/ui/small_components.h"

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/vyr_settings.h"

namespace dollhouse {

namespace {

constinit RunLocal<Event<bool>> canvasLocked;
constinit RunLocal<Event<>> blockerClicked;

bool IsOffline() {
    return Device::GetReachability() == Reachability::None;
}

}  // namespace

void EndlessRotation::Describe(Class<EndlessRotation>& type) {
    type.Field("current_speed", &EndlessRotation::current_speed);
}

void EndlessRotation::Update() {
    // The step is not scaled by frame time: the default z of 1 gives 60 degrees a second at 60
    // frames a second. The remainder keeps the angle bounded, 359.5 + 1 becoming 0.5.
    GetTransform()->SetLocalRotation(std::fmod(GetTransform()->LocalRotation() + current_speed.z, 360.0f));
}

void DestroyWithDelay::Describe(Class<DestroyWithDelay>& type) {
    type.Field("seconds", &DestroyWithDelay::seconds).Operation("OnStart", &DestroyWithDelay::OnStart);
}

void ObsoletedObjectComponent::Describe(Class<ObsoletedObjectComponent>& type) {
    type.Field("comment", &ObsoletedObjectComponent::comment);
}

void ObsoletedObjectComponent::Start() {
    Log::Error("Game object " + Name() + " on scene " + SceneManager::Active()->Name() + " are obsoleted: " + comment);
    GetObject()->SetActive(false);
}

Event<bool>& CanvasBlocker::OnCanvasLocked() {
    return *canvasLocked;
}

Event<>& CanvasBlocker::OnClick() {
    return *blockerClicked;
}

void NoInternetPlug::Describe(Class<NoInternetPlug>& type) {
    type.Field("plug", &NoInternetPlug::plug).Field("forAssetBundlesOnly", &NoInternetPlug::forAssetBundlesOnly);
}

void NoInternetPlug::OnPointerDown(const PointerEventData&) {
    if (action.IsRunning() && IsOffline()) EventSystem::SetSelected(GetObject());
}

void NoInternetPlug::OnEnable() {
    // With bundle storage off, a plug meant only for bundles starts no check, so OnPointerDown
    // finds no running action and leaves the selection alone.
    if (forAssetBundlesOnly && !VyrSettings::settings().asset_bundle_storage_enabled) return;
    Refresh();
    action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, 1);
}

void NoInternetPlug::Refresh() {
    plug->SetActive(IsOffline());
}

}  // namespace dollhouse
