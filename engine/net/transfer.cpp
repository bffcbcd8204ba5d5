/*
 * Runs one HTTPS exchange on its own thread and lets the owner look in on it. Run calls Exchange,
 * which checks the address and headers, sets up a curl handle through Configure and drives it in
 * Perform; libcurl meanwhile calls back into TakeHeader and TakeBody on the same thread. News is
 * shared through _response under _mutex, while the growing body stays private to the thread until
 * Run publishes it. Errors travel as text, and an empty text means success.
 */
#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <charconv>

#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace dollhouse {
namespace {

constexpr long MostRedirects = 8;
constexpr int PollMilliseconds = 1000;

template <auto Free>
struct Freeing {
    void operator()(auto* handle) const { Free(handle); }
};

/// libcurl would send a line break as it stands, and cut a text short at a zero.
bool IsOneLine(std::string_view text) {
    // The length is given because the view would otherwise end before the zero and never search
    // for it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

template <class Number>
Number LeadingNumber(std::string_view text) {
    // Stays 0 when the text does not start with a number or the number does not fit. "200 OK"
    // gives 200.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// A multi handle serves this single transfer because its poll can be woken from another thread. A
// stop thus need not wait out the poll's 1000 ms.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, Freeing<curl_multi_cleanup>> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;

    // Declared after `multi`, so it is destroyed first. Its destructor waits for a running
    // callback, which therefore never wakes a handle that is already cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    int queued = 0;
    // Read before the handle is removed, which would invalidate the message. A stop that ends the
    // loop early leaves no message, and that counts as an abort.
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

Transfer::Transfer(std::string url, HttpOptions options, std::string caFile)
    : _url(std::move(url)), _options(std::move(options)), _caFile(std::move(caFile)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void Transfer::Collect(HttpResponse& response) {
    const std::lock_guard lock(_mutex);
    if (_response.done) {
        // `done` stays true after the move but the strings are given away, so a response that is
        // done must not be collected again. HttpRequest::UpdateAll keeps to this by skipping
        // requests that are done.
        response = std::move(_response);
    } else {
        response = _response;
    }
}

void Transfer::Run(const std::stop_token& stop) {
    // Runs without the lock, because the callbacks take the same mutex on this thread and would
    // deadlock.
    std::string error = Exchange(stop);
    const std::lock_guard lock(_mutex);
    if (error.empty()) {
        _response.body = std::move(_body);
        _response.progress = 1;
        // Whole division leaves the hundreds: 204 gives 2 and passes, 404 gives 4 and becomes
        // "HTTP 404". The body is kept even then.
        if (_response.status / 100 != 2) error = "HTTP " + std::to_string(_response.status);
    }
    _response.error = std::move(error);
    _response.done = true;
    // Set after the response is complete, so whoever sees it true and then calls Collect gets the
    // final state.
    _finished = true;
}

std::string Transfer::Exchange(const std::stop_token& stop) {
    if (!IsOneLine(_url)) return "Malformed address";
    // Declared before the curl handle and so freed after it, because libcurl keeps only a pointer
    // to the list.
    std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> headers;
    for (const auto& [name, value] : _options.headers) {
        const std::string line = name + ": " + value;
        if (!IsOneLine(line)) return "Malformed header";
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    const std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> easy(curl_easy_init());
    if (!easy) return curl_easy_strerror(CURLE_FAILED_INIT);
    Configure(easy.get());
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());

    const CURLcode result = Perform(easy.get(), stop);
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) return "The answer is too long";
    return result == CURLE_OK ? "" : curl_easy_strerror(result);
}

void Transfer::Configure(void* easy) {
    // curl_easy_setopt is variadic, so the lambdas must become plain function pointers before they
    // are passed. The ignored size is always 1.
    const curl_write_callback onHeader = [](char* data, std::size_t, std::size_t size, void* self) {
        static_cast<Transfer*>(self)->TakeHeader({data, size});
        return size;
    };
    const curl_write_callback onBody = [](char* data, std::size_t, std::size_t size, void* self) {
        return static_cast<Transfer*>(self)->TakeBody({data, size}) ? size : 0;
    };
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "https");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
    // Refuses an answer by its announced length. TakeBody counts the bytes of those that announce
    // none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Quitting must not wait for a name server.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // Otherwise a proxy's reply to CONNECT would reach TakeHeader and pass for the server's
    // status.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // A proxy named by the environment could not reach this computer's own address.
    if (_url.starts_with("https://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
    if (!_caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, _caFile.c_str());
        // Drops the default certificate directory, so that it does not add to the named file.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    if (_options.body) {
        // With the size given, the body may contain zeros. libcurl does not copy it, which is fine
        // as _options outlives the handle.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_options.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _options.body->data());
    }
}

void Transfer::TakeHeader(std::string_view line) {
    const std::lock_guard lock(_mutex);
    // A status line opens each answer, so whatever a redirect left behind is wiped. In "HTTP/1.1
    // 200 OK" the number after the first space is 200.
    if (line.starts_with("HTTP/")) {
        _response.status = LeadingNumber<int>(line.substr(line.find(' ') + 1));
        _response.headers.clear();
        _announcedBytes = 0;
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        const std::string name = ToLower(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (name == "content-length") _announcedBytes = LeadingNumber<std::size_t>(value);
        _response.headers[name] = value;
    }
}

bool Transfer::TakeBody(std::string_view bytes) {
    // The subtraction cannot wrap, since every piece in _body has passed this test. With 10 bytes
    // allowed and 8 held, 2 more fit, but 3 are refused and libcurl ends with a write error.
    if (bytes.size() > _options.maxBytes - _body.size()) return false;
    _body += bytes;
    const std::lock_guard lock(_mutex);
    _response.receivedBytes = _body.size();
    _response.progress = InverseLerp(0, static_cast<float>(_announcedBytes), static_cast<float>(_body.size()));
    return true;
}

}  // namespace dollhouse
