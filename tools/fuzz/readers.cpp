// Feeds bytes to one of the readers of what comes from outside the game; --reader=NAME says which. None may crash, hang
// or throw anything but its own refusal, and what one accepts must survive being written again.
// scripts/fuzz builds and runs it.

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/services/localization/localization_text.h"
#include "framework/services/store/application_info_loader.h"
#include "game/quests/quest_store.h"
#include "world/bonus/bonus_files.h"
#include "world/saves/records.h"

namespace dollhouse {
namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

/// A run without scenes, which keeps its files under the working folder.
Application BareRun() {
    return Application({.dataDir = "data", .headless = true}, [](Registry&) {});
}

template <class File>
void ReadSave(std::string_view bytes) {
    File file;
    try {
        file = File::Decode(bytes);
    } catch (const std::out_of_range&) {
        return;
    }
    const std::string written = file.Encode();
    const File again = File::Decode(written);
    Require(again.leftover == 0 && again.Encode() == written);
}

void ReadSaves(std::string_view bytes) {
    ReadSave<ItemsFile>(bytes);
    ReadSave<CharactersFile>(bytes);
    ReadSave<FixturesFile>(bytes);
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
        {"--reader=saves", ReadSaves},     {"--reader=preferences", ReadPreferences},
        {"--reader=bonuses", ReadBonuses}, {"--reader=texts", ReadTexts},
        {"--reader=store", ReadStore},     {"--reader=bundles", ReadBundles}};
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
