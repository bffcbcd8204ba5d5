#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/language.h"
#include "framework/core/text_format.h"

namespace dollhouse {

struct LocalTextData {
    std::string key;
    std::string text;
};

/// The texts of one language.
struct LocalizationText {
    static constexpr std::string_view empty = "####";

    /// Null when the content is malformed. `lang_key` names the column of a CSV table.
    static std::shared_ptr<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                      std::string_view lang_key);

    /// The first text with this key; a missing key without a default is logged.
    std::string Get(std::string_view key, std::string_view defVal) const;

    std::vector<LocalTextData> data;
    Language loaded_lang = Language::None;
};

}  // namespace dollhouse
