// Feeds bytes to one of the readers of what comes from outside the game; --reader=NAME says which. None may crash, hang
// or throw anything but its own refusal, and what one accepts must survive being written again. The save files are
// also given to a floor of the game, whose loaders must neither fail nor lose what they could not read; and, far
// faster, to the decoding of each kind of save file alone. scripts/fuzz builds and runs it.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "app/asset_dirs.h"
#include "engine/audio/audio_clip.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/services/localization/localization_text.h"
#include "framework/services/store/application_info_loader.h"
#include "game/quests/quest_store.h"
#include "game/register.h"
#include "world/bonus/bonus_files.h"
#include "world/fixtures/world_switches.h"
#include "world/packets/byte_getter_extend.h"
#include "world/packets/byte_packet_reader.h"
#include "world/packets/byte_packet_writer.h"
#include "world/saves/records.h"
#include "world/saves/save_file.h"
#include "world/saves/scene_initializer.h"
#include "world/saves/serializers.h"

namespace dollhouse {
namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

/// A run without scenes, which keeps its files under the working folder.
Application BareRun() {
    return Application({.dataDir = "data", .headless = true}, [](Registry&) {});
}

/// Whether the loaders use every byte of a file of this kind, so that it is written over without a copy.
template <class File>
bool ReadWhole(std::string_view bytes) {
    if (bytes.size() < 8 || Tiko3::BytePacketReader(bytes).ReadInt() != SaveVersion) return false;
    try {
        File file;
        if constexpr (std::is_same_v<File, CharactersFile>) {
            file = File::Decode(bytes, QvCharacterSerializer::Places());
        } else {
            file = File::Decode(bytes);
        }
        return file.leftover == 0 && file.skipped.empty();
    } catch (const std::out_of_range&) {
        return false;
    }
}

template <class File>
bool ReadSave(std::string_view bytes) {
    File file;
    try {
        file = File::Decode(bytes);
    } catch (const std::out_of_range&) {
        return false;
    }
    const std::string written = file.Encode();
    const File again = File::Decode(written);
    Require(again.leftover == 0 && again.skipped.empty() && again.Encode() == written);
    return true;
}

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    return Files::Read(path).value_or("");
}

/// The whole game on the first floor, kept for every input: its files are written, and the floor loaded and saved, as
/// a launch and a quit would.
class FloorRun {
public:
    struct FloorFile {
        const char* name;
        bool (*readsWhole)(std::string_view);
        bool (*decodes)(std::string_view);
    };
    static constexpr FloorFile FloorFiles[] = {
        {"FirstFloor.qv0", ReadWhole<ItemsFile>, ReadSave<ItemsFile>},
        {"QvCharactersScene.qv0", ReadWhole<ItemsFile>, ReadSave<ItemsFile>},
        {"HouseLift.qv0", ReadWhole<ItemsFile>, ReadSave<ItemsFile>},
        {"Trolley.qv0", ReadWhole<ItemsFile>, ReadSave<ItemsFile>},
        {"QvCharactersMain.qv1", ReadWhole<CharactersFile>, ReadSave<CharactersFile>},
        {"FirstFloor.qv3", ReadWhole<FixturesFile>, ReadSave<FixturesFile>},
    };

    FloorRun() : _application(Options(), RegisterGame) { _application.Launch(); }

    /// Each file of a kind that the bytes can be read as holds them; the bytes that none can read go into all.
    void Play(std::string_view bytes) {
        fs::remove_all("data/files");
        std::vector<const FloorFile*> written;
        for (const FloorFile& file : FloorFiles) {
            if (file.decodes(bytes)) written.push_back(&file);
        }
        if (written.empty()) {
            for (const FloorFile& file : FloorFiles) written.push_back(&file);
        }
        for (const FloorFile* file : written) Require(Files::Replace(Path(file->name), bytes));
        // A character may stand in a lift whose file is there, so this is known only before the floor saves its own.
        std::vector<bool> readsWhole;
        for (const FloorFile* file : written) readsWhole.push_back(file->readsWhole(bytes));

        SceneManager::LoadNow("FirstFloor");
        const Ref<QvSceneInitializer> floor = FindComponent<QvSceneInitializer>();
        Require(static_cast<bool>(floor));
        for (int frame = 0; !floor->HasStarted(); ++frame) {
            Require(frame < 600);
            _application.Step(1.0 / 60, Drawing::Skip);
        }
        floor->SaveSceneData();

        // What was not read whole is kept beside what was saved over it; what was, is not; and the saves read whole.
        for (std::size_t i = 0; i < written.size(); ++i) {
            const FloorFile* file = written[i];
            const bool kept = fs::exists(Path(file->name) + ".bad");
            Require(kept != readsWhole[i]);
            Require(!kept || Contents(Path(file->name) + ".bad") == bytes);
        }
        for (const FloorFile& file : FloorFiles) {
            if (fs::exists(Path(file.name))) Require(file.readsWhole(Contents(Path(file.name))));
        }
        // The floor saves as it is left, so it is left before the next input's files are written.
        SceneManager::LoadNow("Between");
    }

private:
    static std::string Path(const char* name) { return std::string("data/files/") + name; }

    static LaunchOptions Options() {
        Files::Replace("assets/scenes/Between.json", R"({"objects": []})");
        std::vector<std::string> assets = ShippedAssetDirs();
        assets.insert(assets.begin(), "assets");
        return {.assetDirs = assets,
                .dataDir = "data",
                .headless = true,
                .seed = 1,
                .logListener = [](const LogLine& line) { Require(line.level != LogLevel::Exception); }};
    }

    Application _application;
};

void ReadSaves(std::string_view bytes) {
    ReadSave<ItemsFile>(bytes);
    ReadSave<CharactersFile>(bytes);
    ReadSave<FixturesFile>(bytes);
    static FloorRun run;
    run.Play(bytes);
}

/// Whether the store reads every byte of its file, so that it is written over without a copy.
bool SwitchesReadWhole(std::string_view bytes) {
    try {
        Tiko3::BytePacketReader reader(bytes);
        if (reader.ReadInt() != 1) return false;
        // A count of none, or below, ends the file.
        if (int at = reader.CurrentPosition(); Tiko3::BytePacketReader::ReadInt(bytes, at) <= 0) return true;
        for (int count = reader.ReadCount(8); count > 0; --count) {
            // A switch's name is never empty, and always text.
            const std::string name = reader.ReadPacket();
            reader.ReadInt();
            if (name.empty() || !Tiko3::ByteGetterExtend::IsUTF8(name)) return false;
        }
        return reader.CurrentPosition() == reader.Size();
    } catch (const std::out_of_range&) {
        return false;
    }
}

/// The world switches, read at the launch of a scene that holds their store and written back by it, twice.
void ReadSwitches(std::string_view bytes) {
    Files::Replace("assets/scenes/Switches.json", R"({"objects": [{"name": "Switches", "components":
        {"QvWorldSwitchersStorage": {"_switchers": [{"_name": "A", "_state": 1}, {"_name": "B", "_state": 0}]}}}]})");
    fs::remove_all("data/files");
    const std::string path = "data/files/QvWorldSwitcher.qvw";
    Files::Replace(path, bytes);
    std::vector<std::string> assets = ShippedAssetDirs();
    assets.insert(assets.begin(), "assets");
    const LaunchOptions options{.assetDirs = assets, .dataDir = "data", .firstScene = "Switches", .headless = true};
    const auto launchAndSave = [&] {
        Application run(options, RegisterGame);
        run.Launch();
        const auto store = QvWorldSwitchersStorage::Instance();
        Require(static_cast<bool>(store));
        store->Serialize();
        return Contents(path);
    };

    const std::string saved = launchAndSave();
    // What was saved names every switch once, the scene's own among them; what was read only in part is kept beside it.
    Require(SwitchesReadWhole(saved));
    Tiko3::BytePacketReader reader(saved);
    reader.ReadInt();
    std::vector<std::string> names(reader.ReadInt());
    for (std::string& name : names) {
        name = reader.ReadString();
        reader.ReadInt();
    }
    std::ranges::sort(names);
    Require(std::ranges::adjacent_find(names) == names.end());
    // The scene's own switches are kept whatever the file says of them; a saved state of -1 is a state like any other.
    Require(std::ranges::binary_search(names, "A") && std::ranges::binary_search(names, "B"));
    const bool kept = fs::exists(path + ".bad");
    Require(kept == !SwitchesReadWhole(bytes));
    Require(!kept || Contents(path + ".bad") == bytes);

    fs::remove(path + ".bad");
    Require(launchAndSave() == saved);
    Require(!fs::exists(path + ".bad"));
}

/// Walks a file by its layout alone, and throws std::out_of_range where its framing breaks.
class Walk {
public:
    explicit Walk(std::string_view bytes) : _bytes(bytes) {}

    std::string_view Take(std::int64_t length) {
        if (length < 0 || length > std::ssize(_bytes)) throw std::out_of_range("walked past the end");
        const std::string_view taken = _bytes.substr(0, length);
        _bytes.remove_prefix(length);
        return taken;
    }
    std::int32_t Int() {
        const std::string_view taken = Take(4);
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t{static_cast<std::uint8_t>(taken[i])} << (8 * i);
        return static_cast<std::int32_t>(bits);
    }
    std::string_view Block() { return Take(Int()); }
    bool AtEnd() const { return _bytes.empty(); }

private:
    std::string_view _bytes;
};

// Whether each record, in its own block, is used to its end; a record that the game passes over is.

bool ItemWhole(Walk record) {
    if (record.AtEnd()) return true;
    if (record.Int() != 0) return true;
    record.Take(8 + 8 + 12 + 4);
    const std::int32_t substates = record.Int();
    record.Take(std::int64_t{substates} * 4);
    return record.AtEnd();
}

bool ContainerWhole(Walk record) {
    record.Take(8);
    record.Take(std::int64_t{record.Int()} * 20);
    return record.AtEnd();
}

bool CharacterWhole(Walk record) {
    if (record.AtEnd()) return true;
    record.Take(8);
    if (!Tiko3::ByteGetterExtend::IsUTF8(record.Block())) return false;
    record.Take(12 + 4);
    return record.AtEnd();
}

bool FixtureWhole(Walk record) {
    if (record.AtEnd()) return true;
    const std::int32_t kind = record.Int();
    if (kind < 1 || kind > 3) return true;
    record.Take(8 + (kind == 1 ? 1 : kind == 2 ? 12 : 4));
    return record.AtEnd();
}

/// A count and as many records, each in its block, and nothing after them.
bool ListWhole(Walk& list, bool (*recordWhole)(Walk)) {
    bool whole = true;
    for (std::int32_t count = list.Int(); count > 0; --count) {
        try {
            whole = recordWhole(Walk(list.Block())) && whole;
        } catch (const std::out_of_range&) {
            whole = false;
        }
    }
    return whole;
}

/// Whether the bytes are a file of the game's own making, to the last byte.
bool ItemsWhole(std::string_view bytes) {
    Walk file(bytes);
    file.Int();
    bool whole = true;
    for (bool (*recordWhole)(Walk) : {ItemWhole, ContainerWhole}) {
        Walk block(file.Block());
        block.Block();
        whole = ListWhole(block, recordWhole) && block.AtEnd() && whole;
    }
    return whole && file.AtEnd();
}

template <bool (*RecordWhole)(Walk)>
bool VersionedListWhole(std::string_view bytes) {
    Walk file(bytes);
    file.Int();
    return ListWhole(file, RecordWhole) && file.AtEnd();
}

bool SwitchesWhole(std::string_view bytes) {
    Walk file(bytes);
    if (file.Int() != WorldSwitchesFile::Version) return false;
    const std::int32_t count = file.Int();
    if (count <= 0) return true;
    for (std::int32_t left = count; left > 0; --left) {
        const std::string_view name = file.Block();
        file.Int();
        if (name.empty() || !Tiko3::ByteGetterExtend::IsUTF8(name)) return false;
    }
    return file.AtEnd();
}

/// What the loaders do with a file of this kind: nothing but a refusal for one too short or of another version, and
/// else the decode and what it answers it passed over.
template <class File>
bool DecodedWhole(std::string_view bytes, std::int32_t version) {
    if (bytes.size() < SaveFile::ShortestUsable) return false;
    if (Tiko3::BytePacketReader(bytes).ReadInt() != version) return false;
    try {
        const File file = File::Decode(bytes);
        return file.leftover == 0 && file.skipped.empty();
    } catch (const std::out_of_range&) {
        return false;
    }
}

/// The decoding of one kind of file, without a floor: bytes that are not a whole file of the game's making must not
/// be taken for one, or they would be written over at the next save with nothing kept.
template <class File, bool (*Whole)(std::string_view)>
void ReadFileKind(std::string_view bytes) {
    constexpr std::int32_t Version = std::is_same_v<File, WorldSwitchesFile> ? WorldSwitchesFile::Version : SaveVersion;
    if (!DecodedWhole<File>(bytes, Version)) return;
    bool whole = false;
    try {
        whole = Whole(bytes);
    } catch (const std::out_of_range&) {
    }
    Require(whole);
    if constexpr (!std::is_same_v<File, WorldSwitchesFile>) ReadSave<File>(bytes);
}

void ReadPreferences(std::string_view bytes) {
    {
        const Application run = BareRun();
        Files::Replace("data/prefs.json", bytes);
        QuestStore::ReleaseUnclaimed();
        QuestStore::SecondsSince(QuestStore::SpotKeys(0).moment);
        Prefs::SetString("Written", std::string(bytes));
        Require(Prefs::Save());
    }
    const Application run = BareRun();
    Require(Prefs::Has("Written"));
}

void ReadBonuses(std::string_view bytes) {
    const std::vector<std::int64_t> ids = BonusFiles::Parse(bytes);
    Require(BonusFiles::Parse(BonusFiles::Format(ids)) == ids);
}

void ReadTexts(std::string_view bytes) {
    for (const TextFormat format : {TextFormat::JsonSingleRoot, TextFormat::XmlSingleRoot, TextFormat::Obsolete})
        LocalizationText::TryParse(bytes, format, "English");
}

void ReadStore(std::string_view bytes) {
    const Application run = BareRun();
    const auto record = [](std::string_view text) {
        return std::make_shared<ApplicationInfo>(ApplicationInfo::FromData(DataNode::Parse(text, "record")));
    };
    const auto androidPage = [](std::string_view page) {
        return ApplicationInfoLoader(Platform::Android, {}).ParseAndroidPage(page);
    };
    using Parser = ApplicationInfoLoader::Record (*)(std::string_view);
    for (const Parser parse : {+record, +androidPage, &ApplicationInfoLoader::ParseiOSPage}) {
        ApplicationInfoLoader::Record info;
        try {
            info = parse(bytes);
        } catch (const std::runtime_error&) {
        }
        if (info) Require(record(info->ToJson())->ToJson() == info->ToJson());
    }
}

void ReadBundles(std::string_view bytes) {
    const Application run = BareRun();
    AssetBundle::Open("bundle", bytes);
    // A changed byte inside a zip file only fails its checksum, so the contents get their turn in a sound one.
    for (const char* entry : {"a.ogg", "a.svg", "a.png", "a.json"}) {
        const auto bundle = AssetBundle::Open("bundle", AssetBundle::Pack({{entry, std::string(bytes)}}));
        for (const auto& clip : bundle->LoadAllClips()) clip->Decode();
        bundle->LoadAsset<Sprite>("a");
        if (const auto manifest = bundle->LoadAsset<AssetBundleManifest>("a"))
            Require(AssetBundleManifest::Parse(manifest->ToJson())->bundles == manifest->bundles);
    }
}

void (*reader)(std::string_view) = nullptr;

}  // namespace
}  // namespace dollhouse

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace dollhouse;
    const std::map<std::string_view, decltype(reader)> readers{
        {"--reader=saves", ReadSaves},
        {"--reader=preferences", ReadPreferences},
        {"--reader=bonuses", ReadBonuses},
        {"--reader=texts", ReadTexts},
        {"--reader=store", ReadStore},
        {"--reader=bundles", ReadBundles},
        {"--reader=switches", ReadSwitches},
        {"--reader=qv0", ReadFileKind<ItemsFile, ItemsWhole>},
        {"--reader=qv1", ReadFileKind<CharactersFile, VersionedListWhole<CharacterWhole>>},
        {"--reader=qv3", ReadFileKind<FixturesFile, VersionedListWhole<FixtureWhole>>},
        {"--reader=qvw", ReadFileKind<WorldSwitchesFile, SwitchesWhole>}};
    for (int i = 1; i < *argc; ++i) {
        if (const auto named = readers.find((*argv)[i]); named != readers.end()) reader = named->second;
    }
    Require(reader);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dollhouse::reader({reinterpret_cast<const char*>(data), size});
    return 0;
}
