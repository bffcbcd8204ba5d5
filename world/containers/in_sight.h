#pragma once

#include <optional>
#include <span>
#include <vector>

#include "world/containers/container.h"

namespace dollhouse {

class QvCharacterData;

/// What is put down where a character stands, sits or lies before it stays where a child sees it and a finger reaches
/// it: no picture of it is drawn behind a character's body.
namespace in_sight {

/// Those who could hide a thing put down on `place`: the characters in the room, but for any that the thing carries,
/// and a sleeper for what is put in its own bed, which goes under the blanket. Nobody, on a place of a character's
/// own: what its hand, mouth or body takes stays there.
std::vector<Ref<QvCharacterData>> Onlookers(const QvPropsContainer& place, const QvPropsData& item);

/// The place point nearest `at`, in the space of `place`, at which none of `cast` hides the item: `at` itself, else
/// beside those that hide it there, on the nearer side first, where the place has room and no other one hides it.
/// On a plane where the lower is the nearer, `at`'s z not yet set, there is always such a point: in front of them,
/// as near as the place reaches. Elsewhere there may be none.
std::optional<Vec3> PlaceInSight(const QvPropsContainer& place, const QvPropsData& item, Vec3 at,
                                 std::span<const Ref<QvCharacterData>> cast, bool lowerIsNearer);

/// The room's floor, on which a thing goes that has no place in sight where it was let go.
Ref<QvPropsContainer> Floor();

}  // namespace in_sight
}  // namespace dollhouse
