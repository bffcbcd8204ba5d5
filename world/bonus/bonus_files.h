#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text files that list bonuses: a type id and ";" on each line.
namespace dollhouse::BonusFiles {

std::string Folder();
/// The bonuses that wait in the row.
std::string WaitingPath();
/// Every bonus ever earned.
std::string EarnedPath();

/// The number before the first ";", or 0 when there is none.
std::int64_t ParseId(std::string_view line);
std::vector<std::int64_t> Parse(std::string_view text);
/// Without a line end after the last.
std::string Format(const std::vector<std::int64_t>& ids);

/// A failure of any of these is logged, and leaves the file as it was.
std::optional<std::vector<std::int64_t>> Read(const std::string& path);
bool Write(const std::string& path, const std::vector<std::int64_t>& ids);
bool Append(const std::string& path, std::string_view text);

}  // namespace dollhouse::BonusFiles
