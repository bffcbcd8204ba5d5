/*
 * Shows cloth spread or folded by swapping two child objects and opening its container only while
 * folded. Grabbing, releasing and hooking each choose a state first and leave the object swap,
 * collider and container to one setter.
 */
#include "world/props/cloth.h"

#include "engine/assets/class.h"

namespace dollhouse {

void QvFoldingProps::Describe(Class<QvFoldingProps>& type) {
    type.Field("_normalState", &QvFoldingProps::_normalState)
        .Field("_foldState", &QvFoldingProps::_foldState)
        .Field("_container", &QvFoldingProps::_container)
        .Field("_normalBound", &QvFoldingProps::_normalBound)
        .Field("_state", &QvFoldingProps::_state)
        .Field("_hookPivot", &QvFoldingProps::_hookPivot);
}

void QvFoldingProps::Start() {
    QvPropsData::Start();
    SetState(_state);
}

void QvFoldingProps::SetState(FoldState state) {
    _state = state;
    // The state is stored first because CurrentBound picks the rectangle by it.
    SyncCollider();
    _normalState->SetActive(state == FoldState::Normal);
    _foldState->SetActive(state == FoldState::Fold);
    if (_container) _container->SetContainerActive(state == FoldState::Fold);
}

void QvFoldingProps::Grab(Ref<Object> sender, const EventArgs* args) {
    // Cloth that carries something stays folded in the hand, as does cloth with no container at
    // all, though IsBare is true for it.
    SetState(_container && IsBare() ? FoldState::Normal : FoldState::Fold);
    QvPropsData::Grab(sender, args);
}

void QvFoldingProps::Release(Ref<Object> sender, const EventArgs* args) {
    SetState(FoldState::Fold);
    QvPropsData::Release(sender, args);
}

void QvFoldingProps::SetHookState() {
    if (IsBare()) SetState(FoldState::Normal);
}

void QvPropsDataOverdress::Describe(Class<QvPropsDataOverdress>& type) {
    type.Field("_clothName", &QvPropsDataOverdress::_clothName);
}

}  // namespace dollhouse
