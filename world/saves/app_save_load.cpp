#include "world/saves/app_save_load.h"

#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace dollhouse {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constinit RunLocal<std::unique_ptr<IAppSaveLoadModule>> assigned;

/// Saves that have not reached the disk yet, by path.
struct Unwritten {
    std::map<std::string, std::string, std::less<>> kept;
    /// The files of the open change, while there is one.
    std::optional<std::map<std::string, std::string>> changed;
    /// Whether the log has said that play cannot be saved, since it could last.
    bool told = false;
};
constinit RunLocal<Unwritten> unwritten;

void Keep(const std::string& path, std::string bytes) {
    unwritten->kept.insert_or_assign(path, std::move(bytes));
    if (std::exchange(unwritten->told, true)) return;
    Log::Error(
        "Play cannot be saved now: what could not be written is kept, and written as soon as a write works, at "
        "the latest when the game closes");
}

/// A write worked: whatever was kept went with it.
void Saved() {
    if (std::exchange(unwritten->told, false)) Log::Info("Play can be saved again");
}

IAppSaveLoadModule& Required() {
    if (!*assigned) throw std::invalid_argument("Save load module is null");
    return **assigned;
}

}  // namespace

std::string AppIOMono::IOPath() const {
    return Files::PersistentFolder();
}
bool AppIOMono::CheckDirectory() const {
    return Files::MakeFolder(IOPath());
}
bool AppIOMono::SaveBinary(const std::string& fileName, std::string_view data) {
    const std::string path = IOPath() + "/" + fileName;
    if (unwritten->changed) {
        unwritten->changed->insert_or_assign(path, std::string(data));
        return Files::Replace(path, data);
    }
    // With what is kept, in one change: the files are never some of them old and some new.
    if (!unwritten->kept.empty()) {
        AppSaveLoad::Change change;
        SaveBinary(fileName, data);
        return change.Commit();
    }
    if (!Files::Replace(path, data)) {
        Keep(path, std::string(data));
        return false;
    }
    Saved();
    return true;
}

bool AppIOMono::SaveString(const std::string& fileName, std::string_view text) {
    return SaveBinary(fileName, std::string(ByteOrderMark).append(text));
}

std::optional<std::string> AppIOMono::LoadBinary(const std::string& fileName) {
    const std::string path = IOPath() + "/" + fileName;
    if (const auto kept = unwritten->kept.find(path); kept != unwritten->kept.end()) return kept->second;
    bool missing = false;
    auto content = Files::Read(path, missing);
    // Any other failure has its own line, with its reason.
    if (missing) Log::Info("No file exist");
    return content;
}

std::optional<std::string> AppIOMono::LoadString(const std::string& fileName) {
    auto text = LoadBinary(fileName);
    if (text && text->starts_with(ByteOrderMark)) text->erase(0, ByteOrderMark.size());
    return text;
}

IAppSaveLoadModule* AppSaveLoad::Module() {
    return assigned->get();
}
void AppSaveLoad::AssignModule(std::unique_ptr<IAppSaveLoadModule> module) {
    *assigned = std::move(module);
}

void AppSaveLoad::EnsureModule() {
    if (!Module()) AssignModule(std::make_unique<AppIOMono>());
}

std::optional<std::string> AppSaveLoad::IOPath() {
    return Module() ? std::optional(Module()->IOPath()) : std::nullopt;
}
bool AppSaveLoad::SaveBinary(const std::string& fileName, std::string_view data) {
    return Required().SaveBinary(fileName, data);
}
bool AppSaveLoad::SaveString(const std::string& fileName, std::string_view text) {
    return Required().SaveString(fileName, text);
}
std::optional<std::string> AppSaveLoad::LoadBinary(const std::string& fileName) {
    return Required().LoadBinary(fileName);
}
std::optional<std::string> AppSaveLoad::LoadString(const std::string& fileName) {
    return Required().LoadString(fileName);
}

AppSaveLoad::Change::Change() {
    unwritten->changed.emplace();
}

AppSaveLoad::Change::~Change() {
    unwritten->changed.reset();
}

bool AppSaveLoad::Change::Commit() {
    std::map<std::string, std::string> files = std::move(unwritten->changed.value());
    unwritten->changed.reset();
    // What is kept goes in with this change, under the newer bytes of the files that it writes itself.
    for (const auto& [path, bytes] : unwritten->kept) {
        if (!files.contains(path)) Files::Replace(path, bytes);
    }
    if (!_together.Commit()) {
        for (auto& [path, bytes] : files) Keep(path, std::move(bytes));
        return false;
    }
    unwritten->kept.clear();
    Saved();
    return true;
}

bool AppSaveLoad::WriteKept() {
    if (unwritten->kept.empty()) return true;
    if (unwritten->changed) return false;
    return Change().Commit();
}

void AppSaveLoad::ForgetKept(const std::string& path) {
    std::erase_if(unwritten->kept, [&](const auto& entry) {
        return entry.first == path || std::filesystem::path(entry.first).parent_path() == path;
    });
}

bool AppSaveLoad::IsKept(const std::string& path) {
    return unwritten->kept.contains(path);
}

}  // namespace dollhouse
