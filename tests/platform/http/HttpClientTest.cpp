/*
 * Drives the shared HTTP client against a scripted loopback server and checks both ends: the
 * response handed to the callback and the request the server recorded. Transfers go on by
 * themselves, but callbacks run during frame updates, so the tests step a manual clock to receive
 * them. Timing, cancelling and a reset of the frame loop are tested around that hand-over. The URL
 * encoding functions are checked at the end without a server.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "platform/core/FrameLoop.h"
#include "platform/http/HttpClient.h"
#include "platform/http/StepUntil.h"
#include "testserver/http/HttpTestServer.h"

namespace {

using nlohmann::json;
using plat::HttpClient;
using plat::HttpRequest;
using plat::HttpResponse;

// /broken and /slow name no method, while /form and /upload demand POST. The tests for those two
// leave the request's method unset and so rely on POST being its default.
json scenario() {
    return json::parse(R"({"routes": [
        {"method": "GET", "path": "/hello", "replies": [{"status": 200, "body": "hi there"}]},
        {"path": "/broken", "replies": [{"status": 500, "body": "oops"}]},
        {"path": "/slow", "replies": [{"delay": 5, "body": "late"}]},
        {"method": "POST", "path": "/form", "replies": [{"json": {"ok": true}}]},
        {"method": "POST", "path": "/upload", "replies": [{"body": "stored"}]}
    ]})");
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame loop is shared by the whole process, so each test starts it afresh and
        // inherits no scheduled work from the one before.
        plat::FrameLoop::shared().reset();
        server_.start();
    }
    void TearDown() override {
        // Cancelled before the server stops, so that no callback of this test runs during a later
        // one.
        HttpClient::shared().cancelAll();
        server_.stop();
    }
    std::string url(const std::string& path) const { return "http://" + server_.hostAndPort() + path; }

    // Sends and steps frames until the callback ran.
    std::optional<HttpResponse> exchange(HttpRequest request) {
        std::optional<HttpResponse> result;
        HttpClient::shared().send(std::move(request), [&](const HttpResponse& r) { result = r; });
        EXPECT_TRUE(testutil::stepUntil(clock_, [&] { return result.has_value(); }));
        return result;
    }

    testserver::HttpTestServer server_{scenario()};
    plat::ManualClock clock_;
};

TEST_F(HttpClientTest, CompletedExchangeCarriesStatusBodyAndHeaders) {
    HttpRequest get;
    get.method = HttpRequest::Method::Get;
    get.url = url("/hello");
    auto ok = exchange(get);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->completed());
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "hi there");
    bool hasLength = false;
    // "hi there" has 8 bytes. The flag gathers over the loop, as the header may stand at any place
    // in the list.
    for (const auto& [key, value] : ok->headers) hasLength |= (key == "Content-Length" && value == "8");
    EXPECT_TRUE(hasLength);

    HttpRequest post;
    post.url = url("/broken");
    auto failed = exchange(post);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->completed()) << "an error status is still a completed exchange";
    EXPECT_EQ(failed->status, 500);
    EXPECT_EQ(failed->body, "oops");
}

TEST_F(HttpClientTest, ResultIsDeliveredOnALaterFrameNeverInsideTheCall) {
    HttpRequest req;
    req.url = url("/hello");
    req.method = HttpRequest::Method::Get;
    int calls = 0;
    HttpClient::shared().send(req, [&](const HttpResponse&) { ++calls; });
    EXPECT_EQ(calls, 0);
    // Waits for the transfer without stepping a frame. This separates "finished" from "delivered":
    // the count stays 0 here and becomes 1 with the single frame below.
    ASSERT_TRUE(HttpClient::shared().waitForFinished(std::chrono::seconds(5)));
    EXPECT_EQ(calls, 0) << "a finished result waits for the frame update";
    clock_.stepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(HttpClient::shared().pending(), 0u);

    // A request started inside a frame update is not answered in that frame,
    // even when its result is already waiting when the drain runs.
    std::optional<uint64_t> startFrame, answerFrame;
    auto later = plat::sharedScheduler().performWithDelay(
        [&] {
            // Runs inside a frame update. Waiting here makes sure the answer is ready before this
            // frame ends, so an answer in the same frame would be possible if the client did not
            // hold it back.
            startFrame = plat::FrameLoop::shared().frameCount();
            HttpClient::shared().send(
                req, [&](const HttpResponse&) { answerFrame = plat::FrameLoop::shared().frameCount(); });
            HttpClient::shared().waitForFinished(std::chrono::seconds(5));
        },
        0);
    ASSERT_TRUE(testutil::stepUntil(clock_, [&] { return answerFrame.has_value(); }));
    // Strictly greater: an equal count would mean that the callback ran in the frame that sent the
    // request.
    EXPECT_GT(*answerFrame, *startFrame);
}

TEST_F(HttpClientTest, TimeOutAndRefusedConnectionAreFailures) {
    HttpRequest slow;
    slow.url = url("/slow");
    // Shorter than the route's delay, so the client gives up before the reply is sent.
    slow.timeoutSeconds = 0.2;
    auto timedOut = exchange(slow);
    ASSERT_TRUE(timedOut);
    EXPECT_FALSE(timedOut->completed());
    EXPECT_FALSE(timedOut->error.empty());

    // The address is taken while the server runs. After the stop nothing listens on that port, and
    // the connection is refused.
    const std::string refusedUrl = url("/hello");
    server_.stop();
    HttpRequest refused;
    refused.url = refusedUrl;
    auto r = exchange(refused);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->completed());
}

TEST_F(HttpClientTest, FormPostSendsEncodedFields) {
    HttpRequest post;
    post.url = url("/form?x=1");
    // The value contains the separators of the form format. Sent unencoded, "a b&c=d" would be
    // read as the field name with "a b" and a second field c with "d".
    post.formFields = {{"name", "a b&c=d"}, {"emoji", "é@*"}};
    auto r = exchange(post);
    ASSERT_TRUE(r);
    EXPECT_EQ(json::parse(r->body)["ok"], true);
    const auto got = server_.received().back();
    EXPECT_EQ(got.value("name"), "a b&c=d");
    EXPECT_EQ(got.value("emoji"), "é@*");
    // The parameter in the URL arrives beside the form fields, so the body does not displace the
    // query.
    EXPECT_EQ(got.value("x"), "1");
}

TEST_F(HttpClientTest, MultipartUploadSendsFileAndFields) {
    const auto dir = std::filesystem::temp_directory_path() / ("varo_http_upload-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "varo_http_upload.bin";
    // The length is given because the content has a NUL after "zip"; counted from the literal
    // alone, the string would end there with 5 bytes instead of 10.
    const std::string content("\x01\x02zip\0data", 10);
    std::ofstream(path, std::ios::binary) << content;
    HttpRequest post;
    post.url = url("/upload");
    post.formFields = {{"act", "upload"}};
    post.files = {{"file", path.string(), "application/octet-stream"}};
    auto r = exchange(post);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "stored");
    const auto got = server_.received().back();
    EXPECT_EQ(got.value("act"), "upload");
    ASSERT_EQ(got.files.size(), 1u);
    EXPECT_EQ(got.files[0].field, "file");
    // The file name sent is the last part of the path, without the local folders.
    EXPECT_EQ(got.files[0].filename, "varo_http_upload.bin");
    EXPECT_EQ(got.files[0].contentType, "application/octet-stream");
    EXPECT_EQ(got.files[0].content, content);
    std::filesystem::remove_all(dir);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    HttpRequest req;
    req.url = url("/hello");
    bool called = false;
    const auto id = HttpClient::shared().send(req, [&](const HttpResponse&) { called = true; });
    EXPECT_TRUE(HttpClient::shared().cancel(id));
    // The id is no longer known after the first cancel, so a second one reports false.
    EXPECT_FALSE(HttpClient::shared().cancel(id));
    // The server still receives the request, so the cancel holds back the callback, not the
    // sending. Waiting for it here gives the exchange the chance to finish before the frames below
    // are stepped.
    ASSERT_TRUE(server_.waitForReceived(1, std::chrono::seconds(5)));
    HttpClient::shared().waitForFinished(std::chrono::seconds(5));
    // One frame is enough to deliver a finished result, as shown above, so three would bring out a
    // callback that had survived.
    clock_.stepFrames(3);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, DeliveryResumesAfterTheFrameLoopIsReset) {
    HttpRequest req;
    req.method = HttpRequest::Method::Get;
    req.url = url("/hello");
    // This exchange must succeed first, so that the client has registered its delivery with the
    // frame loop before the reset takes it away.
    ASSERT_TRUE(exchange(req));
    plat::FrameLoop::shared().reset();  // drops the drain registered by the first request
    auto r = exchange(req);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
}

TEST(HttpEncoding, UrlEncodeKeepsOnlyUnreservedCharacters) {
    // Encoding works on bytes: "é" is two bytes in UTF-8, C3 and A9, and becomes two escapes. The
    // percent sign is escaped as well, or "100%" could not be decoded.
    const std::pair<std::string, std::string> cases[] = {
        {"abcXYZ019-_.~", "abcXYZ019-_.~"},
        {"a b", "a%20b"},
        {"k=v&x", "k%3Dv%26x"},
        {"100%", "100%25"},
        {"é", "%C3%A9"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(plat::urlEncode(in), out) << in;
    // The = and & that join the pairs stay bare, while the & inside a value becomes %26. A blank
    // becomes %20, not a plus sign.
    EXPECT_EQ(plat::encodeQuery({{"a", "1 2"}, {"b", "&"}}), "a=1%202&b=%26");
}

}  // namespace
