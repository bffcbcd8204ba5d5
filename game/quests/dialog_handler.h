#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dollhouse {

class AudioClip;
class AudioSource;
class Button;
class QvCharacterData;
class QvCharacterPanelController;

/// The buttons through which a tapped character speaks. Each is labelled with its clip's name, and shows the picture
/// of that name in `_pictureFolder` on its child "Picture".
class DialogHandler : public Component {
public:
    static void Describe(Class<DialogHandler>& type);

    static Event<>& OnStartDialog();
    static Event<>& OnFinishDialog();

    /// Opens the character's dialog, or closes it if it is the one that is open.
    void ShowDialog(Ref<QvCharacterData> character);
    void HideDialog();
    void PlaySound(int index);

    /// Lets the scene put away whatever else uses the dialog's place.
    Event<> OnShown;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Label(const Button& button, const std::string& clipName) const;

    Ref<QvCharacterPanelController> _characterPanel;
    Ref<SceneObject> _panelDialog;
    std::vector<Ref<Button>> _buttonsSound;
    Ref<AudioSource> _audioSource;
    std::string _pictureFolder;
    std::int64_t _characterData = 0;
    std::vector<std::shared_ptr<AudioClip>> _target;
};

}  // namespace dollhouse
