#include "engine/storage/change.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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

}  // namespace dollhouse
