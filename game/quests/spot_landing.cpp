/*
 * Accepts a character let go near an open quest spot and passes it to the ground container, to
 * stand at the spot's own position.
 */
#include "game/quests/spot_landing.h"

#include <cmath>

#include "engine/assets/class.h"
#include "game/quests/quest.h"
#include "world/characters/character_data.h"

namespace dollhouse {

void QuestSpotLanding::Describe(Class<QuestSpotLanding>& type) {
    using Self = QuestSpotLanding;
    type.Field("_quest", &Self::_quest).Field("_ground", &Self::_ground).Field("_reach", &Self::_reach);
}

bool QuestSpotLanding::CanContain(Ref<QvPropsData> item) {
    // Only the horizontal distance counts: with the default reach of 0.8 and a spot at x = 5, a
    // pivot at 5.5 passes and one at 6 does not.
    return item.Is<QvCharacterData>() && _quest->IsOpen() &&
           std::abs(item->WorldPivot().x - GetContainPoint(item).x) <= _reach;
}

bool QuestSpotLanding::ContainObject(Ref<QvPropsData> item) {
    return CanContain(item) && _ground->ContainObject(item, GetContainPoint(item));
}

}  // namespace dollhouse
