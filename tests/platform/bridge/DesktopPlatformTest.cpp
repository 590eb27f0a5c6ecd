// The desktop stand-ins of the platform layer, driven by their file: what a
// login, a purchase and the push service report, and what the analytics
// file receives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/bridge/AnalyticsBridge.h"
#include "platform/bridge/DesktopPlatform.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/crypto/Ed25519.h"

namespace {

namespace bridge = plat::bridge;

// Gives each test its own folder, a clock stepped by hand, a captured log and listeners that
// append what they hear to the fields below. A test installs a platform from a JSON file, makes a
// call, steps a frame and then reads those fields.
class DesktopPlatformTest : public ::testing::Test {
protected:
    DesktopPlatformTest() {
        dir_ =
            std::filesystem::temp_directory_path() / ("varo-bridge-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A test repeated in one process has the same process id and name, hence the same folder,
        // so files of the earlier run are deleted first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        plat::setWritablePath(dir_.string());
        bridge::setAccountListener({[this](const bridge::AccountLogin& l) { logins.push_back(l); },
                                    [this] { ++logouts; }, [this] { ++closed; }});
        bridge::StoreListener store;
        store.price = [this](const bridge::ProductPrice& p) { prices.push_back(p); };
        store.pricesDone = [this] { ++pricesDone; };
        store.purchased = [this](const bridge::StoreReceipt& r) { receipts.push_back(r); };
        store.failed = [this](const std::string& e) { failures.push_back(e); };
        bridge::setStoreListener(std::move(store));
        // The token outlives a test; a run repeated in one process starts without one.
        bridge::setPushToken("");
        // Subscribed after the reset above, so that clearing an old token is not recorded as a
        // change: the login test expects exactly one entry. The callback is handed no token and
        // reads the current one itself.
        tokenHeard = bridge::onPushTokenChanged([this] { tokens.push_back(bridge::pushToken()); });
    }
    // The listeners' lambdas hold this fixture's address, so they are replaced before its fields
    // go away.
    ~DesktopPlatformTest() override {
        bridge::setAccountListener({});
        bridge::setStoreListener({});
        // With an error code a failed delete is ignored; an exception leaving a destructor would
        // end the whole test process.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned. An existing file of that name is overwritten.
    std::string write(const std::string& name, const std::string& text) {
        const auto path = (dir_ / name).string();
        std::ofstream(path) << text;
        return path;
    }
    // A missing file gives an empty list, and a final newline adds no entry: "kept\n" reads as one
    // line.
    std::vector<std::string> lines(const std::string& name) {
        std::ifstream in(dir_ / name);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }

    std::filesystem::path dir_;
    // Deferred reports arrive when a test steps this clock, which is what lets it check first that
    // nothing came within the call.
    plat::ManualClock clock;
    plat::LogCapture log;
    std::vector<bridge::AccountLogin> logins;
    int logouts = 0;
    int closed = 0;
    std::vector<bridge::ProductPrice> prices;
    int pricesDone = 0;
    std::vector<bridge::StoreReceipt> receipts;
    std::vector<std::string> failures;
    std::vector<std::string> tokens;
    // Declared last, so destroyed first, while the token list its callback fills still exists.
    plat::Subscription tokenHeard;
};

TEST_F(DesktopPlatformTest, TheConfiguredAccountLogsInOnTheNextFrameAndItsProofStaysOutOfTheLog) {
    auto platform = bridge::installDesktopPlatform(
        write("p.json", R"({"account": {"openid": "alice", "proof": "secret-proof-1", "guest": true},
                      "pushToken": "tok-9"})"));
    EXPECT_TRUE(bridge::accountController().isGuest());
    bridge::accountController().login(false);
    EXPECT_TRUE(logins.empty());  // never within the call
    clock.stepFrames(1);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].openid, "alice");
    EXPECT_EQ(logins[0].proof, "secret-proof-1");
    EXPECT_EQ(logins[0].sdkType, "desktop");
    // Looked at only after the step, so the test does not settle whether the token came at
    // installation or with the frame.
    ASSERT_EQ(tokens, std::vector<std::string>{"tok-9"});
    EXPECT_EQ(bridge::pushToken(), "tok-9");
    bridge::accountController().logout(false);
    // No frame is stepped here: unlike a login, a logout is reported within the call.
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(log.contains("secret-proof-1"));
}

TEST_F(DesktopPlatformTest, NoAccountOrNoFileIsAPlayerWhoClosedTheAccountView) {
    // Both files are written before the first pass, as the list is built whole; missing.json is
    // never created. An empty openid counts as no account.
    for (const std::string& path : {write("empty.json", R"({"account": {"openid": ""}})"),
                                    write("broken.json", "{not json"), (dir_ / "missing.json").string()}) {
        // The fixture's counter lasts across the passes, so it restarts to let each one expect
        // exactly 1. The logins need no reset, since they must stay empty throughout.
        closed = 0;
        auto platform = bridge::installDesktopPlatform(path);
        bridge::accountController().login(false);
        clock.stepFrames(1);
        EXPECT_TRUE(logins.empty()) << path;
        EXPECT_EQ(closed, 1) << path;
    }
    EXPECT_TRUE(log.contains("broken.json is no configuration"));
}

TEST_F(DesktopPlatformTest, TheStoreReportsItsPricesAndChargesEachPurchaseWithAFreshReceipt) {
    auto platform = bridge::installDesktopPlatform(
        write("p.json", R"({"store": {"products": [{"productID": "gold.60", "price": "0.99", "symbol": "$"},
                                            {"productID": "gold.300", "price": "4.99", "symbol": "$"}]}})"));
    bridge::store().requestAllProducts();
    EXPECT_TRUE(prices.empty());  // never within the call
    clock.stepFrames(1);
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[1].productID, "gold.300");
    EXPECT_EQ(prices[1].price, "4.99");
    EXPECT_EQ(pricesDone, 1);
    // Two identical purchases before one frame: both must be reported, told apart by their receipt
    // ids alone.
    bridge::store().purchase("gold.60", 7, 99);
    bridge::store().purchase("gold.60", 7, 99);
    clock.stepFrames(1);
    ASSERT_EQ(receipts.size(), 2u);
    EXPECT_EQ(receipts[0].packageId, 7);
    EXPECT_EQ(receipts[0].price, 99);
    EXPECT_NE(receipts[0].receiptId, receipts[1].receiptId);
    EXPECT_FALSE(log.contains(receipts[0].receipt));

    // Installed while the first platform still lives; the failure below shows that purchases now
    // go to the newer one, and the receipts stay at two.
    auto refusing = bridge::installDesktopPlatform(write("r.json", R"({"store": {"failWith": "card declined"}})"));
    bridge::store().purchase("gold.60", 7, 99);
    clock.stepFrames(1);
    EXPECT_EQ(failures, std::vector<std::string>{"card declined"});
    EXPECT_EQ(receipts.size(), 2u);
}

TEST_F(DesktopPlatformTest, AChargeIsSignedAndHeldUntilFinishedAndReportedAgainUntilThen) {
    const std::string key = *plat::crypto::ed25519NewPrivateKey();
    // The raw strings carry the quotes around the key: a key abc would give {"store": {"testKey":
    // "abc"}}.
    const std::string config = write("p.json", R"({"store": {"testKey": ")" + key + R"("}})");
    {
        // The block ends this platform before the next is installed from the same file, as if the
        // game had been closed with two charges unfinished.
        auto platform = bridge::installDesktopPlatform(config);
        bridge::store().purchase("gold.60", 7, 99);
        bridge::store().purchase("gold.300", 8, 499);
        clock.stepFrames(1);
    }
    ASSERT_EQ(receipts.size(), 2u);
    const auto& r = receipts[0];
    // The signature follows the last ";sig=", a mark of five characters, hence the at + 5 below;
    // what stands before it is the signed payload.
    const auto at = r.receipt.rfind(";sig=");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(r.receipt.substr(0, at), bridge::desktopReceiptPayload(r.receiptId, "gold.60", 7, 99));
    EXPECT_TRUE(plat::crypto::ed25519Verify(*plat::crypto::ed25519PublicKey(key), r.receipt.substr(0, at),
                                            r.receipt.substr(at + 5)));
    // The next run: both are still held; one finished, the other comes again.
    auto platform = bridge::installDesktopPlatform(config);
    // The id is read before the list is cleared. This finishes package 7, so only package 8 may
    // come again.
    bridge::store().finish(receipts[0].receiptId);
    receipts.clear();
    bridge::store().reportUnfinished();
    EXPECT_TRUE(receipts.empty());  // never within the call
    clock.stepFrames(1);
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].packageId, 8);
    bridge::store().finish(receipts[0].receiptId);
    receipts.clear();
    bridge::store().reportUnfinished();
    // Without this step the list would be empty merely because reports wait for a frame, and the
    // check would prove nothing.
    clock.stepFrames(1);
    EXPECT_TRUE(receipts.empty());
}

TEST_F(DesktopPlatformTest, EveryAnalyticsReportReachesTheFileWhileThePlatformLives) {
    {
        auto platform = bridge::installDesktopPlatform(write("p.json", R"({"analyticsFile": "analytics.jsonl"})"));
        bridge::analyticsEvent("Register_SDK", "");
        bridge::analyticsPurchase(7, 99, "USD");
        bridge::analyticsLoyaltyAction("LEVELCOMPLETE");
        bridge::analyticsAdPlacement(12);
    }
    // Sent once the platform is gone, so the file must hold four lines, not five.
    bridge::analyticsEvent("after", "");
    const auto got = lines("analytics.jsonl");
    ASSERT_EQ(got.size(), 4u);
    // Each line must be a JSON document by itself. The indexes used below rely on the size
    // assertion above, which ends the test if it fails.
    auto record = [&](size_t i) { return *plat::parseRecord(got[i]); };
    EXPECT_EQ(plat::textField(record(0), "id"), "Register_SDK");
    EXPECT_EQ(plat::textField(record(1), "currency"), "USD");
    EXPECT_EQ(plat::field<int64_t>(record(1), "price", 0), 99);
    EXPECT_EQ(plat::textField(record(2), "action"), "LEVELCOMPLETE");
    EXPECT_EQ(plat::field<int>(record(3), "placement", 0), 12);
}

// The reports are the player's own data: the file is the owner's alone,
// whether new, left world-readable by an older run, or a link someone put
// in its place (which is replaced, its target left as it was).
TEST_F(DesktopPlatformTest, TheAnalyticsFileIsTheOwnersAlone) {
    namespace fs = std::filesystem;
    const fs::path file = dir_ / "analytics.jsonl";
    const fs::path target = dir_ / "elsewhere.txt";
    const struct {
        const char* what;
        std::function<void()> before;
    } cases[] = {
        {"a new file", [] {}},
        {"an older world-readable file",
         [&] {
             std::ofstream(file) << "{\"kind\":\"event\"}\n";
             // Set explicitly, because the mode of a newly created file depends on the process's
             // umask.
             fs::permissions(file, fs::perms(0644));
         }},
        {"a link in its place",
         [&] {
             std::ofstream(target) << "kept\n";
             fs::permissions(target, fs::perms(0644));
             fs::create_symlink(target, file);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a link deletes the link and not its target, so both paths are cleared; a path
        // that does not exist is no error.
        fs::remove(file);
        fs::remove(target);
        c.before();
        // The link itself is examined, not what it points to, so its target's line is not counted.
        // The cases start from 0, 1 and 0 lines and must end with 1, 2 and 1: an older file is
        // appended to, a link gives way to a new file.
        const size_t before = fs::is_regular_file(fs::symlink_status(file)) ? lines("analytics.jsonl").size() : 0;
        {
            auto platform = bridge::installDesktopPlatform(write("p.json", R"({"analyticsFile": "analytics.jsonl"})"));
            bridge::analyticsEvent("Register_SDK", "");
        }
        // A plain status call would follow a link left in place and accept its target as a regular
        // file.
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(lines("analytics.jsonl").size(), before + 1);
        // The target exists only in the link case; its single line shows that the report was not
        // written through the link.
        if (fs::exists(target)) {
            EXPECT_EQ(lines("elsewhere.txt"), std::vector<std::string>{"kept"});
        }
    }
}

}  // namespace
