/*
 * Declares a book whose one state decides its pivot, its bounds and the picture shown. Grab,
 * Release, SetCatchState and SetPropsState all change that state through SetState.
 */
#pragma once

#include "world/containers/container.h"
#include "world/props/turning_props.h"

namespace dollhouse {

/// Lies flat, stands on a shelf and opens in a hand. While something is on it, it only lies.
class QvPropsDataBook : public QvTurningProps, public IQvCatchableProps, public IPropsState {
public:
    // PropsState and SetPropsState pass these as the numbers 0, 1 and 2, so a new order would
    // change the meaning of numbers already handed out.
    enum class BookState { Normal, Shelfed, Opened };
    friend EnumNames<BookState> NamesOf(BookState) {
        return {{"Normal", BookState::Normal}, {"Shelfed", BookState::Shelfed}, {"Opened", BookState::Opened}};
    }

    static void Describe(Class<QvPropsDataBook>& type);

    BookState State() const { return _state; }
    void SetState(BookState state);
    // A book without a container counts as empty.
    bool ContainOther() const { return _container && _container->Contain(); }

    const Rect& ShelfedBoundRect() const { return _shelfedBoundRect; }
    Vec2 ShelfedPivot() const { return _shelfedPivot; }
    Vec2 ShelfedWorldPivot() const { return ScaledOut(_shelfedPivot); }
    Corners GetShelfedWorldBoundPoints() const { return WorldCorners(_shelfedBoundRect); }

    void Grab(Ref<Object> sender, const EventArgs* args) override;
    void Release(Ref<Object> sender, const EventArgs* args) override;
    Vec2 Pivot() const override { return _state == BookState::Normal ? _normalPivot : _shelfedPivot; }
    // Goes by the contents and not by the state, so it gives the pivot of the state that Grab
    // would choose even before Grab has run.
    Vec2 CatchPivot() const override { return ContainOther() ? _normalPivot : _shelfedPivot; }
    Vec2 CatchWorldPivot() const override { return ScaledOut(CatchPivot()); }
    void SetCatchState() override;
    int PropsState() const override { return static_cast<int>(_state); }
    void SetPropsState(int state) override { SetState(static_cast<BookState>(state)); }

private:
    void Start() override;
    // Opened shares the rectangle of Shelfed. The result is a reference, so writing to it changes
    // the stored rectangle.
    Rect& CurrentBound() override {
        return _state == BookState::Normal ? QvPropsData::CurrentBound() : _shelfedBoundRect;
    }

    Rect _shelfedBoundRect;
    BookState _state = BookState::Normal;
    // SetState uses both pictures without a check, so they must be set, while the container may be
    // missing.
    Ref<SceneObject> _normalState;
    Ref<SceneObject> _openState;
    Ref<QvPropsContainer> _container;
    Vec2 _normalPivot;
    Vec2 _shelfedPivot;
};

}  // namespace dollhouse
