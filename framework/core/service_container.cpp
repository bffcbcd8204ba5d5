/*
 * Creates the service object and its canvas on first use and hands out the same ones afterwards.
 * Each getter runs its check first, so callers need no set-up, and the canvas check makes the
 * container before it makes the canvas.
 */
#include "framework/core/service_container.h"

#include "framework/core/ui/canvas_constructor.h"

namespace dollhouse {
namespace {

constexpr int CanvasOrder = 32766;

struct Services {
    Ref<SceneObject> container;
    Ref<RectTransform> canvas_container;
};

constinit RunLocal<Services> services;

}  // namespace

Ref<SceneObject> ServiceContainer::gameObject() {
    CheckContainer();
    return services->container;
}

Ref<RectTransform> ServiceContainer::canvas() {
    CheckCanvas();
    return services->canvas_container;
}

void ServiceContainer::CheckContainer() {
    if (services->container) return;
    services->container = SceneObject::Create("ServiceContainer");
    services->container->KeepAcrossLoads();
}

void ServiceContainer::CheckCanvas() {
    // The container must exist first, as the canvas becomes its child and so stays with it across
    // scene loads.
    CheckContainer();
    if (services->canvas_container) return;
    services->canvas_container = CanvasConstructor::CreateCanvas("ServiceCanvas", RenderMode::Overlay, CanvasOrder);
    const Ref<Transform> transform = services->canvas_container->GetTransform();
    transform->SetParent(services->container->GetTransform(), Keep::LocalPlace);
}

Ref<SceneObject> ServiceContainer::Instantiate(Ref<SceneObject> original) {
    // The namespace is spelled out because the member of the same name would hide the free
    // function.
    return dollhouse::Instantiate(original, gameObject()->GetTransform());
}

Ref<SceneObject> ServiceContainer::InstantiateUI(Ref<SceneObject> original, bool add_beginning) {
    const Ref<SceneObject> copy = dollhouse::Instantiate(original, canvas()->GetTransform());
    // The first sibling is drawn first, and so beneath the others.
    if (copy && add_beginning) copy->GetTransform()->SetAsFirstSibling();
    return copy;
}

}  // namespace dollhouse
