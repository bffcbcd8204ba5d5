#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/event.h"
#include "engine/device/device.h"

namespace dollhouse {

class HttpRequest;

/// One application as a store describes it. The fields are named as the members of its JSON.
struct ApplicationInfo {
    static constexpr const char* androidAccountIdPrefix = "store/apps/dev";
    static constexpr const char* updateTimeStampPref = "AppStoreInfoUpdateTime";

    /// Ignores unknown members, and takes ids written as numbers. Throws DataError for a member of the wrong type.
    static ApplicationInfo FromData(const DataNode& data);
    std::string ToJson() const;

    /// This application's record: the one in memory, else the cached one, else the shipped one, else null.
    static std::shared_ptr<ApplicationInfo> GetCurrent();
    /// The record shipped for this store, if any, which becomes the current one.
    static std::shared_ptr<ApplicationInfo> GetCurrentFromResources(Platform platform);
    static void SetCurrent(std::shared_ptr<ApplicationInfo> info);
    /// Refreshes the current record from the store when it is two days old, and answers the request, if there is one.
    static std::shared_ptr<HttpRequest> UpdateCurrent(const Handler<std::shared_ptr<ApplicationInfo>>& result,
                                                      bool force);
    static std::string CachePath();

    const std::string& name() const { return trackName; }
    void SetName(std::string name) { trackName = std::move(name); }
    const std::string& iconURL() const { return artworkUrl100; }
    void SetIconURL(std::string url) { artworkUrl100 = std::move(url); }
    const std::string& accountId() const { return artistId; }
    void SetAccountId(std::string id) { artistId = std::move(id); }
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
    void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;
    std::string artistId;
    std::string version;
    std::string bundleId;
    bool updateDisabled = false;
};

}  // namespace dollhouse
