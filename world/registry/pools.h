#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace dollhouse {

/// Copies of one template, kept for reuse. A copy is free while it is inactive.
struct Pool {
    static void Describe(Class<Pool>& type);

    void InitializePool();
    /// Grows or shrinks to `poolSize`.
    void ReloadPool();
    /// Empty for a pool without a template.
    Ref<SceneObject> AddObjectToPool(bool activate = false);
    Ref<SceneObject> AddObjectToPool(Vec3 position, bool activate);

    /// A free copy, or a new one if the pool may grow. Until it is activated it stays free.
    Ref<SceneObject> GetPooledObject(bool activate = false);
    Ref<SceneObject> GetPooledObject(Vec3 position, bool activate);
    template <class... How>
    std::vector<Ref<SceneObject>> GetPooledObjects(int count, How... how) {
        std::vector<Ref<SceneObject>> objects;
        for (int i = 0; i < count; ++i) objects.push_back(GetPooledObject(how...));
        return objects;
    }

    std::string name;
    Ref<SceneObject> objectToPool;
    int poolSize = 10;
    bool willGrow = true;
    std::vector<Ref<SceneObject>> pooledObjects;
    /// The manager's container when unset.
    Ref<Transform> parent;
};

struct PoolCache {
    std::string poolName;
    int poolSize = 0;
    int updatesCount = 0;
};

/// The pool sizes that each level needed.
class PoolManagerCache {
public:
    const std::vector<PoolCache>* GetPoolCache(const std::string& levelId) const {
        return ContainsLevel(levelId) ? &_levels.at(levelId) : nullptr;
    }
    bool IsEmpty() const { return _levels.empty(); }
    bool ContainsLevel(const std::string& levelId) const { return _levels.contains(levelId); }
    void UpdateCache(const std::string& levelId, std::vector<PoolCache> pools) { _levels[levelId] = std::move(pools); }

private:
    std::map<std::string, std::vector<PoolCache>> _levels;
};

enum class PoolManagerType { Global, Local };
inline EnumNames<PoolManagerType> NamesOf(PoolManagerType) {
    return {{"Global", PoolManagerType::Global}, {"Local", PoolManagerType::Local}};
}

/// Builds its pools when it wakes and hands them out by name. A global manager outlives scene loads.
class PoolManager : public Component {
public:
    static void Describe(Class<PoolManager>& type);

    static Ref<PoolManager> Active();
    static void InitSingletone();
    /// Null when there is none of that name. The pool lives as long as the manager.
    static Pool* GetPoolByName(const std::string& name);
    static Pool& AddNewPool(std::string name, Ref<SceneObject> original, int size);
    /// Adds a copy under the manager's container, whatever the pool's own parent.
    static Ref<SceneObject> AddObjectToPool(Pool& pool);
    static void InitializeCache(const std::string& levelId);
    static void OnCachedLevelComplete();

    void Init();
    void ReloadPools();

    Ref<SceneObject> objectsContainer;
    std::vector<Pool> pools;
    PoolManagerType poolType = PoolManagerType::Local;
    PoolManagerCache cache;
    std::string currentCacheId;

private:
    void Awake() override;
    Pool& Build(Pool pool);

    std::map<std::string, Pool> poolsDictionary;
};

}  // namespace dollhouse
