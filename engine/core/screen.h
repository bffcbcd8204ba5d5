#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The size of what is drawn on. Screen positions are pixels from the bottom left.
namespace dollhouse::Screen {

int Width();
int Height();
Vec2 Size();
float Aspect();

/// Called by the window. Sizes below one pixel count as one.
void Resize(int width, int height);
Event<>& OnResized();

}  // namespace dollhouse::Screen
