#pragma once

#include <string>

#include "framework/core/ui/settings_controls.h"

namespace dollhouse {

/// Shows the one of three objects that suits the language's script.
class LanguageGOSetter final : public Component {
public:
    static void Describe(Class<LanguageGOSetter>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetRoots(); }

private:
    void SetRoots();

    Ref<SceneObject> RU_root;
    Ref<SceneObject> EU_root;
    Ref<SceneObject> CH_root;
};

/// Shows one object in Russian and another in any other language.
class LocalizationImages final : public Component {
public:
    static void Describe(Class<LocalizationImages>& type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckLanguage();

    Ref<SceneObject> Ru;
    Ref<SceneObject> EN;
};

/// Names the quality levels in the current language, by the keys "quality_" + the level's name in small letters.
class LocalizedQualityMenu final : public QualitySettingsMenu {
public:
    std::string GetLevelName(int level) const override;

protected:
    void Awake() override;
};

}  // namespace dollhouse
