/*
 * Tracks the scene's items and containers in two tables and controls how items come and go. Items
 * enter through AddProps or are copied from a library template, and leave through Discard.
 * Destroying one item can take others with it, so each removal ends by clearing dead entries from
 * both tables.
 */
#include "world/registry/scene_props_controller.h"

#include <fmt/core.h>

#include "world/containers/container.h"
#include "world/registry/libraries.h"
#include "world/registry/uid_gen.h"

namespace dollhouse {
namespace {

Ref<QvPropsData> TemplateOf(std::int64_t typeID) {
    const auto library = QvPropsLibrary::Instance();
    if (!library) Log::Warning("No props library is loaded");
    return library ? library->GetPropsTemplate(typeID) : nullptr;
}

}  // namespace

std::int64_t QvScenePropsController::UnusedId() const {
    // A clock that was set back could repeat an id from a save file.
    while (true) {
        if (const std::int64_t id = UIDGen::NewUid(); !ContainsProps(id)) return id;
    }
}

bool QvScenePropsController::AddProps(Ref<QvPropsData> item) {
    if (!item) {
        Log::Info("Props is null");
        return false;
    }
    if (!TemplateOf(item->PropsTypeID())) {
        Log::Info(fmt::format("No props type n library {} {}:{}", item->PropsTypeID(), item->Name(), item->PropsID()));
        return false;
    }
    // An id of 0 means none yet. The type check comes first, so a refused item keeps its 0.
    if (item->PropsID() == 0) item->SetPropsID(UnusedId());
    return Claim(_sceneProps, item->PropsID(), item);
}

Ref<QvPropsData> QvScenePropsController::CreateOrGetInstance(std::int64_t typeID) {
    return CreateOrGetInstance(typeID, UnusedId());
}

Ref<QvPropsData> QvScenePropsController::CreateOrGetInstance(std::int64_t typeID, std::int64_t id) {
    if (const Ref<QvPropsData> existing = GetProps(id)) {
        // If id 7 belongs to an item of type 3, asking for type 3 returns it, while asking for
        // type 5 destroys it and goes on to make a new one.
        if (existing->PropsTypeID() == typeID) return existing;
        DestroyProps(id);
    }
    const Ref<QvPropsData> original = TemplateOf(typeID);
    if (!original) return {};
    const Ref<QvPropsData> item = Instantiate(original, {}, [id](Ref<QvPropsData> copy) {
        copy->SetPropsID(id);
        copy->GetTransform()->SetLocalPosition({0, 0, 0});
        copy->GetTransform()->SetLocalRotation(0);
    });
    _sceneProps.Set(item->PropsID(), item);
    return item;
}

void QvScenePropsController::Discard(Ref<QvPropsData> item) {
    if (item) item->Grab(this, &UncheckedArgs);
    // Tested again because a Ref turns empty once its object is gone, which could happen during
    // Grab.
    if (item) DestroyNow(item->GetObject());
}

bool QvScenePropsController::DestroyProps(std::int64_t id) {
    Ref<QvPropsData> item;
    // The entry leaves the table before the item is destroyed, so code that runs meanwhile no
    // longer finds the id. The result is true even if the entry's item was already gone.
    const bool removed = _sceneProps.TryGetAndRemove(id, item);
    Discard(item);
    DropDeadEntries();
    return removed;
}

void QvScenePropsController::Clear() {
    // Loops over a copy of the values. An item destroyed along with its holder turns up empty
    // later in the loop, and Discard passes over it.
    for (const Ref<QvPropsData>& item : GetAllProps()) Discard(item);
    _sceneProps.Clear();
    DropDeadEntries();
}

void QvScenePropsController::DropDeadEntries() {
    for (const auto& [id, item] : _sceneProps) {
        if (!item) _sceneProps.Remove(id);
    }
    for (const auto& [id, container] : _sceneContainers) {
        if (!container || !container->PropsData()) _sceneContainers.Remove(id);
    }
}

bool QvScenePropsController::AddContainer(Ref<QvPropsContainer> container) {
    // A container needs its item here because DropDeadEntries removes those without one.
    return container && container->PropsData() && Claim(_sceneContainers, container->ContainerID(), container);
}

bool QvScenePropsController::RemoveContainer(Ref<QvPropsContainer> container) {
    return container && RemoveContainer(container->ContainerID());
}

}  // namespace dollhouse
