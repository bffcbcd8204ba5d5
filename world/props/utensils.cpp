/*
 * Moves a utensil between its states and refits its collider and picture each time. Grab and
 * Release set the state before calling the base, and hooks and hands use SetState through the
 * header's small overrides.
 */
#include "world/props/utensils.h"

#include "engine/assets/class.h"

namespace dollhouse {

void QvUtensil::Describe(Class<QvUtensil>& type) {
    type.Field("_renderRoot", &QvUtensil::_renderRoot)
        .Field("_catchPivot", &QvUtensil::_catchPivot)
        .Field("_catchAngle", &QvUtensil::_catchAngle)
        .Field("_normalPivot", &QvUtensil::_normalPivot)
        .Field("_normalAngle", &QvUtensil::_normalAngle)
        .Field("_layBound", &QvUtensil::_layBound)
        .Field("_layAngle", &QvUtensil::_layAngle)
        .Field("_state", &QvUtensil::_state);
}

void QvUtensil::Start() {
    QvPropsData::Start();
    // Needs no force flag, because SetState here does its work even when the state is unchanged.
    SetState(_state);
}

float QvUtensil::Angle() const {
    // Hooked falls through to the normal angle here; QvPropsFlatware overrides this method to give
    // it its own.
    return _state == FWState::Lay ? _layAngle : _state == FWState::Catched ? _catchAngle : _normalAngle;
}

void QvUtensil::SetState(FWState state) {
    _state = state;
    // Both this and Angle read _state, so it has to be stored first.
    SyncCollider();
    TurnPicture(_renderRoot, Angle());
}

void QvUtensil::Grab(Ref<Object> sender, const EventArgs* args) {
    SetState(FWState::Normal);
    QvPropsData::Grab(sender, args);
}

void QvUtensil::Release(Ref<Object> sender, const EventArgs* args) {
    // Laying it down first lets a hook or hand reached during the base release set a later state.
    SetState(FWState::Lay);
    QvPropsData::Release(sender, args);
}

void QvPropsFlatware::Describe(Class<QvPropsFlatware>& type) {
    type.Field("_hookPivot", &QvPropsFlatware::_hookPivot)
        .Field("_hookAngle", &QvPropsFlatware::_hookAngle)
        .Field("_canHooked", &QvPropsFlatware::_canHooked);
}

}  // namespace dollhouse
