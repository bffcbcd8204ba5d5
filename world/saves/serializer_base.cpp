#include "world/saves/serializer_base.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "world/packets/byte_packet_reader.h"

namespace dollhouse {

void QvSerializerBase::LoadWith(const std::string& name, Default fallback,
                                const std::function<std::size_t(std::string_view)>& decode) {
    enum class Outcome { Read, OtherVersion, Unusable };
    const auto attempt = [&](const std::string& bytes, const std::string& source) {
        if (bytes.size() < SaveFile::ShortestUsable) return Outcome::Unusable;
        if (const int version = Tiko3::BytePacketReader(bytes).ReadInt(); version != Version()) {
            NotMatchVersionReport(version);
            return Outcome::OtherVersion;
        }
        try {
            // The counts say what the file holds, so bytes after its records are no reason to give it up.
            if (const std::size_t leftover = decode(bytes); leftover > 0)
                Log::Warning(fmt::format("{} has {} bytes after its last record", source, leftover));
            return Outcome::Read;
        } catch (const std::out_of_range& damage) {
            Log::Warning(source + " is damaged: " + damage.what());
            return Outcome::Unusable;
        }
    };

    SaveFile& file = FileNamed(name);
    Outcome outcome = attempt(file.Load(), name);
    if (outcome == Outcome::Read) file.MarkReadable();
    if (outcome == Outcome::Unusable && fallback == Default::Allowed)
        outcome = attempt(LoadDefaultDataFromStreamingAssets().value_or(""), "DefaultSceneData/" + FileName());
    if (outcome == Outcome::Unusable) IncorrectFileNameReport(FileName());
}

std::optional<std::string> QvSerializerBase::LoadDefaultDataFromStreamingAssets() const {
    const std::string path = "DefaultSceneData/" + FileName();
    auto bytes = Resources::ReadFile(path);
    if (!bytes) NoDefaultSceneFileReport(path);
    return bytes;
}

void QvSerializerBase::Save(const std::string& name, std::string_view bytes) {
    if (FileNamed(name).Save(bytes)) SerializeCompleteReport(name);
}

void QvSerializerBase::Delete(const std::string& name) {
    const std::string path = FileNamed(name).Path();
    if (Files::Exists(path) && Files::Remove(path)) RemoveSaveFileCompleteReport(path);
}

void QvSerializerBase::RemoveSaveFileCompleteReport(const std::string& path) {
    Log::Info("File " + path + " removed");
}
void QvSerializerBase::NoSceneControllerReport() {
    Log::Warning("Scene controller is not assigned");
}
void QvSerializerBase::SerializeCompleteReport(const std::string& fileName) {
    Log::Info("Serialize complete at " + fileName);
}
void QvSerializerBase::NoRropsInLibraryReport(std::int64_t propsTypeID) {
    Log::Info(fmt::format("No props ib library {}", propsTypeID));
}
void QvSerializerBase::NoPropsReport(const std::string& text) {
    Log::Info("Props not instantiated " + text);
}
void QvSerializerBase::NotMatchVersionReport(int version) {
    Log::Info(
        fmt::format("Load process interrupt because version {} is not match with current {}", version, SaveVersion));
}
void QvSerializerBase::IncorrectFileNameReport(const std::string& fileName) {
    Log::Info("Incorrect file name or no defaut save data " + fileName);
}
void QvSerializerBase::NoDefaultSceneFileReport(const std::string& path) {
    Log::Info("No file at streaming path: " + path);
}

}  // namespace dollhouse
