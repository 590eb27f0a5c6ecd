// Store receipts against a purchase server on loopback: kept in their
// app-private file until the server answers, sent again with back-off and
// after a restart, never to another player, never in the log.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>

#include "app/constant/global.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/shop/PurchaseReceipts.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/bridge/StoreBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"
#include "testserver/http/HttpTestServer.h"

namespace {

using varo::PendingReceipt;
using varo::PurchaseReceipts;

class PurchaseReceiptsTest : public ::testing::Test {
protected:
    PurchaseReceiptsTest() {
        dir_ =
            std::filesystem::temp_directory_path() / ("varo-receipts-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        plat::Settings::shared().load((dir_ / "settings.json").string());
        server.addHandler([this](const testserver::HttpReceived& r) -> std::optional<testserver::HttpReply> {
            std::lock_guard lock(mutex_);
            // The Kakao post is one encrypted field; a store receipt goes as
            // separate form values, recorded here in the order of the old form.
            if (r.params.count("p"))
                posts_.push_back(plat::RC4Encrypt::shared().Decrypt(r.value("p")).value_or("?"));
            else
                posts_.push_back(r.value("player") + "," + r.value("receipt") + "," + r.value("package") + "," +
                                 r.value("price"));
            forms_.push_back(r.params);
            testserver::HttpReply reply;
            reply.status = answering.load() ? 200 : 503;
            reply.body = !answering.load() ? "busy" : creditedBefore.load() ? "1,already credited" : "1,ok";
            return reply;
        });
        server.start(0);
        plat::Settings::shared().setString(PurchaseReceipts::kPayHostKey, server.hostAndPort());
    }
    ~PurchaseReceiptsTest() override {
        server.stop();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    varo::ReceiptFile file() const { return varo::ReceiptFile((dir_ / "receipts.json").string()); }
    static PendingReceipt receipt(int64_t player, const std::string& id) {
        return {player, "gold.60", "store-receipt-" + id, 7, 99, "EUR", id, 12, {}, 0};
    }
    // Until `count` posts have reached the server and their answers are
    // handled. A frame goes by only once an answer waits (or a while has
    // passed, for a post that has not started), so the game clock moves a
    // few frames however slow the machine is, and no retry comes due while
    // the server answers.
    bool postsReach(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (posts().size() >= count && plat::HttpClient::shared().pending() == 0) return true;
            plat::HttpClient::shared().waitForFinished(std::chrono::milliseconds(100));
            clock.stepFrames(1);
        }
        return false;
    }

    std::filesystem::path dir_;
    plat::ManualClock clock;
    plat::LogCapture log;
    testserver::HttpTestServer server{nlohmann::json{{"routes", nlohmann::json::array()}}};
    // The decrypted "p" of each post (the server's threads write them).
    std::vector<std::string> posts() const {
        std::lock_guard lock(mutex_);
        return posts_;
    }
    std::vector<std::map<std::string, std::string>> forms() const {
        std::lock_guard lock(mutex_);
        return forms_;
    }
    mutable std::mutex mutex_;
    std::vector<std::string> posts_;
    std::vector<std::map<std::string, std::string>> forms_;
    std::atomic<bool> answering{false};
    // An answer says the receipt was credited before (its first answer lost).
    std::atomic<bool> creditedBefore{false};
    std::vector<PendingReceipt> credited;
};

TEST_F(PurchaseReceiptsTest, AReceiptWhosePostFailsSurvivesARestartAndGoesOnceTheServerAnswers) {
    {
        auto receipts = std::make_shared<PurchaseReceipts>(file());
        receipts->add(receipt(5001, "r-1"));
        ASSERT_TRUE(postsReach(1));
        EXPECT_EQ(posts()[0], "5001,store-receipt-r-1,7,99");
        ASSERT_EQ(receipts->pending().size(), 1u);
        EXPECT_EQ(receipts->pending()[0].attempts, 1);
        // The next try waits for its back-off.
        clock.advance(PurchaseReceipts::kFirstRetrySeconds - 1);
        EXPECT_EQ(posts().size(), 1u);
        clock.advance(1.5);
        ASSERT_TRUE(postsReach(2));
        EXPECT_EQ(receipts->pending()[0].attempts, 2);
    }
    // The next run: the same player logs in and the server answers now.
    answering = true;
    auto next = std::make_shared<PurchaseReceipts>(file());
    next->setOutcome({[this](const PendingReceipt& r) { credited.push_back(r); }, {}, {}, {}, {}});
    next->resendFor(5001);
    ASSERT_TRUE(postsReach(3));
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0].currency, "EUR");
    EXPECT_TRUE(next->pending().empty());
    EXPECT_FALSE(log.contains("store-receipt-r-1"));

    struct stat info {};
    ASSERT_EQ(::stat(file().path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PurchaseReceiptsTest, EachPlayerGetsOnlyTheirOwnReceiptsAndIdsWithCommasSurvive) {
    varo::ReceiptFile f = file();
    const std::vector<PendingReceipt> stored = {receipt(5001, "GPA.1,2"), receipt(6001, "other")};
    ASSERT_TRUE(f.save(stored));
    EXPECT_EQ(f.load(), stored);
    answering = true;
    auto receipts = std::make_shared<PurchaseReceipts>(f);
    receipts->resendFor(5001);
    ASSERT_TRUE(postsReach(1));
    clock.stepFrames(10);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0], "5001,store-receipt-GPA.1,2,7,99");
    ASSERT_EQ(receipts->pending().size(), 1u);
    EXPECT_EQ(receipts->pending()[0].playerId, 6001);
}

TEST_F(PurchaseReceiptsTest, TheSameReceiptReportedTwiceIsStoredOnceAndNoCapDropsOne) {
    auto receipts = std::make_shared<PurchaseReceipts>(file());
    for (int i = 0; i < 12; ++i) receipts->add(receipt(5001, "r-" + std::to_string(i)));
    receipts->add(receipt(5001, "r-3"));
    EXPECT_EQ(receipts->pending().size(), 12u);
    ASSERT_TRUE(postsReach(12));
    EXPECT_EQ(receipts->pending().size(), 12u);
}

TEST_F(PurchaseReceiptsTest, AResendGoesOnlyForReceiptsStillPendingAndNotOnTheirWay) {
    answering = true;
    auto receipts = std::make_shared<PurchaseReceipts>(file());
    receipts->add(receipt(5001, "r-1"));
    // Asked again while the first post is on its way (the start-up pop-ups
    // resend at every main-screen entry): no second post.
    receipts->resendFor(5001);
    ASSERT_TRUE(postsReach(1));
    EXPECT_TRUE(receipts->pending().empty());
    // Credited: a later resend has nothing to send.
    receipts->resendFor(5001);
    clock.stepFrames(20);
    EXPECT_EQ(posts().size(), 1u);
    // A failed post waits for its retry; a resend meanwhile posts it once.
    answering = false;
    receipts->add(receipt(5001, "r-2"));
    ASSERT_TRUE(postsReach(2));
    answering = true;
    receipts->resendFor(5001);
    ASSERT_TRUE(postsReach(3));
    EXPECT_TRUE(receipts->pending().empty());
    // The retry that was scheduled finds it credited and sends nothing.
    clock.advance(PurchaseReceipts::kFirstRetrySeconds + 1);
    clock.stepFrames(20);
    EXPECT_EQ(posts().size(), 3u);
}

TEST_F(PurchaseReceiptsTest, AGameStartPostsAReceiptOnceAndTheWaitIsToldOnce) {
    auto receipts = std::make_shared<PurchaseReceipts>(file());
    int waiting = 0, confirmed = 0;
    receipts->setOutcome(
        {[&](const PendingReceipt&) { ++confirmed; }, {}, [&](const PendingReceipt&) { ++waiting; }, {}, {}});
    receipts->add(receipt(5001, "r-1"));
    ASSERT_TRUE(postsReach(1));
    // A game start posts it; the store's own report of it then posts nothing.
    receipts->resendFor(5001);
    ASSERT_TRUE(postsReach(2));
    receipts->add(receipt(5001, "r-1"));
    clock.stepFrames(20);
    EXPECT_EQ(posts().size(), 2u);
    EXPECT_EQ(waiting, 1) << "told at the first post without an answer only";
    // The game start's post took the place of the retry it had waiting.
    clock.advance(PurchaseReceipts::retryDelay(2) - 1);
    ASSERT_TRUE(postsReach(2));
    EXPECT_EQ(posts().size(), 2u);
    answering = true;
    clock.advance(2);
    ASSERT_TRUE(postsReach(3));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(waiting, 1);
    EXPECT_TRUE(receipts->pending().empty());
}

// The game server's credit push and the purchase server's answer lost on
// the way, in either order: the player is told that the receipt waits only
// until its credit is known, never after; the receipt stays kept for the
// report its retry brings.
TEST_F(PurchaseReceiptsTest, ACreditPushedEndsTheWaitTheLostAnswerWouldTell) {
    struct Case {
        const char* name;
        bool pushFirst;
        int waiting, over;
    };
    for (const Case& c :
         {Case{"the push, then the lost answer", true, 0, 0}, Case{"the lost answer, then the push", false, 1, 1}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file().path());
        auto receipts = std::make_shared<PurchaseReceipts>(file());
        int waiting = 0, over = 0, confirmed = 0;
        receipts->setOutcome({[&](const PendingReceipt&) { ++confirmed; },
                              {},
                              [&](const PendingReceipt&) { ++waiting; },
                              [&] { ++over; },
                              {}});
        answering = false;
        const size_t before = posts().size();
        receipts->add(receipt(5001, c.name));
        if (c.pushFirst) receipts->creditPushed(5001, 7);
        ASSERT_TRUE(postsReach(before + 1));
        if (!c.pushFirst) receipts->creditPushed(5001, 7);
        EXPECT_EQ(waiting, c.waiting);
        EXPECT_EQ(over, c.over);
        ASSERT_EQ(receipts->pending().size(), 1u) << "kept for its report";
        // The retry's answer reports it and tells nothing more.
        answering = true;
        clock.advance(PurchaseReceipts::kFirstRetrySeconds + 1);
        ASSERT_TRUE(postsReach(before + 2));
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(waiting, c.waiting);
        EXPECT_EQ(over, c.over);
        EXPECT_TRUE(receipts->pending().empty());
    }
}

// A credit answered "1" in this run is what the next push of its package
// answers: another receipt of that package still waits, and is told so
// until its own credit.
TEST_F(PurchaseReceiptsTest, APushAnswersTheCreditAnsweredBeforeItNotAnotherReceiptThatWaits) {
    auto receipts = std::make_shared<PurchaseReceipts>(file());
    int waiting = 0, over = 0;
    receipts->setOutcome({{}, {}, [&](const PendingReceipt&) { ++waiting; }, [&] { ++over; }, {}});
    receipts->add(receipt(5001, "r-down"));
    ASSERT_TRUE(postsReach(1));
    EXPECT_EQ(waiting, 1);
    answering = true;
    receipts->add(receipt(5001, "r-credited"));
    ASSERT_TRUE(postsReach(2));
    receipts->creditPushed(5001, 7);
    EXPECT_EQ(over, 0) << "r-down still waits";
    ASSERT_EQ(receipts->pending().size(), 1u);
    clock.advance(PurchaseReceipts::kFirstRetrySeconds + 1);
    ASSERT_TRUE(postsReach(3));
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(receipts->pending().empty());
}

// The player hears of each credit once, on whichever comes first: the
// purchase server's credit answer or the game server's push (whose own
// tip shows when creditPushed says it is news). A push that never comes
// leaves the answer to tell it; an answer lost leaves it to the push, or,
// when both are lost, to the retry's "already credited", also in the next
// run, which knows from the file whether the push told it.
TEST_F(PurchaseReceiptsTest, EachCreditIsToldOnceWhicheverOfTheAnswerAndThePushComesFirst) {
    enum class Push { BeforeTheAnswer, AfterTheAnswer, Lost };
    struct Case {
        const char* name;
        bool answerLost;
        Push push;
        bool restart;
    };
    const Case cases[] = {
        {"\"1\", then its push", false, Push::AfterTheAnswer, false},
        {"the push, then \"1\"", false, Push::BeforeTheAnswer, false},
        {"\"1\", its push lost", false, Push::Lost, false},
        {"the answer lost, then the push", true, Push::AfterTheAnswer, false},
        {"the push, then the answer lost", true, Push::BeforeTheAnswer, false},
        {"the answer and the push lost", true, Push::Lost, false},
        {"the answer lost, the push, a new run", true, Push::AfterTheAnswer, true},
        {"the answer and the push lost, a new run", true, Push::Lost, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file().path());
        int told = 0, confirmed = 0;
        auto run = [&] {
            auto receipts = std::make_shared<PurchaseReceipts>(file());
            receipts->setOutcome(
                {[&](const PendingReceipt&) { ++confirmed; }, {}, {}, {}, [&](const PendingReceipt&) { ++told; }});
            return receipts;
        };
        auto receipts = run();
        auto pushed = [&] { told += receipts->creditPushed(5001, 7) ? 1 : 0; };
        answering = !c.answerLost;
        creditedBefore = false;
        const size_t before = posts().size();
        receipts->add(receipt(5001, c.name));
        if (c.push == Push::BeforeTheAnswer) pushed();
        ASSERT_TRUE(postsReach(before + 1));
        if (c.push == Push::AfterTheAnswer) pushed();
        if (c.answerLost) {
            EXPECT_EQ(confirmed, 0);
            answering = true;
            creditedBefore = true;
            if (c.restart) {
                receipts = run();
                receipts->resendFor(5001);
            } else {
                clock.advance(PurchaseReceipts::kFirstRetrySeconds + 1);
            }
            ASSERT_TRUE(postsReach(before + 2));
        }
        EXPECT_EQ(told, 1);
        EXPECT_EQ(confirmed, 1);
        EXPECT_TRUE(receipts->pending().empty());
    }
    creditedBefore = false;
}

TEST(PurchaseReceiptAnswer, OnlyAWholeReplyOfOneOrZeroIsFinalAndACreditBeforeIsNoNewOne) {
    using A = PurchaseReceipts::Answer;
    struct Case {
        bool completed;
        int status;
        const char* body;
        A answer;
    };
    for (const Case& c : std::vector<Case>{{true, 200, "1,credited", A::credited},
                                           {true, 200, "1", A::credited},
                                           {true, 200, "1,already credited", A::creditedBefore},
                                           {true, 200, "1,already credited twice", A::credited},
                                           {true, 200, "0,bad signature", A::refused},
                                           {true, 200, "0", A::refused},
                                           {true, 200, "10,credited", A::none},
                                           {true, 200, "", A::none},
                                           {true, 503, "1,credited", A::none},
                                           {false, 0, "1,credited", A::none}})
        EXPECT_EQ(PurchaseReceipts::answerOf(c.completed, c.status, c.body), c.answer) << c.body << " " << c.status;
}

TEST_F(PurchaseReceiptsTest, EachValueIsAFieldOfItsOwnAndTheKeptHostOutlivesTheSetting) {
    auto receipts = std::make_shared<PurchaseReceipts>(file());
    receipts->add(receipt(5001, "GPA.1,2"));
    ASSERT_TRUE(postsReach(1));
    const std::map<std::string, std::string> expected = {
        {"player", "5001"}, {"server", "12"},    {"product", "gold.60"},   {"package", "7"},
        {"price", "99"},    {"currency", "EUR"}, {"receiptId", "GPA.1,2"}, {"receipt", "store-receipt-GPA.1,2"}};
    EXPECT_EQ(forms()[0], expected);
    ASSERT_EQ(receipts->pending().size(), 1u);
    EXPECT_EQ(receipts->pending()[0].serverId, 12);
    EXPECT_EQ(receipts->pending()[0].host, server.hostAndPort());
    // The setting moves to a host that is not there: the kept receipt still
    // goes to the purchase server it was bought for.
    plat::Settings::shared().setString(PurchaseReceipts::kPayHostKey, "127.0.0.1:1");
    answering = true;
    receipts->resendFor(5001);
    ASSERT_TRUE(postsReach(2));
    EXPECT_TRUE(receipts->pending().empty());
    EXPECT_FALSE(log.contains("store-receipt-GPA"));
}

TEST(PurchaseReceiptAddress, AReleaseBuildSpeaksHttpsOnly) {
    struct Case {
        const char* channel;
        bool release;
        const char* url;
    };
    for (const Case& c :
         {Case{"http://%s/gamephp/verifyIAPReceipt.php", false, "http://pay.example:81/gamephp/verifyIAPReceipt.php"},
          Case{"http://%s/gamephp/verifyIAPReceipt.php", true, "https://pay.example:81/gamephp/verifyIAPReceipt.php"},
          Case{"%s/gamephp/x.php", true, "https://pay.example:81/gamephp/x.php"},
          Case{"https://%s/p.php", true, "https://pay.example:81/p.php"}})
        EXPECT_EQ(PurchaseReceipts::payUrlFor(c.channel, "pay.example:81", c.release), c.url) << c.channel;
}

TEST(PurchaseReceiptDelay, TheWaitDoublesUpToAnHour) {
    struct Case {
        int attempts;
        double seconds;
    };
    for (const Case& c : {Case{1, 30}, Case{2, 60}, Case{4, 240}, Case{7, 1920}, Case{8, 3600}, Case{40, 3600}})
        EXPECT_DOUBLE_EQ(PurchaseReceipts::retryDelay(c.attempts), c.seconds) << c.attempts;
}

}  // namespace

namespace {

// The Korean edition's purchase on iOS: one post with the Kakao account's
// fields in their order, nothing stored, the first-payment report once the
// server credits it, and the token and receipt never in the log.
TEST_F(PurchaseReceiptsTest, AKakaoReceiptIsPostedOnceAndNotStored) {
    answering = true;
    varo::global().playerid = 5001;
    plat::bridge::KakaoReceipt r{
        "kakao-header", "kakao-token-secret", "kakao-user", "gold.60", "k-1", "kakao-receipt-secret", 7, 99};
    const size_t stored = varo::ReceiptFile().load().size();
    varo::sdkmodule::iosKakaoRechargeSuccess(r);
    ASSERT_TRUE(postsReach(1));
    EXPECT_EQ(posts()[0], "kakao-header,5001,kakao-receipt-secret,7,99,kakao-token-secret,kakao-user,gold.60,k-1");
    EXPECT_EQ(plat::Settings::shared().getString(varo::DataAnalysisMgr::kFirstPayKey, "no"), "yes");
    EXPECT_EQ(varo::ReceiptFile().load().size(), stored);
    EXPECT_FALSE(log.contains("kakao-token-secret"));
    EXPECT_FALSE(log.contains("kakao-receipt-secret"));
    varo::global().playerid.reset();
}

// The Android store is asked every 30 s (the desktop's stand-in for its own
// resend is replaced here), from its first purchase until it holds none; a
// second start changes nothing.
TEST_F(PurchaseReceiptsTest, TheAndroidResendAsksTheStoreEveryThirtySecondsUntilStopped) {
    int asked = 0;
    plat::bridge::setHeldPurchaseResender([&] { ++asked; });
    varo::sdkmodule::rechargeSuccess_android();
    EXPECT_TRUE(varo::sdkmodule::androidResendRunning());
    clock.advance(varo::sdkmodule::kAndroidResendSeconds - 1);
    EXPECT_EQ(asked, 0);
    varo::sdkmodule::rechargeSuccess_android();  // already running
    clock.advance(1.5);
    EXPECT_EQ(asked, 1);
    clock.advance(varo::sdkmodule::kAndroidResendSeconds);
    EXPECT_EQ(asked, 2);
    varo::sdkmodule::stopAndroidSendHttp();
    EXPECT_FALSE(varo::sdkmodule::androidResendRunning());
    clock.advance(3 * varo::sdkmodule::kAndroidResendSeconds);
    EXPECT_EQ(asked, 2);
    plat::bridge::setHeldPurchaseResender(nullptr);
    varo::sdkmodule::resetForTests();
}

}  // namespace
