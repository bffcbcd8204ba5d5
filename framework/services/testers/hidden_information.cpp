/*
 * Counts taps and, at the sixth, swaps the active scene for an empty one with the access gate,
 * whose success handler opens the testers' window. Taps on a collider and clicks on a graphic meet
 * in OnMouseDown. The name of the scene left behind travels through the gate to ShowWindow, so
 * that closing can lead back.
 */
#include "framework/services/testers/hidden_information.h"

#include "engine/assets/class.h"
#include "engine/assets/data.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/run_local.h"
#include "engine/device/device.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/coroutine_handler.h"
#include "framework/services/testers/hidden_window.h"

namespace dollhouse {
namespace {

constexpr int TapsToOpen = 6;
constexpr float SecondsToTap = 8;

struct State {
    bool opened = false;
    MulticastEvent<Ref<RectTransform>> onCreateGUI;
};

RunLocal<State> state;

}  // namespace

void HiddenInformation::Describe(Class<HiddenInformation>& type) {
    type.Field("active", &HiddenInformation::active);
}

bool HiddenInformation::isOpened() {
    return state->opened;
}

MulticastEvent<Ref<RectTransform>>& HiddenInformation::onCreateGUI() {
    return state->onCreateGUI;
}

void HiddenInformation::Awake() {
    if (!GetComponent<Collider2D>()) return;
    GetObject()->GetOrAddComponent<TapGesture>()->OnTapped.Add(this, &HiddenInformation::OnMouseDown);
}

void HiddenInformation::OnMouseDown() {
    if (!active) return;
    // The clock starts at the first tap and later taps do not extend it: six taps within 8 seconds
    // open the gate, while a sixth after 9 finds the count already put back to zero.
    if (clicksInRow++ == 0) CallLater({this, &HiddenInformation::ClearCountClicks}, SecondsToTap);
    if (clicksInRow < TapsToOpen) return;
    // Drops the pending reset, which would otherwise cut short the next series.
    CancelCalls();
    ClearCountClicks();
    ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
    const Ref<Scene> left = SceneManager::Active();
    SceneManager::SetActive(SceneManager::CreateEmpty("HiddenMenu"));
    SceneManager::UnloadAsync(left);

    const auto camera = SceneObject::Create("Camera");
    camera->AddComponent<AudioListener>();
    camera->AddComponent<Camera>()->SetBackground({140 / 255.0f, 57 / 255.0f, 57 / 255.0f, 1});
    AccessWindow::Open(Device::Setting("tester_access_code").AsString(), ShowWindow, left->Name(), true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    // Stays set: nothing here clears it when the window closes.
    state->opened = true;
    HiddenWindow::Open(backToSceneName);
}

std::string HiddenInformation::LeaveWindow() {
    const auto window = HiddenWindow::Current();
    return window ? window->Leave() : "";
}

}  // namespace dollhouse
