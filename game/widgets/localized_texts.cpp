/*
 * Looks up keys through LocalizationManager and writes the result to a text, taking the component
 * beside it when none is wired. One class picks a key by id, the other joins the whole list.
 */
#include "game/widgets/localized_texts.h"

#include <fmt/ranges.h>

#include "engine/assets/class.h"
#include "framework/services/localization/localization_manager.h"

namespace dollhouse {

namespace UI {

void LocalizedTextSwitcher::Describe(Class<LocalizedTextSwitcher>& type) {
    type.Field("text", &LocalizedTextSwitcher::text)
        .Field("keys", &LocalizedTextSwitcher::keys)
        .Operation("ChangeText", &LocalizedTextSwitcher::ChangeText);
}

void LocalizedTextSwitcher::ChangeText(int id) {
    // The empty list must be turned away here, since the modulo below would divide by zero. With 3
    // keys, id 5 shows keys[2].
    if (id < 0 || keys.empty()) return;
    if (!text) text = GetComponent<Text>();
    text->SetText(LocalizationManager::GetString(keys[id % keys.size()]));
}

void MultipleKeyLocalizedText::Describe(Class<MultipleKeyLocalizedText>& type) {
    type.Field("text", &MultipleKeyLocalizedText::text)
        .Field("keys", &MultipleKeyLocalizedText::keys)
        .Operation("Refresh", &MultipleKeyLocalizedText::Refresh);
}

void MultipleKeyLocalizedText::Refresh() {
    if (!text) text = GetComponent<Text>();
    std::vector<std::string> parts;
    // An empty part still takes its separator, so "a", "" and "b" join with two spaces between
    // them.
    for (const std::string& key : keys) parts.push_back(LocalizationManager::GetString(key, ""));
    text->SetText(fmt::format("{}", fmt::join(parts, " ")));
}

}  // namespace UI

}  // namespace dollhouse
