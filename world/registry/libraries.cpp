/*
 * Builds two tables from type id to template, one for items and one for characters, when the
 * libraries are activated. Item templates arrive in groups, written out one by one or gathered
 * from a folder, while characters come from a plain list. Lookups read only the tables, so a list
 * changed after activation has no effect on them.
 */
#include "world/registry/libraries.h"

#include "engine/assets/class.h"
#include "engine/assets/templates.h"
#include "world/characters/character_data.h"

namespace dollhouse {

void QvPropsDataGroup::QvPropsDataUnique::Describe(Class<QvPropsDataUnique>& type) {
    type.Field("_propsID", &QvPropsDataUnique::PID).Field("_propsData", &QvPropsDataUnique::PropsData);
}

void QvPropsDataGroup::Describe(Class<QvPropsDataGroup>& type) {
    type.Field("_props", &QvPropsDataGroup::_props)
        .Shorthand("_groupPath", [](QvPropsDataGroup& group, const DataNode& data) {
            group._groupPath = data.AsString();
            for (const std::string& name : Templates::List(group._groupPath)) {
                const auto item = Templates::Load<QvPropsData>(name);
                if (!item) data.Fail("the template " + name + " is not an item");
                // The id comes from the template itself, so a folder needs no ids written in data.
                // Entries are appended to those the group already has.
                group._props.push_back({item->PropsTypeID(), item});
            }
        });
}

void QvPropsLibrary::Describe(Class<QvPropsLibrary>& type) {
    type.Field("_propsGroups", &QvPropsLibrary::_propsGroups)
        .Operation("AutoInitializePropsGroups", &QvPropsLibrary::AutoInitializePropsGroups);
}

void QvPropsLibrary::AutoInitializePropsGroups() {
    // Replaces the groups named in data, and must run before OnActivated to count.
    _propsGroups = GetComponentsInChildren<QvPropsDataGroup>();
}

void QvPropsLibrary::OnActivated() {
    for (const Ref<QvPropsDataGroup>& group : _propsGroups) {
        for (const auto& entry : group->Props()) {
            // Filed under the id in the entry, which for a hand-written entry is not compared with
            // the template's own. Entries without a template are left out.
            if (entry.PropsData) _propsLibrary.Add(entry.PID, entry.PropsData);
        }
    }
}

void QvCharactersLibrary::Describe(Class<QvCharactersLibrary>& type) {
    type.Field("_templates", &QvCharactersLibrary::_templates);
}

void QvCharactersLibrary::OnActivated() {
    for (const Ref<QvCharacterData>& character : _templates)
        _internalTemplates.Add(character->PropsTypeID(), character);
}

}  // namespace dollhouse
