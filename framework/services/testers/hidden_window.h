#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/hidden_menu_extension.h"
#include "framework/core/ui/canvas_constructor.h"
#include "framework/services/testers/hidden_information.h"

namespace dollhouse {

/// Facts about the build and the device, a row of tools, and whatever the other services contribute through
/// HiddenMenuExtensionAttribute. It grows over five frames, and lives as long as its buttons.
class HiddenInformation::HiddenWindow final : public CanvasConstructor,
                                              public std::enable_shared_from_this<HiddenWindow> {
public:
    static constexpr float rightScrollOffset = 25;
    static constexpr float singleControllLineHeight = 70;

    static std::shared_ptr<HiddenWindow> Open(std::string backToSceneName,
                                              Ref<RectTransform> canvas = CreateSimpleCanvas());

    /// The window on screen, if any.
    static std::shared_ptr<HiddenWindow> Current();
    static void OpenRateAppURL();
    static void ToggleTestHelper(ChangeToggle* toggle, bool on);
    void CloseWindow();
    /// Tells the extensions that the window closes, once, and answers the scene to go back to; nothing the next time.
    std::string Leave();

private:
    using Extension = HiddenMenuExtensionAttribute;

    HiddenWindow(std::string backToSceneName, Ref<RectTransform> canvas);

    static Routine CreateGUI(std::shared_ptr<HiddenWindow> self);
    void CreateMainContainer();
    void FindExtensions();
    /// The first two answer the height they add, the third the new height.
    float CreateProjectInfoText(float height);
    float CreateControllLines(float height);
    float CreateControllBlocks(float height);

    /// Has `call` run each extension of the kind, and answers how many did not fail.
    int AttachExtensions(HiddenMenuExtension kind, const std::function<void(const Extension&)>& call) const;

    std::string backToSceneName;
    float safeAreaTopOffset;
    Ref<RectTransform> mainContentTran;
    Ref<RectTransform> loadProgressRect;
    std::vector<Extension> extensions;
    bool closed = false;
};

}  // namespace dollhouse
