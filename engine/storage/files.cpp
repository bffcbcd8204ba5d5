#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace dollhouse {
namespace {

namespace fs = std::filesystem;
using Files::WriteStep;

constinit RunLocal<std::function<bool(WriteStep, const std::string&)>> writeInterceptor;

std::string Variable(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string Made(std::string folder) {
    Files::MakeFolder(folder);
    return folder;
}

std::string PicturesFolder() {
    const std::string home = Variable("HOME", ".");
    std::ifstream folders(Variable("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
    constexpr std::string_view Key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(Key)) continue;
        const std::string path = line.substr(Key.size(), line.rfind('"') - Key.size());
        return path.starts_with("$HOME") ? home + path.substr(5) : path;
    }
    return home + "/Pictures";
}

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string Files::DataFolder() {
    const std::string& chosen = Application::Options().dataDir;
    if (!chosen.empty()) return Made(chosen);
    return Made(Variable("XDG_DATA_HOME", Variable("HOME", ".") + "/.local/share") + "/dollhouse");
}

std::string Files::PersistentFolder() {
    return Made(DataFolder() + "/files");
}
std::string Files::TemporaryFolder() {
    return Made(DataFolder() + "/cache");
}

std::string Files::GalleryFolder() {
    return Made(Application::Options().dataDir.empty() ? PicturesFolder() + "/Dollhouse" : DataFolder() + "/gallery");
}

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> Files::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !Exists(path)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool Files::Replace(const std::string& path, std::string_view content) {
    const auto allowed = [&](WriteStep step) {
        if (!*writeInterceptor || (*writeInterceptor)(step, path)) return true;
        errno = EIO;
        return false;
    };
    MakeFolder(fs::path(path).parent_path());
    const std::string temporary = path + ".tmp";
    const int file =
        allowed(WriteStep::Open) ? open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    const bool replaced = file >= 0 && allowed(WriteStep::Write) && WriteAll(file, content) &&
                          allowed(WriteStep::Flush) && fsync(file) == 0 && allowed(WriteStep::Rename) &&
                          rename(temporary.c_str(), path.c_str()) == 0;
    const std::error_code failure(errno, std::generic_category());
    if (file >= 0) close(file);
    if (replaced) return true;
    Remove(temporary);
    Log::Error("Cannot write " + path + ": " + failure.message());
    return false;
}

bool Files::Remove(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}
bool Files::SetAside(const std::string& path) {
    return rename(path.c_str(), (path + ".bad").c_str()) == 0;
}

bool Files::MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

std::string Files::SafeName(std::string_view name) {
    std::string safe(name.substr(0, 200));
    for (char& c : safe) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ') c = '_';
    }
    return safe.find_first_not_of('.') == std::string::npos ? "_" + safe : safe;
}

void Files::InterceptWrites(std::function<bool(WriteStep, const std::string&)> interceptor) {
    *writeInterceptor = std::move(interceptor);
}

}  // namespace dollhouse
