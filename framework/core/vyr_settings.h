#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/call_stack.h"
#include "framework/core/language.h"
#include "framework/core/text_format.h"
#include "framework/services/scenes/path_info.h"
#include "framework/services/scenes/transition_method.h"

namespace dollhouse {

/// How one group of sounds behaves.
struct AudioGroupSettings {
    /// The numbers of the first three groups.
    static constexpr int FX = 0, VOICE = 1, MUSIC = 2;

    static void Describe(Class<AudioGroupSettings>& type);
    static std::string GetDefaultNameGroup(int index);

    bool isMusicLike = false;
    bool isSoloGroup = false;
    float volume_multiplier = 0;
};

/// The content of assets/settings/ProjectSettings.json.
struct VyrSettingsData {
    static void Describe(Class<VyrSettingsData>& type);

    std::uint32_t global_assets_version() const;
    /// Empty when the bundles are stored without a version folder.
    std::string global_assets_version_folder() const;

    std::string android_policy_url;
    std::string ios_policy_url;
    std::string android_terms_url;
    std::string ios_terms_url;

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    std::vector<AudioGroupSettings> audio_groups = {{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    std::string splash_video_path;
    TransitionMethod transition_method = TransitionMethod::Tween;

    std::vector<Language> available_languages = {Language::English, Language::Russian};
    /// The languages that ship inside the application.
    std::vector<Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};

    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    /// 0 stands for the application's own version number.
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    int asset_bundle_request_timeout = 30;
    std::vector<PathInfo> asssetbundle_pathes;

    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    /// See AwakeStatic.
    bool static_awake_initialization = true;
    int resized_capture_hotkey = 293;
    bool locking_capture_aspects = false;
};

class VyrSettings {
public:
    /// Read at first use. A missing file gives the defaults, as does a malformed one, which is logged.
    static VyrSettingsData& settings();
    static bool AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }
};

/// Lets the settings stop the framework's start-up steps, each of which begins by calling Done.
class AwakeStatic {
public:
    /// A step that the settings switched off is no fault, so it shows no stack trace.
    class SkipAwakeStatic : public std::exception, public HasStackTrace {
    public:
        const char* what() const noexcept override { return "by Vyr Settings."; }
        std::string StackTrace() const override { return ""; }
    };

    /// True until the settings are first used, then what they say.
    static bool enabled();
    /// Throws SkipAwakeStatic unless enabled.
    static void Done(const std::type_info& target);
};

}  // namespace dollhouse
