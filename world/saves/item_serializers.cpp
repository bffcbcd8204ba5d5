#include "world/saves/item_serializers.h"

#include <fmt/core.h>

#include "engine/assets/class.h"
#include "world/characters/character_data.h"
#include "world/containers/trans_scene.h"
#include "world/registry/qv_scene.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"
#include "world/registry/trans_scene_controller.h"
#include "world/touch/props_adaptor.h"

namespace dollhouse {
namespace {

ItemRecord RecordOf(Ref<QvPropsData> item) {
    ItemRecord record{item->PropsTypeID(), item->PropsID(), item->GetTransform()->Position()};
    if (const auto stateful = item.As<IPropsState>()) record.state = stateful->PropsState();
    if (const auto parts = item.As<IPropsSubstates>()) record.substates = parts->PropsSubstates();
    return record;
}

ContainerRecord RecordOf(const QvPropsContainer& container) {
    ContainerRecord record{container.ContainerID()};
    for (const Ref<QvPropsData>& item : container.GetAllContainedProps()) {
        if (item) record.entries.push_back({item->PropsID(), item->GetTransform()->LocalPosition()});
    }
    return record;
}

bool IsInFingers(Ref<QvPropsData> thing) {
    const auto adaptor = thing->GetComponent<OrlPropsAdaptor>();
    return adaptor && adaptor->IsGrabbed();
}

std::vector<Ref<QvPropsTransSceneContainer>> NamedContainers(const QvTrasnScenePropsController& registry) {
    auto containers = registry.GetContainers();
    std::erase_if(containers, [](const auto& container) { return !container || container->ContainerName().empty(); });
    return containers;
}

}  // namespace

void SettleProps() {
    Tweens::Finish([](Ref<Object> target) {
        const auto transform = target.As<Transform>();
        return transform && transform->GetComponent<QvPropsData>();
    });
}

void QvItemsSerializer::Describe(Class<QvItemsSerializer>& type) {
    type.Field("_sceneController", &QvItemsSerializer::_sceneController)
        .Field("_charSceneController", &QvItemsSerializer::_charSceneController)
        .Field("_transSceneController", &QvItemsSerializer::_transSceneController);
}

ItemsFile QvItemsSerializer::Pack(const std::vector<Ref<QvPropsData>>& items,
                                  const std::vector<Ref<QvPropsContainer>>& containers) {
    ItemsFile file;
    for (const Ref<QvPropsData>& item : items)
        file.items.push_back(item ? std::optional(RecordOf(item)) : std::nullopt);
    for (const Ref<QvPropsContainer>& container : containers) {
        if (container && container->ContainedPropsCount() > 0) file.containers.emplace_back(RecordOf(*container));
    }
    return file;
}

Routine QvItemsSerializer::Unpack(ItemsFile file) {
    Log::Info(fmt::format("Deserialize {} {}", ItemsFile::propsBlock, FileName()));
    for (const auto& item : file.items) Guarded([&] { UnpackItem(*item); });
    co_await EndOfFrame();
    co_await EndOfFrame();

    Log::Info(fmt::format("Deserialize {} {}", ItemsFile::containersBlock, FileName()));
    std::vector<Placed> placed;
    for (const auto& container : file.containers) Guarded([&] { UnpackContainer(*container, placed); });
    // Each container has had its say on parent, angle and size; the place is the saved one, so nothing ever creeps.
    SettleProps();
    for (const auto& [item, localPosition] : placed) {
        if (item) item->GetTransform()->SetLocalPosition(localPosition);
    }
}

void QvItemsSerializer::UnpackItem(const ItemRecord& record) {
    if (record.id == 0) return;
    const Ref<QvPropsData> item = _sceneController->CreateOrGetInstance(record.type, record.id);
    if (!item) return NoRropsInLibraryReport(record.type);
    item->GetTransform()->SetPosition(record.position);
    if (const auto stateful = item.As<IPropsState>()) stateful->SetPropsState(record.state);
    if (const auto parts = item.As<IPropsSubstates>()) {
        for (int i = 0; i < std::ssize(record.substates); ++i) parts->SetPropsSubstate(i, record.substates[i]);
    }
}

Ref<QvPropsData> QvItemsSerializer::FindItem(std::int64_t id, const QvPropsContainer& container) {
    if (const Ref<QvPropsData> item = _sceneController->GetProps(id)) return item;
    const Ref<QvCharacterData> character = _charSceneController->CreateOrGetCharacter(id);
    if (character && Admits(*character, container)) return character;
    NoPropsReport(fmt::format("{} {} {}: {}", id, character ? "char" : "props in container", container.Name(),
                              container.ContainerID()));
    return {};
}

void QvItemsSerializer::UnpackContainer(const ContainerRecord& record, std::vector<Placed>& placed) {
    const Ref<QvPropsContainer> container = _sceneController->GetContainer(record.id);
    if (!container) return ReportMissingContainer(record.id);
    // What was there is put back even into a container that is shut now, such as a fridge whose state comes later.
    const bool wasActive = container->IsContainerActive();
    container->SetContainerActive(true);
    // A finger may have let something go in it while the floor was loading, after the file was written: what stands
    // there in sight (not a worn outfit, which is hidden) stays where the child put it, and so on the list.
    std::vector<Ref<QvPropsData>> letGo = container->GetAllContainedProps();
    std::erase_if(letGo, [](Ref<QvPropsData> item) { return !item || !item->GetObject()->IsActiveInHierarchy(); });
    container->Clear();
    for (const ContainerRecord::Entry& entry : record.entries) {
        const Ref<QvPropsData> item = FindItem(entry.id, *container);
        // A finger that took it while the floor was loading keeps it, and lets it go where it likes; taken back into
        // the container too, it would end in two.
        if (!item || container->IsInside(item) || IsInFingers(item)) continue;
        const auto stateful = item.As<IPropsState>();
        const int state = stateful ? stateful->PropsState() : 0;
        item->Grab(this, &UncheckedArgs);
        item->Release(this, &UncheckedArgs);
        // It starts from its saved place, so that it has no way to go.
        item->GetTransform()->SetPosition(container->GetTransform()->ToWorld(entry.localPosition));
        if (container->ContainObject(item, {item->WorldPivot(), 0})) placed.push_back({item, entry.localPosition});
        if (stateful) stateful->SetPropsState(state);
    }
    // What the file has just put back is held already and stays as it is.
    for (const Ref<QvPropsData>& item : letGo) container->ContainObject(item);
    container->SetContainerActive(wasActive);
}

void QvItemsSerializer::ReportMissingContainer(std::int64_t id) const {
    Log::Info(fmt::format("Container is null {}", id));
}
bool QvItemsSerializer::Admits(const QvCharacterData&, const QvPropsContainer&) const {
    return true;
}

std::string QvScenePropsSerializer_v002::FileName() const {
    return QvScene::Instance()->SceneName() + Extention;
}

bool QvScenePropsSerializer_v002::Admits(const QvCharacterData& character, const QvPropsContainer&) const {
    return character.StandOnSceneName() == QvScene::Instance()->SceneName();
}

ItemsFile QvScenePropsSerializer_v002::Collect() const {
    const CarriedProps carried = _charSceneController->GetCharacterSceneData();
    const CarriedProps travelling = _transSceneController->GetAllData();
    auto items = _sceneController->GetAllProps();
    std::erase_if(items, [&](Ref<QvPropsData> item) {
        return item && (carried.Props.ContainsKey(item->PropsID()) || travelling.Props.ContainsKey(item->PropsID()));
    });
    auto containers = _sceneController->GetAllContainers();
    std::erase_if(containers, [&](Ref<QvPropsContainer> container) {
        return !container || carried.Containers.ContainsKey(container->ContainerID()) ||
               travelling.Containers.ContainsKey(container->ContainerID());
    });
    return Pack(items, containers);
}

void QvScenePropsSerializer_v002::Serialize() {
    _sceneController ? Save(FileName(), Collect().Encode()) : NoSceneControllerReport();
}

void QvScenePropsSerializer_v002::Deserialize() {
    StopAllRoutines();
    if (_sceneController) StartRoutine(Restore());
}

Routine QvScenePropsSerializer_v002::Restore() {
    if (auto file = Load<ItemsFile>(FileName())) {
        _sceneController->Clear();
        co_await Unpack(std::move(*file));
    }
    OnSceneLoadCompleteTrigger();
}

void QvScenePropsCharacterSerializer::ReportMissingContainer(std::int64_t id) const {
    Log::Info(fmt::format("{} is null", id));
}

void QvScenePropsCharacterSerializer::Serialize() {
    if (!_charSceneController) return;
    const CarriedProps carried = _charSceneController->GetCharacterSceneData();
    auto items = carried.Props.GetValues();
    std::erase_if(items, [&](Ref<QvPropsData> item) { return _charSceneController->Contains(item->PropsID()); });
    Save(FileName(), Pack(items, carried.Containers.GetValues()).Encode());
}

void QvScenePropsCharacterSerializer::Deserialize() {
    StopAllRoutines();
    if (_charSceneController) StartRoutine(Restore());
}

Routine QvScenePropsCharacterSerializer::Restore() {
    if (auto file = Load<ItemsFile>(FileName())) {
        // Innermost first: a hand takes a folded outfit only once there is something on it.
        std::ranges::reverse(file->containers);
        co_await Unpack(std::move(*file));
    }
    OnSceneLoadCompleteTrigger();
}

// A character who has since been fetched from the panel on another floor is no longer in the lift. Nor is one who
// has since climbed from the trolley into the lift of the same floor: the file of the one it left may be older than
// the characters' own, so a lift or a trolley takes only whoever stands in it by name.
bool QvTransScenePropsSerializer::Admits(const QvCharacterData& character, const QvPropsContainer& container) const {
    if (const auto* named = dynamic_cast<const QvPropsTransSceneContainer*>(&container))
        return named->ContainerName() == character.StandOnSceneName();
    return std::ranges::any_of(NamedContainers(*_transSceneController),
                               [&](const auto& each) { return each->ContainerName() == character.StandOnSceneName(); });
}

void QvTransScenePropsSerializer::Serialize() {
    if (!_transSceneController) return NoSceneControllerReport();
    for (const auto& container : NamedContainers(*_transSceneController)) {
        const CarriedProps contents = _transSceneController->GetTransContainerData(container);
        Save(container->ContainerName() + Extention,
             Pack(contents.Props.GetValues(), contents.Containers.GetValues()).Encode());
    }
}

void QvTransScenePropsSerializer::Deserialize() {
    StopAllRoutines();
    if (!_transSceneController) return NoSceneControllerReport();
    StartRoutine(Restore());
}

Routine QvTransScenePropsSerializer::Restore() {
    const auto containers = NamedContainers(*_transSceneController);
    for (const auto& container : containers) {
        auto file = Load<ItemsFile>(container->ContainerName() + Extention, Default::None);
        if (file) co_await Unpack(std::move(*file));
    }
    OnSceneLoadCompleteTrigger();
}

void QvTransScenePropsSerializer::DeleteSaveFile() {
    if (!_transSceneController) return;
    for (const auto& container : NamedContainers(*_transSceneController))
        Delete(container->ContainerName() + Extention);
}

}  // namespace dollhouse
