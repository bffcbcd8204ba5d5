/*
 * Switches a book between its three states and keeps its pictures, container and collider in step
 * with them. Grabbing, releasing and catching choose a state and leave the rest to SetState.
 */
#include "world/props/book.h"

#include "engine/assets/class.h"

namespace dollhouse {

void QvPropsDataBook::Describe(Class<QvPropsDataBook>& type) {
    type.Field("_shelfedBoundRect", &QvPropsDataBook::_shelfedBoundRect)
        .Field("_state", &QvPropsDataBook::_state)
        .Field("_normalState", &QvPropsDataBook::_normalState)
        .Field("_openState", &QvPropsDataBook::_openState)
        .Field("_container", &QvPropsDataBook::_container)
        .Field("_normalPivot", &QvPropsDataBook::_normalPivot)
        .Field("_shelfedPivot", &QvPropsDataBook::_shelfedPivot);
}

void QvPropsDataBook::Start() {
    QvPropsData::Start();
    // The state does not change here, so this picks the picture and sets the container's activity
    // but turns nothing.
    SetState(_state);
}

void QvPropsDataBook::SetState(BookState state) {
    if (state >= BookState::Normal && state <= BookState::Opened) {
        _normalState->SetActive(state != BookState::Opened);
        _openState->SetActive(state == BookState::Opened);
        if (_container) _container->SetContainerActive(state == BookState::Normal);
    }
    if (std::exchange(_state, state) != state)
        TurnPicture(_normalState->GetTransform(), state == BookState::Normal ? 90 : 0);
    // The new state is stored by now, so CurrentBound already answers for it.
    SyncCollider();
}

void QvPropsDataBook::Grab(Ref<Object> sender, const EventArgs* args) {
    // Shelfed would deactivate the container, so a book with something on it stays Normal.
    SetState(ContainOther() ? BookState::Normal : BookState::Shelfed);
    QvPropsData::Grab(sender, args);
}

void QvPropsDataBook::Release(Ref<Object> sender, const EventArgs* args) {
    SetState(BookState::Normal);
    QvPropsData::Release(sender, args);
}

void QvPropsDataBook::SetCatchState() {
    if (!ContainOther()) SetState(BookState::Opened);
}

}  // namespace dollhouse
