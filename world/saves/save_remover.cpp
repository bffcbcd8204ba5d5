#include "world/saves/save_remover.h"

#include <filesystem>

#include "engine/assets/class.h"
#include "engine/audio/audio_source.h"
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

void QvSaveRemover::RemoveFiles() {
    AppSaveLoad::AssignModule(std::make_unique<AppIOMono>());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(AppSaveLoad::IOPath().value(), error)) {
        if (entry.is_regular_file(error)) Files::Remove(entry.path());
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
