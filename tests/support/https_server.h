#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dollhouse {

/// A real HTTPS server on a free loopback port, with a certificate made for the occasion. Unknown paths get 404.
///
///     HttpsServer server;
///     server.Serve("/texts.json", {.body = "{}"});
///     app.WriteDevice(server.DeviceJson());
class HttpsServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Sends this much of the body and then nothing until Release().
        std::optional<std::size_t> stallAfter;
        /// Sends this much of the body and hangs up.
        std::optional<std::size_t> breakAfter;
        /// Names no length.
        bool chunked = false;
    };

    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    HttpsServer();
    ~HttpsServer();

    /// Answers GET and POST for the path, whatever the query, in place of any earlier reply.
    void Serve(const std::string& path, Reply reply);
    /// Lets every stalled reply go on, now and later.
    void Release();

    std::string Url(const std::string& path = "") const;
    std::string CaFile() const;
    /// A device profile that is on Wi-Fi and trusts this server.
    std::string DeviceJson() const;
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace dollhouse
