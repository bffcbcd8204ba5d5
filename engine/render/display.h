#pragma once

#include <memory>

#include "engine/render/bitmap.h"

struct SDL_Renderer;

/// The window, or in a headless run an unseen surface. Either is opened at first need, so a run that never draws
/// never touches the graphics device.
namespace dollhouse::Display {

/// Throws, with one clear line, when there is no display.
void Open();
const std::shared_ptr<SDL_Renderer>& Renderer();

void Present();

/// Draws the world and the screens as they are now, and reads them back.
Bitmap Capture();

}  // namespace dollhouse::Display
