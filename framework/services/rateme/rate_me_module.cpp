/*
 * Runs the rating dialogue from the decision to show it to the counting of the answer.
 * SetDialogueState opens and closes it; the star, rate and close events then lead to
 * OnRateButtonClicked or OnDialogClosed, which count one answer and finish in OnReviewCompleted.
 * All state sits in one Module per run, while the three counters also live in the prefs and so
 * limit later runs. Texts and voice come from the localization data first and from the module's
 * own resources second.
 */
#include "framework/services/rateme/rate_me_module.h"

#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/localization_manager.h"
#include "framework/services/localization/localization_storage.h"
#include "framework/services/localization/localization_text.h"
#include "framework/services/native/in_app_review.h"
#include "framework/services/rateme/rate_me_controls.h"

namespace dollhouse {

namespace RateMePlugin {
namespace {

constexpr float AutoRateDelay = 1;

void OnRateStarClicked(bool positive, float x);
void OnRateButtonClicked();
void OnDialogClosed();

// Keeps a number in memory and in the prefs together. IsValidEvaluation reads the one in memory,
// so a new answer counts at once.
struct Counter {
    void Increase() {
        Prefs::SetInt(key, ++count);
        NextFrameCall::SavePrefs();
    }

    // Must stay declared before `count`, whose initializer reads it.
    const char* key;
    int count = Prefs::GetInt(key);
};

// Constructing it subscribes the handlers, so button events have no effect here before the module
// exists.
struct Module {
    Module() {
        StarScript::OnStarClicked().Add(&OnRateStarClicked);
        RateButtonScript::OnRateClicked().Add(&OnRateButtonClicked);
        CloseButton::OnClose().Add(&OnDialogClosed);
    }

    Counter countOfCloseDialog{RateMeModule::prefCloseCountKey};
    Counter countOfNegativeReview{RateMeModule::prefNegativeCountKey};
    Counter countOfPositiveReview{RateMeModule::prefPositiveCountKey};
    float dialogInterval = 60;
    // Holds the moment from which the dialogue may be offered again, not the time of the last one:
    // hidden at 100 with an interval of 60, it becomes 160.
    double lastDialogTime = 0;
    DialogState dialogState = DialogState::Hide;
    PlayingSound activeSound;
    RoutineHandle delayToAutoReciew;
    bool positive = false;
    /// The screen stays up during the review and the fade, when a second tap must not count again.
    bool answered = false;
    Ref<SceneObject> rate_me_panel;
    MulticastEvent<bool> OnCloseDialogue;
};

constinit RunLocal<Module> dialogue;

std::string Resource(const std::string& name) {
    return RateMeModule::resourcesFolderName + name;
}

void ReportMissing(const std::string& what) {
    Log::Error(what + " not found in Resources/RateMeModuleRes/ directory.");
}

// Hides first and raises afterwards, so listeners already find IsVisible false.
void OnReviewCompleted() {
    RateMeModule::SetDialogueState(DialogState::Hide);
    dialogue->OnCloseDialogue.Raise(dialogue->positive);
}

void OnRateStarClicked(bool positive, float) {
    if (dialogue->answered) return;
    dialogue->positive = positive;
    // A new choice cancels the pending automatic rating. A good star followed by a poor one
    // therefore sends nothing until a button is pressed.
    dialogue->delayToAutoReciew.Stop();
    if (positive) dialogue->delayToAutoReciew = DelayedCallHandler::Invoke(&OnRateButtonClicked, AutoRateDelay, true);
}

void OnRateButtonClicked() {
    // A press on the button may come before the timer does; stopping the timer leaves one path to
    // the answer.
    std::exchange(dialogue->delayToAutoReciew, {}).Stop();
    if (std::exchange(dialogue->answered, true)) return;
    (dialogue->positive ? dialogue->countOfPositiveReview : dialogue->countOfNegativeReview).Increase();
    // A good rating waits for the review to report back before the dialogue closes; a poor one
    // closes it at once.
    dialogue->positive ? InAppReview::Launch(&OnReviewCompleted) : OnReviewCompleted();
}

void OnDialogClosed() {
    // Closing after a good star counts as the rating, not as a refusal.
    if (dialogue->positive) return OnRateButtonClicked();
    if (std::exchange(dialogue->answered, true)) return;
    dialogue->countOfCloseDialog.Increase();
    OnReviewCompleted();
}

// Makes the panel on first use and reuses it afterwards. The copy starts inactive, and
// SetDialogueState switches it on.
Ref<SceneObject> LoadPanel() {
    if (dialogue->rate_me_panel) return dialogue->rate_me_panel;
    const Ref<SceneObject> original = Templates::Load(Resource("RateMeCanvas"));
    if (!original) {
        ReportMissing("RateMeCanvas");
        return {};
    }
    dialogue->rate_me_panel = Instantiate(original, {}, [](Ref<SceneObject> copy) { copy->SetActive(false); });
    dialogue->rate_me_panel->KeepAcrossLoads();
    return dialogue->rate_me_panel;
}

}  // namespace

// The delay flag skips the whole of CanShow: the interval, the network check and the limits on
// past answers.
bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
    if (!show) return SetDialogueState(DialogState::Hide);
    if (!ignoreInternalDelay && !CanShow(static_cast<float>(Time::Now()))) return false;
    return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool RateMeModule::SetDialogueState(DialogState state) {
    if (!Device::IsMobile()) return false;
    if (state == DialogState::Hide) {
        // Must run before `dialogState` changes. The check keeps a second Hide from pushing the
        // next offer further away.
        if (IsVisible()) dialogue->lastDialogTime = Time::Now() + dialogue->dialogInterval;
        PlaySound(false);
        if (dialogue->rate_me_panel) dialogue->rate_me_panel->SetActive(false);
    } else {
        // Clears the previous answer; without this `answered` would block the rating of a dialogue
        // shown again.
        dialogue->positive = dialogue->answered = false;
        // With ShowWithScene only the state is recorded here, and bringing up the scene is left to
        // the caller.
        if (state == DialogState::ShowPrefabOnly) {
            // Leaves before the state is set, so a missing panel does not count as visible.
            if (!LoadPanel()) return false;
            dialogue->rate_me_panel->SetActive(true);
        }
    }
    dialogue->dialogState = state;
    return IsVisible();
}

bool RateMeModule::CanShow(float t) {
    return IsOnline() && t > dialogue->lastDialogTime && IsValidEvaluation();
}

// With limits of 2 and 3, one poor rating and two refusals still allow the dialogue; one more of
// either ends it, as does a single good rating.
bool RateMeModule::IsValidEvaluation() {
    return dialogue->countOfPositiveReview.count <= 0 &&
           dialogue->countOfNegativeReview.count < blockDialogAfterNegativeReviewLimit &&
           dialogue->countOfCloseDialog.count < blockDialogAfterCloseLimit;
}

bool RateMeModule::IsVisible() {
    return dialogue->dialogState != DialogState::Hide;
}

bool RateMeModule::IsOnline() {
    return Device::GetReachability() != Reachability::None;
}

void RateMeModule::SetIntervalNotScene(float delay) {
    dialogue->dialogInterval = delay;
}

void RateMeModule::RateApplication() {
    InAppReview::Launch();
}

void RateMeModule::PlaySound(bool play) {
    // Stops the old voice first, so two never overlap; with `play` false nothing more happens.
    if (dialogue->activeSound.IsPlaying()) dialogue->activeSound.Stop();
    if (const auto clip = play ? GetLocalisedAudio() : nullptr)
        dialogue->activeSound = AudioControllerBase::Play(AudioClips{clip}).LikeVoice().Start();
}

// Looks in the localization table, then in a text resource with one line per language. An empty
// key skips the table.
std::string RateMeModule::GetLocalisedText(const std::string& key) {
    if (const auto& table = LocalizationManager::localization_text(); table && !key.empty()) {
        const auto entry = std::ranges::find(table->data, key, &LocalTextData::key);
        if (entry != table->data.end()) return entry->text;
    }
    const auto asset = Resources::Load<TextAsset>(Resource("RateMeText"));
    if (!asset) {
        ReportMissing("RateMeText");
        return "";
    }
    for (const std::string& language : {Languages::GetLanguageName(), std::string("English")}) {
        for (std::string_view line : Split(asset->text, '\n')) {
            // The line must be longer than the name, since one separator is skipped after it:
            // "English:Hello" gives the text from index 8, "Hello".
            if (line.size() > language.size() && line.starts_with(language))
                return std::string(line.substr(language.size() + 1));
        }
    }
    Log::Error("RateMeText have no text for English language.");
    return "";
}

// Tries the stored sound of the language, the stored one for no language, the language's resource
// and finally the English resource. The result can still be null, which PlaySound accepts.
std::shared_ptr<AudioClip> RateMeModule::GetLocalisedAudio() {
    std::shared_ptr<AudioClip> clip;
    if (const auto& storage = LocalizationManager::storage()) {
        if (!storage->TryGetSoundLang(audioFileVyrName, clip) || !clip)
            storage->TryGetSoundNonLang(audioFileVyrName, clip);
    }
    const std::string name = "rateme_" + Languages::GetLanguageName();
    if (!clip) clip = Resources::Load<AudioClip>(Resource(name));
    if (clip) return clip;
    ReportMissing("Sound " + name);
    return Resources::Load<AudioClip>(Resource("rateme_English"));
}

// A writable reference, through which the rate button marks a rating as good without a star.
bool& RateMeModule::positive() {
    return dialogue->positive;
}

MulticastEvent<bool>& RateMeModule::OnCloseDialogue() {
    return dialogue->OnCloseDialogue;
}

}  // namespace RateMePlugin

}  // namespace dollhouse
