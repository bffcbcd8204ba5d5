#pragma once

#include <functional>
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

    /// Whether a name is of a place where a character can stand: the panel (no name), a scene of the game, or a lift or
    /// a trolley. A lift or a trolley is saved in its own file with whoever it carries, so the file is there when a
    /// character stands in it, or is kept until the disk takes it. A character anywhere else is damage.
    static std::function<bool(std::string_view)> Places();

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
