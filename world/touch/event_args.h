#pragma once

#include "engine/core/event.h"

namespace dollhouse {

/// What comes with a grab, a release or a tap. It is passed by pointer, and null means nothing came.
struct EventArgs {
    constexpr virtual ~EventArgs() {}
};

/// Marks a grab or a release that only moves an item between holders: the drop resolver stays out of it.
struct CollisionUncheckEventMarker : EventArgs {
    constexpr ~CollisionUncheckEventMarker() override {}
};

inline constexpr EventArgs EmptyArgs;
inline constexpr CollisionUncheckEventMarker UncheckedArgs;

inline bool IsUnchecked(const EventArgs* args) {
    return dynamic_cast<const CollisionUncheckEventMarker*>(args) != nullptr;
}

using SenderEvent = Event<Ref<Object>, const EventArgs*>;

}  // namespace dollhouse
