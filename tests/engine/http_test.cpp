/*
 * Checks HTTP requests against a local HTTPS server whose answers each test sets by path. The
 * fixture writes the server's settings to the device before the launch, and Fetch steps the app
 * until a request is done. The tests cover a redirect with headers and a body, the failures with
 * their error texts, and answers that stall. Stalled answers are held back until the server is
 * released, so a test can look at a request half way through.
 */
#include <gmock/gmock.h>

#include "engine/net/http_request.h"
#include "tests/support/https_server.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using testing::HasSubstr;

class Http : public testing::Test {
protected:
    Http() {
        app.WriteDevice(server.DeviceJson());
        app.Launch();
    }

    std::shared_ptr<HttpRequest> Fetch(const std::string& url, HttpOptions options = {}) {
        const auto request = HttpRequest::Send(url, std::move(options));
        // Requests move on as the app is stepped, so waiting without stepping would not end.
        EXPECT_TRUE(app.RunUntil([&] { return request->IsDone(); }, 60));
        return request;
    }

    HttpsServer server;
    // Declared after the server, so the app is gone before the server it talks to.
    TestApp app{RegisterEngine, TestApp::Later{}};
};

TEST_F(Http, CarriesHeadersAndBodiesAndFollowsRedirects) {
    // The length is given because the text holds a zero byte, at which a plain C string would
    // stop.
    const std::string bytes("a\0b", 3);
    // Status 307 requires the method and body to be repeated at the new address, so the second
    // request must carry them too.
    server.Serve("/old", {.status = 307, .headers = {{"Location", server.Url("/new")}}});
    server.Serve("/new", {.body = bytes, .headers = {{"X-Answer", "yes"}}});
    const auto request = Fetch(server.Url("/old"), {.headers = {{"User-Agent", "doll"}}, .body = bytes});

    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Body(), bytes);
    // Header names are compared without regard to case.
    EXPECT_EQ(request->Header("x-ANSWER"), "yes");
    // Only the final answer's headers are kept, not those of the redirect.
    EXPECT_EQ(request->Header("Location"), std::nullopt);
    EXPECT_EQ(server.Requests().at(1).headers.at("User-Agent"), "doll");
    EXPECT_EQ(server.Requests().at(1).body, bytes);
}

TEST_F(Http, EveryFailureIsAnErrorWithNoBody) {
    // The device was given the settings of the other server only, so this one's certificate is not
    // accepted.
    const HttpsServer stranger;
    server.Serve("/plain", {.status = 302, .headers = {{"Location", "http://127.0.0.1:1/"}}});
    server.Serve("/long", {.body = std::string(200, 'x')});
    // A chunked answer does not announce its length, so the limit of 100 bytes can be noticed only
    // as they arrive.
    server.Serve("/endless", {.body = std::string(200, 'x'), .chunked = true});
    server.Serve("/broken", {.body = std::string(50, 'x'), .breakAfter = 10});
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/missing"), "HTTP 404"}, {server.Url("/plain"), "protocol"}, {"http://127.0.0.1:1/", "protocol"},
        {"file:///etc/passwd", "protocol"},   {server.Url("/long"), "too long"},  {server.Url("/endless"), "too long"},
        {server.Url("/broken"), "partial"},   {stranger.Url("/"), "certificate"}, {server.Url("/a\r\nb"), "Malformed"},
    };
    for (const auto& [url, error] : cases) {
        const auto request = Fetch(url, {.maxBytes = 100});
        EXPECT_THAT(request->Error(), HasSubstr(error)) << url;
        // Bytes that arrived before the failure, such as the first 10 of /broken, must not be
        // handed out.
        EXPECT_EQ(request->Body(), "") << url;
    }
    // The connection was refused before any request reached that server.
    EXPECT_TRUE(stranger.Requests().empty());
    // The line break would make a second header of "C: d", so the request fails.
    EXPECT_EQ(Fetch(server.Url("/long"), {.headers = {{"A", "b\r\nC: d"}}})->Error(), "Malformed header");
}

TEST_F(Http, AStalledAnswerShowsProgressAndCanTimeOutBeAbortedOrFinish) {
    server.Serve("/slow", {.body = std::string(1000, 'x'), .stallAfter = 250});
    // A timeout of 0 means no limit, so this request outlasts the stall.
    const auto patient = HttpRequest::Send(server.Url("/slow"), {.timeout = 0});
    const auto aborted = HttpRequest::Send(server.Url("/slow"));
    // 250 of 1000 bytes have come. Progress can be told because the length is already known from
    // the headers.
    ASSERT_TRUE(app.RunUntil([&] { return patient->Progress() == 0.25f; }, 60));
    EXPECT_EQ(patient->Header("Content-Length"), "1000");
    EXPECT_EQ(Fetch(server.Url("/slow"), {.timeout = 0.2f})->Error(), "Request timeout");

    // Aborted while the answer is still held back, so the release cannot complete it first.
    aborted->Abort();
    server.Release();
    ASSERT_TRUE(app.RunUntil([&] { return patient->IsDone(); }, 60));
    EXPECT_EQ(patient->Body().size(), 1000u);
    EXPECT_EQ(aborted->Error(), "Request aborted");
}

TEST_F(Http, QuittingDoesNotWaitForASilentServer) {
    server.Serve("/silent", {.body = "x", .stallAfter = 0});
    const auto request = HttpRequest::Send(server.Url("/silent"), {.timeout = 0});
    // The headers arrive although the body does not, so the request is waiting in the middle of an
    // answer.
    ASSERT_TRUE(app.RunUntil([&] { return request->Status() == 200; }, 60));
    app.Quit();
    EXPECT_FALSE(request->Succeeded());
}

}  // namespace
}  // namespace dollhouse
