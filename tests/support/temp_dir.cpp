/*
 * Makes a uniquely named folder, works on files under it by relative path, and removes the tree in
 * the destructor.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace dollhouse {

namespace fs = std::filesystem;

TempDir::TempDir() : _path(fs::temp_directory_path() / "dollhouse-XXXXXX") {
    // mkdtemp replaces the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TempDir::Write(std::string_view path, std::string_view content) const {
    const fs::path file = *this / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempDir::Read(std::string_view path) const {
    std::ifstream file(*this / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool TempDir::Has(std::string_view path) const {
    return fs::exists(*this / path);
}

}  // namespace dollhouse
