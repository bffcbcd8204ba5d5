#include "world/saves/serializer_base.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "world/packets/byte_packet_reader.h"
#include "world/saves/app_save_load.h"

namespace dollhouse {

namespace {

/// The most records of one file that are named one by one; the rest are counted.
constexpr std::size_t NamedRecords = 3;

/// Says what a file that is still used was read without; `keeping` says where the player's own file is kept whole.
void ReportPassed(const std::string& source, std::size_t leftover, const std::vector<SkippedRecord>& skipped,
                  const std::string& keeping) {
    for (std::size_t i = 0; i < std::min(skipped.size(), NamedRecords); ++i) {
        const SkippedRecord& record = skipped[i];
        const char* fate = record.used ? "is damaged and is used as far as it goes" : "cannot be read and is left out";
        Log::Warning(fmt::format("{}: the {} in place {} {} ({}){}", source, record.kind, record.place, fate,
                                 record.reason, keeping));
    }
    if (skipped.size() > NamedRecords)
        Log::Warning(fmt::format("{}: {} more records are damaged{}", source, skipped.size() - NamedRecords, keeping));
    if (leftover > 0) Log::Warning(fmt::format("{} has {} bytes after its last record{}", source, leftover, keeping));
}

}  // namespace

void QvSerializerBase::LoadWith(const std::string& name, Default fallback,
                                const std::function<Passed(std::string_view)>& decode) {
    enum class Outcome { Whole, Passed, OtherVersion, Unusable };
    // Every way that leads to a copy of the player's file says so, with the file's name and the copy's.
    const auto attempt = [&](const std::string& bytes, const std::string& source, const std::string& keeping) {
        if (bytes.size() < SaveFile::ShortestUsable) {
            if (!keeping.empty())
                Log::Warning(fmt::format("{} holds {} bytes, fewer than {}{}", source, bytes.size(),
                                         SaveFile::ShortestUsable, keeping));
            return Outcome::Unusable;
        }
        if (const int version = Tiko3::BytePacketReader(bytes).ReadInt(); version != Version()) {
            NotMatchVersionReport(version);
            if (!keeping.empty())
                Log::Warning(fmt::format("{} is of version {}, not {}{}", source, version, Version(), keeping));
            return Outcome::OtherVersion;
        }
        try {
            // The counts say what the file holds, and every record has a length of its own, so neither bytes after
            // the records nor a record that cannot be read is a reason to give up the rest.
            const Passed passed = decode(bytes);
            if (passed.leftover == 0 && passed.skipped.empty()) return Outcome::Whole;
            ReportPassed(source, passed.leftover, passed.skipped, keeping);
            return Outcome::Passed;
        } catch (const std::out_of_range& damage) {
            Log::Warning(source + " is damaged: " + damage.what() + keeping);
            return Outcome::Unusable;
        }
    };

    SaveFile& file = FileNamed(name);
    const std::string bytes = file.Load();
    const std::string keeping =
        file.Kept() ? fmt::format("; the file is kept as {} at the next save", file.CopyName()) : "";
    Outcome outcome = Outcome::Unusable;
    if (file.Unreadable()) {
        // Why is said where it could not be read.
        Log::Warning(name + " cannot be read" + keeping);
    } else {
        outcome = attempt(bytes, name, keeping);
    }
    // Only a file read whole and clean may be written over without a copy.
    if (outcome == Outcome::Whole) file.MarkReadable();
    if (outcome == Outcome::Unusable && fallback == Default::Allowed)
        outcome = attempt(LoadDefaultDataFromStreamingAssets().value_or(""), "DefaultSceneData/" + FileName(), "");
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
    AppSaveLoad::ForgetKept(path);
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
