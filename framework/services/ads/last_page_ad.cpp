/*
 * Chooses what the cross-promotion page advertises and stores it on the current mediation manager.
 * Init uses the cached choice if it is fresh or the device is offline; otherwise it sets the
 * maker's own content and starts a lookup. That runs in two steps, first the application's id and
 * then its store details, each ending in a static callback. A failure in either callback falls
 * back to the cache, while success stamps the time, sets the content and writes the cache. Content
 * can be called at any point in this.
 */
#include "framework/services/ads/last_page_ad.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/core/text_cuts.h"
#include "engine/storage/files.h"
#include "framework/core/utils.h"
#include "framework/services/ads/ads_log.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/localization_manager.h"
#include "framework/services/store/account_info.h"
#include "framework/services/store/application_info_loader.h"

namespace dollhouse {
namespace {

// The spelling is part of the stored data: under a changed key the time saved earlier would no
// longer be found.
constexpr const char* UpdateTimePref = "LastPageAdTaregetUpdaeTime";
constexpr double CacheDays = 2;

std::string CachePath() {
    return Files::TemporaryFolder() + "/LastPageAdTargetInfo.json";
}

bool OnAndroid() {
    return Utils::GetTargetPlatform() == Platform::Android;
}

constexpr const char* MakerHeadline = "Molvo Kids Games";
constexpr const char* MakerTagline = "Gentle games for curious children";

/// In the language of the moment, or in English while no language's texts have loaded.
std::string Tagline() {
    if (!LocalizationManager::localization_text()) return MakerTagline;
    return LocalizationManager::GetString("maker_tagline", MakerTagline);
}

LastPageAdContent MakerContent() {
    return {MakerHeadline, Tagline(),
            Device::Setting(OnAndroid() ? "android_developer_url" : "ios_developer_url").AsString(),
            Device::Setting("maker_image_url").AsString(), Device::Setting("maker_icon_url").AsString()};
}

// The tagline is not compared because it varies with the language; headline and destination are
// enough to recognise the maker's content.
bool IsMakerContent(const LastPageAdContent& content) {
    return content.headline == MakerHeadline && content.destinationURL == MakerContent().destinationURL;
}

// Without a current manager the content is dropped, and Content() answers with the maker's own.
void SetContent(LastPageAdContent content) {
    if (AdsManager::current()) AdsManager::current()->lastPageContent = std::move(content);
}

void Warn(const std::string& reason) {
    AdsLog::Warning("Last Page Ad init failed: " + reason);
}

// Takes the cache whatever its age. If that fails too, the content set earlier stays in place.
void FallBack(const std::string& reason) {
    Warn(reason);
    LastPageAd::TryInitFromCache();
}

std::string AndroidDestination(const ApplicationInfo& info) {
    // Inside the referrer, = and & are written as %3D and %26, so the store page receives the
    // whole campaign text as one parameter instead of splitting it.
    return StorePages::AndroidRoot() + "/store/apps/details?id=" + PercentEncode(info.bundleId) +
           "&referrer=utm_source%3DVyrTargetAd%26utm_medium%3Dvyr_lastpage%26utm_campaign%3D" + Device::Identifier();
}

std::string IosDestination(const ApplicationInfo& info) {
    const std::string id = PercentEncode(info.trackId);
    const std::string page = StorePages::IosRoot() + "/us/app/id" + id;
    const std::string domain = Device::Setting("deep_link_domain").AsString();
    // The deep link needs both a bundle id and a domain; if either is empty, the plain store page
    // is the destination.
    if (info.bundleId.empty() || domain.empty()) return page;
    const auto own = ApplicationInfo::GetCurrent();
    return "https://app" + id + "." + domain + "/?link=" + page + "&ibi=" + PercentEncode(info.bundleId) +
           "&isi=" + id +
           "&utm_source=VyrTargetAd&utm_medium=vyr_lastpage&utm_campaign=" + (own ? PercentEncode(own->trackId) : "") +
           "&efr=1";
}

}  // namespace

void LastPageAd::Init() {
    const bool fresh = !Utils::HasTimePassed(UpdateTimePref, CacheDays, true);
    // Offline, even an outdated cache is used, as nothing newer can be fetched. If it cannot be
    // read, Init carries on in either case.
    if ((fresh || Device::GetReachability() == Reachability::None) && TryInitFromCache()) return;
    // Set before the lookup, so the page has something to show while the answers are awaited and
    // if they never come.
    SetContent(MakerContent());
    // Without a store there is nothing to look up, and nothing has gone wrong.
    if ((OnAndroid() ? StorePages::AndroidRoot() : StorePages::IosRoot()).empty()) return;
    const auto own = ApplicationInfo::GetCurrent();
    if (!own) return Warn("AppStore info of current Application not found");
    if (own->artistId.empty()) return Warn("Acount ID for current Application not found");
    AccountInfo(Utils::GetTargetPlatform(), &OnMostImportantAppLoaded).LoadMostImportantApp(own->artistId);
}

void LastPageAd::OnMostImportantAppLoaded(const std::string& appId) {
    if (appId.empty()) return FallBack("Target Application ID not found");
    const auto loader = std::make_shared<ApplicationInfoLoader>(Utils::GetTargetPlatform(), &OnApplicationInfoLoaded);
    // The id goes in before loading, into the field this platform's link is built from: bundleId
    // on Android, trackId otherwise.
    loader->info = std::make_shared<ApplicationInfo>();
    (OnAndroid() ? loader->info->bundleId : loader->info->trackId) = appId;
    const Language language = Languages::GetOSLanguage();
    loader->LoadAppInfo(OnAndroid() ? ApplicationInfoLoader::GetAndroidAppInfoURL(appId, language)
                                    : ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(appId, language));
}

void LastPageAd::OnApplicationInfoLoaded(const std::shared_ptr<ApplicationInfo>& info) {
    if (!info) return FallBack("Target Application Info not loaded");
    // The destination is built from this id, so without it there would be no application to link
    // to.
    if (OnAndroid() && info->bundleId.empty()) return FallBack("Target Application bundle ID is empty");
    if (!OnAndroid() && info->trackId.empty()) return FallBack("Target Application iTunes ID is empty");
    const LastPageAdContent content{info->trackName, StorePages::Summary(info->description),
                                    OnAndroid() ? AndroidDestination(*info) : IosDestination(*info), info->imageURL(),
                                    info->artworkUrl100};
    Utils::SetCurrentTimeToPref(UpdateTimePref);
    Catching("Save Last Page Ad Content to cache", [&] {
        // Comes before the write, so a cache that cannot be written does not keep the new content
        // from being shown. It is passed as a copy because the JSON below still reads it.
        SetContent(content);
        const DataJson json = {{"headline", content.headline},
                               {"adText", content.adText},
                               {"destinationURL", content.destinationURL},
                               {"imageURL", content.imageURL},
                               {"iconURL", content.iconURL}};
        // Store texts may hold invalid UTF-8, on which dump throws by default; the replace handler
        // substitutes those bytes instead.
        if (!Files::Replace(CachePath(), json.dump(-1, ' ', false, DataJson::error_handler_t::replace))) {
            throw std::runtime_error("cannot write " + CachePath());
        }
    });
}

bool LastPageAd::TryInitFromCache() {
    if (!Files::Exists(CachePath())) return false;
    LastPageAdContent content;
    // The fields are assigned together at the end, so a file that fails to parse leaves content
    // empty and is turned down by the check below. A missing key just becomes an empty string.
    Catching("Read Last Page Ad Content from Cache", [&] {
        const DataJson json = DataJson::parse(Files::Read(CachePath()).value());
        content = {json.value("headline", ""), json.value("adText", ""), json.value("destinationURL", ""),
                   json.value("imageURL", ""), json.value("iconURL", "")};
    });
    // An entry without a destination counts as no cache, since the page would lead nowhere.
    if (content.destinationURL.empty()) return false;
    SetContent(content);
    AdsLog::Info("Last Page Ad init from cache");
    return true;
}

LastPageAdContent LastPageAd::Content() {
    const IMediationManager* manager = AdsManager::current();
    // The maker's own content may have been set before the texts loaded, or in another language: it is read anew.
    if (!manager || !manager->lastPageContent || IsMakerContent(*manager->lastPageContent)) return MakerContent();
    return *manager->lastPageContent;
}

}  // namespace dollhouse
