#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace AppSaveLoad

}  // namespace dollhouse
