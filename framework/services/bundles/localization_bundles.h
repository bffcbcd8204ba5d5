#pragma once

#include <string>

#include "framework/services/bundles/main_manifest.h"
#include "framework/services/localization/localization_storage.h"

namespace dollhouse {

/// The storage whose clips come in bundles. Its target language runs ahead of the loaded one while a bundle arrives.
class LocalizationBundles final : public LocalizationStorage {
public:
    /// Null unless the game's storage is of this kind.
    static LocalizationBundles* Current();
    static std::string GetLangBundlePath(Language language);

    /// Starts on the bundle that serves every language, and on the first language.
    void InitMainManifest(const MainManifest::Result& manifest);

    /// The first language waits for the manifest.
    void InitLanguage() override {}
    void InitLanguage(Language required_lang) override;
    Language GetLoadedLang() const override;
    bool IsLanguageReady() const override { return loaded_lang != Language::None && loaded_lang == target_lang; }

    void LanguageBundleFreeMemory();

    MulticastEvent<Language> OnTargetChanged;

private:
    class LoadAudioAsync;

    void SetTarget(Language target);
    void OnLanguageBundle(const LoadAssetBundle::Result& loaded_bundle);
    void InitNonLanguage(const LoadAssetBundle::Result& loaded_bundle);

    Language target_lang = Language::None;
};

class LocalizationBundlesStorage {
public:
    /// Installs the storage, if bundle storage is switched on.
    static void Init();
};

}  // namespace dollhouse
