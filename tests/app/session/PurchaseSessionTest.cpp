// Purchases end to end over the whole session: the buy button's voucher
// choice, the desktop store's signed charge, the receipt kept on disk and
// posted to the demo's purchase server over HTTP, the credit and the
// diamonds pushed over the game connection, the list asked again and the
// receipt gone; and the ways a receipt must neither be lost nor credited
// twice: the purchase server down, a purchase before the login, a client
// that ends between the charge and the post or after a post without an
// answer, a resent and a forged receipt, a double tap. The player is told of
// each outcome once; only a new credit is reported. Nothing secret reaches
// the log.
#include <filesystem>

#include "app/Mgr.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/PurchaseReceipts.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/recharge/PurchaseSide.h"
#include "app/session/SessionFixture.h"
#include "app/support/DemoServers.h"
#include "platform/bridge/DesktopPlatform.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/bridge/StoreBridge.h"
#include "platform/core/Paths.h"
#include "platform/core/Record.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"

namespace session {
namespace {

namespace gc = varo::globalcmd;
using varo::PurchaseReceipts;
using varo::RechargeMgr;

constexpr const char* kPayPath = "/gamephp/GetGameMoneyDispatchfromGooglePlay.php";
constexpr int64_t kPack = 123103;  // 4.99, 300 diamonds

class PurchaseSession : public SessionFixture {
protected:
    PurchaseSession() {
        dir_ =
            std::filesystem::temp_directory_path() / ("varo-purchase-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        oldWritable_ = plat::writablePath();
        plat::setWritablePath(dir_.string());
        installStore();
        installClient();
    }
    void installClient() {
        varo::sdkmodule::resetForTests();
        varo::sdkmodule::install();
        listening += varo::mgr<varo::RechargeMgr>().addEventListener(
            [this](const varo::RechargeMgr::GetPaySuccessRefresh& e) { credited.push_back(e.id); });
    }
    // The client is killed and started again on the same folder: the store
    // and the receipts are what the disk holds.
    void killAndRestart() {
        restartClient();
        installStore();
        installClient();
    }
    ~PurchaseSession() override {
        varo::sdkmodule::resetForTests();
        desktop.reset();
        plat::setWritablePath(oldWritable_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A fresh desktop platform on the same held-purchases file: a new run.
    void installStore() {
        desktop.reset();
        plat::bridge::DesktopConfig config;
        config.account = {"demo", "desktop-demo-proof", "", "desktop"};
        config.storeKey = testsupport::demoStoreKey();
        config.purchasesFile = (dir_ / "store-purchases.json").string();
        config.analyticsFile = (dir_ / "analytics.jsonl").string();
        desktop = std::make_unique<plat::bridge::DesktopPlatform>(config);
    }
    varo::ReceiptFile receiptFile() const { return varo::ReceiptFile(); }
    RechargeMgr& recharge() { return varo::mgr<RechargeMgr>(); }
    int64_t gold() { return varo::mgr<varo::PlayerMgr>().GetGoodsCount(342); }
    testserver::PurchaseServer& purchases() { return *testsupport::purchaseServer(); }
    size_t posts() const {
        size_t n = 0;
        for (const auto& r : http->received()) n += r.path == kPayPath;
        return n;
    }
    size_t heldByStore() const {
        std::string text;
        if (!plat::readFile((dir_ / "store-purchases.json").string(), text)) return 0;
        auto doc = plat::parseRecord(text);
        return doc && doc->is_array() ? doc->size() : 0;
    }
    void play() {
        startOnDefaultServer();
        ASSERT_TRUE(waitForDataReady());
        recharge().ReqRechargeList();
        ASSERT_TRUE(stepUntil([&] { return recharge().isRechargeDataBack(); }));
    }
    // Steps until the credit came and the receipt left the file.
    ::testing::AssertionResult creditedAndGone(size_t credits) {
        return stepUntil(
            [&] { return credited.size() >= credits && receiptFile().load().empty() && heldByStore() == 0; });
    }
    // The analytics reports of that kind ("purchase", or an event's id).
    size_t reported(const std::string& what) const {
        return testutil::analyticsReports(dir_ / "analytics.jsonl", what);
    }
    // The tips shown with that text key.
    size_t tipsOf(const std::string& key) const {
        size_t n = 0;
        for (const auto& t : tips.tips) n += t.param.textKey == key;
        return n;
    }
    // A purchase whose first post finds the server down, the next `downs` - 1
    // posts too: the receipt is kept after one attempt.
    void buyWithTheServerDown(int downs) {
        play();
        purchases().failNext(downs);
        ASSERT_TRUE(recharge().Buy(recharge().GetRechargeInfo(kPack)));
        ASSERT_TRUE(
            stepUntil([&] { return receiptFile().load().size() == 1 && receiptFile().load()[0].attempts == 1; }));
    }
    ::testing::AssertionResult allAnswered() {
        return stepUntil([&] { return plat::HttpClient::shared().pending() == 0; });
    }
    void expectNothingSecretLogged() {
        for (const char* secret : {"desktop-receipt", "sig=", "receiptId=", "sign=", "abcdefghi", "playid="})
            EXPECT_EQ(stamped->count(secret), 0u) << secret;
    }

    // A charge the game never heard of (before the login, or a client that
    // ended right after it) is credited once at the next start.
    void creditedAtTheNextStart(bool newRun) {
        plat::bridge::store().purchase("com.vandrel.gold.300", kPack, 499);
        if (newRun) {
            installStore();  // no frame ran: the charge was never reported
        } else {
            clock.stepFrames(3);
            EXPECT_TRUE(receiptFile().load().empty()) << "no player to keep it for";
        }
        EXPECT_EQ(heldByStore(), 1u);
        play();
        ASSERT_TRUE(creditedAndGone(1));
        EXPECT_EQ(purchases().counts().credited, 1);
        EXPECT_EQ(credited, std::vector<int64_t>{kPack});
        // Nothing is left to report at the next start.
        plat::bridge::store().reportUnfinished();
        clock.stepFrames(5);
        ASSERT_TRUE(stepUntil([&] { return plat::HttpClient::shared().pending() == 0; }));
        EXPECT_EQ(purchases().counts().credited, 1);
        EXPECT_EQ(posts(), 1u);
    }

    std::filesystem::path dir_;
    std::string oldWritable_;
    std::unique_ptr<plat::bridge::DesktopPlatform> desktop;
    std::vector<int64_t> credited;
};

TEST_F(PurchaseSession, ABuyGoesFromTheVoucherChoiceToTheCreditAndTheDiamonds) {
    play();
    const int64_t before = gold();
    const size_t lists = receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_RECHARGE_LIST).size();
    const size_t cards = receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_GET_MONTHCARD_DATA).size();
    auto row = recharge().GetRechargeInfo(kPack);
    ASSERT_TRUE(row);
    ASSERT_TRUE(recharge().Buy(row));
    EXPECT_FALSE(recharge().Buy(row)) << "a double tap buys once";
    EXPECT_TRUE(recharge().purchaseOut());
    EXPECT_EQ(heldByStore(), 0u) << "the voucher answer comes before the charge";
    ASSERT_TRUE(stepUntil([&] { return heldByStore() == 1; }));
    ASSERT_TRUE(creditedAndGone(1));
    EXPECT_EQ(credited, std::vector<int64_t>{kPack});
    ASSERT_TRUE(stepUntil([&] { return gold() == before + 300; }));
    EXPECT_FALSE(recharge().purchaseOut());
    EXPECT_EQ(receivedFor(gc::CMD_GAME_MOREMONEY, gc::CTS_REQUEST_USE_VOUCHER).size(), 1u);
    EXPECT_EQ(posts(), 1u);
    EXPECT_EQ(purchases().counts().credited, 1);
    bool tip = false;
    for (const auto& t : tips.tips) tip = tip || t.param.textKey == "recharge_success";
    EXPECT_TRUE(tip);
    ASSERT_TRUE(stepUntil([&] {
        return receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_RECHARGE_LIST).size() > lists &&
               receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_GET_MONTHCARD_DATA).size() > cards;
    })) << "the credit asks the list and the month cards again";
    expectNothingSecretLogged();
}

TEST_F(PurchaseSession, ThePurchaseServerDownThreeTimesIsTriedAgainAt30_60And120SecondsAndCreditsOnce) {
    play();
    purchases().failNext(3);
    ASSERT_TRUE(recharge().Buy(recharge().GetRechargeInfo(kPack)));
    ASSERT_TRUE(stepUntil(
        [&] { return posts() == 1 && receiptFile().load().size() == 1 && receiptFile().load()[0].attempts == 1; }));
    for (const auto& [wait, count] : std::vector<std::pair<double, size_t>>{{30, 2}, {60, 3}, {120, 4}}) {
        clock.advance(wait - 1);
        ASSERT_TRUE(stepUntil([&] { return plat::HttpClient::shared().pending() == 0; }));
        EXPECT_EQ(posts(), count - 1) << "before the " << wait << " s wait ends";
        clock.advance(1.5);
        ASSERT_TRUE(stepUntil([&] { return posts() == count; })) << wait;
        ASSERT_TRUE(stepUntil([&] { return plat::HttpClient::shared().pending() == 0; }));
    }
    ASSERT_TRUE(creditedAndGone(1));
    EXPECT_EQ(purchases().counts().down, 3);
    EXPECT_EQ(purchases().counts().credited, 1);
    EXPECT_EQ(credited.size(), 1u);
    // Told once that it waits, then of the credit.
    EXPECT_EQ(tipsOf("recharge_receipt_waiting"), 1u);
    EXPECT_EQ(tipsOf("recharge_success"), 1u);
    EXPECT_EQ(reported("purchase"), 1u);
}

TEST_F(PurchaseSession, AReceiptKeptAcrossAKillIsPostedOnceAtTheRestartAndItsCreditShownAndReportedOnce) {
    ASSERT_NO_FATAL_FAILURE(buyWithTheServerDown(1));
    EXPECT_EQ(tipsOf("recharge_receipt_waiting"), 1u);
    EXPECT_EQ(heldByStore(), 1u);
    // Killed before its retry: both the kept receipt and the store's held
    // purchase come back at the restart.
    killAndRestart();
    tips.tips.clear();
    play();
    ASSERT_TRUE(creditedAndGone(1));
    clock.advance(PurchaseReceipts::kFirstRetrySeconds + 1);
    ASSERT_TRUE(allAnswered());
    EXPECT_EQ(posts(), 2u) << "one post a run";
    EXPECT_EQ(purchases().counts().credited, 1);
    EXPECT_EQ(purchases().counts().repeated, 0);
    EXPECT_EQ(credited, std::vector<int64_t>{kPack});
    EXPECT_EQ(tipsOf("recharge_success"), 1u);
    EXPECT_EQ(tipsOf("recharge_receipt_waiting"), 0u) << "told in the first run";
    EXPECT_EQ(reported("purchase"), 1u);
    EXPECT_EQ(reported("FirstPaySuccess"), 1u);
}

TEST_F(PurchaseSession, AReceiptKeptAcrossAKillWhileTheServerIsDownIsToldOnceARunAndCreditedWhenItIsBack) {
    ASSERT_NO_FATAL_FAILURE(buyWithTheServerDown(3));
    EXPECT_EQ(tipsOf("recharge_receipt_waiting"), 1u);
    killAndRestart();
    tips.tips.clear();
    play();
    // The restart's post finds the server down too; the retries bring it.
    ASSERT_TRUE(stepUntil([&] { return receiptFile().load().size() == 1 && receiptFile().load()[0].attempts == 2; }));
    // The player who starts again hears of the charge still waiting.
    EXPECT_EQ(tipsOf("recharge_receipt_waiting"), 1u);
    clock.advance(PurchaseReceipts::retryDelay(2) + 1);
    // The client has taken the third refusal (and set its retry), not only
    // the server sent it: the clock moves past the retry set from then.
    ASSERT_TRUE(stepUntil([&] {
        return purchases().counts().down == 3 && receiptFile().load().size() == 1 &&
               receiptFile().load()[0].attempts == 3;
    }));
    clock.advance(PurchaseReceipts::retryDelay(3) + 1);
    ASSERT_TRUE(creditedAndGone(1));
    ASSERT_TRUE(allAnswered());
    EXPECT_EQ(purchases().counts().credited, 1);
    EXPECT_EQ(tipsOf("recharge_receipt_waiting"), 1u);
    EXPECT_EQ(tipsOf("recharge_success"), 1u);
    EXPECT_EQ(reported("purchase"), 1u);
}

// The purchase server credits the receipt but its answer is lost: every
// later post is answered "already credited". The credit is reported once,
// on that first answer to come through, in this run or at a restart.
class LostCreditAnswer : public PurchaseSession, public ::testing::WithParamInterface<bool> {};

TEST_P(LostCreditAnswer, TheCreditIsReportedOnceOnTheNextAnswer) {
    const bool restart = GetParam();
    play();
    purchases().loseNextCreditAnswers(1);
    ASSERT_TRUE(recharge().Buy(recharge().GetRechargeInfo(kPack)));
    ASSERT_TRUE(stepUntil([&] {
        const auto kept = receiptFile().load();
        return kept.size() == 1 && kept[0].attempts == 1;
    }));
    EXPECT_EQ(purchases().counts().lost, 1);
    EXPECT_FALSE(receiptFile().load()[0].reported);
    EXPECT_EQ(reported("purchase"), 0u) << "the credit's answer never came";
    if (restart) {
        killAndRestart();
        play();
    } else {
        clock.advance(PurchaseReceipts::kFirstRetrySeconds + 1);
    }
    ASSERT_TRUE(stepUntil([&] { return receiptFile().load().empty() && heldByStore() == 0; }));
    ASSERT_TRUE(allAnswered());
    EXPECT_EQ(purchases().counts().credited, 1);
    EXPECT_EQ(purchases().counts().repeated, 1);
    EXPECT_EQ(reported("purchase"), 1u);
    EXPECT_EQ(reported("FirstPaySuccess"), 1u);
    // Nothing is posted or reported again.
    plat::bridge::store().reportUnfinished();
    clock.advance(PurchaseReceipts::retryDelay(2) + 1);
    ASSERT_TRUE(allAnswered());
    EXPECT_EQ(purchases().counts().repeated, 1);
    EXPECT_EQ(reported("purchase"), 1u);
}

INSTANTIATE_TEST_SUITE_P(AnsweredBy, LostCreditAnswer, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("ARestart") : std::string("TheRetry");
                         });

TEST_F(PurchaseSession, APurchaseBeforeTheLoginIsCreditedOnceAfterIt) { creditedAtTheNextStart(false); }

TEST_F(PurchaseSession, AClientEndedBetweenChargeAndPostPostsAtTheNextStart) { creditedAtTheNextStart(true); }

TEST_F(PurchaseSession, AResentReceiptAndAForgedOneCreditNothing) {
    play();
    const int64_t before = gold();
    ASSERT_TRUE(recharge().Buy(recharge().GetRechargeInfo(kPack)));
    ASSERT_TRUE(creditedAndGone(1));
    ASSERT_TRUE(stepUntil([&] { return gold() == before + 300; }));
    const auto first = purchases().credits().at(0);
    const std::string good =
        plat::bridge::desktopReceipt(first.receiptId, "com.vandrel.gold.300", kPack, 499, testsupport::demoStoreKey());
    // The same receipt again in the same run posts nothing more; in the next
    // run it goes, and is answered "1" with no second credit, no report, no tip.
    varo::sdkmodule::rechargeSuccess("com.vandrel.gold.300", good, kPack, 499, first.receiptId);
    clock.stepFrames(5);
    ASSERT_TRUE(allAnswered());
    EXPECT_EQ(posts(), 1u);
    killAndRestart();
    play();
    const int64_t afterCredit = gold();
    tips.tips.clear();
    varo::sdkmodule::rechargeSuccess("com.vandrel.gold.300", good, kPack, 499, first.receiptId);
    ASSERT_TRUE(stepUntil([&] { return purchases().counts().repeated == 1 && receiptFile().load().empty(); }));
    EXPECT_EQ(reported("purchase"), 1u);
    EXPECT_TRUE(tips.tips.empty());
    // Forged: a price that the signature does not cover, a receipt signed
    // with another key, and one that names another pack than its form.
    const std::string otherKey = "0101010101010101010101010101010101010101010101010101010101010101";
    const std::vector<std::pair<std::string, std::string>> forged = {
        {"forged-1", plat::bridge::desktopReceiptPayload("forged-1", "com.vandrel.gold.300", kPack, 1) +
                         good.substr(good.rfind(";sig="))},
        {"forged-2", plat::bridge::desktopReceipt("forged-2", "com.vandrel.gold.300", kPack, 499, otherKey)},
        {"forged-3",
         plat::bridge::desktopReceipt("forged-3", "com.vandrel.gold.300", 123104, 499, testsupport::demoStoreKey())},
    };
    for (const auto& [id, receipt] : forged)
        varo::sdkmodule::rechargeSuccess("com.vandrel.gold.300", receipt, kPack, 499, id);
    ASSERT_TRUE(stepUntil([&] { return purchases().counts().refused == 3 && receiptFile().load().empty(); }));
    clock.stepFrames(10);
    // One tip each refusal, and no report.
    EXPECT_EQ(tipsOf("tip_error_recharge_fail"), 3u);
    EXPECT_EQ(tips.tips.size(), 3u);
    EXPECT_EQ(reported("purchase"), 1u);
    EXPECT_EQ(purchases().counts().credited, 1);
    EXPECT_EQ(gold(), afterCredit);
    EXPECT_EQ(credited.size(), 1u);
    expectNothingSecretLogged();
}

TEST_F(PurchaseSession, AWebPackOpensThePaymentPageAndLogsItsHostOnly) {
    play();
    plat::Settings::shared().setString(RechargeMgr::kWebPayHostKey, "pay.example.com");
    plat::Settings::shared().setString(RechargeMgr::kWebPaySignWordKey, "abcdefghi");
    std::vector<std::string> opened;
    plat::bridge::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    server->pushToAll({{"cmd", "CMD_SHOP_MODULE"},
                       {"action", "STC_RECHARGE_LIST_BACK"},
                       {"pbtype", "tutorial.RechargeListPB"},
                       {"record",
                        {{"rechargeData", plat::Record::array({{{"id", 123117},
                                                                {"originalAmount", 99.99},
                                                                {"toAmount", 10000},
                                                                {"fixed", true},
                                                                {"limitData", {{"count", 0}, {"maxCount", 5}}}}})}}}});
    ASSERT_TRUE(stepUntil([&] { return recharge().GetRechargeInfo(123117) != nullptr; }));
    EXPECT_TRUE(recharge().Recharge(recharge().GetRechargeInfo(123117)));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("https://pay.example.com/mobile_index.html?gameid=6&playid=5001&serverid="),
              std::string::npos);
    EXPECT_EQ(stamped->count("opening an address on pay.example.com"), 1u);
    plat::bridge::setUrlOpener(nullptr);
    plat::Settings::shared().remove(RechargeMgr::kWebPaySignWordKey);
    expectNothingSecretLogged();
}

}  // namespace
}  // namespace session
