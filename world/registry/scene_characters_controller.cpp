/*
 * Keeps one live character per id and makes missing ones from the characters library. Added and
 * newly made characters land in the same table, which GetContainers then walks to reach what they
 * carry.
 */
#include "world/registry/scene_characters_controller.h"

#include "world/characters/character_data.h"
#include "world/registry/libraries.h"

namespace dollhouse {
namespace {

Ref<QvCharacterData> TemplateOf(std::int64_t typeID) {
    const auto library = QvCharactersLibrary::Instance();
    if (!library) Log::Warning("No characters library is loaded");
    return library ? library->GetCharacterTemplate(typeID) : nullptr;
}

}  // namespace

bool QvSceneCharactersPropsController::AddCharacter(Ref<QvCharacterData> character) {
    return character && TemplateOf(character->PropsTypeID()) && Claim(_characters, character->PropsID(), character);
}

Ref<QvCharacterData> QvSceneCharactersPropsController::CreateOrGetCharacter(std::int64_t id) {
    // An entry whose character is gone reads as empty here, so a new character is made and takes
    // its place.
    if (const Ref<QvCharacterData> live = _characters.GetValueOrDefault(id)) return live;
    const Ref<QvCharacterData> original = TemplateOf(id);
    if (!original) return {};
    const Ref<QvCharacterData> character = Instantiate(original);
    _characters.Set(character->PropsID(), character);
    return character;
}

IdTable<QvPropsContainer> QvSceneCharactersPropsController::GetContainers() const {
    std::vector<Ref<QvPropsContainer>> roots;
    for (const auto& [id, character] : _characters) {
        // Only the body containers are roots; Walk finds the containers nested in them.
        if (character) std::ranges::copy(character->BodyContainers(), std::back_inserter(roots));
    }
    return CarriedProps::Walk(std::move(roots), CarriedProps::Characters::Enter);
}

}  // namespace dollhouse
