#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace dollhouse {

/// One file of the save folder. If it is there but its reader could not use it, the first save keeps it under its
/// name + ".bad" rather than writing over it.
class SaveFile {
public:
    static constexpr std::size_t ShortestUsable = 8;

    explicit SaveFile(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::string Path() const;

    /// Empty when the file is missing. It counts as unreadable until MarkReadable is called.
    std::string Load();
    void MarkReadable() { _unreadable = false; }
    bool Save(std::string_view bytes);

private:
    std::string _name;
    bool _unreadable = false;
};

}  // namespace dollhouse
