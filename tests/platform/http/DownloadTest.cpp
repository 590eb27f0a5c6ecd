/*
 * Runs the HTTP client's download mode against loopback servers and compares the resulting file
 * with what was served. The fixture serves one body, which it can cut short once to leave a
 * partial file for a resume. Requests are sent through the shared client, and a manual clock steps
 * frames until the callback has stored the result. Answers that the regular test server does not
 * give come from a small raw socket server, which sends prepared bytes to one connection.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/core/FrameLoop.h"
#include "platform/core/Paths.h"
#include "platform/http/HttpClient.h"
#include "platform/http/StepUntil.h"
#include "testserver/http/HttpTestServer.h"

namespace {

using plat::HttpClient;
using plat::HttpRequest;
using plat::HttpResponse;

// 200000 bytes of the repeating alphabet. The pattern makes most misplaced or repeated pieces
// visible when the file is compared, which a single repeated letter would not.
std::string payload() {
    std::string s;
    for (int i = 0; i < 200000; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::FrameLoop::shared().reset();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Other paths return nothing here and find no entry in the server's empty route list,
        // which gives the 404 that a later test expects.
        server_.addHandler([this](const testserver::HttpReceived& req) -> std::optional<testserver::HttpReply> {
            if (req.path != "/pkg.zip") return std::nullopt;
            testserver::HttpReply r;
            r.body = body_;
            r.contentType = "application/zip";
            // The exchange empties `cutNext_` while reading it, so the cut applies to one reply
            // and the resuming request gets the rest unhindered.
            if (cutNext_) r.cutAfter = std::exchange(cutNext_, std::nullopt);
            return r;
        });
        server_.start();
    }
    void TearDown() override {
        // Requests still running are cancelled first, because their callbacks refer to this
        // fixture.
        HttpClient::shared().cancelAll();
        server_.stop();
        std::filesystem::remove_all(dir_);
    }

    HttpRequest download(const std::string& path, bool resume) {
        HttpRequest r;
        r.method = HttpRequest::Method::Get;
        r.url = "http://" + server_.hostAndPort() + path;
        r.downloadTo = file_;
        r.resume = resume;
        r.timeoutSeconds = 0;
        r.connectTimeoutSeconds = 5;
        r.onProgress = [this](uint64_t done, uint64_t total) {
            // `result_` is the marker for a finished exchange. It must be empty before a request
            // starts, which exchange() sees to.
            EXPECT_FALSE(result_) << "no progress after the result";
            progress_.emplace_back(done, total);
        };
        return r;
    }
    // Sends one request and steps frames until its callback has run. If none comes in time, the
    // expectation fails and a default response is returned, so the caller can go on without
    // reading an empty optional.
    HttpResponse exchange(HttpRequest request) {
        result_.reset();
        HttpClient::shared().send(std::move(request), [&](const HttpResponse& r) { result_ = r; });
        EXPECT_TRUE(testutil::stepUntil(clock_, [&] { return result_.has_value(); }));
        return result_.value_or(HttpResponse{});
    }
    std::string fileContent() const {
        std::string s;
        plat::readFile(file_, s);
        return s;
    }

    // The process id keeps test programs running side by side out of each other's folder. `file_`
    // is built from this member, so this one has to be declared before it.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("varo_download_test-" + std::to_string(::getpid()));
    std::string file_ = (dir_ / "pkg.part").string();
    std::string body_ = payload();
    std::optional<size_t> cutNext_;
    std::optional<HttpResponse> result_;
    std::vector<std::pair<uint64_t, uint64_t>> progress_;
    testserver::HttpTestServer server_{nlohmann::json::parse(R"({"routes": []})")};
    plat::ManualClock clock_;
};

TEST_F(DownloadTest, TheBodyGoesToTheFileWithProgressInBytes) {
    auto r = exchange(download("/pkg.zip", false));
    ASSERT_TRUE(r.completed()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.empty()) << "a download's body is in the file";
    EXPECT_TRUE(fileContent() == body_) << "the file holds " << fileContent().size() << " bytes";
    ASSERT_FALSE(progress_.empty());
    for (const auto& [done, total] : progress_) {
        EXPECT_LE(done, body_.size());
        // A total of 0 is accepted as well, for reports made while the length is not known.
        EXPECT_TRUE(total == 0 || total == body_.size());
    }
}

TEST_F(DownloadTest, AnInterruptedDownloadResumesAfterWhatArrived) {
    // The connection is dropped after 50000 of the 200000 bytes, a quarter of the body.
    cutNext_ = 50000;
    auto first = exchange(download("/pkg.zip", true));
    EXPECT_FALSE(first.completed()) << "a dropped connection fails the exchange";
    const std::string part = fileContent();
    // The exact size is left open, since fewer bytes than were sent may have reached the file
    // before the drop. It must not be zero, or the second request would have nothing to resume.
    ASSERT_GT(part.size(), 0u);
    ASSERT_LE(part.size(), 50000u);

    // Drops the first exchange's reports, so that the checks below see the resumed one alone.
    progress_.clear();
    auto second = exchange(download("/pkg.zip", true));
    ASSERT_TRUE(second.completed()) << second.error;
    EXPECT_EQ(second.status, 206);
    EXPECT_TRUE(fileContent() == body_) << "the file holds " << fileContent().size() << " bytes";
    const auto received = server_.received();
    ASSERT_EQ(received.size(), 2u);
    // Byte positions count from 0, so a part of 50000 bytes holds 0 to 49999 and the request asks
    // for "bytes=50000-".
    EXPECT_EQ(received[1].headers.at("Range"), "bytes=" + std::to_string(part.size()) + "-");
    ASSERT_FALSE(progress_.empty());
    EXPECT_GE(progress_.back().first, part.size()) << "the resumed part counts as received";
    // The total is the size of the whole file, not of the remainder sent in the 206 answer.
    EXPECT_EQ(progress_.back().second, body_.size());
}

TEST_F(DownloadTest, AnErrorStatusKeepsItsBodyOutOfTheFileAndABoundStopsALongBody) {
    auto missing = exchange(download("/nothing.zip", true));
    ASSERT_TRUE(missing.completed());
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.body.empty());
    // Resuming was asked for, yet the error page must not create the file: a later resume would
    // take its text for the start of the package.
    EXPECT_FALSE(std::filesystem::exists(file_));

    auto bounded = download("/pkg.zip", false);
    // Far below the 200000 bytes served, so the bound is passed while the body is arriving.
    bounded.maxBodyBytes = 1000;
    auto tooLong = exchange(std::move(bounded));
    EXPECT_FALSE(tooLong.completed());
    EXPECT_NE(tooLong.error.find("longer than 1000 bytes"), std::string::npos) << tooLong.error;
}

// One loopback connection answered with bytes as they stand: the answers
// of servers that the test server is too well-behaved to give.
class RawAnswer {
public:
    // The port in `addr` is left at 0, so the system picks a free one, and getsockname writes it
    // back into `addr`. The socket is listening before the thread starts, so a client may connect
    // as soon as the constructor returns.
    explicit RawAnswer(std::string answer) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            ADD_FAILURE() << "no loopback listener";
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this, answer = std::move(answer)] {
            const int c = ::accept(listener_, nullptr, nullptr);
            if (c < 0) return;
            std::string head;
            char buffer[4096];
            // The head may come in several pieces, so reading goes on until the blank line that
            // ends it, or until the peer closes or fails.
            while (head.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                head.append(buffer, size_t(n));
            }
            // Stored before the answer is sent, so a test that has its response finds the head
            // here.
            request_ = head;
            (void)!::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(c);
        });
    }
    // The shutdown wakes a thread still waiting in accept when no client came; without it the join
    // could wait forever. The listener is closed after the join, when the thread no longer uses
    // it.
    ~RawAnswer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/pkg.zip"; }
    // The request's head, once answered.
    const std::string& request() const { return request_; }

private:
    int listener_ = -1;
    uint16_t port_ = 0;
    std::string request_;
    std::thread thread_;
};

// A resumed download whose answer is not the part asked for: the file holds
// what the answer says it is, or the exchange fails; never the old part
// passed off as the file.
TEST_F(DownloadTest, AResumedDownloadTakesTheAnswerForWhatItIs) {
    // 21 bytes on disk make the client ask for the range from 21 on. The letter P stands in none
    // of the expected contents, so leftovers of the old part would show.
    const std::string part(21, 'P');
    // A 200 answer replaces the 21 old bytes, even with an empty body. The range 0-3 does not
    // start at 21 and is refused. In the last row nothing new arrives, but the 21 bytes already
    // there exceed the bound of 16.
    struct Case {
        const char* what;
        std::string answer;
        uint64_t maxBodyBytes;
        std::optional<std::string> file;  // nothing: the exchange fails
        const char* error;
    } cases[] = {
        {"the whole file, the range ignored", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nwhole file", 0,
         "whole file", ""},
        {"a whole file that is empty", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 0, "", ""},
        {"a part from another place",
         "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-3/25\r\nContent-Length: 4\r\n\r\nrest", 0,
         std::nullopt, "another place"},
        {"nothing more, the part beyond the bound",
         "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 21-20/21\r\nContent-Length: 0\r\n\r\n", 16, std::nullopt,
         "longer than 16 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, because the case before may have replaced or removed the
        // file.
        std::ofstream(file_, std::ios::binary) << part;
        RawAnswer server(c.answer);
        auto request = download("/pkg.zip", true);
        request.url = server.url();
        request.maxBodyBytes = c.maxBodyBytes;
        const HttpResponse r = exchange(std::move(request));
        EXPECT_NE(server.request().find("Range: bytes=21-"), std::string::npos) << server.request();
        if (c.file) {
            ASSERT_TRUE(r.completed()) << r.error;
            EXPECT_EQ(r.status, 200);
            EXPECT_EQ(fileContent(), *c.file);
        } else {
            EXPECT_FALSE(r.completed());
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
    }
}

}  // namespace
