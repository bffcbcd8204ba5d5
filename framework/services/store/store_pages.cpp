#include "framework/services/store/store_pages.h"

#include "engine/core/text_cuts.h"
#include "engine/device/device.h"
#include "framework/core/coroutine_handler.h"

namespace dollhouse {

namespace StorePages {
namespace {

constexpr const char* UserAgent =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";
constexpr std::size_t MaxPageBytes = 8 << 20;

Routine Await(std::shared_ptr<HttpRequest> request, std::function<void(const HttpRequest&)> done) {
    co_await NextFrame();
    co_await request;
    done(*request);
}

std::runtime_error CutOff(std::string_view marker) {
    return std::runtime_error("the page ends before " + std::string(marker));
}

}  // namespace

std::string AndroidRoot() {
    return Device::Setting("android_store_url").AsString();
}

std::string IosRoot() {
    return Device::Setting("ios_store_url").AsString();
}

std::string IosLookupRoot() {
    return Device::Setting("ios_lookup_url").AsString();
}

std::string Address(const std::string& root, const std::string& path) {
    return root.empty() ? "" : root + path;
}

std::shared_ptr<HttpRequest> Get(const std::string& url, std::function<void(const HttpRequest&)> done) {
    HttpOptions options;
    options.headers["User-Agent"] = UserAgent;
    options.maxBytes = MaxPageBytes;
    const auto request = url.empty() ? std::make_shared<HttpRequest>() : HttpRequest::Send(url, options);
    if (url.empty()) request->Abort();
    CoroutineHandler::Start(Await(request, std::move(done)));
    return request;
}

std::string Summary(const std::string& description) {
    return CharacterCount(description) > 100 ? FirstCharacters(description, 95) + "..." : description;
}

bool Cursor::Skip(std::string_view marker) {
    const std::size_t found = _page.find(marker, _start);
    if (found != std::string_view::npos) _start = found + marker.size();
    return found != std::string_view::npos;
}

void Cursor::Expect(std::string_view marker) {
    if (!Skip(marker)) throw CutOff(marker);
}

std::string Cursor::Until(std::string_view end) const {
    const std::size_t found = _page.find(end, _start);
    if (found == std::string_view::npos) throw CutOff(end);
    return std::string(_page.substr(_start, found - _start));
}

}  // namespace StorePages

}  // namespace dollhouse
