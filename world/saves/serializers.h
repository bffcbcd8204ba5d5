#pragma once

#include <string>
#include <string_view>

#include "world/saves/serializer_base.h"

namespace dollhouse {

class QvSceneCharactersPropsController;

/// Where every character is; one file for all floors.
class QvCharacterSerializer : public QvSerializerBase {
public:
    static void Describe(Class<QvCharacterSerializer>& type);

    std::string FileName() const override { return "QvCharactersMain.qv1"; }
    void Serialize() override;
    void Deserialize() override;

    /// Where a character can stand: in the panel (no name), on a scene of the game, or in a lift or a trolley. A lift
    /// or a trolley is saved in its own file with whoever it carries, so the file is there when a character stands in
    /// it. A character anywhere else is damage.
    static bool IsPlace(std::string_view name);

private:
    Ref<QvSceneCharactersPropsController> _charSceneController;
};

/// The floor's lamps, taps and doors.
class QvSceneStaticPropsSerializer : public QvSerializerBase {
public:
    static constexpr const char* Extention = ".qv3";

    std::string FileName() const override;
    void Serialize() override;
    void Deserialize() override;
};

}  // namespace dollhouse
