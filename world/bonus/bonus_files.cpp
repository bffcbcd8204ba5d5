/*
 * Turns lists of bonus ids into text and back, and keeps them in files under the persistent
 * folder. Reading goes through a helper that logs failures, and writing replaces the whole file,
 * even to append.
 */
#include "world/bonus/bonus_files.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace dollhouse::BonusFiles {
namespace {

std::optional<std::string> ReadText(const std::string& path) {
    auto text = Files::Read(path);
    if (!text) Log::Error("Could not read " + path);
    return text;
}

}  // namespace

std::string Folder() {
    return Files::PersistentFolder() + "/Resources/Bonus";
}
std::string WaitingPath() {
    return Folder() + "/BonusesOnScenes.txt";
}
std::string EarnedPath() {
    return Folder() + "/AllQuestsBonuses.txt";
}

std::int64_t ParseId(std::string_view line) {
    std::string_view number = Trim(line.substr(0, line.find(';')));
    // std::from_chars takes a minus but no plus, so one plus is removed; "+-5" keeps its plus and
    // so yields 0.
    if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
    // The number must fill the whole field: "12;x" gives 12, while "12a;" and a number too big for
    // 64 bits give 0.
    return error == std::errc() && end == number.data() + number.size() ? id : 0;
}

std::vector<std::int64_t> Parse(std::string_view text) {
    // Pairs go first, or each would become two line ends and add a false id of 0. The text must
    // outlive the views split from it.
    const std::string plain = ReplaceAll(ReplaceAll(std::string(text), "\r\n", "\n"), "\r", "\n");
    std::vector<std::string_view> lines = Split(plain, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::vector<std::int64_t> ids;
    for (std::string_view line : lines) ids.push_back(ParseId(line));
    return ids;
}

std::string Format(const std::vector<std::int64_t>& ids) {
    std::string text;
    for (std::int64_t id : ids) text += (text.empty() ? "" : "\n") + std::to_string(id) + ";";
    return text;
}

std::optional<std::vector<std::int64_t>> Read(const std::string& path) {
    const auto text = ReadText(path);
    return text ? std::optional(Parse(*text)) : std::nullopt;
}

bool Write(const std::string& path, const std::vector<std::int64_t>& ids) {
    return Files::Replace(path, Format(ids));
}

bool Append(const std::string& path, std::string_view text) {
    // A missing file counts as empty, but an unreadable one stops the append, so its content isn't
    // replaced by the new text alone.
    auto content = Files::Exists(path) ? ReadText(path) : std::string();
    return content && Files::Replace(path, content->append(text));
}

}  // namespace dollhouse::BonusFiles
