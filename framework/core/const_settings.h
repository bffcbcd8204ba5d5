#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/device.h"

namespace dollhouse {

/// The framework's constants, and the links into the app stores.
class ConstSettings {
public:
    static constexpr const char* version = "7.9.9";
    static constexpr const char* cacheIconsFolder = "VyrPromo";
    static constexpr const char* appleStoreUrl = "https://apps.apple.com/us/app/id";

    /// What the store calls this application; empty on iOS until its store record is known.
    static std::string GetApplicationAlias(Platform platform = Device::GetPlatform());
    /// Empty on a desktop, which has no store.
    static std::string GetMarketURL(const std::string& app_alias);
    /// The store link with the tracking parameters that are not empty.
    static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                  const std::string& utm_medium = "", const std::string& utm_campaign = "",
                                  const std::string& bundleName = "");
    static std::string GetApplicationMarketURL();

    /// The digits of a version read as one number, so 123 for "1.2.3"; 1 when that fails.
    static std::uint32_t GetVersionNumber(std::string_view version_str = Device::Version());
    /// The file for an application's icon, always directly in the icon folder, which this makes. Empty on failure.
    static std::string GetStorageIconPath(std::string_view alias);
};

}  // namespace dollhouse
