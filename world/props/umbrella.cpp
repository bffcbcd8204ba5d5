/*
 * Keeps the umbrella's picture, collider and pivot in step with one state. Grabbing sets Normal
 * and releasing sets Lay, while the hook and catch calls in the header set the other two, all
 * through SetState.
 */
#include "world/props/umbrella.h"

#include "engine/assets/class.h"

namespace dollhouse {

void QvPropsUmbrellaController::Describe(Class<QvPropsUmbrellaController>& type) {
    using Self = QvPropsUmbrellaController;
    type.Field("_umbrellaRenderRoot", &Self::_umbrellaRenderRoot)
        .Field("_normalState", &Self::_normalState)
        .Field("_openState", &Self::_openState)
        .Field("_hookPivot", &Self::_hookPivot)
        .Field("_catchPivot", &Self::_catchPivot)
        .Field("_normalPivot", &Self::_normalPivot)
        .Field("_layBound", &Self::_layBound)
        .Field("_state", &Self::_state);
}

void QvPropsUmbrellaController::Start() {
    QvPropsData::Start();
    // The state given in data already equals _state, so without the force the collider and picture
    // would not be fitted to it.
    SetState(_state, true);
}

void QvPropsUmbrellaController::SetState(UmbrellaState state, bool forceRotate) {
    _normalState->SetActive(state != UmbrellaState::Opened);
    _openState->SetActive(state == UmbrellaState::Opened);
    // exchange stores the new state and yields the old one, so _state is up to date even when this
    // returns.
    if (std::exchange(_state, state) == state && !forceRotate) return;
    // Must follow the change of _state, since CurrentBound chooses the rectangle by it.
    SyncCollider();
    TurnPicture(_umbrellaRenderRoot, state == UmbrellaState::Lay ? 90 : state == UmbrellaState::Hooked ? 180 : 0);
}

void QvPropsUmbrellaController::Grab(Ref<Object> sender, const EventArgs* args) {
    SetState(UmbrellaState::Normal);
    QvPropsData::Grab(sender, args);
}

void QvPropsUmbrellaController::Release(Ref<Object> sender, const EventArgs* args) {
    // Set before the base release, so a hook or hand that takes the umbrella during that call has
    // the last word on its state.
    SetState(UmbrellaState::Lay);
    QvPropsData::Release(sender, args);
}

Vec2 QvPropsUmbrellaController::Pivot() const {
    // Normal and Lay share _normalPivot.
    return _state == UmbrellaState::Hooked ? _hookPivot : _state == UmbrellaState::Opened ? _catchPivot : _normalPivot;
}

void QvPropsDataHookTest::Describe(Class<QvPropsDataHookTest>& type) {
    type.Field("_sprite", &QvPropsDataHookTest::_sprite);
}

}  // namespace dollhouse
