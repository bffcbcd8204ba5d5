/*
 * Components for the promotion card, the rewarded advertisement button and the rating scene. The
 * card copies its content once in Start and keeps the address for OpenLink. The other two pass
 * framework results on, as wired events or as a change of scene.
 */
#include "game/flow/parents_pages.h"

#include "engine/assets/class.h"
#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "framework/core/ui/key_listener.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/ads/last_page_ad.h"
#include "framework/services/rateme/rate_me_controls.h"
#include "game/flow/scene_loader.h"

namespace dollhouse {

using RateMePlugin::RateMeModule;

void CrossPromotionCard::Describe(Class<CrossPromotionCard>& type) {
    type.Field("_headline", &CrossPromotionCard::_headline)
        .Field("_text", &CrossPromotionCard::_text)
        .Field("_link", &CrossPromotionCard::_link)
        .Operation("OpenLink", &CrossPromotionCard::OpenLink);
}

void CrossPromotionCard::Start() {
    const LastPageAdContent content = LastPageAd::Content();
    // Rich text is turned off before the text is set, so markup in the promotion's content shows
    // as plain characters and does not change the layout.
    _headline->SetRichText(false);
    _headline->SetText(content.headline);
    _text->SetRichText(false);
    _text->SetText(content.adText);
    _destination = content.destinationURL;
    // The link shows only for an address that begins with exactly this prefix. An empty address or
    // one with plain http hides it, and the headline and text stay.
    _link->SetActive(_destination.starts_with("https://"));
}

void CrossPromotionCard::OpenLink() {
    Device::OpenUrl(_destination);
}

void RewardedButton::Describe(Class<RewardedButton>& type) {
    type.Field("OnRewarded", &RewardedButton::OnRewarded)
        .Field("OnNotRewarded", &RewardedButton::OnNotRewarded)
        .Operation("Watch", &RewardedButton::Watch);
}

// Both callbacks are tied to this component and do no more than raise the matching event, so what
// a reward means is left to whatever is wired to the button.
void RewardedButton::Watch() {
    AdsManager::ShowRewardedElseInterAd({this, [this] { OnRewarded.Raise(); }},
                                        {this, [this] { OnNotRewarded.Raise(); }}, false);
}

void RateMeSceneExit::Start() {
    // Registered before the early return below, so that the back key works whether or not the
    // dialogue was already open.
    KeyListener::AddKey(Key::Escape, {this, &RateMeSceneExit::OnKey});
    // A dialogue that is already visible was opened elsewhere. Returning here leaves its closing
    // to whoever opened it, and the move to the main menu is added only for the dialogue opened
    // below.
    if (RateMeModule::IsVisible()) return;
    RateMeModule::ShowDialogue(true, true, true);
    RateMeModule::OnCloseDialogue().Add(this, [] { SceneLoader::SwitchToScene(Scenes::MainMenu); });
}

void RateMeSceneExit::OnKey(Key key) {
    // Raises the close button's own event, so the back key and the button take the same path out.
    if (key == Key::Escape) RateMePlugin::CloseButton::OnClose().Raise();
}

}  // namespace dollhouse
