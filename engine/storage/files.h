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
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Replaces a file whole, making its folder if need be: whatever happens, it is wholly old or wholly new.
/// A failure is logged and answers false.
bool Replace(const std::string& path, std::string_view content);
/// Makes the files that Replace writes while it lives one change: each is written aside, and Commit puts them all in
/// place together. A commit that a crash cuts short is finished at the next launch, by FinishInterruptedChange, so
/// that they are all old or all new; one that fails to write any of them changes none. One at a time.
class Together {
public:
    Together();
    ~Together();
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;

    /// Answers whether every file was written and put in place.
    bool Commit();
};

/// Puts in place the files of a change that was committed but not finished. The application calls this at launch.
void FinishInterruptedChange();

/// Answers whether the file is gone.
bool Remove(const std::string& path);
/// Renames the file to its name + ".bad", in place of an earlier one.
bool SetAside(const std::string& path);
bool MakeFolder(const std::string& path);

/// Outside text as the name of one file, which cannot lead out of its folder.
std::string SafeName(std::string_view name);

enum class WriteStep { Open, Write, Flush, Rename };

/// Where Replace writes a file before it takes its place.
std::string Aside(const std::string& path);

/// Lets tests and benchmarks see each step of Replace before it is taken; answering false makes the step fail.
void InterceptWrites(std::function<bool(WriteStep step, const std::string& path)> interceptor);

}  // namespace dollhouse::Files
