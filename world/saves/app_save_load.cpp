#include "world/saves/app_save_load.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace dollhouse {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constinit RunLocal<std::unique_ptr<IAppSaveLoadModule>> assigned;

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
    return Files::Replace(IOPath() + "/" + fileName, data);
}

bool AppIOMono::SaveString(const std::string& fileName, std::string_view text) {
    return SaveBinary(fileName, std::string(ByteOrderMark).append(text));
}

std::optional<std::string> AppIOMono::LoadBinary(const std::string& fileName) {
    const std::string path = IOPath() + "/" + fileName;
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

}  // namespace dollhouse
