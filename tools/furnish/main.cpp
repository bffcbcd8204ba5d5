// Makes the default save files: loads each floor, puts the things of its furnishing list down, and lets it save.
// Usage: dollhouse-furnish ASSETS OUTPUT

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "game/register.h"
#include "world/characters/character_data.h"
#include "world/props/collision_controller.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"
#include "world/saves/item_serializers.h"
#include "world/saves/scene_initializer.h"
#include "world/touch/movers.h"

namespace dollhouse {
namespace {

namespace fs = std::filesystem;

// Where a new item waits until Place moves it.
constexpr Vec3 Offstage{0, -200, 0};

class Furnisher {
public:
    // Keys each template by the last part of its path, so that the lists can leave out the folder.
    // Where an item and a character share a name, the character wins, as its folder comes second.
    explicit Furnisher(Application& application) : _application(application) {
        for (const char* folder : {"items", "characters"}) {
            for (const std::string& name : Templates::List(folder)) _templates[fs::path(name).filename()] = name;
        }
    }

    void Furnish(const std::string& scene, bool dressCast) {
        SceneManager::LoadNow(scene);
        const auto floor = FindComponent<QvSceneInitializer>();
        // Waits for the floor to start, for at most 60 frames, which is one second of game time.
        for (int frame = 0; frame < 60 && !floor->HasStarted(); ++frame) Step();
        if (dressCast) DressCast();

        const std::vector<DataNode> entries = Resources::ReadData("furnishing/" + scene + ".json")->Elements();
        std::vector<Ref<QvPropsData>> things;
        // Everything is made before anything is put down, and things[i] belongs to entries[i].
        for (const DataNode& entry : entries) things.push_back(Make(entry["put"]));
        Step();
        // No frame runs meanwhile, so what is put down stays untouchable and nothing lands on it by accident.
        _placed.clear();
        // The order of the list matters: a thing can go into another of the list only if that one
        // comes earlier.
        for (std::size_t i = 0; i < entries.size(); ++i) Place(things[i], entries[i]);
        floor->SaveSceneData();
    }

private:
    void Step() { _application.Step(1.0 / 60, Drawing::Skip); }

    Ref<QvPropsData> Make(const DataNode& name) { return Make(name.AsString(), name); }

    // The template is loaded only to learn the kind and type id; the thing itself comes from the
    // controller for that kind. The node is passed along so that a failure can point at its place
    // in the list, and the code after Fail counts on it not returning.
    Ref<QvPropsData> Make(const std::string& name, const DataNode& place) {
        const auto found = _templates.find(name);
        if (found == _templates.end()) place.Fail("no item or character is called " + name);
        const auto original = Templates::Load<QvPropsData>(found->second);
        if (original.Is<QvCharacterData>()) {
            return QvSceneCharactersPropsController::Instance()->CreateOrGetCharacter(original->PropsTypeID());
        }
        const Ref<QvPropsData> item = QvScenePropsController::Instance()->CreateOrGetInstance(original->PropsTypeID());
        item->GetTransform()->SetPosition(Offstage);
        return item;
    }

    // Each member of cast.json is a character's name with a list of clothes. A piece is made,
    // given a frame, then offered to the body's containers.
    void DressCast() {
        for (const auto& [name, clothes] : Resources::ReadData("furnishing/cast.json")->Members()) {
            const auto character = Make(name, clothes).As<QvCharacterData>();
            for (const DataNode& piece : clothes.Elements()) {
                const Ref<QvPropsData> item = Make(piece);
                Step();
                const auto wears = [&](Ref<QvPropsContainer> slot) {
                    // Hands are left out, or a piece could end up held instead of worn.
                    // ContainObject both asks and puts the piece in.
                    return slot && !slot->Name().ends_with("Hand") && slot->ContainObject(item);
                };
                // The search stops at the first slot that takes the piece, so it goes into one
                // slot at most.
                if (std::ranges::none_of(character->BodyContainers(), wears)) piece.Fail("cannot be worn");
            }
        }
    }

    /// An earlier thing of the list, or an object of the scene, shut away or not.
    Ref<QvPropsContainer> ContainerNamed(const DataNode& name) {
        // An earlier thing goes before the scene's objects, and must match by its whole name. Once
        // one is found the scene is not searched, even if that thing is no container.
        if (const auto earlier = _placed.find(name.AsString()); earlier != _placed.end()) {
            return earlier->second->GetComponent<QvPropsContainer>();
        }
        // Only the end of the path has to match, and the first match wins, so "Shelf" also finds
        // "Left/TopShelf". A longer ending tells such containers apart.
        for (const auto& container : FindComponents<QvPropsContainer>(Search::IncludeInactive)) {
            if (container->GetObject()->Path().ends_with(name.AsString())) return container;
        }
        return {};
    }

    void Place(Ref<QvPropsData> thing, const DataNode& entry) {
        const auto in = entry.Find("in");
        const Ref<QvPropsContainer> container = in ? ContainerNamed(*in) : nullptr;
        if (in && !container) in->Fail("no such container");
        // Without "at", the thing goes to the middle of its container; without a container, "at"
        // is required.
        const Vec2 at = in && !entry.Find("at")
                            ? container->GetTransform()->ToWorld(container->ContainerPlaceRect().Center())
                            : entry["at"].AsVec2();

        thing->Grab(thing, &UncheckedArgs);
        thing->Release(thing, &UncheckedArgs);
        const Ref<Transform> transform = thing->GetTransform();
        // Scale and position are set after the grab and release, so these values are the ones that
        // stand.
        transform->SetLocalScale(1);
        // Brings the pivot, not the origin, to the wanted point. With the origin at (3, 4), the
        // pivot at (3, 3) and the target (10, 0), the origin goes to (10, 1), one above the target
        // as it was above the pivot.
        transform->SetPosition({at + Vec2(transform->Position()) - thing->WorldPivot(), PropsMoveTController::GrabZ});
        if (const auto character = thing.As<QvCharacterData>()) {
            character->SetStandOnSceneName(SceneManager::Active()->Name());
            if (entry.Find("faces") && entry["faces"].AsString() == "Right") character->TurnRight();
        }

        if (container) {
            // A shut container is made active just while the thing goes in, then put back as it
            // was, so that furnishing does not leave it open.
            const bool wasActive = container->IsContainerActive();
            container->SetContainerActive(true);
            container->ContainObject(thing);
            container->SetContainerActive(wasActive);
        } else {
            thing->propsCollisionController->Release(thing, nullptr);
        }
        SettleProps();
        // This is where a refused thing is noticed, as the answer of ContainObject is not looked
        // at above. The thing may also be gone after settling, so it is tested before its
        // transform is used.
        if (!thing || !transform->Parent()) entry.Fail(entry["put"].AsString() + " finds no place there");
        // Entered only after the check. A second thing of the same name takes the place of the
        // first for later entries.
        _placed[thing->Name()] = thing;
    }

    Application& _application;
    std::map<std::string, std::string> _templates;
    // What this floor's list has put down so far, by object name; emptied for each floor.
    std::map<std::string, Ref<QvPropsData>> _placed;
};

void MakeDefaults(const std::string& assets, const fs::path& output) {
    const fs::path scratch = output.string() + ".scratch";
    // Whatever the output folder held before is deleted, so it ends up with the files of this run
    // alone.
    for (const fs::path& folder : {scratch, output}) fs::remove_all(folder);
    fs::create_directories(output);

    std::string problem;
    // The fixed seed, and the fixed clock below, keep chance and the time of the run from changing
    // the files.
    LaunchOptions options{.assetDirs = {assets}, .dataDir = scratch, .headless = true, .seed = 1};
    options.clock = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
    // Keeps only the first exception logged, as later ones may merely follow from it. It is
    // checked after each floor, which turns a logged error into a failed run.
    options.logListener = [&](const LogLine& line) {
        if (line.level == LogLevel::Exception && problem.empty()) problem = line.text;
    };
    {
        Application application(options, RegisterGame);
        Furnisher furnisher(application);
        std::vector<std::string> files;
        for (const std::string& scene : Resources::List("furnishing", ".json")) {
            if (scene == "cast") continue;
            // The list of files is empty only before the first floor, so the cast is dressed once.
            furnisher.Furnish(scene, files.empty());
            if (!problem.empty()) throw std::runtime_error(scene + ": " + problem);
            files.insert(files.end(),
                         {scene + ".qv0", scene + ".qv3", "QvCharactersMain.qv1", "QvCharactersScene.qv0"});
        }
        // Copied after the last floor, so the character files hold the final state. They are
        // listed once for each floor, and skip_existing passes over the repeats.
        for (const std::string& file : files) {
            fs::copy_file(fs::path(Files::PersistentFolder()) / file, output / file, fs::copy_options::skip_existing);
        }
    }
    // The application keeps its data here, so the folder goes only once the block above has
    // destroyed it. After a failure it stays until the next run with the same output clears it.
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace dollhouse

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("expected the assets folder and the output folder");
    dollhouse::MakeDefaults(argv[1], argv[2]);
} catch (const std::exception& error) {
    fmt::print(stderr, "dollhouse-furnish: {}\n", error.what());
    return 1;
}
