/*
 * Holds the one drawing size of a run, which the getters read and only Resize writes, and raises
 * an event when it changes.
 */
#include "engine/core/screen.h"

namespace dollhouse {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    Event<> onResized;
};

constinit RunLocal<ScreenState> state;

}  // namespace

int Screen::Width() {
    return state->width;
}
int Screen::Height() {
    return state->height;
}
Vec2 Screen::Size() {
    return {state->width, state->height};
}
float Screen::Aspect() {
    return Size().x / Size().y;
}
Event<>& Screen::OnResized() {
    return state->onResized;
}

void Screen::Resize(int width, int height) {
    const Vec2 before = Size();
    state->width = std::max(width, 1);
    state->height = std::max(height, 1);
    // Compared after clamping, so asking for 0 by 0 when the size is already 1 by 1 raises
    // nothing.
    if (Size() != before) state->onResized.Raise();
}

}  // namespace dollhouse
