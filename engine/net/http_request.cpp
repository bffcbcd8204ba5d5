#include "engine/net/http_request.h"

#include <list>

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/net/transfer.h"
#include "engine/scene/application.h"

namespace dollhouse {
namespace {

/// A headless run's frames take no time at all, so it lingers this long on each while a server is being waited for.
/// Otherwise every time-out would pass before any server could answer.
constexpr std::chrono::milliseconds HeadlessFrame(3);

struct Sent {
    std::weak_ptr<HttpRequest> request;
    std::unique_ptr<Transfer> transfer;
};

constinit RunLocal<std::list<Sent>> sent;

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Send(std::string url, HttpOptions options) {
    auto request = std::make_shared<HttpRequest>();
    request->_url = url;
    if (options.timeout > 0) request->_deadline = Time::RealNow() + options.timeout;
    std::string caFile = Device::Setting("ca_file").AsString();
    sent->push_back({request, std::make_unique<Transfer>(std::move(url), std::move(options), std::move(caFile))});
    return request;
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    const auto found = _response.headers.find(ToLower(name));
    return found == _response.headers.end() ? std::nullopt : std::optional(found->second);
}

void HttpRequest::Fail(std::string error) {
    if (std::exchange(_response.done, true)) return;
    _response.error = std::move(error);
}

void HttpRequest::UpdateAll() {
    if (sent->empty()) return;
    if (Application::Options().headless) std::this_thread::sleep_for(HeadlessFrame);

    sent->remove_if([](const Sent& entry) {
        // Asked first, so that a transfer is never dropped with its last word unread.
        const bool finished = entry.transfer->IsFinished();
        const auto request = entry.request.lock();
        if (request && !request->IsDone()) {
            entry.transfer->Collect(request->_response);
            request->_timedOut = !request->IsDone() && request->_deadline && Time::RealNow() >= *request->_deadline;
            if (request->_timedOut) request->Fail("Request timeout");
        }
        if (!request || request->IsDone()) entry.transfer->Cancel();
        return finished;
    });
}

}  // namespace dollhouse
