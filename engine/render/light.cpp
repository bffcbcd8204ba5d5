/*
 * Keeps the enabled lights and ambient lights of the run in two lists of raw pointers and turns
 * them into drawing and colour. A component joins its list in OnEnable and leaves it in OnDisable,
 * so the pointers hold good as long as those calls come in pairs. DrawAll adds the pools to the
 * painter's current target, while Total multiplies the ambient colours into one.
 */
#include "engine/render/light.h"

#include "engine/assets/class.h"
#include "engine/render/painter.h"
#include "engine/scene/transform.h"

namespace dollhouse {
namespace {

constinit RunLocal<std::vector<Light2D*>> lights;
constinit RunLocal<std::vector<AmbientLight*>> ambients;

}  // namespace

void Light2D::Describe(Class<Light2D>& type) {
    type.Field("size", &Light2D::_size)
        .Field("alpha", &Light2D::_alpha)
        .Field("color", &Light2D::_color)
        .Field("sprite", &Light2D::_sprite)
        .Operation("SetAlpha", &Light2D::SetAlpha)
        .Operation("SetColor", &Light2D::SetColor);
}

void Light2D::OnEnable() {
    lights->push_back(this);
}
void Light2D::OnDisable() {
    std::erase(*lights, this);
}

void Light2D::DrawAll(Painter& painter, const Affine& view) {
    painter.SetBlend(Blend::Add);
    for (const Light2D* light : *lights) {
        Sprite& shape = light->_sprite ? *light->_sprite : Sprite::Glow();
        // The width alone sets the scale, so the shape keeps its proportions: a size of 5 over a
        // sprite 2 units wide gives 2.5 both ways.
        const Affine sized = Affine::From({0, 0}, 0, Vec2(light->_size / shape.Size().x));
        painter.Stretched(shape, view * light->GetTransform()->LocalToWorld() * sized, shape.Bounds(),
                          light->_color.WithAlpha(light->_color.a * light->_alpha));
    }
    // The blend outlives this call as painter state, so it is put back for whatever is drawn next.
    painter.SetBlend(Blend::Alpha);
}

void AmbientLight::Describe(Class<AmbientLight>& type) {
    type.Field("color", &AmbientLight::_color).Operation("SetColor", &AmbientLight::SetColor);
}

Color AmbientLight::Total() {
    Color total = Color::White();
    for (const AmbientLight* ambient : *ambients) total = total * ambient->_color;
    return total.WithAlpha(1);
}

void AmbientLight::OnEnable() {
    ambients->push_back(this);
}
void AmbientLight::OnDisable() {
    std::erase(*ambients, this);
}

}  // namespace dollhouse
