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
    _keep = Files::Exists(Path());
    _read = AppSaveLoad::LoadBinary(_name);
    _copy.clear();
    return _read.value_or("");
}

const std::string& SaveFile::CopyName() {
    if (_copy.empty()) {
        const std::string path = Path();
        _copy = _name + Files::CopyName(path).substr(path.size());
    }
    return _copy;
}

// The copy is written as the file is, so that when the save is one change of several files, it is made with that
// change or not at all, and the file that was read stays in place until then.
bool SaveFile::KeepCopy(const std::string& path) {
    const std::optional<std::string> now = Files::Read(path);
    // Gone, or written over since: the copy went with the save that did that.
    if (!Files::Exists(path) || (now && _read && *now != *_read)) {
        MarkReadable();
        return true;
    }
    if (!now) return Files::SetAside(path).has_value();
    _read = now;
    // Like the save, a copy that the disk cannot take now waits in memory until it can.
    AppSaveLoad::SaveBinary(CopyName(), *now);
    return true;
}

bool SaveFile::Save(std::string_view bytes) {
    const std::string path = Path();
    if (_keep && !KeepCopy(path)) {
        Log::Error("Cannot keep a copy of " + path);
        return false;
    }
    return AppSaveLoad::SaveBinary(_name, bytes);
}

}  // namespace dollhouse
