#pragma once

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "framework/services/testers/hidden_information.h"

namespace dollhouse {

class EventSystem;

/// An overlay with the frame rate, a slider for the time scale, and the errors logged since it was switched on.
class HiddenInformation::TestHelper final : public Component {
public:
    const std::string& SystemInfo() const { return totalSystemInfo; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnLogLine(const LogLine& line);
    void OnAdVisibilityChanged(bool visible) { interShownCount += visible; }
    void FollowDrag();
    void Measure();

    void OnGUI();
    void DrawTimeScale();
    void DrawErrorButtons();
    void DrawErrorLog();
    void CloseErrorLog();
    float FontSize() const { return std::floor(mainBtnRect.Size().y / 2); }

    // In screen pixels from the top left.
    Rect mainBtnRect;
    Rect systemInfoRect;
    Vec2 errorContentSize{0, 0};
    Vec2 scrollPosition{0, 0};
    Vec2 startTouch{0, 0};

    Ref<EventSystem> eventSystem;
    int errorsCount = 0;
    int additionalLine = 0;
    int interShownCount = 0;
    int maxLogLineCount = 55;
    int lastFPS = 0;
    double nextUpdateTime = 0;
    double sceneLoadedAt = 0;
    bool open = true;
    bool openErrorsLog = false;
    bool drag = false;
    bool firstChange = false;
    std::string totalSystemInfo;
    std::string errorContent;
    std::string errorsList;
};

}  // namespace dollhouse
