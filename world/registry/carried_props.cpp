/*
 * Collects containers by following the items they hold, and then the items held by a given set of
 * containers. Both results are tables keyed by id.
 */
#include "world/registry/carried_props.h"

#include "world/characters/character_data.h"

namespace dollhouse {

IdTable<QvPropsContainer> CarriedProps::Walk(std::vector<Ref<QvPropsContainer>> roots, Characters characters) {
    IdTable<QvPropsContainer> found;
    // The list doubles as the work queue and grows inside the loop, so it is walked by index;
    // push_back may invalidate iterators.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const Ref<QvPropsContainer> container = roots[i];
        // The id check also ends the walk when containers lead back to one another.
        if (!container || found.ContainsKey(container->ContainerID())) continue;
        found.Add(container->ContainerID(), container);
        for (const Ref<QvPropsData>& item : container->GetAllContainedProps()) {
            // Skipping a character also leaves out whatever is reachable only through it. HeldBy
            // has no such filter and still lists the character as an item.
            if (!item || (characters == Characters::Skip && item.Is<QvCharacterData>())) continue;
            // An item that is no container adds a null entry, which the check above passes over.
            roots.push_back(item->GetComponent<QvPropsContainer>());
        }
    }
    return found;
}

IdTable<QvPropsData> CarriedProps::HeldBy(const std::vector<Ref<QvPropsContainer>>& containers) {
    IdTable<QvPropsData> held;
    for (const Ref<QvPropsContainer>& container : containers) {
        if (!container) continue;
        for (const Ref<QvPropsData>& item : container->GetAllContainedProps()) {
            if (item) held.Add(item->PropsID(), item);
        }
    }
    return held;
}

}  // namespace dollhouse
