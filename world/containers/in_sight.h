#pragma once

#include <optional>
#include <span>
#include <vector>

#include "world/containers/container.h"

namespace dollhouse {

class QvCharacterData;
class QvPropsContainerFloor;

/// What is put down where a character stands, sits or lies before it stays where a child sees it and a finger reaches
/// it: no picture of a character, of what it holds or of what it stands, sits or rides in is drawn over it, nor, once
/// the game has chosen the point, a picture of a thing put down there before.
namespace in_sight {

/// Those who could hide a thing put down on `place`: the characters in the room, but for any that the thing carries,
/// and a sleeper for what is put in its own bed, which goes under the blanket. Nobody, on a place of a character's
/// own: what its hand, mouth or body takes stays there. On a thing that a character carries, such as a dish in its
/// hand, the others: one standing before the dish hides what is put on it.
std::vector<Ref<QvCharacterData>> Onlookers(const QvPropsContainer& place, const QvPropsData& item);

/// How a place can show a thing in front of those who hide it.
enum class Front {
    /// Lower down: on a plane where the lower is the nearer, `at`'s z not yet set. There is always such a point.
    Lower,
    /// Nearer, at the same point, where those who hide it stand, sit or ride on the place itself.
    Nearer,
};

/// The place point nearest `at`, in the space of `place`, at which none of `cast` hides the item: `at` itself, else
/// beside them, on the nearer side first, where the place has room and nothing else is in the way, else in front of
/// them. `sent`: the point is the game's, not the child's, so what the place holds is in the way there too. None where
/// the place cannot show the item.
std::optional<Vec3> PlaceInSight(const QvPropsContainer& place, const QvPropsData& item, Vec3 at,
                                 std::span<const Ref<QvCharacterData>> cast, Front front, bool sent = false);

/// The room's floor, on which a thing goes that has no place in sight where it was let go.
Ref<QvPropsContainerFloor> Floor();

}  // namespace in_sight
}  // namespace dollhouse
