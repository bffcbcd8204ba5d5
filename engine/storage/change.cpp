#include "engine/storage/change.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"

namespace dollhouse {
namespace {

namespace fs = std::filesystem;
using Files::WriteStep;
using Files::Steps::Allowed;
using Files::Steps::Message;

/// The files that the open change has written aside, and whether one of them failed.
struct Change {
    std::vector<std::string> paths;
    bool failed = false;
};
constinit RunLocal<std::optional<Change>> openChange;

/// Names the files of a committed change, one a line and relative to the data folder, until all of them are in place.
std::string JournalPath() {
    return Files::DataFolder() + "/change.journal";
}

std::string JoinedToData(const std::string& name) {
    return Files::DataFolder() + "/" + name;
}

/// The names of the files that the game writes whole, relative to the data folder, each with its own `*` and `?`
/// within one name, and what a write that is cut short leaves beside them. Only what was left aside beside these does
/// a launch remove: whatever else lies in the data folder is the user's.
struct OwnFile {
    constexpr OwnFile(const char* name, const char* aside = ".tmp") : name(name), aside(aside) {}
    const char* name;
    const char* aside;
};
constexpr OwnFile OwnNames[] = {
    "change.journal",
    "change.journal.bad*",
    "prefs.json",
    "notifications.json",
    // The save files of the floors, the characters, the lifts and the world switches, and the copies of damaged ones.
    "files/*.qv?",
    "files/*.qv?.bad*",
    "files/Resources/Bonus/BonusesOnScenes.txt",
    "files/Resources/Bonus/AllQuestsBonuses.txt",
    "files/Resources/Screenshot/Screenshot*.jpg",
    "files/VyrPromo/*.png",
    "cache/AppStoreInfo.json",
    "cache/LastPageAdContent.data",
    "cache/LastPageAdTargetInfo.json",
    "cache/CachedText/*.t",
    "bundles/*/*",
    "analytics/*.json",
    "analytics/*.jsonl",
    // Photos and shared recordings, in a folder that may lead to the user's own pictures.
    "gallery/screenshot*.png",
    "gallery/recording_*.mp4",
    // A recording is written beside its name until it is finished.
    {"cache/Recordings/recording_*.mp4", ".part"},
};

/// The only files a change is of, and so the only ones its journal names: the save files and the copies of damaged
/// ones, directly in their folder. Nothing that a link below that folder could lead elsewhere.
constexpr const char* ChangedNames[] = {"files/*.qv?", "files/*.qv?.bad*"};

bool IsChangedName(const std::string& name) {
    return std::ranges::any_of(ChangedNames,
                               [&](const char* own) { return fnmatch(own, name.c_str(), FNM_PATHNAME) == 0; });
}

/// The names of a path, without the empty one that a closing "/" leaves.
std::vector<std::string> Parts(const fs::path& path) {
    std::vector<std::string> parts;
    for (const fs::path& part : path) {
        if (!part.empty()) parts.push_back(part.string());
    }
    return parts;
}

/// The path as the data folder's own name of a file that a change may be of, the same however the data folder is spelt
/// and whatever links lead to it; nothing for any other file, or one that would not fit on a line of the journal.
/// Below the data folder the path is taken as spelt, so that a link there cannot lead a name the game writes out of it.
std::optional<std::string> ChangedName(const std::string& path) {
    const std::vector<std::string> parts = Parts(fs::absolute(path).lexically_normal());
    const fs::path data = Files::DataFolder();
    for (std::size_t inside = 1; inside < parts.size(); ++inside) {
        fs::path folder;
        for (std::size_t part = 0; part + inside < parts.size(); ++part) folder /= parts[part];
        fs::path name;
        for (std::size_t part = parts.size() - inside; part < parts.size(); ++part) name /= parts[part];
        std::error_code error;
        if (!IsChangedName(name.string()) || !fs::equivalent(folder, data, error)) continue;
        if (name.string().find('\n') != std::string::npos) return std::nullopt;
        return name.string();
    }
    return std::nullopt;
}

/// What a journal still standing names, each as the data folder's own name of the file.
struct Journal {
    /// Whether one was read; when none was, nothing is known of the files aside unless `known`.
    bool standing = false;
    bool known = true;
    /// Every line named a file the game writes.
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
        // Only what a change of ours could have named: a file the game writes. Earlier versions named it in full.
        const std::optional<std::string> name = ChangedName(line.starts_with('/') ? line : JoinedToData(line));
        if (name) {
            journal.names.push_back(*name);
            continue;
        }
        journal.followed = false;
        Log::Warning(JournalPath() + " names " + line + ", which is not a file the game writes: passed over");
    }
    return journal;
}

/// Whether anything stands aside of the file, a link that leads nowhere too.
bool StandsAside(const std::string& path) {
    struct stat status {};
    return lstat(Files::Aside(path).c_str(), &status) == 0;
}

bool PutInPlace(const std::string& path) {
    // A change writes its files aside itself, so what stands there and is not a regular file, a link to a file
    // elsewhere say, is none of them: it is set aside as damage, and the file it would replace stays as it is.
    if (struct stat status{}; lstat(Files::Aside(path).c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return Files::MakeWay(Files::Aside(path));
    if (Allowed(WriteStep::Rename, path)) return Files::Move(Files::Aside(path), path);
    Log::Error("Cannot write " + path + ": " + Message(errno));
    return false;
}

/// Adds the names of what stands aside beside a name the game writes, below the folder, that match the pattern's parts.
/// A folder spelt out in the pattern is followed where it links; one that a `*` stands for, only when it is one.
void FindAside(const fs::path& folder, std::span<const std::string> parts, const std::string& aside,
               std::set<std::string>& found) {
    const fs::path data = Files::DataFolder();
    std::error_code error;
    if (parts.size() > 1 && parts.front().find_first_of("*?[") == std::string::npos)
        return FindAside(folder / parts.front(), parts.subspan(1), aside, found);
    for (fs::directory_iterator entry(data / folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string file = entry->path().filename().string();
        std::error_code unknown;
        const fs::file_type type = entry->symlink_status(unknown).type();
        if (parts.size() > 1) {
            if (type == fs::file_type::directory && fnmatch(parts.front().c_str(), file.c_str(), 0) == 0)
                FindAside(folder / file, parts.subspan(1), aside, found);
            continue;
        }
        const fs::path own = folder / fs::path(file).stem();
        if (type == fs::file_type::regular && own.string() + aside == (folder / file).string() &&
            fnmatch(parts.front().c_str(), own.filename().c_str(), 0) == 0)
            found.insert((folder / file).string());
    }
}

/// Removes what writes left aside beside the names the game writes and never put in place, but for the files of a
/// change still to be finished.
void ClearLeftAside(const std::vector<std::string>& kept) {
    std::set<std::string> found;
    for (const auto& [own, aside] : OwnNames) FindAside({}, Parts(own), aside, found);
    for (const std::string& name : kept) found.erase(Files::Aside(name));
    for (const std::string& aside : found) {
        if (Files::Remove(JoinedToData(aside)))
            Log::Info("Removed " + JoinedToData(aside) + ", which a write cut short left aside");
    }
}

/// Puts in place what a standing journal names and is still aside; answers whether that change is finished.
bool Finish(const Journal& journal) {
    bool finished = true;
    for (const std::string& name : journal.names) {
        const std::string path = JoinedToData(name);
        // A file that is not aside any more was put in place before the change was cut short.
        if (StandsAside(path)) finished = PutInPlace(path) && finished;
    }
    // Should a file not go in place, the journal stays, and the next change or launch tries again.
    if (journal.standing && finished) {
        if (journal.followed) {
            Files::Remove(JournalPath());
        } else if (const auto copy = Files::SetAside(JournalPath())) {
            Log::Warning(JournalPath() + " is kept as " + *copy);
        }
    }
    return finished;
}

}  // namespace

bool Files::Steps::InChange() {
    return openChange->has_value();
}

void Files::Steps::Joined(const std::string& path, bool written) {
    if (written) {
        (*openChange)->paths.push_back(path);
    } else {
        (*openChange)->failed = true;
    }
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
        const std::optional<std::string> name = ChangedName(path);
        if (!name) {
            Log::Error("Cannot write " + path + " together with other files: it is not a file the game writes");
            change.failed = true;
        }
        names.push_back(name.value_or(""));
    }
    // A change still standing had a file that would not go in place. Its files that are still aside are named again,
    // beside these, so that they are put in place with them or at the next launch, and never left named nowhere.
    std::vector<std::string> places = change.paths;
    const Journal standing = ReadJournal();
    for (const std::string& name : standing.names) {
        if (std::ranges::find(names, name) != names.end() || !StandsAside(JoinedToData(name))) continue;
        names.push_back(name);
        places.push_back(JoinedToData(name));
    }
    std::string journal;
    for (const std::string& name : names) journal += name + "\n";
    // What it named and could not be followed is kept to be looked at, beside what earlier journals were kept as.
    const std::string copy = CopyName(JournalPath());
    if (change.failed || (!standing.followed && !Replace(copy, standing.text)) || !Replace(JournalPath(), journal)) {
        for (const std::string& path : change.paths) Remove(Aside(path));
        return false;
    }
    if (!standing.followed) Log::Warning(JournalPath() + " is kept as " + copy);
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

}  // namespace dollhouse
