#pragma once

#include <string>
#include <string_view>

namespace dollhouse {

/// A fresh folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The full path of something inside.
    std::string operator/(std::string_view path) const { return _path + "/" + std::string(path); }
    /// Writes a file, making its folders, and answers its full path.
    std::string Write(std::string_view path, std::string_view content) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view path) const;
    bool Has(std::string_view path) const;

private:
    std::string _path;
};

}  // namespace dollhouse
