#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/language.h"
#include "framework/services/store/application_info.h"
#include "framework/services/store/store_pages.h"

namespace dollhouse {

/// Downloads one application's record from a store. Always made with std::make_shared; it lasts until it has answered.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    using Record = std::shared_ptr<ApplicationInfo>;

    /// What the iOS store's lookup service answers.
    struct AppiOSLookup {
        /// Throws DataError unless every entry is a record.
        static AppiOSLookup FromData(const DataNode& data);

        std::vector<ApplicationInfo> results;
    };

    ApplicationInfoLoader(Platform store, const Handler<Record>& result) : platform(store) { onLoaded.Add(result); }

    /// A language code for Android, a country code for iOS.
    static std::string GetLanguageISO2(Language language, Platform store);
    /// Each is empty when the device profile names no such store.
    static std::string GetAndroidAppInfoURL(const std::string& appId, Language language);
    static std::string GetiOSAppInfoURL(const std::string& appId, Language language);
    static std::string GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Language language);

    std::shared_ptr<HttpRequest> LoadAppInfo(const std::string& url);

    /// Null when the answer is not an application's; they throw when it is cut off or malformed.
    Record ParseAndroidPage(std::string_view bytes);
    static Record ParseiOSPage(std::string_view bytes);

    /// Raised once, with null after any failure.
    Event<Record> onLoaded;
    std::shared_ptr<HttpRequest> operation;
    /// May be preset with what is already known.
    Record info;

private:
    void OnAppPageLoaded(const HttpRequest& request);

    Platform platform;
};

}  // namespace dollhouse
