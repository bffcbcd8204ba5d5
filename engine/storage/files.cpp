#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace dollhouse {
namespace {

namespace fs = std::filesystem;
using Files::WriteStep;

constexpr const char* NotRegular = "it is not a regular file";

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

std::string JoinedToData(const std::string& name) {
    return Files::DataFolder() + "/" + name;
}

std::string Message(int error) {
    return std::error_code(error, std::generic_category()).message();
}

/// The real path of a folder, its links followed; nothing when it cannot be followed.
std::optional<fs::path> RealFolder(const fs::path& folder) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(folder.c_str(), nullptr), std::free);
    return real ? std::optional(fs::path(real.get())) : std::nullopt;
}

fs::path RealDataFolder() {
    return RealFolder(Files::DataFolder()).value_or(Files::DataFolder());
}

/// The path as the data folder's own name of one of its files, the same however either is spelt and whatever links
/// lead to them; nothing when the file's real folder lies outside the real data folder, or it would not fit on a line
/// of the journal.
std::optional<std::string> NameInDataFolder(const std::string& path) {
    const fs::path spelt(path);
    const fs::path file = spelt.filename();
    if (file.empty() || file == "." || file == "..") return std::nullopt;
    const std::optional<fs::path> folder = RealFolder(spelt.has_parent_path() ? spelt.parent_path() : ".");
    const std::optional<fs::path> data = RealFolder(Files::DataFolder());
    if (!folder || !data) return std::nullopt;
    const fs::path inside = folder->lexically_relative(*data);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    const std::string name = (inside == "." ? file : inside / file).string();
    if (name.find('\n') != std::string::npos) return std::nullopt;
    return name;
}

/// What a journal still standing names, each as the data folder's own name of the file.
struct Journal {
    /// Whether one was read; when none was, nothing is known of the files aside unless `known`.
    bool standing = false;
    bool known = true;
    /// Every line could be followed to a file of the data folder.
    bool followed = true;
    std::vector<std::string> names;
    std::string text;
};

Journal ReadJournal() {
    Journal journal;
    bool missing = false;
    const std::optional<std::string> text = Files::Read(JournalPath(), missing);
    if (!text) {
        // Something that is not a file in its place names nothing; a journal that cannot be read may.
        struct stat status {};
        journal.known = missing || (lstat(JournalPath().c_str(), &status) == 0 && !S_ISREG(status.st_mode));
        return journal;
    }
    journal.standing = true;
    journal.text = *text;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        // Only what a change of ours could have named: a file of the data folder. Earlier versions named it in full.
        const std::optional<std::string> name = NameInDataFolder(line.starts_with('/') ? line : JoinedToData(line));
        if (name) {
            journal.names.push_back(*name);
            continue;
        }
        journal.followed = false;
        Log::Warning(JournalPath() + " names " + line + ", which is not a file of the data folder: passed over");
    }
    return journal;
}

bool PutInPlace(const std::string& path) {
    if (Allowed(WriteStep::Rename, path)) return Files::Move(Files::Aside(path), path);
    Log::Error("Cannot write " + path + ": " + Message(errno));
    return false;
}

/// Removes what writes left aside and never put in place, but for the files of a change still to be finished.
void ClearLeftAside(const std::vector<std::string>& kept) {
    const fs::path data = RealDataFolder();
    std::error_code error;
    for (fs::recursive_directory_iterator entry(data, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code unknown;
        if (entry->path().extension() != ".tmp" || entry->symlink_status(unknown).type() != fs::file_type::regular)
            continue;
        const std::string name = entry->path().lexically_relative(data).string();
        const auto named = [&](const std::string& file) { return Files::Aside(file) == name; };
        if (std::ranges::none_of(kept, named)) Files::Remove(entry->path());
    }
}

/// Puts in place what a standing journal names and is still aside; answers whether that change is finished.
bool Finish(const Journal& journal) {
    bool finished = true;
    for (const std::string& name : journal.names) {
        const std::string path = JoinedToData(name);
        // A file that is not aside any more was put in place before the change was cut short.
        if (Files::Exists(Files::Aside(path))) finished = PutInPlace(path) && finished;
    }
    // Should a file not go in place, the journal stays, and the next change or launch tries again.
    if (journal.standing && finished) {
        if (journal.followed) {
            Files::Remove(JournalPath());
        } else if (Files::SetAside(JournalPath())) {
            Log::Warning(JournalPath() + " is kept as " + JournalPath() + ".bad");
        }
    }
    return finished;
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
    bool missing = false;
    return Read(path, missing);
}

std::optional<std::string> Files::Read(const std::string& path, bool& missing) {
    // Not waiting for a writer, as the open of a named pipe would; only a plain file is read, or one it links to.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    missing = file < 0 && errno == ENOENT;
    if (file < 0) {
        const int error = errno;
        const bool other = stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
        if (!missing) Log::Error("Cannot read " + path + ": " + (other ? NotRegular : Message(error)));
        return std::nullopt;
    }
    std::optional<std::string> content;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        Log::Error("Cannot read " + path + ": " + NotRegular);
    } else if (content = ReadAll(file); !content) {
        Log::Error("Cannot read " + path + ": " + Message(errno));
    }
    close(file);
    return content;
}

bool Files::Replace(const std::string& path, std::string_view content) {
    MakeFolder(fs::path(path).parent_path());
    const std::string temporary = Aside(path);
    const bool together = openChange->has_value();
    // Always a new file: one left from before goes, and anything else there, a named pipe for one that could make the
    // open wait for good, is set aside.
    if (struct stat status{}; lstat(temporary.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        Remove(temporary);
    } else {
        MakeWay(temporary);
    }
    const int file = Allowed(WriteStep::Open, path)
                         ? open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644)
                         : -1;
    const bool written = file >= 0 && Allowed(WriteStep::Write, path) && WriteAll(file, content) &&
                         Allowed(WriteStep::Flush, path) && fsync(file) == 0;
    const bool replaced = written && (together || (Allowed(WriteStep::Rename, path) && MakeWay(path) &&
                                                   rename(temporary.c_str(), path.c_str()) == 0));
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
    // Before this change writes any of its files aside, where one of them may be a file of that one still waiting.
    Finish(ReadJournal());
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
    std::vector<std::string> names;
    for (const std::string& path : change.paths) {
        const std::optional<std::string> name = NameInDataFolder(path);
        if (!name) {
            Log::Error("Cannot write " + path + " together with other files: it is not a file of the data folder");
            change.failed = true;
        }
        names.push_back(name.value_or(""));
    }
    // A change still standing had a file that would not go in place. Its files that are still aside are named again,
    // beside these, so that they are put in place with them or at the next launch, and never left named nowhere.
    std::vector<std::string> places = change.paths;
    const Journal standing = ReadJournal();
    for (const std::string& name : standing.names) {
        if (std::ranges::find(names, name) != names.end() || !Exists(Aside(JoinedToData(name)))) continue;
        names.push_back(name);
        places.push_back(JoinedToData(name));
    }
    std::string journal;
    for (const std::string& name : names) journal += name + "\n";
    // What it named and could not be followed is kept to be looked at.
    if (change.failed || (!standing.followed && !Replace(JournalPath() + ".bad", standing.text)) ||
        !Replace(JournalPath(), journal)) {
        for (const std::string& path : change.paths) Remove(Aside(path));
        return false;
    }
    bool placed = true;
    for (const std::string& path : places) placed = PutInPlace(path) && placed;
    // Should a file not go in place, the journal stays, and the next change or launch tries again.
    return placed && Remove(JournalPath());
}

void Files::FinishInterruptedChange() {
    const Journal journal = ReadJournal();
    const bool finished = Finish(journal);
    if (journal.known) ClearLeftAside(finished ? std::vector<std::string>() : journal.names);
}

bool Files::Remove(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}
bool Files::SetAside(const std::string& path) {
    return rename(path.c_str(), (path + ".bad").c_str()) == 0;
}

bool Files::MakeWay(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return true;
    std::string aside = path + ".bad";
    for (int copy = 2; lstat(aside.c_str(), &status) == 0; ++copy) aside = path + ".bad" + std::to_string(copy);
    if (rename(path.c_str(), aside.c_str()) != 0) {
        const int error = errno;
        Log::Error("Cannot set aside " + path + ": " + Message(error));
        errno = error;
        return false;
    }
    Log::Warning(path + " is not a regular file, and has been set aside as " + aside);
    return true;
}

bool Files::Move(const std::string& from, const std::string& to) {
    if (MakeWay(to) && rename(from.c_str(), to.c_str()) == 0) return true;
    Log::Error("Cannot write " + to + ": " + Message(errno));
    return false;
}

bool Files::Append(const std::string& path, std::string_view content) {
    MakeFolder(fs::path(path).parent_path());
    // Not following a link, nor waiting for a reader, should something come to stand there after all.
    const int file = MakeWay(path)
                         ? open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644)
                         : -1;
    struct stat status {};
    const bool regular = file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    const bool written = regular && WriteAll(file, content);
    const int error = errno;
    if (file >= 0) close(file);
    if (written) return true;
    Log::Error("Cannot write " + path + ": " + (file >= 0 && !regular ? NotRegular : Message(error)));
    return false;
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
