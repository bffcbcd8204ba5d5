#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "framework/core/multicast_event.h"
#include "framework/services/testers/access_gate_window.h"

namespace dollhouse {

class RectTransform;

/// The way into the testers' window: six quick taps on its graphic or collider, and then the access code.
class HiddenInformation final : public Component, public IPointerClickHandler {
public:
    class HiddenWindow;
    class TestHelper;
    /// The gate in front of the window: the plain access gate, under the name the window's callers know.
    using AccessWindow = AccessGateWindow;

    static void Describe(Class<HiddenInformation>& type);

    /// Trades the active scene for an empty one with the gate.
    static void ShowAccessWindow();
    static void ShowWindow(const std::string& backToSceneName);
    /// Ends the open window as its "Close" button does, but leaves the way back to the caller: answers the scene that
    /// the window came from, or nothing when none is open.
    static std::string LeaveWindow();
    /// Whether the window has been opened in this run.
    static bool isOpened();
    /// Each handler adds one line of controls to the window.
    static MulticastEvent<Ref<RectTransform>>& onCreateGUI();

    void OnPointerClick(const PointerEventData&) override { OnMouseDown(); }
    void ClearCountClicks() { clicksInRow = 0; }

    bool active = true;

private:
    void Awake() override;
    void OnMouseDown();

    int clicksInRow = 0;
};

}  // namespace dollhouse
