#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dollhouse {

/// Reads comma-separated lines, of which the first names the columns.
class CSVReader {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Row = std::map<std::string, Value, std::less<>>;

    /// Skips lines whose first field is empty. Cells lose their outer quotes and their backslashes.
    static std::vector<Row> Read(std::string_view data);
    static std::string ToText(const Value& value);
};

}  // namespace dollhouse
