#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace dollhouse {

class Brush;
class Registry;
struct UiControl;

/// Controls that are stated afresh every frame and lie above every canvas; for testers' overlays.
/// Unlike everywhere else, rectangles here are screen pixels from the TOP left, with y down.
namespace Gui {

/// Raised once a frame after the late updates, whether or not the frame is drawn. Its handlers call what follows.
Event<>& OnGui();

/// White, outlined and wrapped, from the top left; it may hold tags, and takes no touches.
void Label(const Rect& rect, std::string_view text, float fontSize);
/// True in the frame in which it is tapped. With an empty caption it is invisible.
bool Button(const Rect& rect, std::string_view caption, float fontSize);
/// These answer the new state.
bool Toggle(const Rect& rect, bool on, std::string_view caption, float fontSize);
float HorizontalSlider(const Rect& rect, float value, float min, float max);
/// Until EndScrollView, rectangles count from the content's top left and are cut off at the view. Views do not nest.
Vec2 BeginScrollView(const Rect& view, Vec2 scrollPosition, Vec2 contentSize);
void EndScrollView();

float LineHeight(float fontSize);

/// For the engine. These speak of the last frame's controls, in ordinary screen positions.
bool Covers(Vec2 screenPoint);
void ListControls(std::vector<UiControl>& controls);
void Draw(Brush& brush);
void Register(Registry& registry);

}  // namespace Gui

}  // namespace dollhouse
