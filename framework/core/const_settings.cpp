#include "framework/core/const_settings.h"

#include <charconv>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/text_cuts.h"
#include "engine/storage/files.h"
#include "framework/core/catched_exception.h"
#include "framework/services/store/application_info.h"

namespace dollhouse {
namespace {

constexpr const char* AndroidStoreUrl = "market://details?id=";

std::string Optional(const char* key, const std::string& value) {
    return value.empty() ? "" : key + value;
}

}  // namespace

std::string ConstSettings::GetApplicationAlias(Platform platform) {
    if (platform != Platform::iOS) return Device::Identifier();
    const auto info = ApplicationInfo::GetCurrent();
    return info && info->bundleId == Device::Identifier() ? info->trackId : "";
}

std::string ConstSettings::GetMarketURL(const std::string& app_alias) {
    if (app_alias.size() < 2) {
        Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return "";
    }
    if (!Device::IsMobile()) return "";
    return (Device::GetPlatform() == Platform::iOS ? appleStoreUrl : AndroidStoreUrl) + app_alias;
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign,
                                      const std::string& bundleName) {
    const std::string market = GetMarketURL(app_alias);
    if (market.empty() || utm_source.empty()) return market;
    if (Device::GetPlatform() == Platform::Android) {
        return market + "&referrer=utm_source%3D" + utm_source + Optional("%26utm_medium%3D", utm_medium) +
               Optional("%26utm_campaign%3D", utm_campaign);
    }
    if (Device::GetPlatform() != Platform::iOS) return market;
    // The short links are the link service's, on a host of the application's own; without the service the store's
    // page is the link.
    const std::string domain = Device::Setting("deep_link_domain").AsString();
    if (domain.empty()) return market;
    const std::string id = PercentEncode(app_alias);
    const std::string app = bundleName.empty() ? "" : "&ibi=" + PercentEncode(bundleName) + "&isi=" + id;
    return "https://app" + id + "." + domain + "/?link=" + market + app + "&utm_source=" + utm_source +
           Optional("&utm_medium=", utm_medium) + Optional("&utm_campaign=", utm_campaign) + "&efr=1";
}

std::string ConstSettings::GetApplicationMarketURL() {
    const std::string alias = GetApplicationAlias();
    return GetUTMLink(alias, "OpenSelf", "vyr_referral", "", alias);
}

std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    std::string digits(version_str);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    std::uint32_t number = 0;
    return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc() ? number : 1;
}

std::string ConstSettings::GetStorageIconPath(std::string_view alias) {
    if (alias.empty()) return "";
    const std::string folder = Files::PersistentFolder() + "/" + cacheIconsFolder + "/";
    if (!Catching("Create storage icon", [&] { std::filesystem::create_directories(folder); })) return "";
    return folder + Files::SafeName(alias.substr(0, alias.find('/'))) + ".png";
}

}  // namespace dollhouse
