#pragma once

#include "engine/scene/transform.h"

namespace dollhouse {

/// Stacks a room's pictures by their names: a child named "12_sofa" goes to the origin, at depth 0.12.
class T_RoomConstructor : public Component {
public:
    static void Describe(Class<T_RoomConstructor>& type);

    void Construct();
};

/// Adopts a background after a delay, leaving it where it stands.
class BarvinSortingOrderChange : public Component {
public:
    static void Describe(Class<BarvinSortingOrderChange>& type);

    void ChangeOrder();

private:
    void Start() override { CallLater({this, &BarvinSortingOrderChange::ChangeOrder}, _changeDelay); }

    Ref<Transform> _bg;
    float _changeDelay = 0;
};

}  // namespace dollhouse
