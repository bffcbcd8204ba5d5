/*
 * Runs a loopback HTTPS server on its own thread, giving canned replies by path and recording
 * every request it answers. The constructor creates a key and certificate, writes the certificate
 * to a file for clients to trust, binds a port and returns once the server is running. Serve,
 * Requests and Release may then be called from the test's thread while handlers run, because one
 * mutex guards the replies, the recorded requests and the release flag.
 */
#include "tests/support/https_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <thread>

#include "tests/support/temp_dir.h"

namespace dollhouse {
namespace {

// The deleter is a plain function pointer, so each owner must be given the matching free function
// when it is built.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSignedCertificate(EVP_PKEY* key) {
    constexpr long Day = 24 * 60 * 60;
    Owned<X509> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    X509_gmtime_adj(X509_getm_notBefore(made), -Day);
    X509_gmtime_adj(X509_getm_notAfter(made), Day);
    X509_set_pubkey(made, key);

    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("tests"), -1, -1, 0);
    // Issuer equals subject and the key signs its own certificate, so the same PEM file serves as
    // the client's trust root.
    X509_set_issuer_name(made, name);
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(made, address.get(), -1);
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(made, key, EVP_sha256());
    return certificate;
}

}  // namespace

struct HttpsServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // The lookup uses the path without its query, while the record keeps the full target:
        // /a?x=1 gets the reply for /a.
        const auto found = replies.find(request.path);
        const Reply reply = found == replies.end() ? Reply{.status = 404} : found->second;

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.body.empty()) return;
        if (reply.chunked) {
            // The provider runs after Answer has returned and unlocked the mutex, so it holds its
            // own copy of the reply and SendBody can lock again.
            response.set_chunked_content_provider("application/octet-stream", [=, this](std::size_t, auto& sink) {
                if (!SendBody(reply, sink)) return false;
                sink.done();
                return true;
            });
        } else {
            response.set_content_provider(
                reply.body.size(), "application/octet-stream",
                [=, this](std::size_t, std::size_t, auto& sink) { return SendBody(reply, sink); });
        }
    }

    // With a 10-byte body, stallAfter 4 sends 4 bytes, waits for Release, then sends 6. With
    // breakAfter 4 it sends 4 and returns false, which cuts the connection. If both are set,
    // breakAfter wins.
    bool SendBody(const Reply& reply, httplib::DataSink& sink) {
        const std::size_t size = reply.body.size();
        const std::size_t first = std::min(size, reply.breakAfter.value_or(reply.stallAfter.value_or(size)));
        if (first > 0 && !sink.write(reply.body.data(), first)) return false;
        if (reply.breakAfter) return false;
        if (reply.stallAfter) {
            std::unique_lock lock(mutex);
            releasing.wait(lock, [this] { return released; });
        }
        return first == size || sink.write(reply.body.data() + first, size - first);
    }

    TempDir folder;
    Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Owned<X509> certificate = SelfSignedCertificate(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable releasing;
    // Never reset, so after Release later stalls pass straight through.
    bool released = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

HttpsServer::HttpsServer() : _state(std::make_unique<State>()) {
    // A client that hangs up must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    const Owned<BIO> file(BIO_new_file(CaFile().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), _state->certificate.get());

    httplib::Server& server = _state->server;
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, _state.get());
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("no loopback port is free");
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    // Stalled handlers must be woken first, or the join below would wait for them forever.
    Release();
    _state->server.stop();
    _state->thread.join();
}

void HttpsServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(_state->mutex);
    _state->replies[path] = std::move(reply);
}

void HttpsServer::Release() {
    const std::lock_guard lock(_state->mutex);
    _state->released = true;
    _state->releasing.notify_all();
}

std::string HttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_state->port) + path;
}

std::string HttpsServer::CaFile() const {
    return _state->folder / "ca.pem";
}

std::string HttpsServer::DeviceJson() const {
    return R"({"reachability": "wifi", "ca_file": ")" + CaFile() + "\"}";
}

std::vector<HttpsServer::Request> HttpsServer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

}  // namespace dollhouse
