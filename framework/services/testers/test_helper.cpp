/*
 * Draws an overlay through the GUI callback and feeds it from log, scene and ad events. OnEnable
 * subscribes and lays out the main button, from which the slider and the error buttons are placed;
 * OnDisable unsubscribes. LateUpdate moves the button and, about once a second, refreshes the
 * figures that OnGUI then draws. The error log, once opened, replaces the whole overlay until it
 * is tapped.
 */
#include "framework/services/testers/test_helper.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"
#include "framework/core/ads_interop.h"
#include "framework/core/audio_core_bridge.h"

namespace dollhouse {
namespace {

using TestHelper = HiddenInformation::TestHelper;

Rect At(Vec2 corner, Vec2 size) {
    return Rect::FromMinMax(corner, corner + size);
}

std::string FrameRateText(int fps) {
    const std::string text = fmt::format(" FPS: {}", fps);
    return fps < 50 ? fmt::format("<color={}>{}</color>", fps < 15 ? "red" : "orange", text) : text;
}

}  // namespace

void TestHelper::OnEnable() {
    const Vec2 screen = Screen::Size();
    maxLogLineCount = screen.x < screen.y ? 55 : 110;
    // Width goes by the longer side and height by the shorter, so both orientations give one size:
    // 1000 by 2000 pixels make a button of 130 by 60, and a font of 30.
    mainBtnRect =
        At(screen * Vec2(0.01f, 0.5f), {0.065f * std::max(screen.x, screen.y), 0.06f * std::min(screen.x, screen.y)});
    systemInfoRect = At({5, 0}, screen * 0.5f);
    sceneLoadedAt = Time::Now();

    Log::OnLine().Add(this, &TestHelper::OnLogLine);
    Gui::OnGui().Add(this, &TestHelper::OnGUI);
    SceneManager::OnSceneLoaded().Add(this, [this] { sceneLoadedAt = Time::Now(); });
    AdsInterop::OnFullscreenAdVisibilityChanged().Add({this, &TestHelper::OnAdVisibilityChanged});
}

void TestHelper::OnDisable() {
    // An open log has switched the event system off, and without this it would stay off.
    CloseErrorLog();
    Log::OnLine().RemoveAll(this);
    Gui::OnGui().RemoveAll(this);
    SceneManager::OnSceneLoaded().RemoveAll(this);
    AdsInterop::OnFullscreenAdVisibilityChanged().Remove({this, &TestHelper::OnAdVisibilityChanged});
}

void TestHelper::OnLogLine(const LogLine& line) {
    if (line.level < LogLevel::Error) return;
    ++errorsCount;
    errorsList += "-- " + line.text + "\n";
    // Estimates the extra rows from wrapping; DrawErrorButtons counts the line breaks itself. At
    // 55 characters a row, a text of 120 adds 2.
    additionalLine += static_cast<int>(line.text.size()) / maxLogLineCount;
    int shown = 0;
    for (const std::string_view frame : Split(line.stackTrace, '\n')) {
        if (frame.empty()) continue;
        if (shown++ == 3) break;
        additionalLine += static_cast<int>(frame.size()) / maxLogLineCount;
        errorsList.append(" > ").append(frame).append("\n");
    }
    errorsList += "\n";
}

void TestHelper::LateUpdate() {
    FollowDrag();
    if (Time::RealNow() > nextUpdateTime) Measure();
}

void TestHelper::FollowDrag() {
    // Input counts y from the bottom, the rects from the top.
    const Vec2 pointer(Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y);
    if (Input::PointerWentDown() && mainBtnRect.Contains(pointer)) {
        // The offset keeps the grabbed point under the pointer: corner (10, 1000) pressed at (50,
        // 1020) gives (-40, -20), and a pointer at (150, 1120) then puts the corner at (110,
        // 1100).
        startTouch = mainBtnRect.Min() - pointer;
        drag = true;
    }
    drag = drag && Input::IsPointerHeld();
    if (drag) mainBtnRect = At(pointer + startTouch, mainBtnRect.Size());
}

void TestHelper::Measure() {
    nextUpdateTime = Time::RealNow() + 1;
    // The rate is that of the latest frame, not an average over the second; a zero delta keeps the
    // old figure.
    if (Time::RealDelta() > 0) lastFPS = static_cast<int>(1 / Time::RealDelta());
    if (!open) return;
    const int seconds = static_cast<int>(Time::RealNow());
    totalSystemInfo = fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}",
                                  SceneManager::Active()->Name(), static_cast<int>(Time::Now() - sceneLoadedAt),
                                  interShownCount, seconds / 60, seconds % 60, FrameRateText(lastFPS));
}

void TestHelper::OnGUI() {
    if (openErrorsLog) return DrawErrorLog();
    open = Gui::Toggle(mainBtnRect, open, open ? "Hide" : std::to_string(lastFPS), FontSize());
    if (open) {
        Gui::Label(systemInfoRect, totalSystemInfo, FontSize());
        DrawTimeScale();
    }
    if (errorsCount > 0) DrawErrorButtons();
}

void TestHelper::DrawTimeScale() {
    const Vec2 unit = mainBtnRect.Size();
    const Rect slider = At(mainBtnRect.Min() + Vec2(1.1f * unit.x, 0), {3 * unit.x, unit.y});
    const float shown = Time::Scale() * 2;
    const float chosen = Gui::HorizontalSlider(slider, shown, 0, 6);
    // Untouched, the slider leaves the scale to whoever set it. Moved, it goes in half steps: 3.7
    // becomes 3, and the scale 1.5.
    if (chosen != shown) {
        Time::SetScale(std::floor(chosen) * 0.5f);
        // False until the first change, so the audio bridge is told once in the helper's life.
        if (!std::exchange(firstChange, true)) AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
    }
    Gui::Label(At(slider.Min() - Vec2(0, unit.y), slider.Size()), fmt::format("<b>Scale x{}</b>", Time::Scale()),
               FontSize());
}

void TestHelper::DrawErrorButtons() {
    const Vec2 size = mainBtnRect.Size() * Vec2(2, 1);
    const Vec2 step(0, size.y + 3);
    if (Gui::Button(At(mainBtnRect.Min() + step, size), fmt::format("ERRORS: {}", errorsCount), FontSize())) {
        // A copy, so errors that arrive while the log is open do not outgrow the size measured
        // here.
        errorContent = errorsList;
        const auto lines = static_cast<float>(std::ranges::count(errorContent, '\n') + additionalLine);
        errorContentSize = {0.95f * Screen::Size().x, Gui::LineHeight(FontSize()) * lines};
        scrollPosition.y = errorContentSize.y;
        eventSystem = EventSystem::Current();
        // Keeps touches on the log from reaching the UI beneath. The reference is held so that
        // CloseErrorLog switches the same one on again.
        if (eventSystem) eventSystem->SetEnabled(false);
        openErrorsLog = true;
    }
    if (Gui::Button(At(mainBtnRect.Min() + step * 2.0f, size), "Click to copy", FontSize())) {
        Device::SetClipboard(errorsList);
    }
}

void TestHelper::DrawErrorLog() {
    scrollPosition = Gui::BeginScrollView(At({5, 0}, Screen::Size() - Vec2(15, 0)), scrollPosition, errorContentSize);
    const bool tapped = Gui::Button(At({0, 0}, errorContentSize - Vec2(20, 0)), "", FontSize());
    Gui::Label(At({0, 0}, errorContentSize), errorContent, FontSize());
    Gui::EndScrollView();
    // Closes only after the scroll view has ended, as this clears the text that the label draws.
    if (tapped) CloseErrorLog();
}

void TestHelper::CloseErrorLog() {
    errorContent.clear();
    if (eventSystem) eventSystem->SetEnabled(true);
    eventSystem = {};
    openErrorsLog = false;
}

}  // namespace dollhouse
