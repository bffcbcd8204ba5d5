#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world/registry/id_table.h"
#include "world/registry/singletons.h"

namespace dollhouse {

class QvCharacterData;
class QvPropsData;

/// A set of item templates. In data, "_groupPath" names a folder of templates and stands for all of them.
class QvPropsDataGroup : public Component {
public:
    struct QvPropsDataUnique {
        static void Describe(Class<QvPropsDataUnique>& type);

        std::int64_t PID = 0;
        Ref<QvPropsData> PropsData;
    };

    static void Describe(Class<QvPropsDataGroup>& type);

    const std::string& GroupPath() const { return _groupPath; }
    const std::vector<QvPropsDataUnique>& Props() const { return _props; }
    void SetProps(std::vector<QvPropsDataUnique> props) { _props = std::move(props); }

private:
    std::string _groupPath;
    std::vector<QvPropsDataUnique> _props;
};

/// The item templates by type id.
class QvPropsLibrary : public RunSingleton<QvPropsLibrary> {
public:
    static void Describe(Class<QvPropsLibrary>& type);

    Ref<QvPropsData> GetPropsTemplate(std::int64_t typeID) const { return _propsLibrary.GetValueOrDefault(typeID); }
    /// Takes every group at or below this object.
    void AutoInitializePropsGroups();

private:
    void OnActivated() override;

    std::vector<Ref<QvPropsDataGroup>> _propsGroups;
    IdTable<QvPropsData> _propsLibrary;
};

/// The character templates by type id.
class QvCharactersLibrary : public RunSingleton<QvCharactersLibrary> {
public:
    static void Describe(Class<QvCharactersLibrary>& type);

    Ref<QvCharacterData> GetCharacterTemplate(std::int64_t typeID) const {
        return _internalTemplates.GetValueOrDefault(typeID);
    }
    std::vector<Ref<QvCharacterData>> GetAllCharacterTemplates() const { return _internalTemplates.GetValues(); }

private:
    void OnActivated() override;
    void DropDuplicate() override { DestroyNow(this); }

    std::vector<Ref<QvCharacterData>> _templates;
    IdTable<QvCharacterData> _internalTemplates;
};

}  // namespace dollhouse
