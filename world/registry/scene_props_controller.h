#pragma once

#include <cstdint>
#include <vector>

#include "world/props/props_data.h"
#include "world/registry/id_table.h"
#include "world/registry/singletons.h"

namespace dollhouse {

class QvPropsContainer;

/// The scene's live items by instance id and its containers by container id. It makes items and destroys them.
class QvScenePropsController : public SceneSingleton<QvScenePropsController> {
public:
    /// Refuses an item whose type the library lacks, or whose id another live item has. Gives an id to one without.
    bool AddProps(Ref<QvPropsData> item);
    /// A new item with a new id, at the origin; empty when the type has no template.
    Ref<QvPropsData> CreateOrGetInstance(std::int64_t typeID);
    /// The live item of this type and id, or else a new one in place of whatever has the id.
    Ref<QvPropsData> CreateOrGetInstance(std::int64_t typeID, std::int64_t id);

    /// Takes the item out of its container and destroys it at once, with whatever it holds.
    bool DestroyProps(Ref<QvPropsData> item) { return item && DestroyProps(item->PropsID()); }
    bool DestroyProps(std::int64_t id);
    void Clear();

    int PropsCount() const { return _sceneProps.Count(); }
    bool ContainsProps(std::int64_t id) const { return _sceneProps.ContainsKey(id); }
    Ref<QvPropsData> GetProps(std::int64_t id) const { return _sceneProps.GetValueOrDefault(id); }
    /// May hold entries whose item is gone, as may the containers.
    std::vector<Ref<QvPropsData>> GetAllProps() const { return _sceneProps.GetValues(); }

    bool AddContainer(Ref<QvPropsContainer> container);
    bool RemoveContainer(Ref<QvPropsContainer> container);
    bool RemoveContainer(std::int64_t id) { return _sceneContainers.Remove(id); }
    bool ContainsContainer(std::int64_t id) const { return _sceneContainers.ContainsKey(id); }
    Ref<QvPropsContainer> GetContainer(std::int64_t id) const { return _sceneContainers.GetValueOrDefault(id); }
    std::vector<Ref<QvPropsContainer>> GetAllContainers() const { return _sceneContainers.GetValues(); }

private:
    void Discard(Ref<QvPropsData> item);
    void DropDeadEntries();
    std::int64_t UnusedId() const;

    IdTable<QvPropsData> _sceneProps;
    IdTable<QvPropsContainer> _sceneContainers;
};

}  // namespace dollhouse
