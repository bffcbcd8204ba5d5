#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace dollhouse {

class Camera;
class RectTransform;

namespace RectTransformUtils {

/// Moves the pivot to the middle and leaves the rectangle where it is.
void CenterPivot(Ref<RectTransform> rt);
Vec2 MultiplyV2(const std::vector<Vec2>& items);

}  // namespace RectTransformUtils

/// The screen in world units. All but FindCamera throw when there is no camera.
namespace GetScreen {

Ref<Camera> FindCamera();

float left();
float right();
float bottom();
float top();
float width();
float height();

Vec3 MinWorld(Ref<Camera> camera);
Vec3 MaxWorld(Ref<Camera> camera);
Vec3 ScreenToWorldPoint(Vec2 point);
Vec2 WorldToScreenPoint(Vec2 point);

}  // namespace GetScreen

}  // namespace dollhouse
