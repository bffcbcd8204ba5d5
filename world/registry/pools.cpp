/*
 * Hands out reusable copies of scene objects from pools that one current manager keeps by name.
 * Awake or InitSingletone sets that manager and runs Init, which makes the container and moves the
 * configured pools into a dictionary, filling each on the way. Callers look a pool up and take
 * copies from it; deactivating a copy is what gives it back.
 */
#include "world/registry/pools.h"

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace dollhouse {
namespace {

constinit RunLocal<Ref<PoolManager>> instance;

// The move comes before the activation, so a reused copy turns active at its new place, not where
// it was last left.
Ref<SceneObject> Placed(Ref<SceneObject> object, Vec3 position, bool activate) {
    if (!object) return {};
    object->GetTransform()->SetPosition(position);
    object->SetActive(activate);
    return object;
}

Ref<Transform> ManagersContainer() {
    return *instance && (*instance)->objectsContainer ? (*instance)->objectsContainer->GetTransform() : nullptr;
}

}  // namespace

void Pool::Describe(Class<Pool>& type) {
    type.Field("name", &Pool::name)
        .Field("objectToPool", &Pool::objectToPool)
        .Field("poolSize", &Pool::poolSize)
        .Field("willGrow", &Pool::willGrow)
        .Field("parent", &Pool::parent);
}

void Pool::InitializePool() {
    pooledObjects.clear();
    if (!objectToPool) return Log::Error("There's no attached prefab at pool: \"" + name + "\"");
    ReloadPool();
}

void Pool::ReloadPool() {
    while (std::ssize(pooledObjects) < poolSize && objectToPool) AddObjectToPool();
    // With 12 copies and a poolSize of 10, the last two are destroyed; a negative size counts as 0
    // and empties the pool.
    for (; std::ssize(pooledObjects) > std::max(poolSize, 0); pooledObjects.pop_back()) Destroy(pooledObjects.back());
}

Ref<SceneObject> Pool::AddObjectToPool(bool activate) {
    if (!objectToPool) return {};
    const Ref<SceneObject> copy = pooledObjects.emplace_back(Instantiate(objectToPool));
    copy->SetActive(activate);
    copy->GetTransform()->SetParent(parent ? parent : ManagersContainer());
    return copy;
}

Ref<SceneObject> Pool::AddObjectToPool(Vec3 position, bool activate) {
    return Placed(AddObjectToPool(), position, activate);
}

// Takes the first copy that is inactive in the hierarchy, so one under an inactive parent counts
// as free too. Entries whose object is gone are skipped.
Ref<SceneObject> Pool::GetPooledObject(bool activate) {
    for (const Ref<SceneObject>& copy : pooledObjects) {
        if (!copy || copy->IsActiveInHierarchy()) continue;
        copy->SetActive(activate);
        return copy;
    }
    return willGrow ? AddObjectToPool(activate) : nullptr;
}

Ref<SceneObject> Pool::GetPooledObject(Vec3 position, bool activate) {
    return Placed(GetPooledObject(), position, activate);
}

void PoolManager::Describe(Class<PoolManager>& type) {
    type.Field("objectsContainer", &PoolManager::objectsContainer)
        .Field("pools", &PoolManager::pools)
        .Field("poolType", &PoolManager::poolType)
        .Operation("ReloadPools", &PoolManager::ReloadPools);
}

Ref<PoolManager> PoolManager::Active() {
    return *instance;
}

// The instance is set first because Init returns at once without one, and new copies find their
// container through it.
void PoolManager::Awake() {
    *instance = this;
    Init();
}

void PoolManager::InitSingletone() {
    *instance = FindComponent<PoolManager>();
    if (*instance) (*instance)->Init();
}

void PoolManager::Init() {
    if (!*instance) return;
    if (!objectsContainer) objectsContainer = SceneObject::Create("PooledObjects");
    if (poolType == PoolManagerType::Global) {
        GetObject()->KeepAcrossLoads();
        objectsContainer->KeepAcrossLoads();
    }
    // Emptying the list lets Init run again, as when GetPoolByName comes before Awake: the second
    // run builds nothing instead of throwing on names already taken.
    for (Pool& pool : std::exchange(pools, {})) Build(std::move(pool));
}

Pool& PoolManager::Build(Pool pool) {
    const auto [entry, isNew] = poolsDictionary.try_emplace(pool.name, pool);
    if (!isNew) throw std::invalid_argument("there is already a pool named " + pool.name);
    // Fills the stored pool, not the argument it was copied from. Map entries stay put, so the
    // reference holds while other pools are added.
    entry->second.InitializePool();
    return entry->second;
}

void PoolManager::ReloadPools() {
    for (auto& [name, pool] : poolsDictionary) pool.ReloadPool();
}

Pool* PoolManager::GetPoolByName(const std::string& name) {
    if (!*instance) InitSingletone();
    return *instance && (*instance)->poolsDictionary.contains(name) ? &(*instance)->poolsDictionary.at(name) : nullptr;
}

Pool& PoolManager::AddNewPool(std::string name, Ref<SceneObject> original, int size) {
    return (*instance)->Build({.name = std::move(name), .objectToPool = original, .poolSize = size});
}

Ref<SceneObject> PoolManager::AddObjectToPool(Pool& pool) {
    const Ref<SceneObject> copy = pool.AddObjectToPool();
    if (copy) copy->GetTransform()->SetParent(ManagersContainer());
    return copy;
}

void PoolManager::InitializeCache(const std::string& levelId) {
    (*instance)->currentCacheId = levelId;
    (*instance)->cache.ContainsLevel(levelId) ? (*instance)->ReloadPools() : Log::Info("There is no cache");
}

void PoolManager::OnCachedLevelComplete() {
    (*instance)->currentCacheId.clear();
}

}  // namespace dollhouse
