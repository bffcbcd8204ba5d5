/*
 * Gesture callbacks arrive here and leave as grab, move, release and tap events. _isGrabbed is the
 * latch between them: a long press or a drag sets it, and while it is set Update adds the view's
 * own movement to the offsets that the drag sends. Handlers are attached on enable and removed on
 * disable. The two smaller components at the end only pass taps and long presses on.
 */
#include "world/touch/props_adaptor.h"

#include "engine/assets/class.h"
#include "engine/render/camera.h"
#include "world/camera/camera_transformer.h"

namespace dollhouse {

void OrlPropsAdaptor::Describe(Class<OrlPropsAdaptor>& type) {
    using Self = OrlPropsAdaptor;
    type.Field("_ignoreEdgeDetector", &Self::_ignoreEdgeDetector)
        .Field("OnGrab", &Self::OnGrab)
        .Field("OnRelease", &Self::OnRelease)
        .Field("OnTap", &Self::OnTap)
        .Field("OnSetPositionOffset", &Self::OnSetPositionOffset);
}

void OrlPropsAdaptor::InitializeComponent() {
    // Removing first leaves one handler of each kind after a repeated call. A gesture the object
    // lacks is passed over.
    StopListening();
    if (const auto drag = GTransform()) drag->OnTransformed.Add(this, &OrlPropsAdaptor::TransformGestureHandler);
    if (const auto release = GRelease()) release->OnReleased.Add(this, &OrlPropsAdaptor::ReleaseGestureHandler);
    if (const auto press = GLongPress()) press->OnLongPressed.Add(this, &OrlPropsAdaptor::LongPressHandler);
    if (const auto tap = GetComponent<TapGesture>()) tap->OnTapped.Add(this, &OrlPropsAdaptor::TapHandler);
}

void OrlPropsAdaptor::StopListening() {
    if (const auto drag = GTransform()) drag->OnTransformed.RemoveAll(this);
    if (const auto release = GRelease()) release->OnReleased.RemoveAll(this);
    if (const auto press = GLongPress()) press->OnLongPressed.RemoveAll(this);
    if (const auto tap = GetComponent<TapGesture>()) tap->OnTapped.RemoveAll(this);
}

void OrlPropsAdaptor::LongPressHandler(Ref<Gesture> gesture) {
    // The newest gesture becomes the holder even when the object is already held, so a drag that
    // follows a long press supplies the finger position from then on.
    _holder = gesture;
    if (std::exchange(_isGrabbed, true)) return;
    // A view kept from the last hold would make the first frame jump by all the scrolling since.
    _view.reset();
    OnGrab.Raise(this, &EmptyArgs);
}

void OrlPropsAdaptor::TransformGestureHandler(Ref<TransformGestureBase> gesture) {
    if (!gesture->HasTranslation()) return;
    // Read before the grab is raised, so that no grab handler can alter the step. A drag without a
    // long press before it grabs here first.
    const Vec3 step = gesture->DeltaPosition();
    LongPressHandler(gesture);
    OnSetPositionOffset.Raise(this, step);
}

void OrlPropsAdaptor::ReleaseGestureHandler() {
    // With the flag cleared before the event, a second release, or one without a grab, raises
    // nothing.
    if (std::exchange(_isGrabbed, false)) OnRelease.Raise(this, &EmptyArgs);
}

void OrlPropsAdaptor::TapHandler(Ref<Gesture> gesture) {
    if (!_isGrabbed) OnTap.Raise(gesture, &EmptyArgs);
}

void OrlPropsAdaptor::OnApplicationPause(bool paused) {
    if (!paused) ReleaseGestureHandler();
}

void OrlPropsAdaptor::Update() {
    if (!_isGrabbed) return;
    const auto camera = OrlOrthoCameraTransformer::MainCamera();
    if (!camera) return;
    if (const Vec3 step = FollowView(); step != Vec3(0, 0, 0)) OnSetPositionOffset.Raise(this, step);
    // Scrolling caused here enters the next frame's step, because _view is already stored.
    if (!_ignoreEdgeDetector && _holder) camera->ScreenEdgePositionHandler(this, _holder->ScreenPosition());
}

// The camera's own step serves while the view only scrolls. At an end of the floor, though, a zoom moves the camera as
// well, and that step would carry the object off beyond the end and out of sight, away from the finger.
Vec3 OrlPropsAdaptor::FollowView() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || camera->OrthographicSize() <= 0) return {0, 0, 0};
    const View now{Vec2(camera->GetTransform()->Position()), camera->OrthographicSize()};
    // The first frame of a hold has no former view and compares the present one with itself, which
    // gives no step.
    const View then = std::exchange(_view, now).value_or(now);
    const Vec2 finger = _holder ? camera->ScreenToWorld(_holder->ScreenPosition()) : now.position;
    // Where the finger's screen point lay in the former view. With the camera still at 0 and the
    // size going from 5 to 4, a finger now at 4 was at 0 + 4 * 5 / 4 = 5, so the object moves by
    // -1.
    const Vec2 before = then.position + (finger - now.position) * (then.size / now.size);
    return {finger - before, 0};
}

void OrlPropsToucher::Describe(Class<OrlPropsToucher>& type) {
    type.Field("OnTapped", &OrlPropsToucher::OnTapped).Field("OnLongPressed", &OrlPropsToucher::OnLongPressed);
}

void OrlPropsToucher::Awake() {
    if (const auto tap = GetComponent<TapGesture>()) tap->OnTapped.Add(this, [this] { Report(OnTapped); });
    if (const auto press = GetComponent<LongPressGesture>())
        press->OnLongPressed.Add(this, [this] { Report(OnLongPressed); });
}

void OrlPropsToucher::Report(const SenderEvent& event) {
    // The listeners stay attached after Awake, so the enabled state is checked at each report.
    if (IsActiveAndEnabled()) event.Raise(this, &EmptyArgs);
}

void ClickHandler::Describe(Class<ClickHandler>& type) {
    type.Field("OnTap", &ClickHandler::OnTap);
}

void ClickHandler::Awake() {
    const auto tap = GetComponent<TapGesture>();
    if (!tap) return;
    tap->OnTapped.Add(this, [this] {
        if (IsActiveAndEnabled()) OnTap.Raise();
    });
}

}  // namespace dollhouse
