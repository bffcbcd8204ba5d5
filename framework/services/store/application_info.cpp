#include "framework/services/store/application_info.h"

#include <nlohmann/json.hpp>

#include "engine/assets/class.h"
#include "engine/storage/files.h"
#include "framework/core/catched_exception.h"

namespace dollhouse {
namespace {

constinit RunLocal<std::shared_ptr<ApplicationInfo>> current;

template <class T>
void ReadMember(const DataNode& record, std::string_view name, T& value) {
    const auto member = record.Find(name);
    if (!member || member->IsNull()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        value = member->IsNumber() ? member->Json().dump() : member->AsString();
    } else {
        ReadValue(*member, value);
    }
}

/// Null for an empty text.
std::shared_ptr<ApplicationInfo> Parse(std::string_view text, std::string file) {
    if (text.empty()) return nullptr;
    return std::make_shared<ApplicationInfo>(ApplicationInfo::FromData(DataNode::Parse(text, std::move(file))));
}

}  // namespace

ApplicationInfo ApplicationInfo::FromData(const DataNode& data) {
    if (!data.IsObject()) data.Fail("expected a store record");
    ApplicationInfo info;
    ReadMember(data, "artworkUrl100", info.artworkUrl100);
    ReadMember(data, "ipadScreenshotUrls", info.ipadScreenshotUrls);
    ReadMember(data, "trackName", info.trackName);
    ReadMember(data, "description", info.description);
    ReadMember(data, "trackId", info.trackId);
    ReadMember(data, "artistId", info.artistId);
    ReadMember(data, "version", info.version);
    ReadMember(data, "bundleId", info.bundleId);
    ReadMember(data, "updateDisabled", info.updateDisabled);
    return info;
}

std::string ApplicationInfo::ToJson() const {
    const DataJson json = {{"artworkUrl100", artworkUrl100},
                           {"ipadScreenshotUrls", ipadScreenshotUrls},
                           {"trackName", trackName},
                           {"description", description},
                           {"trackId", trackId},
                           {"artistId", artistId},
                           {"version", version},
                           {"bundleId", bundleId},
                           {"updateDisabled", updateDisabled}};
    return json.dump(-1, ' ', false, DataJson::error_handler_t::replace);
}

std::shared_ptr<ApplicationInfo> ApplicationInfo::GetCurrent() {
    if (!*current && Files::Exists(CachePath())) {
        Catching("Read AppStore Info from Cache", [] {
            const auto text = Files::Read(CachePath());
            if (!text) throw std::runtime_error("cannot read " + CachePath());
            *current = Parse(*text, CachePath());
        });
    }
    return *current ? *current : GetCurrentFromResources(Device::GetPlatform());
}

std::shared_ptr<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(Platform platform) {
    *current = nullptr;
    if (platform == Platform::Desktop) return nullptr;
    Catching("Read AppStore Info from Resources", [&] {
        const auto asset =
            Resources::Load<TextAsset>(platform == Platform::iOS ? "iOSAppStoreInfo" : "AndroidAppStoreInfo");
        if (asset) *current = Parse(asset->text, asset->name);
    });
    return *current;
}

void ApplicationInfo::SetCurrent(std::shared_ptr<ApplicationInfo> info) {
    *current = std::move(info);
}

std::string ApplicationInfo::CachePath() {
    return Files::TemporaryFolder() + "/AppStoreInfo.json";
}

}  // namespace dollhouse
