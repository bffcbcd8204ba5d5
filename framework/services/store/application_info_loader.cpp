#include "framework/services/store/application_info_loader.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/text_cuts.h"
#include "engine/storage/files.h"
#include "framework/core/utils.h"

namespace dollhouse {
namespace {

using Record = ApplicationInfoLoader::Record;
using StorePages::Cursor;

constexpr std::size_t LongPage = 400'000;
constexpr std::size_t LongPageHeader = 350'000;
constexpr double RefreshDays = 2;

/// The refresh of this application's own record, while there is one.
constinit RunLocal<std::shared_ptr<ApplicationInfoLoader>> loader;

std::string LookupURL(const std::string& key, const std::string& id, Language language) {
    const std::string country = ApplicationInfoLoader::GetLanguageISO2(language, Platform::iOS);
    return StorePages::Address(StorePages::IosLookupRoot(), "/" + country + "/lookup?" + key + "=" + PercentEncode(id));
}

std::optional<std::string> FindIcon(Cursor& cursor) {
    while (cursor.Skip("<img src=\"")) {
        std::string address = cursor.Until("\"");
        if (address.find("=w240") != std::string::npos) return address;
    }
    return std::nullopt;
}

void ReadDetails(Cursor& cursor, ApplicationInfo& record) {
    if (cursor.Skip("itemprop=\"name\">")) {
        cursor.Expect(">");
        record.trackName = Utils::UnencodeHtml(cursor.Until("<"));
    }
    if (cursor.Skip("href=\"/store/apps/dev"))
        record.artistId = ApplicationInfo::androidAccountIdPrefix + cursor.Until("\"");
    if (Cursor ahead = cursor; ahead.Skip("data-screenshot-item-index=") && ahead.Skip("srcset=\"")) {
        cursor = ahead;
        const std::string sources = cursor.Until("\"");
        record.SetImageURL(sources.substr(0, sources.find(' ')));
    }
    if (cursor.Skip("<meta itemprop=\"description\" ")) {
        cursor.Expect("content=\"");
        record.description = StorePages::Summary(cursor.Until("\">"));
    }
    if (Cursor ahead = cursor; cursor.Skip(">Current Version<") && (ahead = cursor).Skip(".")) {
        const std::string before = cursor.Until(".");
        record.version = LastCharacter(before) + "." + ahead.Until("<");
    }
}

void FinishRefresh(const Record& record) {
    *loader = nullptr;
    if (!record) return;
    ApplicationInfo::SetCurrent(record);
    Utils::SetCurrentTimeToPref(ApplicationInfo::updateTimeStampPref);
    Catching("Save Curren Application info to cache", [&] {
        if (!Files::Replace(ApplicationInfo::CachePath(), record->ToJson()))
            throw std::runtime_error("cannot write the file");
    });
}

}  // namespace

std::shared_ptr<HttpRequest> ApplicationInfo::UpdateCurrent(const Handler<Record>& result, bool force) {
    if (*loader) {
        (*loader)->onLoaded.Add(result);
        return (*loader)->operation;
    }
    if (!force && !Utils::HasTimePassed(updateTimeStampPref, RefreshDays, true)) {
        result(GetCurrent());
        return nullptr;
    }
    const auto refresh = *loader = std::make_shared<ApplicationInfoLoader>(Device::GetPlatform(), result);
    const std::string id = Device::Identifier();
    refresh->info = std::make_shared<ApplicationInfo>();
    refresh->info->bundleId = id;
    refresh->onLoaded.Add(&FinishRefresh);
    return refresh->LoadAppInfo(Device::GetPlatform() == Platform::Android
                                    ? refresh->GetAndroidAppInfoURL(id, Language::English)
                                    : refresh->GetiOSAppInfoURL(id, Language::English));
}

std::string ApplicationInfoLoader::GetLanguageISO2(Language language, Platform store) {
    struct Codes {
        Language language;
        const char* android;
        const char* ios;
    };
    using enum Language;
    static constexpr Codes table[] = {{Arabic, "ar", "bh"},     {Chinese, "zh", "hk"},   {Czech, "cs", "cz"},
                                      {Danish, "da", "dk"},     {Greek, "el", "gr"},     {Japanese, "ja", "jp"},
                                      {Korean, "ko", "kr"},     {Swedish, "sv", "se"},   {Dutch, "nl", "nl"},
                                      {Finnish, "fi", "fi"},    {French, "fr", "fr"},    {German, "de", "de"},
                                      {Italian, "it", "it"},    {Norwegian, "no", "no"}, {Polish, "pl", "pl"},
                                      {Portuguese, "pt", "pt"}, {Romanian, "ro", "ro"},  {Russian, "ru", "ru"},
                                      {Spanish, "es", "es"},    {Thai, "th", "th"},      {Turkish, "tr", "tr"}};
    const auto found = std::ranges::find(table, language, &Codes::language);
    const Codes codes = found == std::end(table) ? Codes{English, "en", "us"} : *found;
    return store == Platform::Android ? codes.android : codes.ios;
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, Language language) {
    return StorePages::Address(StorePages::AndroidRoot(), "/store/apps/details?id=" + PercentEncode(appId) +
                                                              "&hl=" + GetLanguageISO2(language, Platform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(const std::string& appId, Language language) {
    return LookupURL("bundleId", appId, language);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Language language) {
    return LookupURL("id", iTunesId, language);
}

std::shared_ptr<HttpRequest> ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
    return operation =
               StorePages::Get(url, std::bind_front(&ApplicationInfoLoader::OnAppPageLoaded, shared_from_this()));
}

void ApplicationInfoLoader::OnAppPageLoaded(const HttpRequest& request) {
    Record loaded;
    try {
        if (!request.Succeeded()) throw std::runtime_error(request.Error());
        if (request.Body().empty()) {
            Log::Error("Application info loaded empty data");
        } else {
            loaded = info =
                platform == Platform::Android ? ParseAndroidPage(request.Body()) : ParseiOSPage(request.Body());
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("Load Application Page error:") + e.what());
    }
    onLoaded.Raise(loaded);
    onLoaded.Clear();
    operation = nullptr;
}

Record ApplicationInfoLoader::ParseAndroidPage(std::string_view bytes) {
    if (bytes.size() > LongPage) bytes.remove_prefix(LongPageHeader);
    Cursor cursor(bytes);
    const auto icon = FindIcon(cursor);
    if (!icon) {
        Log::Warning("Parse wrong Applciation page");
        Files::Replace(Files::TemporaryFolder() + "/LastPageAdContent.data", bytes);
        return info = nullptr;
    }
    if (!info) info = std::make_shared<ApplicationInfo>();
    info->artworkUrl100 = *icon;
    ReadDetails(cursor, *info);
    return info;
}

ApplicationInfoLoader::AppiOSLookup ApplicationInfoLoader::AppiOSLookup::FromData(const DataNode& data) {
    AppiOSLookup lookup;
    for (const DataNode& entry : data["results"].Elements()) lookup.results.push_back(ApplicationInfo::FromData(entry));
    return lookup;
}

Record ApplicationInfoLoader::ParseiOSPage(std::string_view bytes) {
    AppiOSLookup lookup = AppiOSLookup::FromData(DataNode::Parse(bytes, "store lookup"));
    if (!lookup.results.empty()) return std::make_shared<ApplicationInfo>(std::move(lookup.results.front()));
    Log::Error("AppiOSLookup is empty");
    return nullptr;
}

}  // namespace dollhouse
