/*
 * Makes a graphic's colour and touch switch known by name, with operations to change its colour
 * and opacity.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/class.h"

namespace dollhouse {

void Graphic::Describe(Class<Graphic>& type) {
    type.Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Operation("SetColor", &Graphic::SetColor)
        .Operation("SetAlpha", &Graphic::SetAlpha);
}

}  // namespace dollhouse
