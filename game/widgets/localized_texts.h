#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace dollhouse {

namespace UI {

/// Shows one of several localized texts.
class LocalizedTextSwitcher : public Component {
public:
    static void Describe(Class<LocalizedTextSwitcher>& type);

    /// The id wraps round; a negative one changes nothing.
    void ChangeText(int id);

private:
    Ref<Text> text;
    std::vector<std::string> keys;
};

/// Shows several localized texts, joined by spaces.
class MultipleKeyLocalizedText : public Component {
public:
    static void Describe(Class<MultipleKeyLocalizedText>& type);

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }

private:
    Ref<Text> text;
    std::vector<std::string> keys;
};

}  // namespace UI

}  // namespace dollhouse
