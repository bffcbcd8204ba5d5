#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace dollhouse {

/// Keeps the Text on its object in the current language.
class LocalizedText : public Component {
public:
    virtual void Refresh() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the text of a key; without one, what the label said to begin with.
class LanguageTextKey : public LocalizedText {
public:
    static void Describe(Class<LanguageTextKey>& type);

    void Refresh() override;

    std::string text_key;
    std::string defaultValue;
};

/// Shows one of a fixed set of texts.
class LanguageText final : public LocalizedText {
public:
    enum class AliasNames { play_btn };
    friend EnumNames<AliasNames> NamesOf(AliasNames) { return {{"play_btn", AliasNames::play_btn}}; }

    static void Describe(Class<LanguageText>& type);

    void Refresh() override;

    AliasNames alias = AliasNames::play_btn;
};

}  // namespace dollhouse
