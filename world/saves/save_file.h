#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dollhouse {

/// One file of the save folder. If it is there but its reader could not use all of it, the first save keeps the bytes
/// that were read under its name + ".bad" (or ".bad2" and on, beside earlier copies) before writing over them.
class SaveFile {
public:
    static constexpr std::size_t ShortestUsable = 8;

    explicit SaveFile(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::string Path() const;

    /// Empty when the file is missing. It is kept at the next save unless MarkReadable is called.
    std::string Load();
    /// Its reader used every byte of it.
    void MarkReadable() {
        _keep = false;
        _read.reset();
        _copy.clear();
    }
    /// Whether Load found it there, and it is kept at the next save.
    bool Kept() const { return _keep; }
    /// Whether Load found it there but could not read it.
    bool Unreadable() const { return _keep && !_read; }
    /// The name in the save folder that it is kept as: its name + ".bad", or + ".bad2" and on beside earlier copies.
    const std::string& CopyName();
    bool Save(std::string_view bytes);

private:
    bool KeepCopy(const std::string& path);

    std::string _name;
    bool _keep = false;
    /// What Load found, while it is to be kept.
    std::optional<std::string> _read;
    /// Chosen when first asked for, until the file is read again.
    std::string _copy;
};

}  // namespace dollhouse
