#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/language.h"

namespace dollhouse {

/// Shows the flag and the native name of the current language, and can build a toggle for each of its flags.
class LangButton : public Component {
public:
    static void Describe(Class<LangButton>& type);
    static std::string GetLangText(Language lang);

    /// Matches the flags to languages by their file names.
    void ParseIcons();
    std::shared_ptr<Sprite> GetLangSprite(Language lang) const;
    void SetSprite(Language lang);
    Ref<Image> GetButtonImage() const { return img; }
    /// Replaces the children of `toggles_parrent`.
    void SpawnToggles();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<Language, std::size_t> lang_icons;
    Ref<Image> img;
    std::vector<std::shared_ptr<Sprite>> lang_array;
    /// Hidden when there is no choice of language.
    Ref<SceneObject> parentSettings;
    Ref<Transform> toggles_parrent;
    Ref<SceneObject> toggle_template;
    Ref<Text> language_text;
};

/// Switches to its language when the toggle on its object is turned on.
class LangToggle final : public Component {
public:
    static void Describe(Class<LangToggle>& type);

    void OnValueChanged(bool enabled);

    Language lang = Language::None;

protected:
    void Awake() override;
};

}  // namespace dollhouse
