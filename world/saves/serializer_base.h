#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "world/saves/records.h"
#include "world/saves/save_file.h"
#include "world/touch/event_args.h"

namespace dollhouse {

/// Writes one kind of save file from the live scene, and restores the scene from it.
class QvSerializerBase : public Component {
public:
    int Version() const { return SaveVersion; }
    virtual std::string FileName() const = 0;
    virtual void Serialize() = 0;
    /// Ends by raising OnSceneLoadComplete, at once or some frames later, whatever the file was like.
    virtual void Deserialize() = 0;
    virtual void DeleteSaveFile() { Delete(FileName()); }

    SenderEvent OnSceneLoadComplete;

protected:
    enum class Default { Allowed, None };

    /// The player's file, or the shipped default when that is missing, short or broken. Nothing, with a report, when
    /// neither will do or the version is another.
    /// `extra` goes to the file's Decode.
    template <class File, class... Extra>
    std::optional<File> Load(const std::string& name, Default fallback = Default::Allowed, const Extra&... extra) {
        std::optional<File> file;
        LoadWith(name, fallback, [&](std::string_view bytes) {
            file = File::Decode(bytes, extra...);
            return Passed{file->leftover, file->skipped};
        });
        return file;
    }
    void Save(const std::string& name, std::string_view bytes);
    void Delete(const std::string& name);

    virtual std::optional<std::string> LoadDefaultDataFromStreamingAssets() const;
    void OnSceneLoadCompleteTrigger() { OnSceneLoadComplete.Raise(this, &EmptyArgs); }

    static void RemoveSaveFileCompleteReport(const std::string& path);
    static void NoSceneControllerReport();
    static void SerializeCompleteReport(const std::string& fileName);
    static void NoRropsInLibraryReport(std::int64_t propsTypeID);
    static void NoPropsReport(const std::string& text);
    static void NotMatchVersionReport(int version);
    static void IncorrectFileNameReport(const std::string& fileName);
    static void NoDefaultSceneFileReport(const std::string& path);

private:
    /// What a file that is used was read without.
    struct Passed {
        std::size_t leftover = 0;
        std::vector<SkippedRecord> skipped;
    };

    /// `decode` answers what it passed over: the records it could not read, and the bytes after the counted ones.
    void LoadWith(const std::string& name, Default fallback, const std::function<Passed(std::string_view)>& decode);
    SaveFile& FileNamed(const std::string& name) { return _files.try_emplace(name, name).first->second; }

    std::map<std::string, SaveFile> _files;
};

}  // namespace dollhouse
