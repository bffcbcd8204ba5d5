#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dollhouse {

/// Zip files in memory.
namespace Zip {

/// The content of each file, by its name.
using Entries = std::map<std::string, std::string, std::less<>>;

/// Nothing when the archive or any entry is damaged, or larger than allowed once unpacked.
std::optional<Entries> Unpack(std::string_view bytes, std::size_t maxEntryBytes, std::size_t maxTotalBytes);
std::string Pack(const Entries& entries);

}  // namespace Zip

}  // namespace dollhouse
