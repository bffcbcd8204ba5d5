/*
 * Turns the content of a language file into a list of keys and texts, and looks texts up in it.
 * TryParse picks a reader by format, and each reader returns an empty optional to reject the
 * content, which TryParse turns into null. An empty list is a different answer: JSON and XML
 * without entries are accepted, while a CSV table without rows is rejected.
 */
#include "framework/services/localization/localization_text.h"

#include <algorithm>

#include "engine/assets/data.h"
#include "engine/assets/xml.h"
#include "engine/core/strings.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/localization/csv_reader.h"

namespace dollhouse {
namespace {

using Entries = std::optional<std::vector<LocalTextData>>;

// The try spans the whole body, so a DataError thrown while an entry is being read also discards
// the entries gathered before it.
Entries FromJson(std::string_view content) try {
    const auto text = [](const DataNode& entry, std::string_view name) {
        // A missing or null member gives an empty string, and the entry is still added.
        const auto member = entry.Find(name);
        return member && !member->IsNull() ? member->AsString() : std::string();
    };
    const DataNode root = DataNode::Parse(content, "language text");
    if (!root.IsObject()) return {};
    std::vector<LocalTextData> entries;
    if (const auto data = root.Find("data")) {
        for (const DataNode& entry : data->Elements()) entries.push_back({text(entry, "key"), text(entry, "text")});
    }
    return entries;
} catch (const DataError&) {
    return {};
}

Entries FromXml(std::string_view content) {
    const auto text = [](const XmlElement& entry, std::string_view name) {
        const XmlElement* child = entry.Find(name);
        return child ? child->text : std::string();
    };
    const auto root = XmlElement::Parse(content);
    if (!root || root->name != "LocalizationText") return {};
    std::vector<LocalTextData> entries;
    // Without a "data" element the result is an empty but valid list. Children of it with other
    // names are skipped.
    if (const XmlElement* data = root->Find("data")) {
        for (const XmlElement& entry : data->children) {
            if (entry.name == "LocalTextData") entries.push_back({text(entry, "key"), text(entry, "text")});
        }
    }
    return entries;
}

Entries FromCsv(std::string_view content, std::string_view column) {
    const auto text = [](const CSVReader::Value& cell) { return std::string(Trim(CSVReader::ToText(cell))); };
    std::vector<LocalTextData> entries;
    for (const CSVReader::Row& row : CSVReader::Read(content)) {
        const auto key = row.find("Keys");
        const auto cell = row.find(column);
        // One row without the "Keys" column or the language's column rejects the whole table, so
        // an unknown column name gives null, not empty texts.
        if (key == row.end() || cell == row.end()) return {};
        entries.push_back({text(key->second), text(cell->second)});
    }
    return entries.empty() ? Entries() : entries;
}

Entries Parse(std::string_view content, TextFormat format, std::string_view column) {
    switch (format) {
        // The single and several root variants share a reader; Obsolete stands for the CSV table.
        // Any other format is rejected.
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot:
            return FromJson(content);
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot:
            return FromXml(content);
        case TextFormat::Obsolete:
            return FromCsv(content, column);
        default:
            return {};
    }
}

}  // namespace

std::shared_ptr<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                             std::string_view lang_key) {
    Entries entries = Parse(content, format, lang_key);
    return entries ? std::make_shared<LocalizationText>(LocalizationText{std::move(*entries)}) : nullptr;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
    // A linear search in file order. A key that is found returns its text even when that is empty;
    // the default serves missing keys only.
    const auto found = std::ranges::find(data, key, &LocalTextData::key);
    if (found != data.end()) return found->text;
    if (!defVal.empty()) return std::string(defVal);
    // Reached only with an empty default; the caller then gets "####".
    VyrDebugExtensions::Error(VyrDebug::Localization, "Text with key '" + std::string(key) + "'  does not exist .");
    return std::string(empty);
}

}  // namespace dollhouse
