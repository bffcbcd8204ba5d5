/*
 * Translates SDL events into the engine's own terms until SDL's queue is empty. Mouse and touch
 * both end as PointerEvents in pixels from the bottom left. Each is filtered by its device id,
 * because SDL can synthesise either from the other and one touch would then count twice. Pointers,
 * wheel, keys and text are merely queued in Input, whereas window events go straight to Screen and
 * Application.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"

namespace dollhouse {
namespace {

// Below zero, where no touch can be, since PushFinger masks its ids to 0 and above.
constexpr int MouseFinger = -1;

/// Window coordinates run down from the top, and on a dense display are coarser than pixels.
Vec2 ToScreen(Uint32 windowId, int x, int y) {
    // If the window is not found, the screen's own size is used and the scale is 1.
    int width = Screen::Width();
    int height = Screen::Height();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    // Flips y, then scales to pixels. With a window of 800 by 600 on a screen of 1600 by 1200,
    // (200, 150) becomes (200, 450) and then (400, 900). The lower bound of 1 keeps a window
    // without size from dividing by zero.
    return Vec2(x, height - y) * Screen::Size() / Vec2(std::max(width, 1), std::max(height, 1));
}

void PushButton(PointerPhase phase, const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    Input::PushPointer({phase, MouseFinger, ToScreen(event.windowID, event.x, event.y)});
}

void PushFinger(PointerPhase phase, const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but they are not on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger id has 64 bits. The mask keeps the low 31, so the result fits an int and is
    // never negative.
    const int finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    // SDL gives touches as fractions from 0 to 1, counted from the top left, so no window size is
    // needed.
    Input::PushPointer({phase, finger, Vec2(event.x, 1 - event.y) * Screen::Size()});
}

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::None;
    }
}

void PushKey(const SDL_KeyboardEvent& event) {
    // Keys without a counterpart come back as None and are dropped. Held keys other than Escape
    // are pushed again with each repeat.
    const Key key = ToKey(event.keysym.sym);
    // Holding the back key must not go back through one screen after another.
    if (key != Key::None && !(event.repeat && key == Key::Escape)) Input::PushKey(key);
}

void Resize(SDL_Window* window) {
    // Without a window the size would stay 0 by 0 and be passed on to Screen.
    if (!window) return;
    int width = 0;
    int height = 0;
    // Asks for pixels, not window units, because the screen's size is what ToScreen scales up to.
    SDL_GetWindowSizeInPixels(window, &width, &height);
    Screen::Resize(width, height);
}

void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Resize(SDL_GetWindowFromID(event.windowID));
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Application::SetFocused(true);
        // Losing focus does not pause by itself here; minimising and quitting do.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Application::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            return Application::SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return Application::SetPaused(false);
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return PushButton(PointerPhase::Down, event.button);
        case SDL_MOUSEBUTTONUP:
            return PushButton(PointerPhase::Up, event.button);
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& motion = event.motion;
            // The mouse counts as a finger only while its left button is held, so hovering pushes
            // nothing.
            if (motion.which == SDL_TOUCH_MOUSEID || !(motion.state & SDL_BUTTON_LMASK)) return;
            return Input::PushPointer({PointerPhase::Move, MouseFinger, ToScreen(motion.windowID, motion.x, motion.y)});
        }
        case SDL_MOUSEWHEEL: {
            const SDL_MouseWheelEvent& wheel = event.wheel;
            // preciseY keeps the fractions of a step that the whole-numbered y would lose.
            return Input::PushWheel(ToScreen(wheel.windowID, wheel.mouseX, wheel.mouseY), wheel.preciseY);
        }
        case SDL_FINGERDOWN:
            return PushFinger(PointerPhase::Down, event.tfinger);
        case SDL_FINGERMOTION:
            return PushFinger(PointerPhase::Move, event.tfinger);
        case SDL_FINGERUP:
            return PushFinger(PointerPhase::Up, event.tfinger);
        case SDL_KEYDOWN:
            return PushKey(event.key);
        case SDL_TEXTINPUT:
            // The text lies in an array inside the event, which the next poll overwrites; the
            // std::string parameter makes a copy.
            return Input::PushText(event.text.text);
        case SDL_WINDOWEVENT:
            return Handle(event.window);
        case SDL_QUIT:  // Also what SIGINT and SIGTERM become.
            Application::SetPaused(true);
            return Application::Quit();
    }
}

}  // namespace

void PumpWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

}  // namespace dollhouse
