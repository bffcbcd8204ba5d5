#include "framework/services/testers/access_gate_window.h"

#include "engine/scene/scene_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"

namespace dollhouse {

std::shared_ptr<AccessGateWindow> AccessGateWindow::Open(std::string password, const Handler<std::string>& onSuccess,
                                                         std::string sceneOnCancel, bool destroyWindowOnSuccses) {
    const std::shared_ptr<AccessGateWindow> gate(new AccessGateWindow());
    gate->targetValue = std::move(password);
    gate->OnSuccess.Add(onSuccess);
    gate->returnToSceneOnCancel = std::move(sceneOnCancel);
    gate->destroyWindowOnSuccses = destroyWindowOnSuccses;

    gate->baseTran->SetAnchors({0.2f, 0.25f}, {0.8f, 0.65f});
    gate->baseObject->AddComponent<VerticalLayoutGroup>()->spacing = 10;
    gate->passwordInput = AddInputField(gate->baseTran);
    gate->passwordInput->GetObject()->SetName("tester-code");
    gate->passwordInput->SetContentType(ContentType::Pin);
    AddButton(gate->baseTran, "Enter", [gate] { gate->CheckValidPassword(); });
    AddButton(gate->baseTran, "Cancel", [gate] { gate->CancelGate(); });
    return gate;
}

void AccessGateWindow::CheckValidPassword() {
    if (!OnSuccess.HasHandlers() || targetValue.empty() || passwordInput->GetText() != targetValue) return;
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccess.Raise(returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
    if (returnToSceneOnCancel.empty()) {
        DestroyWindow();
    } else {
        SceneManager::Load(returnToSceneOnCancel);
    }
}

void AccessGateWindow::DestroyWindow() {
    Destroy(baseTran->Parent()->GetObject());
}

}  // namespace dollhouse
