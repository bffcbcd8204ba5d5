#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/http_request.h"

namespace dollhouse {

/// One exchange through libcurl. It has a thread of its own, because even loading the trusted certificates takes
/// longer than a frame.
class Transfer {
public:
    Transfer(std::string url, HttpOptions options, std::string caFile);

    /// Brings `response` up to date. The body is handed over once, with the end.
    void Collect(HttpResponse& response);
    /// Does not wait for the thread; destroying the transfer does.
    void Cancel() { _thread.request_stop(); }
    bool IsFinished() const { return _finished; }

private:
    void Run(const std::stop_token& stop);
    /// Answers the error, if any.
    std::string Exchange(const std::stop_token& stop);
    void Configure(void* easy);
    void TakeHeader(std::string_view line);
    bool TakeBody(std::string_view bytes);

    const std::string _url;
    const HttpOptions _options;
    const std::string _caFile;

    // The thread's own until the end.
    std::string _body;
    std::size_t _announcedBytes = 0;

    std::mutex _mutex;
    HttpResponse _response;
    std::atomic<bool> _finished = false;
    // Last, so that it starts after the rest is built and is joined before the rest goes.
    std::jthread _thread;
};

}  // namespace dollhouse
