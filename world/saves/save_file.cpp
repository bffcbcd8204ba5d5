#include "world/saves/save_file.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "world/saves/app_save_load.h"

namespace dollhouse {

std::string SaveFile::Path() const {
    AppSaveLoad::EnsureModule();
    return AppSaveLoad::IOPath().value() + "/" + _name;
}

std::string SaveFile::Load() {
    _unreadable = Files::Exists(Path());
    return AppSaveLoad::LoadBinary(_name).value_or("");
}

bool SaveFile::Save(std::string_view bytes) {
    const std::string path = Path();
    if (_unreadable && Files::Exists(path) && !Files::SetAside(path)) {
        Log::Error("Cannot set " + path + " aside");
        return false;
    }
    _unreadable = false;
    return AppSaveLoad::SaveBinary(_name, bytes);
}

}  // namespace dollhouse
