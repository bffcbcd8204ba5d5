/*
 * Loads the project settings at first use and keeps them for the run in one container. Callers
 * share the same data through VyrSettings::settings, while the Describe methods tie the stored
 * names to the members. AwakeStatic takes its switch from that container too, but first asks
 * whether it exists, so that checking a start-up step does not itself load anything.
 */
#include "framework/core/vyr_settings.h"

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "framework/core/const_settings.h"

namespace dollhouse {
namespace {

struct Container {
    Container() {
        // If loading throws, the assignment is not reached and data keeps its member defaults;
        // value_or covers an absent result.
        Guarded([this] { data = LoadSettings<VyrSettingsData>("ProjectSettings").value_or(VyrSettingsData()); });
        // Copied once, so a later change to static_awake_initialization through settings() does
        // not alter what AwakeStatic answers.
        awakeEnabled = data.static_awake_initialization;
    }

    VyrSettingsData data;
    bool awakeEnabled = true;
};

constinit RunLocal<Container> container;

}  // namespace

void AudioGroupSettings::Describe(Class<AudioGroupSettings>& type) {
    type.Field("isMusicLike", &AudioGroupSettings::isMusicLike)
        .Field("isSoloGroup", &AudioGroupSettings::isSoloGroup)
        .Field("volume_multiplier", &AudioGroupSettings::volume_multiplier);
}

// Only the three named groups have a word; index 3 gives "Id 3".
std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
    if (index == FX) return "FX";
    if (index == VOICE) return "VOICE";
    if (index == MUSIC) return "MUSIC";
    return "Id " + std::to_string(index);
}

// The strings stand apart from the C++ names, so renaming a member leaves its key as it was.
void VyrSettingsData::Describe(Class<VyrSettingsData>& type) {
    type.Field("android_policy_url", &VyrSettingsData::android_policy_url)
        .Field("ios_policy_url", &VyrSettingsData::ios_policy_url)
        .Field("android_terms_url", &VyrSettingsData::android_terms_url)
        .Field("ios_terms_url", &VyrSettingsData::ios_terms_url)
        .Field("click_btn_sound", &VyrSettingsData::click_btn_sound)
        .Field("audio_controller_debug", &VyrSettingsData::audio_controller_debug)
        .Field("audio_standard_lang", &VyrSettingsData::audio_standard_lang)
        .Field("audio_groups", &VyrSettingsData::audio_groups)
        .Field("scene_loader_debug", &VyrSettingsData::scene_loader_debug)
        .Field("transition_duration", &VyrSettingsData::transition_duration)
        .Field("first_scene_name", &VyrSettingsData::first_scene_name)
        .Field("video_player_scene_name", &VyrSettingsData::video_player_scene_name)
        .Field("splash_video_path", &VyrSettingsData::splash_video_path)
        .Field("transition_method", &VyrSettingsData::transition_method)
        .Field("available_languages", &VyrSettingsData::available_languages)
        .Field("localized_local_storage", &VyrSettingsData::localized_local_storage)
        .Field("locale_text_format", &VyrSettingsData::locale_text_format)
        .Field("localized_text_path", &VyrSettingsData::localized_text_path)
        .Field("asset_bundle_storage_enabled", &VyrSettingsData::asset_bundle_storage_enabled)
        .Field("global_bundle_storage_path", &VyrSettingsData::global_bundle_storage_path)
        .Field("custom_global_assets_version", &VyrSettingsData::custom_global_assets_version)
        .Field("asset_bundle_request_timeout", &VyrSettingsData::asset_bundle_request_timeout)
        .Field("asssetbundle_pathes", &VyrSettingsData::asssetbundle_pathes)
        .Field("experimental_logic", &VyrSettingsData::experimental_logic)
        .Field("portrait_orientation_only", &VyrSettingsData::portrait_orientation_only)
        .Field("static_awake_initialization", &VyrSettingsData::static_awake_initialization)
        .Field("resized_capture_hotkey", &VyrSettingsData::resized_capture_hotkey)
        .Field("locking_capture_aspects", &VyrSettingsData::locking_capture_aspects);
}

// without_version_folder is a marker, not a version, so it is tested first and answered with 1.
// Otherwise 0 gives the application's number, and a custom 42 gives 42.
std::uint32_t VyrSettingsData::global_assets_version() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
    return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

std::string VyrSettingsData::global_assets_version_folder() const {
    // Tests for the marker itself, because global_assets_version turns it into 1 and the folder
    // would then be "1" instead of empty.
    if (custom_global_assets_version == PathInfo::without_version_folder) return "";
    return std::to_string(global_assets_version());
}

VyrSettingsData& VyrSettings::settings() {
    return container->data;
}

bool AwakeStatic::enabled() {
    return !container.Exists() || container->awakeEnabled;
}

// Leaves by exception, so the rest of a start-up step does not run; whoever runs the step has to
// expect SkipAwakeStatic.
void AwakeStatic::Done(const std::type_info&) {
    if (!enabled()) throw SkipAwakeStatic();
}

}  // namespace dollhouse
