#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"

namespace dollhouse {

struct HttpOptions {
    std::map<std::string, std::string> headers;
    /// With a body the request is a POST.
    std::optional<std::string> body;
    /// For the whole request, in seconds of real time as the frames count it; 0 means none.
    float timeout = 30;
    /// A longer answer fails the request.
    std::size_t maxBytes = 256 << 20;
};

/// What has come of a request so far.
struct HttpResponse {
    bool done = false;
    int status = 0;
    /// By their names in small letters; after a redirect, those of the last answer.
    std::map<std::string, std::string> headers;
    std::size_t receivedBytes = 0;
    float progress = 0;
    std::string body;
    std::string error;
};

/// An HTTPS request, which a routine can `co_await`. The peer's certificate is verified (against the device
/// profile's "ca_file", if it names one), and plain HTTP is refused, in redirects too. The transfer runs in the
/// background; what is seen here changes only between frames. Dropping the request aborts it.
class HttpRequest final : public AsyncOperation {
public:
    /// Never throws for a bad address: the request fails instead.
    static std::shared_ptr<HttpRequest> Send(std::string url, HttpOptions options = {});

    const std::string& Url() const { return _url; }
    bool IsDone() const override { return _response.done; }
    /// Done, with no error.
    bool Succeeded() const { return IsDone() && Error().empty(); }
    /// Empty unless the transfer failed or the status is not one of success.
    const std::string& Error() const { return _response.error; }
    bool HasTimedOut() const { return _timedOut; }
    /// 0 until the server has answered.
    int Status() const { return _response.status; }
    /// The name's case is ignored.
    std::optional<std::string> Header(std::string_view name) const;
    /// Empty until done, and when the transfer broke off.
    const std::string& Body() const { return _response.body; }
    /// 0 to 1; it stays 0 until the end when the server names no length.
    float Progress() const { return _response.progress; }
    std::size_t ReceivedBytes() const { return _response.receivedBytes; }

    /// Fails the request at once, unless it is done.
    void Abort() { Fail("Request aborted"); }

    /// Takes in what the transfers have received. The engine calls this as each frame begins.
    static void UpdateAll();

private:
    void Fail(std::string error);

    std::string _url;
    HttpResponse _response;
    /// The real time at which it fails.
    std::optional<double> _deadline;
    bool _timedOut = false;
};

}  // namespace dollhouse
