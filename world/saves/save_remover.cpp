#include "world/saves/save_remover.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "engine/assets/class.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "world/fixtures/world_switches.h"
#include "world/saves/app_save_load.h"

namespace dollhouse {

void QvSaveRemover::Describe(Class<QvSaveRemover>& type) {
    type.Field("_aSource", &QvSaveRemover::_aSource)
        .Field("_flashImage", &QvSaveRemover::_flashImage)
        .Operation("Restart", &QvSaveRemover::Restart)
        .Operation("RemoveFiles", &QvSaveRemover::RemoveFiles);
}

namespace {

/// The save files, the copies kept of damaged ones and what a write left beside them: what starting anew removes of
/// the save folder. Whatever else is there, a user's notes or the documents of a folder it is linked to, stays.
bool IsSaveFileName(const std::string& name) {
    return std::ranges::any_of(std::initializer_list<const char*>{"*.qv?", "*.qv?.bad*", "*.qv?.tmp"},
                               [&](const char* save) { return fnmatch(save, name.c_str(), 0) == 0; });
}

}  // namespace

void QvSaveRemover::RemoveFiles() {
    AppSaveLoad::AssignModule(std::make_unique<AppIOMono>());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(AppSaveLoad::IOPath().value(), error)) {
        std::error_code unknown;
        if (entry.symlink_status(unknown).type() != std::filesystem::file_type::regular ||
            !IsSaveFileName(entry.path().filename().string()))
            continue;
        if (Files::Remove(entry.path())) Log::Info("Removed " + entry.path().string() + " to start anew");
    }
    AppSaveLoad::ForgetKept(AppSaveLoad::IOPath().value());
    // The switches would outlive their file and leave a new house dark; the next floor brings a fresh set.
    if (const auto switches = QvWorldSwitchersStorage::Instance()) DestroyNow(switches->GetObject());
}

void QvSaveRemover::Restart() {
    if (std::exchange(m_IsPlayAnimation, true)) return;
    RemoveFiles();
    if (_aSource) _aSource->Stop();
    constexpr float Light = 235 / 255.0f;
    Tweens::Tint(_flashImage, {Light, Light, Light, 1}, 0.5f)
        .SetEase(Ease::Flash, 2)
        .OnComplete({this, [this] {
                         if (_aSource) _aSource->Play();
                         m_IsPlayAnimation = false;
                     }});
}

}  // namespace dollhouse
