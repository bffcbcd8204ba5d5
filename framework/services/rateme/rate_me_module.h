#pragma once

#include <memory>
#include <string>

#include "framework/core/multicast_event.h"

namespace dollhouse {

class AudioClip;

namespace RateMePlugin {

enum class DialogState { Hide, ShowWithScene, ShowPrefabOnly };

/// The dialogue that asks a parent for a rating. It is never offered again after one good rating, two poor ones, or
/// three refusals.
class RateMeModule {
public:
    static constexpr const char* audioFileVyrName = "vyr_rateme_dialogue";
    static constexpr const char* prefCloseCountKey = "RateMeModule:closed";
    static constexpr const char* prefNegativeCountKey = "RateMeModule:negative";
    static constexpr const char* prefPositiveCountKey = "RateMeModule:positive";
    static constexpr const char* resourcesFolderName = "RateMeModuleRes/";
    static constexpr int blockDialogAfterNegativeReviewLimit = 2;
    static constexpr int blockDialogAfterCloseLimit = 3;

    /// Answers whether it is shown. Without `load_scene` it appears over the current scene.
    static bool ShowDialogue(bool show, bool ignoreInternalDelay = false, bool load_scene = false);
    static bool SetDialogueState(DialogState state);
    /// At this game time.
    static bool CanShow(float t);
    static bool IsValidEvaluation();
    static bool IsVisible();
    static bool IsOnline();
    /// The least game time between two dialogues of ShowDialogue.
    static void SetIntervalNotScene(float delay);
    static void SetInterval(float delay) { SetIntervalNotScene(delay); }
    static void RateApplication();

    static void PlaySound(bool play);
    static std::string GetLocalisedText(const std::string& key);
    static std::shared_ptr<AudioClip> GetLocalisedAudio();

    /// Whether the star last chosen was a good one.
    static bool& positive();
    static MulticastEvent<bool>& OnCloseDialogue();
};

}  // namespace RateMePlugin

}  // namespace dollhouse
