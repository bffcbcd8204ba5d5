/*
 * Opens a panel of sound buttons for a tapped character and plays the clip whose button is
 * pressed. Awake ties each button to its index, ShowDialog puts the character's clips into _target
 * and labels the buttons in the same order, and PlaySound looks the clip up by that index. Taps
 * are heard only while the component is enabled.
 */
#include "game/quests/dialog_handler.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/services/localization/localization_manager.h"
#include "game/panel/character_panel.h"
#include "world/characters/character_data.h"

namespace dollhouse {
namespace {

struct StaticEvents {
    Event<> onStart;
    Event<> onFinish;
};

constinit RunLocal<StaticEvents> events;

}  // namespace

void DialogHandler::Describe(Class<DialogHandler>& type) {
    using Self = DialogHandler;
    type.Field("_characterPanel", &Self::_characterPanel)
        .Field("_panelDialog", &Self::_panelDialog)
        .Field("_buttonsSound", &Self::_buttonsSound)
        .Field("_audioSource", &Self::_audioSource)
        .Field("_pictureFolder", &Self::_pictureFolder)
        .Field("OnShown", &Self::OnShown)
        .Operation("HideDialog", &Self::HideDialog);
}

Event<>& DialogHandler::OnStartDialog() {
    return events->onStart;
}
Event<>& DialogHandler::OnFinishDialog() {
    return events->onFinish;
}

void DialogHandler::Awake() {
    // The index is captured by value, so the third button goes on calling PlaySound(2) after the
    // loop has ended.
    for (int index = 0; index < std::ssize(_buttonsSound); ++index)
        _buttonsSound[index]->OnClick.Add(this, [this, index] { PlaySound(index); });
}

void DialogHandler::OnEnable() {
    QvCharacterData::OnTapCharacter().Add(this, &DialogHandler::ShowDialog);
}
void DialogHandler::OnDisable() {
    QvCharacterData::OnTapCharacter().Remove(this, &DialogHandler::ShowDialog);
}

void DialogHandler::ShowDialog(Ref<QvCharacterData> character) {
    Log::Info(character->Name());
    if (_characterPanel->IsActiveCharacterPanel()) return;
    // Characters are compared by type id, so a tap on another one of the same type also closes the
    // dialog.
    if (_panelDialog->IsActiveSelf() && _characterData == character->PropsTypeID()) return HideDialog();

    _characterData = character->PropsTypeID();
    OnStartDialog().Raise();
    // Switching off and on again enables the panel afresh when it is already open for another
    // character. In that case a second start is raised with no finish between.
    _panelDialog->SetActive(false);
    _panelDialog->SetActive(true);
    OnShown.Raise();
    // _target is a vector of its own, so the clips stay playable after the character's list is
    // cleared.
    _target = character->GetDialogSound();
    character->ClearDialogSound();
    // With three buttons and two clips, the third button gets an empty label, and pressing it does
    // nothing.
    for (std::size_t i = 0; i < _buttonsSound.size(); ++i)
        Label(*_buttonsSound[i], i < _target.size() ? _target[i]->Name() : "");
}

void DialogHandler::Label(const Button& button, const std::string& clipName) const {
    // In the child's language, under a key named after the clip; the clip's own name while no texts have loaded or
    // the language has no word for it.
    if (const auto label = button.GetComponentInChildren<Text>()) {
        label->SetText(clipName.empty() || !LocalizationManager::localization_text()
                           ? clipName
                           : LocalizationManager::GetString(clipName, clipName));
    }
    if (const auto picture = button.GetTransform()->Find("Picture")) {
        picture->GetComponent<Image>()->SetSprite(Resources::Load<Sprite>(_pictureFolder + "/" + clipName));
    }
}

void DialogHandler::HideDialog() {
    // The clips go even if the panel is already hidden; the check below then keeps the finish
    // event from being raised twice.
    _target.clear();
    if (!_panelDialog->IsActiveSelf()) return;
    OnFinishDialog().Raise();
    _panelDialog->SetActive(false);
}

void DialogHandler::PlaySound(int index) {
    // This catches buttons beyond the number of clips, and also a press after HideDialog has
    // emptied the list.
    if (index < 0 || index >= std::ssize(_target)) return;
    _audioSource->SetClip(_target[index]);
    _audioSource->Play();
}

}  // namespace dollhouse
