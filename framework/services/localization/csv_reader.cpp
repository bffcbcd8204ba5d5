/*
 * Turns delimited text into rows keyed by column name, with cells typed as whole number, fraction
 * or text. Read cuts the text into lines before Fields looks at quotes, so a quoted field cannot
 * span lines.
 */
#include "framework/services/localization/csv_reader.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/strings.h"

namespace dollhouse {
namespace {

/// A comma divides when an even number of quotes follows it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    // In `a,"b,c"` the first comma has two quotes ahead and divides; the second has one ahead and
    // stays in its field.
    auto quotesAhead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        fields.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    // The last field is added even when empty, so the result has at least one element and Read may
    // call front().
    fields.push_back(line.substr(start));
    return fields;
}

template <class Number>
bool Parses(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be consumed, so "12px" stays text; isfinite also turns away "inf" and
    // "nan", which from_chars accepts for floats.
    return error == std::errc() && end == text.end() && std::isfinite(number);
}

CSVReader::Value Cell(std::string_view field) {
    while (field.starts_with('"')) field.remove_prefix(1);
    while (field.ends_with('"')) field.remove_suffix(1);
    const std::string text = ReplaceAll(std::string(field), "\\", "");
    // Whole numbers come first: "7" becomes an int32, "7.5" a float, and "3000000000", too big for
    // int32, also a float.
    if (std::int32_t whole = 0; Parses(Trim(text), whole)) return whole;
    if (float fraction = 0; Parses(Trim(text), fraction)) return fraction;
    return text;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
    // The empty lines that this makes of two-character line ends are skipped like any others.
    const std::string text = ReplaceAll(std::string(data), "\r", "\n");
    const auto lines = Split(text, '\n');
    std::vector<Row> rows;
    if (lines.size() < 2) return rows;
    const auto header = Fields(lines.front());
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto fields = Fields(lines[line]);
        if (fields.front().empty()) continue;
        Row& row = rows.emplace_back();
        // Surplus fields are dropped, and columns that a short line lacks are absent from its row.
        for (std::size_t i = 0; i < std::min(header.size(), fields.size()); ++i)
            row[std::string(header[i])] = Cell(fields[i]);
    }
    return rows;
}

std::string CSVReader::ToText(const Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace dollhouse
