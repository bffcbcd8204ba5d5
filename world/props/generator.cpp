#include "world/props/generator.h"

#include "engine/assets/class.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "world/registry/scene_props_controller.h"
#include "world/touch/movers.h"
#include "world/touch/props_adaptor.h"

namespace dollhouse {

void QvPropsGenerator::Describe(Class<QvPropsGenerator>& type) {
    type.Field("_template", &QvPropsGenerator::_template);
}

void QvPropsGenerator::Awake() {
    GetComponent<TransformGesture>()->OnTransformed.Add(this, &QvPropsGenerator::GenerateProps);
    GetComponent<ReleaseGesture>()->OnReleased.Add(this, &QvPropsGenerator::ReleaseProps);
}

void QvPropsGenerator::GenerateProps(Ref<TransformGestureBase> gesture) {
    if (!gesture->HasTranslation()) return;
    // Another finger may have taken the last one and let it go, into a bin even; it is not fetched back.
    if (!_lastCreatedProps || !_lastCreatedProps->IsGrabbed()) {
        const auto item =
            _template ? QvScenePropsController::Instance()->CreateOrGetInstance(_template->PropsTypeID()) : nullptr;
        if (!item) return;
        // It starts where the finger was, so that this very step grabs it and brings it under the finger.
        const Vec2 finger = Camera::Main()->ScreenToWorld(gesture->ScreenPosition()) - Vec2(gesture->DeltaPosition());
        item->GetTransform()->SetPosition({finger - item->BoundRect().Center(), PropsMoveTController::GrabZ});
        _lastCreatedProps = item->GetComponent<OrlPropsAdaptor>();
    }
    _lastCreatedProps->TransformGestureHandler(gesture);
}

void QvPropsGenerator::ReleaseProps() {
    if (const auto item = std::exchange(_lastCreatedProps, {})) item->ReleaseGestureHandler();
}

}  // namespace dollhouse
