// The downloader against the local HTTP server on loopback, on the manual
// clock: reports on later frames with the caller's values, numbering from
// 10, a stalled download timing out, hostile names and folders refused, a
// body over the cap refused, a cancelled owner, and nothing written outside
// the cache folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "app/models/httpnet/DownloaderManager.h"
#include "app/widgets/ToolkitFixture.h"
#include "platform/core/Paths.h"
#include "platform/http/HttpClient.h"
#include "platform/http/StepUntil.h"
#include "testserver/http/HttpTestServer.h"

using namespace varo;
namespace fs = std::filesystem;
using toolkit_test::ToolkitTest;

namespace {

// A test asks DownloaderManager for a download from a server on loopback, moves the manual clock,
// and reads back what the callbacks appended to `events`, looked up by the index the call
// returned. The server's handler runs beside the test, which is how a request can hang while the
// test moves the clock. `mutex_`, `released_` and `release_` belong to that hanging route, and the
// destructor lets it go before it stops the server. The manager's state is static, so the fixture
// resets it both before and after each test.
const std::string kAvatar(3000, 'A');

class DownloaderTest : public ToolkitTest {
protected:
    DownloaderTest() {
        // The tests count on 10 as their first index, so numbering left over from an earlier test
        // has to go first.
        DownloaderManager::reset();
        server_.addHandler([this](const testserver::HttpReceived& req) -> std::optional<testserver::HttpReply> {
            testserver::HttpReply r;
            r.contentType = "image/png";
            if (req.path == "/gamephp/cache/avatar/12345.png" || req.path == "/gamephp/cache/audio/v1.amr") {
                r.body = kAvatar;
                return r;
            }
            // 200000 bytes is twenty times the cap of 10000 that the cap test sets.
            if (req.path == "/big/huge.png") {
                r.body = std::string(200000, 'B');
                return r;
            }
            if (req.path == "/stall/slow.png") {
                std::unique_lock<std::mutex> lock(mutex_);
                // The predicate covers both a spurious wake-up and a release that came before this
                // request began to wait.
                released_.wait(lock, [this] { return release_; });
                r.body = "late";
                return r;
            }
            return std::nullopt;  // 404
        });
        // Started only once the handler is in place, so that no request can be answered without
        // it.
        server_.start();
    }
    // The order matters: a handler still waiting in the stall route is woken before the server is
    // stopped. The stop is made here and not left to the member's destructor, because `mutex_` and
    // `released_` are declared after `server_` and so are destroyed before it, while the handler
    // uses both.
    ~DownloaderTest() override {
        {
            // The inner scope gives the mutex back before the notify, so a woken handler can take
            // it at once.
            std::lock_guard<std::mutex> lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        DownloaderManager::reset();
        plat::HttpClient::shared().cancelAll();
        server_.stop();
    }

    std::string url(const std::string& path) const { return "http://" + server_.hostAndPort() + path; }

    // A download whose reports go to `events`.
    int start(const std::string& path, const std::string& folder, uint64_t maxBytes = 0) {
        DownloadParams p;
        p.url = url(path);
        p.storePath = folder;
        p.content = {{"pid", 77}};
        p.target = "avatar of 77";
        p.identify = 3;
        p.maxBytes = maxBytes;
        p.downLoadCallBack = [this](const DownloadEvent& e) { events.push_back(e); };
        return DownloaderManager::download(std::move(p));
    }
    // Whatever is not progress ends a download, so success and error both count; the caller then
    // checks which of them it was.
    bool ended(int index) {
        for (const auto& e : events)
            if (e.index == index && e.name != "onProgress") return true;
        return false;
    }
    // Searches from the newest event back and gives null when the index has reported nothing. The
    // pointer goes into the vector, so a later report may leave it dangling.
    const DownloadEvent* last(int index) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->index == index) return &*it;
        return nullptr;
    }
    // Every file under the writable folder, relative.
    std::set<std::string> written() const {
        // Paths are relative to the writable folder, so a test can compare the whole set, stray
        // files included, wherever that folder lies.
        std::set<std::string> files;
        for (auto& e : fs::recursive_directory_iterator(plat::writablePath()))
            if (e.is_regular_file()) files.insert(fs::relative(e.path(), plat::writablePath()).string());
        return files;
    }

    std::vector<DownloadEvent> events;
    testserver::HttpTestServer server_{nlohmann::json::parse(R"({"routes": []})")};
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

TEST_F(DownloaderTest, ADownloadReportsOnALaterFrameWithTheCallersValues) {
    const int index = start("/gamephp/cache/avatar/12345.png", "avatar");
    EXPECT_EQ(index, 10);
    // The callback pushes straight into `events`, so a report made inside download() would already
    // show here.
    EXPECT_TRUE(events.empty()) << "nothing is reported inside the call";
    EXPECT_TRUE(DownloaderManager::isLive(index));
    ASSERT_TRUE(testutil::stepUntil(kit.clock(), [&] { return ended(index); }));
    const DownloadEvent& e = *last(index);
    EXPECT_EQ(e.name, "onSuccess");
    EXPECT_EQ(e.content["pid"], 77);
    EXPECT_EQ(e.target, "avatar of 77");
    EXPECT_EQ(e.identify, 3);
    EXPECT_EQ(e.file, DownloaderManager::cacheFolder() + "/avatar/12345.png");
    std::string body;
    ASSERT_TRUE(plat::readFile(e.file, body));
    // Compared as a bool so that a failure does not print two bodies of 3000 bytes.
    EXPECT_TRUE(body == kAvatar);
    // Progress reports are optional: the loop also passes when there were none, but a count above
    // 3000 fails.
    for (const auto& p : events) {
        if (p.name == "onProgress") {
            EXPECT_LE(p.now, kAvatar.size());
        }
    }
    EXPECT_FALSE(DownloaderManager::isLive(index));
    EXPECT_EQ(written(), std::set<std::string>({"cache/avatar/12345.png"})) << "no temporary file is left";
}

TEST_F(DownloaderTest, IndexesCountOnWhateverTheOutcomeAndACallbackIsOptional) {
    DownloadParams quiet;
    quiet.url = url("/gamephp/cache/audio/v1.amr");
    quiet.storePath = "audio";
    // `quiet` has no callback, and the third download asks for the same file again; both still use
    // up an index.
    const int a = DownloaderManager::download(quiet);
    const int b = start("/nothing/here.png", "avatar");
    const int c = DownloaderManager::download(quiet);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 11);
    EXPECT_EQ(c, 12);
    EXPECT_EQ(DownloaderManager::nextIndex(), 13);
    // The two quiet downloads never add an event, so ended() could not tell when they are over;
    // the live count can.
    ASSERT_TRUE(testutil::stepUntil(kit.clock(), [&] { return DownloaderManager::liveCount() == 0; }));
    EXPECT_EQ(last(b)->name, "onError") << "a 404 is an error";
    EXPECT_EQ(last(b)->content["pid"], 77);
    EXPECT_TRUE(fs::exists(DownloaderManager::cacheFolder() + "/audio/v1.amr"));
}

TEST_F(DownloaderTest, AStalledDownloadTimesOutWithAnError) {
    const int index = start("/stall/slow.png", "avatar");
    // The request must have reached the server before the clock jumps, so that what times out is a
    // stalled reply and not a connection still being made.
    ASSERT_TRUE(server_.waitForReceived(1, std::chrono::seconds(5)));
    // One second short of the limit nothing may happen; the 2 seconds after it bring the total to
    // the limit plus one.
    kit.advance(DownloaderManager::kStallSeconds - 1);
    EXPECT_TRUE(DownloaderManager::isLive(index));
    EXPECT_TRUE(events.empty());
    kit.advance(2);
    ASSERT_TRUE(ended(index));
    EXPECT_EQ(last(index)->name, "onError");
    EXPECT_FALSE(DownloaderManager::isLive(index));
    EXPECT_TRUE(written().empty()) << "the temporary file went with it";
}

TEST_F(DownloaderTest, HostileNamesAndFoldersAreRefusedOnALaterFrame) {
    const std::string good = "/gamephp/cache/avatar/12345.png";
    struct Case {
        std::string url, folder;
    };
    // The first five pair a bad file name with a good folder: a parent step, a hidden file, an
    // encoded slash, a backslash, an empty name. The last four pair a good name with a folder
    // outside the cache. The final one resolves to `cache2` beside `cache`, which a bare
    // comparison of path prefixes would take for the cache folder.
    const Case cases[] = {
        {"/avatar/..", "avatar"},
        {"/avatar/.hidden", "avatar"},
        {"/avatar/a%2F..%2Fb.png", "avatar"},
        {"/avatar/a\\b.png", "avatar"},
        {"/avatar/", "avatar"},
        {good, "../outside"},
        {good, "avatar/../../outside"},
        {good, "/etc"},
        {good, "/tmp/../" + plat::writablePath() + "/cache2"},
    };
    std::vector<int> indexes;
    for (const Case& c : cases) indexes.push_back(start(c.url, c.folder));
    DownloadParams ftp;
    // A URL of another scheme is refused too, even though its folder is a good one.
    ftp.url = "file:///etc/passwd";
    ftp.storePath = "avatar";
    ftp.downLoadCallBack = [this](const DownloadEvent& e) { events.push_back(e); };
    indexes.push_back(DownloaderManager::download(ftp));
    EXPECT_TRUE(events.empty());
    // Two frames are enough because a refusal waits for no network.
    kit.stepFrames(2);
    for (size_t i = 0; i < indexes.size(); ++i) {
        ASSERT_TRUE(last(indexes[i])) << i;
        EXPECT_EQ(last(indexes[i])->name, "onError") << i;
    }
    EXPECT_TRUE(server_.received().empty()) << "nothing was asked for";
    EXPECT_EQ(DownloaderManager::liveCount(), 0u);
    EXPECT_TRUE(written().empty());
    // Query and fragment are cut off before the last path segment is taken as the name.
    EXPECT_EQ(DownloaderManager::fileNameOf("http://h/a/b/12345.png?v=2#x"), "12345.png");
}

TEST_F(DownloaderTest, ABodyOverTheCapIsRefusedAndLeavesNothing) {
    const int index = start("/big/huge.png", "avatar", 10000);
    ASSERT_TRUE(testutil::stepUntil(kit.clock(), [&] { return ended(index); }));
    EXPECT_EQ(last(index)->name, "onError");
    EXPECT_TRUE(written().empty());
}

TEST_F(DownloaderTest, AnOwnerCleanedUpCancelsItsDownloadWithoutAReport) {
    auto owner = plat::Node::create();
    // The owner is put in the scene so that removing it with cleanup is a real end of its life.
    kit.show(owner);
    DownloadParams p;
    p.url = url("/stall/slow.png");
    p.storePath = "avatar";
    p.owner = owner;
    p.downLoadCallBack = [this](const DownloadEvent& e) { events.push_back(e); };
    const int index = DownloaderManager::download(p);
    ASSERT_TRUE(server_.waitForReceived(1, std::chrono::seconds(5)));
    owner->removeFromParent(true);
    // The download is gone as soon as the owner is removed, before another frame runs.
    EXPECT_FALSE(DownloaderManager::isLive(index));
    // Goes past the stall limit, where a download still being tracked would report its timeout.
    kit.advance(DownloaderManager::kStallSeconds + 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(written().empty());
}

}  // namespace
