/*
 * Reads, replaces, appends to and renames whole files, and works out the folders they live in.
 * Replace writes the new bytes to the name aside, flushes them and only then renames them onto the
 * real name, or leaves them aside for the commit while a change is open. Names are cleared through
 * MakeWay, which renames what is not a regular file instead of deleting it. The reason for a
 * failure travels in errno to the log line, so it is copied before a close or another call could
 * overwrite it. Two interceptors can make a read or a step of Replace fail as the disk would.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/storage/change.h"

namespace dollhouse {
namespace {

namespace fs = std::filesystem;
using Files::WriteStep;

constexpr const char* NotRegular = "it is not a regular file";

using Files::Steps::Allowed;
using Files::Steps::Message;

// An empty function lets everything through; Allowed and Readable test for that first, since
// calling an empty std::function throws.
constinit RunLocal<std::function<bool(WriteStep, const std::string&)>> writeInterceptor;
constinit RunLocal<std::function<bool(const std::string&)>> readInterceptor;

// A refusal leaves EIO in errno, so that Read logs it with the same message as a failing disk.
bool Readable(const std::string& path) {
    if (!*readInterceptor || (*readInterceptor)(path)) return true;
    errno = EIO;
    return false;
}

// A variable that is set but empty counts as unset; an empty HOME would otherwise turn home +
// "/Pictures" into a folder at the root.
std::string Variable(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// The path is answered even when the folder cannot be made, so a caller learns of that only when
// it uses a file there.
std::string Made(std::string folder) {
    Files::MakeFolder(folder);
    return folder;
}

// Looks the folder up in the desktop's user-dirs.dirs. From the line
// XDG_PICTURES_DIR="$HOME/Photos" it takes the text between the quotes and puts home in place of
// the five characters "$HOME". A missing file or key gives home + "/Pictures".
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
        // A read broken off by a signal is tried again; for other errors errno stays as it is for
        // the caller's message.
        if (read < 0 && errno != EINTR) return std::nullopt;
    }
}

// One write may take only part of the content, so what it took is cut from the front and the rest
// is offered again.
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

// A chosen data folder holds the gallery too, so that such a run does not write among the user's
// pictures.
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
    // A link that leads nowhere counts as missing too, since open follows links.
    missing = file < 0 && errno == ENOENT;
    if (file < 0) {
        const int error = errno;
        // An open can fail because of what stands there, as it does on a socket; stat tells that
        // from other errors, and may change errno, which is why it was copied first.
        const bool other = stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
        if (!missing) Log::Error("Cannot read " + path + ": " + (other ? NotRegular : Message(error)));
        return std::nullopt;
    }
    std::optional<std::string> content;
    // Checked on the open descriptor and not on the name, so that the file tested is the file
    // read.
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        Log::Error("Cannot read " + path + ": " + NotRegular);
    } else if (content = Readable(path) ? ReadAll(file) : std::nullopt; !content) {
        Log::Error("Cannot read " + path + ": " + Message(errno));
    }
    close(file);
    return content;
}

bool Files::Replace(const std::string& path, std::string_view content) {
    MakeFolder(fs::path(path).parent_path());
    const std::string temporary = Aside(path);
    const bool together = Steps::InChange();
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
    // Each step runs only when those before it succeeded. The flush has to come before the rename:
    // otherwise a crash could leave the real name on bytes that never reached the disk.
    const bool written = file >= 0 && Allowed(WriteStep::Write, path) && WriteAll(file, content) &&
                         Allowed(WriteStep::Flush, path) && fsync(file) == 0;
    // In an open change a flushed file aside already counts as success, and nothing is renamed
    // onto the path here.
    const bool replaced = written && (together || (Allowed(WriteStep::Rename, path) && MakeWay(path) &&
                                                   rename(temporary.c_str(), path.c_str()) == 0));
    // Taken before close, Joined and Remove, which may change errno.
    const std::error_code failure(errno, std::generic_category());
    if (file >= 0) close(file);
    if (together) Steps::Joined(path, replaced);
    if (replaced) return true;
    Remove(temporary);
    Log::Error("Cannot write " + path + ": " + failure.message());
    return false;
}

bool Files::Remove(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}
// lstat also sees a link that leads nowhere, so its name counts as taken. For "a", with "a.bad"
// there, the answer is "a.bad2".
std::string Files::CopyName(const std::string& path) {
    struct stat status {};
    std::string copy = path + ".bad";
    for (int number = 2; lstat(copy.c_str(), &status) == 0; ++number) copy = path + ".bad" + std::to_string(number);
    return copy;
}

std::optional<std::string> Files::SetAside(const std::string& path) {
    const std::string copy = CopyName(path);
    if (rename(path.c_str(), copy.c_str()) == 0) return copy;
    Log::Error("Cannot set aside " + path + ": " + Message(errno));
    return std::nullopt;
}

bool Files::MakeWay(const std::string& path) {
    struct stat status {};
    // lstat looks at a link itself, so a link is moved away even when it leads to a regular file.
    // A name where nothing stands is already clear.
    if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return true;
    const std::string aside = CopyName(path);
    if (rename(path.c_str(), aside.c_str()) != 0) {
        const int error = errno;
        Log::Error("Cannot set aside " + path + ": " + Message(error));
        // Logging may have changed errno, and Replace, Move and Append make their own messages
        // from it.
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

// A folder that already exists is no error, so this can be called before every write.
bool Files::MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

std::string Files::Aside(const std::string& path) {
    return path + ".tmp";
}

// Keeps at most 200 bytes and turns slashes, backslashes and control characters into "_", so "a/b"
// gives "a_b". A name of nothing but dots gets a "_" in front, ".." giving "_..", and an empty
// name gives "_".
std::string Files::SafeName(std::string_view name) {
    std::string safe(name.substr(0, 200));
    for (char& c : safe) {
        // Without the cast, bytes of 128 and up, as in UTF-8 text, would be negative where char is
        // signed, and count as control characters.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ') c = '_';
    }
    return safe.find_first_not_of('.') == std::string::npos ? "_" + safe : safe;
}

bool Files::Steps::Allowed(WriteStep step, const std::string& path) {
    if (!*writeInterceptor || (*writeInterceptor)(step, path)) return true;
    errno = EIO;
    return false;
}

std::string Files::Steps::Message(int error) {
    return std::error_code(error, std::generic_category()).message();
}

void Files::InterceptWrites(std::function<bool(WriteStep, const std::string&)> interceptor) {
    *writeInterceptor = std::move(interceptor);
}

void Files::InterceptReads(std::function<bool(const std::string&)> interceptor) {
    *readInterceptor = std::move(interceptor);
}

}  // namespace dollhouse
