/*
 * Turns live objects into save records and back, for one file of all characters and one file of
 * fixtures for each scene. Serialize collects records and hands the encoded bytes to Save;
 * Deserialize loads them, finds the objects by id, sets their state and then raises
 * OnSceneLoadComplete, which starts the next link of the floor's load chain. A file that gives
 * nothing counts as an empty list.
 */
#include "world/saves/serializers.h"

#include "engine/assets/class.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/storage/files.h"
#include "engine/tween/tween.h"
#include "world/characters/character_data.h"
#include "world/fixtures/room_constructions.h"
#include "world/registry/qv_scene.h"
#include "world/registry/scene_characters_controller.h"
#include "world/saves/app_save_load.h"

namespace dollhouse {
namespace {

// The type of the stored value is what tells the kinds apart: bool for a switch, Vec3 for a
// positioner, a number for a stepper. Restore chooses by that type, so both must change together.
std::optional<FixtureRecord> RecordOf(Ref<QvStaticPropsBase> fixture) {
    if (const auto switcher = fixture.As<QvRoomConstructionSwitcher>())
        return FixtureRecord{fixture->PropsID(), switcher->IsOn()};
    if (const auto positioner = fixture.As<QvRoomConstructionPositioner>())
        return FixtureRecord{fixture->PropsID(), positioner->Position()};
    if (const auto stepper = fixture.As<QvRoomConstructorStateSwitcher>())
        return FixtureRecord{fixture->PropsID(), stepper->State()};
    // Still takes an element in the file's list, as Serialize adds one for each fixture.
    return std::nullopt;
}

void Restore(const FixtureRecord& record) {
    const auto registry = QvSceneStaticPropsController::Instance();
    if (const auto* on = std::get_if<bool>(&record.value)) {
        if (const auto switcher = registry->GetProps<QvRoomConstructionSwitcher>(record.id))
            *on ? switcher->SetOn() : switcher->SetOff();
    } else if (const auto* position = std::get_if<Vec3>(&record.value)) {
        if (const auto positioner = registry->GetProps<QvRoomConstructionPositioner>(record.id))
            positioner->SetPosition(*position);
    } else if (const auto stepper = registry->GetProps<QvRoomConstructorStateSwitcher>(record.id)) {
        // Reached only when the value is neither bool nor Vec3.
        stepper->SetState(std::get<std::int32_t>(record.value));
    }
}

}  // namespace

void QvCharacterSerializer::Describe(Class<QvCharacterSerializer>& type) {
    type.Field("_charSceneController", &QvCharacterSerializer::_charSceneController);
}

// The scene list is read once and travels inside the returned function. The binary search relies
// on it being sorted.
std::function<bool(std::string_view)> QvCharacterSerializer::Places() {
    return [scenes = Resources::List("scenes", ".json")](std::string_view name) {
        if (name.empty() || std::ranges::binary_search(scenes, name)) return true;
        // The length 3 is spelled out because the set itself holds a null character, at which a
        // plain literal would end.
        if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
        // Used only to build the path: "Lift" becomes "Lift.qv0" in the save folder.
        const std::string path = SaveFile(std::string(name) + ".qv0").Path();
        return Files::Exists(path) || AppSaveLoad::IsKept(path);
    };
}

void QvCharacterSerializer::Serialize() {
    if (!_charSceneController) return;
    CharactersFile file;
    for (const Ref<QvCharacterData>& character : _charSceneController->GetAllCharacters()) {
        auto& record = file.characters.emplace_back();
        // The record was added before this check, so a null character leaves it as constructed.
        if (!character) continue;
        record = {character->PropsID(), character->StandOnSceneName(), character->ScenePosition(),
                  character->Direction() == CharacterDirection::Right};
    }
    Save(FileName(), file.Encode());
}

void QvCharacterSerializer::Deserialize() {
    if (!_charSceneController) return;
    // The loop holds a data member of the temporary file, which keeps the whole file alive until
    // the loop ends.
    for (const auto& record :
         Load<CharactersFile>(FileName(), Default::Allowed, Places()).value_or(CharactersFile()).characters) {
        const Ref<QvCharacterData> character = _charSceneController->CreateOrGetCharacter(record->id);
        if (!character) continue;
        character->SetStandOnSceneName(record->scene);
        character->SetScenePosition(record->position);
        record->facesRight ? character->TurnRight() : character->TurnLeft();
        // A character in another scene gets its stored place only; its transform is left alone.
        if (record->scene != QvScene::Instance()->SceneName()) continue;
        character->Grab(this, &UncheckedArgs);
        // A tween still running would move the character off the position set next.
        Tweens::Kill(character->GetTransform());
        character->GetTransform()->SetPosition(record->position);
    }
    OnSceneLoadCompleteTrigger();
}

std::string QvSceneStaticPropsSerializer::FileName() const {
    return QvScene::Instance()->SceneName() + Extention;
}

void QvSceneStaticPropsSerializer::Serialize() {
    FixturesFile file;
    std::ranges::transform(QvSceneStaticPropsController::Instance()->GetAll(), std::back_inserter(file.fixtures),
                           RecordOf);
    Save(FileName(), file.Encode());
}

void QvSceneStaticPropsSerializer::Deserialize() {
    // A restored object raises the events of a switch, but the room is only put back as it was left: a floor left
    // with the power off must not click as it appears. What hums or plays in its state still does.
    {
        // Lasts to the end of the block, so sound is back before the completion event.
        const AudioListener::Hush hush;
        for (const auto& record : Load<FixturesFile>(FileName()).value_or(FixturesFile()).fixtures)
            Guarded([&] { Restore(*record); });
    }
    OnSceneLoadCompleteTrigger();
}

}  // namespace dollhouse
