#pragma once

#include <cstdint>
#include <vector>

#include "world/registry/carried_props.h"
#include "world/registry/singletons.h"

namespace dollhouse {

class QvCharacterData;

/// The scene's characters by id; a character's id is its type id.
class QvSceneCharactersPropsController : public SceneSingleton<QvSceneCharactersPropsController> {
public:
    using CharacterSceneData = CarriedProps;

    /// Refuses a character without a template, or one whose id another live character has.
    bool AddCharacter(Ref<QvCharacterData> character);
    /// The live character, or else a new one at the origin; empty when the id has no template.
    Ref<QvCharacterData> CreateOrGetCharacter(std::int64_t id);
    bool Contains(std::int64_t id) const { return _characters.ContainsKey(id); }
    std::vector<Ref<QvCharacterData>> GetAllCharacters() const { return _characters.GetValues(); }

    /// Every container on a character, and in what the characters wear and hold.
    IdTable<QvPropsContainer> GetContainers() const;
    static IdTable<QvPropsData> GetProps(const std::vector<Ref<QvPropsContainer>>& containers) {
        return CarriedProps::HeldBy(containers);
    }
    CharacterSceneData GetCharacterSceneData() const { return CarriedProps(GetContainers()); }

private:
    IdTable<QvCharacterData> _characters;
};

}  // namespace dollhouse
