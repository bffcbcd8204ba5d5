#pragma once

#include <string>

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
