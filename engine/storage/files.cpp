#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace dollhouse {
namespace {

namespace fs = std::filesystem;
using Files::WriteStep;

constinit RunLocal<std::function<bool(WriteStep, const std::string&)>> writeInterceptor;

/// The files that the open change has written aside, and whether one of them failed.
struct Change {
    std::vector<std::string> paths;
    bool failed = false;
};
constinit RunLocal<std::optional<Change>> openChange;

bool Allowed(WriteStep step, const std::string& path) {
    if (!*writeInterceptor || (*writeInterceptor)(step, path)) return true;
    errno = EIO;
    return false;
}

/// Names the files of a committed change, one a line and relative to the data folder, until all of them are in place.
std::string JournalPath() {
    return Files::DataFolder() + "/change.journal";
}

/// The path as the data folder's own name of one of its files, the same however either is spelled; nothing when it
/// lies outside the folder, or would not fit on a line of the journal.
std::optional<std::string> NameInDataFolder(const std::string& path) {
    const auto plain = [](const std::string& spelt) {
        std::error_code error;
        const fs::path normal = fs::absolute(spelt, error).lexically_normal();
        // A folder spelt with a closing "/" is the same folder.
        return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
    };
    const std::string name = plain(path).lexically_relative(plain(Files::DataFolder())).string();
    if (name.empty() || name == "." || name == ".." || name.starts_with("../") || name.find('\n') != std::string::npos)
        return std::nullopt;
    return name;
}

bool PutInPlace(const std::string& path) {
    if (Allowed(WriteStep::Rename, path) && rename(Files::Aside(path).c_str(), path.c_str()) == 0) return true;
    Log::Error("Cannot write " + path + ": " + std::error_code(errno, std::generic_category()).message());
    return false;
}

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
    std::istringstream folders(
        Files::Read(Variable("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs").value_or(""));
    constexpr std::string_view Key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(Key)) continue;
        const std::string path = line.substr(Key.size(), line.rfind('"') - Key.size());
        return path.starts_with("$HOME") ? home + path.substr(5) : path;
    }
    return home + "/Pictures";
}

/// Nothing when reading fails.
std::optional<std::string> ReadAll(int file) {
    std::string content;
    char buffer[1 << 16];
    while (true) {
        const ssize_t read = ::read(file, buffer, sizeof buffer);
        if (read == 0) return content;
        if (read > 0) content.append(buffer, read);
        if (read < 0 && errno != EINTR) return std::nullopt;
    }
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
    // Not waiting for a writer, as the open of a named pipe would; only a plain file is read, or one it links to.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> content;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        content = ReadAll(file);
    } else {
        Log::Error("Cannot read " + path + ": it is not a regular file");
    }
    close(file);
    return content;
}

bool Files::Replace(const std::string& path, std::string_view content) {
    MakeFolder(fs::path(path).parent_path());
    const std::string temporary = Aside(path);
    const bool together = openChange->has_value();
    // Always a new file: whatever lay there from before, a named pipe for one, could make the open wait for good.
    Remove(temporary);
    const int file = Allowed(WriteStep::Open, path)
                         ? open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644)
                         : -1;
    const bool written = file >= 0 && Allowed(WriteStep::Write, path) && WriteAll(file, content) &&
                         Allowed(WriteStep::Flush, path) && fsync(file) == 0;
    const bool replaced =
        written && (together || (Allowed(WriteStep::Rename, path) && rename(temporary.c_str(), path.c_str()) == 0));
    const std::error_code failure(errno, std::generic_category());
    if (file >= 0) close(file);
    if (replaced && together) (*openChange)->paths.push_back(path);
    if (replaced) return true;
    Remove(temporary);
    if (together) (*openChange)->failed = true;
    Log::Error("Cannot write " + path + ": " + failure.message());
    return false;
}

Files::Together::Together() {
    if (openChange->has_value()) throw std::logic_error("a change of several files is already open");
    openChange->emplace();
}

Files::Together::~Together() {
    if (!openChange->has_value()) return;
    for (const std::string& path : (*openChange)->paths) Remove(Aside(path));
    openChange->reset();
}

bool Files::Together::Commit() {
    Change change = std::move(**openChange);
    openChange->reset();
    std::string journal;
    for (const std::string& path : change.paths) {
        const std::optional<std::string> name = NameInDataFolder(path);
        if (!name) {
            Log::Error("Cannot write " + path + " together with other files: it is not a file of the data folder");
            change.failed = true;
        }
        journal += name.value_or("") + "\n";
    }
    if (change.failed || !Replace(JournalPath(), journal)) {
        for (const std::string& path : change.paths) Remove(Aside(path));
        return false;
    }
    bool placed = true;
    for (const std::string& path : change.paths) placed = PutInPlace(path) && placed;
    // Should a file not go in place, the journal stays, and the next launch tries again.
    return placed && Remove(JournalPath());
}

void Files::FinishInterruptedChange() {
    const std::optional<std::string> journal = Read(JournalPath());
    if (!journal) return;
    std::istringstream lines(*journal);
    bool finished = true;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        // Only what a change of ours could have named: a file of the data folder. Earlier versions named it in full.
        const bool full = line.starts_with('/');
        const std::optional<std::string> name = NameInDataFolder(full ? line : DataFolder() + "/" + line);
        if (!name) {
            Log::Warning(JournalPath() + " names " + line + ", which is not a file of the data folder: passed over");
            continue;
        }
        const std::string path = DataFolder() + "/" + *name;
        // A file that is not aside any more was put in place before the change was cut short.
        if (Exists(Aside(path))) finished = PutInPlace(path) && finished;
    }
    // Should a file not go in place, the journal stays, and the next launch tries again.
    if (finished) Remove(JournalPath());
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

std::string Files::Aside(const std::string& path) {
    return path + ".tmp";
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
