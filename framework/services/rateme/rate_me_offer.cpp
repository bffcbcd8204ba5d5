/*
 * Offers the rating dialogue as a scene between other scenes, on top of the general offer rules.
 * CanBeShown applies the limits on past answers, OnShow opens the dialogue state and subscribes to
 * its closing, and OnCloseDialog completes the offer. A summary of the settings goes to the hidden
 * menu.
 */
#include "framework/services/rateme/rate_me_offer.h"

#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "framework/services/rateme/rate_me_module.h"

namespace dollhouse {

namespace RateMePlugin {
namespace {

std::string Summary(RataMeBaseOffer& offer) {
    if (offer.IsEmpty()) return "is <b>disabled!</b>";
    std::string text = "after: <b>";
    for (const std::string& scene : offer.ScenesList()) text += scene + " ";
    text += "</b>scenes. ";
    const float interval = offer.Interval("");
    // The largest float stands for no repeat in this session. It has to be caught before the cast
    // below, as it does not fit a long long.
    if (interval == std::numeric_limits<float>::max()) return text + "<b>Once per session</b>";
    return text + "With interval: <b>" + std::to_string(static_cast<long long>(interval)) + "</b> sec";
}

}  // namespace

// Creates each registered offer just to describe it. Other kinds fail the cast and are passed
// over; if several match, the last one is reported.
void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& builder) {
    std::string summary = "is <b>not defined!</b>";
    for (const auto& entry : Registry::Current().Contributions<InitializeSceneOfferAttribute>()) {
        Guarded([&] {
            if (const auto offer = std::dynamic_pointer_cast<RataMeBaseOffer>(entry.create()))
                summary = Summary(*offer);
        });
    }
    builder += "Rate Me " + summary + "\n";
}

bool RataMeBaseOffer::IsEmpty() {
    return !Device::IsMobile() || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    // Checked first, so an exhausted limit is logged whatever the scene.
    if (!RateMeModule::IsValidEvaluation()) {
        Log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
        return false;
    }
    return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene);
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    // Fails on a device that is not mobile, before anything has been subscribed.
    if (!RateMeModule::SetDialogueState(DialogState::ShowWithScene)) return OfferReply::Skipped;
    // Removing before adding keeps a repeated OnShow from subscribing twice, which would complete
    // the offer twice.
    RateMeModule::OnCloseDialogue().Remove(this, &RataMeBaseOffer::OnCloseDialog);
    RateMeModule::OnCloseDialogue().Add(this, &RataMeBaseOffer::OnCloseDialog);
    OnShowDialog(current_scene, target_scene());
    return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog() {
    // Unsubscribes first, so a dialogue closed later does not complete this offer again.
    RateMeModule::OnCloseDialogue().Remove(this, &RataMeBaseOffer::OnCloseDialog);
    OnComplete();
}

}  // namespace RateMePlugin

}  // namespace dollhouse
