#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, and the folders they are kept in. Bytes travel in strings.
namespace dollhouse::Files {

/// The folders are made when first asked for; their paths do not end in "/".
std::string DataFolder();
std::string PersistentFolder();
std::string TemporaryFolder();
std::string GalleryFolder();

bool Exists(const std::string& path);
/// Nothing when the file is missing or cannot be read. Every failure but a missing file is logged as
/// "Cannot read PATH: reason"; what is not a regular file, or a file it links to, is never read.
std::optional<std::string> Read(const std::string& path);
/// The same, and says whether it failed only because nothing is there.
std::optional<std::string> Read(const std::string& path, bool& missing);

/// Replaces a file whole, making its folder if need be: whatever happens, it is wholly old or wholly new. What stands
/// at its name or at its name aside and is not a regular file is set aside first, as MakeWay does.
/// A failure is logged and answers false.
bool Replace(const std::string& path, std::string_view content);
/// Adds to the end of a regular file, making it if need be, and never waits: what stands at its name and is not a
/// regular file is set aside first, as MakeWay does. A failure is logged and answers false.
bool Append(const std::string& path, std::string_view content);
/// Clears the name for a regular file: whatever stands there and is not one (a folder, a link, a named pipe) is
/// renamed, never deleted, to the name + ".bad", or + ".bad2" and on when that is taken, with a warning that names
/// it. Answers whether nothing but a regular file is left there. Safe on any thread.
bool MakeWay(const std::string& path);
/// Renames a finished file onto its name in the same folder, as MakeWay first clears it. A failure is logged and
/// answers false. Safe on any thread.
bool Move(const std::string& from, const std::string& to);
/// Makes the files that Replace writes while it lives one change: each is written aside, and Commit puts them all in
/// place together. A commit that a crash cuts short is finished at the next launch, by FinishInterruptedChange, so
/// that they are all old or all new; one that fails to write any of them changes none. A file that cannot be put in
/// place stays aside, named by the journal: each later change first tries to finish that one, and its commit names the
/// files still aside again, until they are in place. One at a time.
class Together {
public:
    Together();
    ~Together();
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;

    /// Answers whether every file was written and put in place.
    bool Commit();
};

/// Puts in place the files of a change that was committed but not finished, and removes, with a line, what earlier
/// writes left aside beside the names the game writes that no such change names. The application calls this at launch.
/// A journal trusts only the names the game writes below the data folder, however the folder is spelt: one that names
/// anything else has that line passed over and is kept as "change.journal.bad". A change, too, is only of such files.
void FinishInterruptedChange();

/// Answers whether the file is gone.
bool Remove(const std::string& path);
/// The first of the name + ".bad", + ".bad2" and on that nothing stands at: where a copy of a damaged file is kept
/// beside the earlier ones.
std::string CopyName(const std::string& path);
/// Renames the file to its CopyName, and answers that; nothing, logged, when it cannot.
std::optional<std::string> SetAside(const std::string& path);
bool MakeFolder(const std::string& path);

/// Outside text as the name of one file, which cannot lead out of its folder.
std::string SafeName(std::string_view name);

enum class WriteStep { Open, Write, Flush, Rename };

/// Where Replace writes a file before it takes its place.
std::string Aside(const std::string& path);

/// Lets tests and benchmarks see each step of Replace before it is taken; answering false makes the step fail.
void InterceptWrites(std::function<bool(WriteStep step, const std::string& path)> interceptor);
/// Lets tests see each Read of a file that is there; answering false makes it fail as the disk would.
void InterceptReads(std::function<bool(const std::string& path)> interceptor);

}  // namespace dollhouse::Files
