#pragma once

#include "engine/scene/component.h"

namespace dollhouse {

class AudioSource;
class Image;

/// The restart button: deletes the save files, with a flash.
class QvSaveRemover : public Component {
public:
    static void Describe(Class<QvSaveRemover>& type);

    /// Does nothing while the last flash lasts.
    void Restart();
    /// Every file directly in the save folder; its subfolders and the preferences stay.
    static void RemoveFiles();

private:
    Ref<AudioSource> _aSource;
    Ref<Image> _flashImage;
    bool m_IsPlayAnimation = false;
};

/// Marks an object and does nothing else.
class QvRestartController : public Component {};

}  // namespace dollhouse
