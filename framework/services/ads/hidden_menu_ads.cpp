/*
 * Builds the advertising page of a debug menu and keeps its status lines current while it is open.
 * OnCreateMenu replaces the single instance, which sets the interstitial interval to zero, lays
 * out its rows from the top down and then subscribes to ad events. Button presses go to AdsManager
 * and Mediation, and the results come back through events to the AdFormat of the type concerned.
 * OnClosedMenu puts the interval back and destroys the instance, so each opening has to end there.
 */
#include "framework/services/ads/hidden_menu_ads.h"

#include <fmt/format.h>

#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/enum_text.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/ads/ads_manager.h"
#include "platform/mediation/mediation.h"

namespace dollhouse {
namespace {

using Ui = CanvasConstructor;

constexpr float RowHeight = 75;
constexpr float LineHeight = 32;
constexpr float BannerShare = 0.17f;

constinit RunLocal<std::unique_ptr<HiddenMenuAdsExtension>> instance;

// Keeps the column and replaces the row. This needs the top positions to be numbered 0 to 2 and
// the bottom ones 3 to 5 in the same column order: 4 with bottom false gives 1, and 1 with bottom
// true gives 4.
AdPosition InRow(AdPosition column, bool bottom) {
    return static_cast<AdPosition>(static_cast<int>(column) % 3 + (bottom ? 3 : 0));
}

Ref<Text> AddStatus(Ref<RectTransform> row) {
    const Ref<Text> text = Ui::AddText("", row, RowHeight, 0);
    text->SetColor(Color());
    return text;
}

}  // namespace

void HiddenMenuAdsExtension::AddAdsInfo(std::string& builder) {
    // These are the live settings, so the interstitial delay reads 0 while the page is open.
    const MediationSettings& settings = Mediation::Settings();
    builder += fmt::format(
        "{}:<b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
        Mediation::Name, Mediation::Version, settings.audience, settings.interstitialInterval,
        settings.bannerRefreshInterval, EnumText(settings.userConsent));
}

void HiddenMenuAdsExtension::AddDebugModeToggle(Ref<RectTransform> parent) {
    Ui::AddToggle(parent, "Debug Ads", Mediation::Settings().debugMode, [](Ui::ChangeToggle*, bool on) {
        VyrDebugExtensions::SetEnabled(VyrDebug::ADS, on);
        Mediation::Settings().debugMode = on;
    });
}

float HiddenMenuAdsExtension::OnCreateMenu(Ref<RectTransform> parent, float contentHeight) {
    // A page that is still open must give its saved interval back before a new one takes it. With
    // an interval of 30, a second opening without this would save the 0 set by the first, and the
    // 30 would be lost.
    OnClosedMenu();
    *instance = std::make_unique<HiddenMenuAdsExtension>();
    return (*instance)->OnCreateMenuInstance(parent, contentHeight);
}

void HiddenMenuAdsExtension::OnClosedMenu() {
    // Without an open page there is no saved interval to restore, so a repeated close changes
    // nothing.
    if (!*instance) return;
    Mediation::Settings().interstitialInterval = (*instance)->interstiitalInterval;
    AdsManager::ResetLastInterstitialTime();
    // The delayed callback is bound to no instance, so it can outlive the page that is destroyed
    // on the next line.
    DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, 1, true);
    instance->reset();
}

// Here y is the distance from the top of the content to the next free line, and the result is
// where the page ends. Starting at 0, the heading takes 32, interstitial and rewarded 117 each,
// the banner with its placement row 192 and the tools 75, which returns 533.
float HiddenMenuAdsExtension::OnCreateMenuInstance(Ref<RectTransform> parent, float y) {
    interstiitalInterval = std::exchange(Mediation::Settings().interstitialInterval, 0);
    contentRect = parent;
    // Uses contentRect, so it has to follow the assignment above.
    LeaveRoomForBanner(IsBottomRow(AdsManager::GetAdPos()));
    Ui::AddText("- - - ADS - - -", parent, LineHeight, y);
    y += LineHeight;
    for (AdType type : {AdType::Interstitial, AdType::Rewarded, AdType::Banner}) y = CreateFormatScope(type, y);
    AddToolButtons(Ui::AddHorizontal(parent, RowHeight, y));
    // Comes last because the handlers write into texts that CreateFormatScope has only just made.
    FollowAds();
    return y + RowHeight;
}

// Narrows the parent of the content, not the content itself: with the banner at the bottom it
// spans 0.17 to 1 of the height, with the banner at the top 0 to 0.83.
void HiddenMenuAdsExtension::LeaveRoomForBanner(bool bottom) {
    const Ref<RectTransform> view = contentRect->Parent();
    if (!view) return;
    view->SetAnchors({view->AnchorMin().x, bottom ? BannerShare : 0},
                     {view->AnchorMax().x, bottom ? 1 : 1 - BannerShare});
}

float HiddenMenuAdsExtension::CreateFormatScope(AdType type, float y) {
    const Ref<RectTransform> row = Ui::AddHorizontal(contentRect, RowHeight, y);
    AddShowControl(type, row);
    AdFormat& format = Format(type);
    // Set before UpdateLastNetwork, which puts the type into its text; until then each format
    // counts as a banner.
    format.type = type;
    format.adReadyInfo = AddStatus(row);
    format.adStatus = AddStatus(row);
    y += RowHeight;
    if (type == AdType::Banner) {
        AddPlacementControls(Ui::AddHorizontal(contentRect, RowHeight, y));
        y += RowHeight;
    }

    format.lastAdNetwork = Ui::AddInputField(contentRect);
    const Ref<RectTransform> line = format.lastAdNetwork->GetRect();
    line->SetAnchors({0, 1}, {1, 1});
    line->SetPivot({0.5f, 1});
    line->SetSizeDelta({0, LineHeight});
    // The line hangs from the top edge, where up is positive, so the downward offset is negated.
    line->SetAnchoredPosition({0, -y});
    format.lastAdNetwork->TargetGraphic()->SetColor({190 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1});
    // An ad loaded before the page opened sends no further notice, so its state is asked for once.
    if (AdsManager::IsAdReady(type)) format.adReadyInfo->SetText("Ready");
    format.UpdateLastNetwork(AdsManager::GetInfoLastActiveAd(type));
    return y + LineHeight + 10;
}

void HiddenMenuAdsExtension::AddShowControl(AdType type, Ref<RectTransform> row) {
    if (type == AdType::Interstitial) {
        Ui::AddButton(row, "Interstitial", {this, [this] {
                                                // Subscribed before the ad is requested, so that its
                                                // close cannot come first. The handler removes
                                                // itself when it runs.
                                                AdsManager::OnInterstitialClosed().Add(&Format(AdType::Interstitial),
                                                                                       &AdFormat::RefreshAfterClose);
                                                AdsManager::ShowInterstitial();
                                            }});
    } else if (type == AdType::Rewarded) {
        Ui::AddButton(row, "Rewarded", [] { AdsManager::ShowRewardedVideoAd(); });
    } else {
        Ui::AddToggle(row, "Banner", AdsManager::GetBannerVisible(), [](Ui::ChangeToggle*, bool on) {
            // Acts only when the toggle and the banner disagree, so a toggle set to the present
            // state causes no second show or hide.
            if (on != AdsManager::GetBannerVisible())
                on ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
        });
    }
}

void HiddenMenuAdsExtension::AddPlacementControls(Ref<RectTransform> row) {
    const auto changeRow = [this](Ui::ChangeToggle*, bool bottom) {
        // Already in the wanted row, so neither the banner nor the view has to move.
        if (bottom == IsBottomRow(AdsManager::GetAdPos())) return;
        AdsManager::SetBannerPosition(InRow(AdsManager::GetAdPos(), bottom));
        LeaveRoomForBanner(bottom);
    };
    // Has to exist before a column button is pressed, because those handlers read it to choose the
    // row.
    bannerDownToggle = Ui::AddToggle(row, "Ad Bot|Top", IsBottomRow(AdsManager::GetAdPos()), {this, changeRow});
    const auto addColumn = [&](const char* label, AdPosition column) {
        Ui::AddButton(row, label, {this, [this, column] {
                                       // The row is read at the press, not when the button is
                                       // made; the row in the column constant is dropped by InRow,
                                       // so TopLeft serves for both.
                                       AdsManager::SetBannerPosition(InRow(column, bannerDownToggle->IsOn()));
                                   }});
    };
    addColumn("Ad Left", AdPosition::TopLeft);
    addColumn("Ad Center", AdPosition::TopCenter);
    addColumn("Ad Right", AdPosition::TopRight);
}

void HiddenMenuAdsExtension::AddToolButtons(Ref<RectTransform> row) {
    for (int index = 0; index < std::ssize(Mediation::Preset().managerIds); ++index) {
        Ui::AddButton(row, "Open Debugger " + std::to_string(index), [index] {
            // Looked up at each press, and a press does nothing if no manager is found for the
            // index.
            if (IMediationManager* manager = Mediation::FindManager(index)) manager->OpenDebugger();
        });
    }
    Ui::AddButton(row, "ValidateAd", &Mediation::ValidateIntegration);
}

void HiddenMenuAdsExtension::FollowAds() {
    // These pointers stay valid because the formats sit in an array inside the heap-allocated
    // instance, which is not moved.
    AdFormat* banner = &Format(AdType::Banner);
    AdFormat* interstitial = &Format(AdType::Interstitial);
    AdFormat* rewarded = &Format(AdType::Rewarded);
    AdsManager::OnBannerShown().Add(banner, &AdFormat::OnShown);
    AdsManager::OnBannerHidden().Add(banner, &AdFormat::OnClosed);
    AdsManager::OnInterstitialShown().Add(interstitial, &AdFormat::OnShown);
    AdsManager::OnInterstitialClosed().Add(interstitial, &AdFormat::OnClosed);
    AdsManager::OnRewardedShown().Add(rewarded, &AdFormat::OnShown);
    AdsManager::OnRewardedComplete().Add(rewarded, &AdFormat::OnCompleted);
    AdsManager::OnRewardedClosed().Add(rewarded, &AdFormat::OnClosed);
    // Without a current manager the page still follows the AdsManager events above, but gets no
    // load, failure, click or impression notices. The banner's notices come from its view, the
    // others from the manager.
    if (IMediationManager* manager = AdsManager::current()) {
        banner->Follow(AdsManager::bannerView()->notices);
        interstitial->Follow(manager->Notices(AdType::Interstitial));
        rewarded->Follow(manager->Notices(AdType::Rewarded));
    }
}

void HiddenMenuAdsExtension::AdFormat::Follow(AdNotices& notices) {
    notices.OnLoaded.Add(this, [this] { adReadyInfo->SetText("Ready"); });
    notices.OnFailedToLoad.Add(this, [this](const std::string& error) { adReadyInfo->SetText("Failed: " + error); });
    notices.OnFailedToShow.Add(this, [this](const std::string& error) { adStatus->SetText("Show failed: " + error); });
    notices.OnClicked.Add(this, [this] { adStatus->SetText("Clicked"); });
    notices.OnImpression.Add(this, [this](const AdImpression& impression) {
        OnShown();
        UpdateLastNetwork(impression.Source());
    });
}

void HiddenMenuAdsExtension::AdFormat::UpdateLastNetwork(const std::string& network) {
    lastAdNetwork->SetText("Last " + EnumText(type) + (network.empty() ? " information not found" : ": " + network));
}

void HiddenMenuAdsExtension::AdFormat::RefreshAfterClose() {
    // Removing itself first makes this a single refresh for each press of the button.
    AdsManager::OnInterstitialClosed().Remove(this, &AdFormat::RefreshAfterClose);
    UpdateLastNetwork(AdsManager::GetInfoLastActiveAd(type));
}

void HiddenMenuAdsExtension::AdFormat::OnShown() {
    // Forgets the completion of an earlier ad, so that its reward is not credited to this one.
    completeCalled = false;
    adStatus->SetText("Visible");
}

void HiddenMenuAdsExtension::AdFormat::OnCompleted() {
    completeCalled = true;
    adStatus->SetText("Completed");
}

void HiddenMenuAdsExtension::AdFormat::OnClosed() {
    // For a rewarded ad the text depends on whether OnCompleted ran since the last OnShown; the
    // other formats have no reward to report.
    adStatus->SetText(type != AdType::Rewarded ? "Completed" : completeCalled ? "Reward received" : "Reward failed");
}

}  // namespace dollhouse
