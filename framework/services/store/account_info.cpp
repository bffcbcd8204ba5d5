#include "framework/services/store/account_info.h"

#include "engine/core/log.h"
#include "engine/core/text_cuts.h"
#include "framework/services/store/application_info.h"

namespace dollhouse {
namespace {

/// The part of a page between its header and its footer.
std::string_view Listing(std::string_view page, std::size_t header, std::size_t footer) {
    if (page.size() < header + footer) throw std::runtime_error("the page is too short");
    return page.substr(header, page.size() - header - footer);
}

std::string FirstAndroidApp(std::string_view page) {
    StorePages::Cursor cursor(Listing(page, 190'000, 20'000));
    return cursor.Skip("<a href=\"/store/apps/details?id=") ? cursor.Until("\"") : "";
}

std::string FirstIosApp(std::string_view page) {
    StorePages::Cursor cursor(Listing(page, 15'000, 85'000));
    if (!cursor.Skip(StorePages::IosRoot() + "/us/app/")) return "";
    cursor.Expect("&quot;targetId&quot;:&quot;");
    return cursor.Until("&quot;");
}

/// An Android account id is a link, such as "store/apps/developer?id=Some+Name". Only that shape is kept as it is.
std::string AndroidAccountPath(std::string_view id) {
    const std::string_view prefix = ApplicationInfo::androidAccountIdPrefix;
    const std::string_view query = "?id=";
    const std::size_t split = id.find(query);
    if (!id.starts_with(prefix) || split == std::string_view::npos) return PercentEncode(id);
    return std::string(prefix) + PercentEncode(id.substr(prefix.size(), split - prefix.size())) + std::string(query) +
           PercentEncode(id.substr(split + query.size()), "+%");
}

}  // namespace

std::shared_ptr<HttpRequest> AccountInfo::LoadMostImportantApp(const std::string& accountID) const {
    const bool android = platform == Platform::Android;
    const std::string url =
        android ? StorePages::Address(StorePages::AndroidRoot(), "/" + AndroidAccountPath(accountID) + "&hl=en")
                : StorePages::Address(StorePages::IosRoot(), "/us/developer/id" + PercentEncode(accountID));
    return StorePages::Get(url, [android, tell = result](const HttpRequest& request) {
        std::string appId;
        try {
            if (!request.Succeeded()) throw std::runtime_error(request.Error());
            appId = android ? FirstAndroidApp(request.Body()) : FirstIosApp(request.Body());
        } catch (const std::exception& e) {
            Log::Warning(std::string("Load Account page error:") + e.what());
        }
        tell(appId);
    });
}

}  // namespace dollhouse
