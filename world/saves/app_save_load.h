#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace dollhouse {

/// Reads and writes whole files by name. Failures are logged, never thrown.
class IAppSaveLoadModule {
public:
    virtual ~IAppSaveLoadModule() = default;

    virtual std::string IOPath() const = 0;
    virtual bool SaveBinary(const std::string& fileName, std::string_view data) = 0;
    virtual bool SaveString(const std::string& fileName, std::string_view text) = 0;
    virtual std::optional<std::string> LoadBinary(const std::string& fileName) = 0;
    virtual std::optional<std::string> LoadString(const std::string& fileName) = 0;
};

/// Keeps the files in the persistent folder. A failed write leaves the old file whole; texts get a byte-order mark.
/// What could not be written is kept for the rest of the run: it is what the file reads as, and it goes in the same
/// change as the next write that works, or is written as the game closes.
class AppIOMono : public IAppSaveLoadModule {
public:
    std::string IOPath() const override;
    bool CheckDirectory() const;
    bool SaveBinary(const std::string& fileName, std::string_view data) override;
    bool SaveString(const std::string& fileName, std::string_view text) override;
    std::optional<std::string> LoadBinary(const std::string& fileName) override;
    std::optional<std::string> LoadString(const std::string& fileName) override;
};

/// Forwards to the assigned module, and throws when there is none.
namespace AppSaveLoad {

IAppSaveLoadModule* Module();
void AssignModule(std::unique_ptr<IAppSaveLoadModule> module);
/// Assigns an AppIOMono unless a module is assigned already.
void EnsureModule();

std::optional<std::string> IOPath();
bool SaveBinary(const std::string& fileName, std::string_view data);
bool SaveString(const std::string& fileName, std::string_view text);
std::optional<std::string> LoadBinary(const std::string& fileName);
std::optional<std::string> LoadString(const std::string& fileName);

/// The files saved while it lives are one change of several files, and whatever is kept goes in with them, under
/// their newer bytes of the same file. Should the change fail, they are kept as a file that cannot be written is. One
/// at a time.
class Change {
public:
    Change();
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    /// Answers whether every file was written and put in place.
    bool Commit();

private:
    Files::Together _together;
};

/// Writes, as one change, every file that could not be written when it was saved. Answers whether none is left.
bool WriteKept();
/// The file at this path, or every file directly in this folder, has been deleted: nothing of it is kept any more.
void ForgetKept(const std::string& path);
/// Whether what the file at this path reads as is kept here, not yet written.
bool IsKept(const std::string& path);

}  // namespace AppSaveLoad

}  // namespace dollhouse
