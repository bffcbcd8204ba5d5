#pragma once

#include <memory>
#include <string>

#include "framework/core/ui/canvas_constructor.h"

namespace dollhouse {

/// Asks for a code, on a canvas of its own. It lives as long as its buttons.
class AccessGateWindow final : public CanvasConstructor {
public:
    /// `onSuccess` is given `sceneOnCancel`. Nothing opens a gate whose password is empty.
    static std::shared_ptr<AccessGateWindow> Open(std::string password, const Handler<std::string>& onSuccess,
                                                  std::string sceneOnCancel, bool destroyWindowOnSuccses);

    void CheckValidPassword();
    /// Loads the scene to return to or, without one, only closes.
    void CancelGate();
    void LoadFirstScene() { CancelGate(); }
    void DestroyWindow();

    Event<std::string> OnSuccess;

private:
    AccessGateWindow() : CanvasConstructor("AccessGate", CreateSimpleCanvas()) {}

    Ref<InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses = false;
    std::string returnToSceneOnCancel;
};

}  // namespace dollhouse
