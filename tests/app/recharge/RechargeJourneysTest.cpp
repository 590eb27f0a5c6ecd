// Purchases as a player makes them, over loopback to the demo account with
// the demo's purchase server on loopback HTTP and the desktop store: the
// side bar's featured timed pack of $4.99 with 600 diamonds (two recharge
// vouchers held: the voucher choice before the charge) and its credit; the
// header's recharge button, the recharge page, a pack's price button, and
// the gold and the VIP points the credit brings.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/constant/objectCate.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/PurchaseReceipts.h"
#include "app/support/DemoServers.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/login/ScreenLoginViews.h"
#include "platform/bridge/DesktopPlatform.h"
#include "platform/core/Paths.h"
#include "platform/store/Settings.h"
#include "testserver/PurchaseServer.h"
#include "testserver/http/HttpTestServer.h"

namespace {

constexpr int64_t kGold = 342;

class RechargeJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("varo-pack-journey-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        oldWritable_ = plat::writablePath();
        plat::setWritablePath(dir_.string());
        plat::bridge::DesktopConfig config;
        config.account = {"demo", "desktop-demo-proof", "", "desktop"};
        config.storeKey = testsupport::demoStoreKey();
        config.purchasesFile = (dir_ / "store-purchases.json").string();
        config.analyticsFile = (dir_ / "analytics.jsonl").string();
        desktop_ = std::make_unique<plat::bridge::DesktopPlatform>(config);
        enterMainScene();
        closeTips();
        // The platform's store reports reach the purchases as in the client,
        // whose game top the reports of a new start go through.
        auto& registry = varo::gModuleMgr();
        if (!registry.hasObject("gametop")) {
            registry.provide<varo::GameTopViews>(&varo::screenLoginViews());
            registry.setObject("gametop", varo::ModuleCatalogue::global().coreObject("gametop")->make(registry));
        }
        varo::sdkmodule::resetForTests();
        varo::sdkmodule::install();
        // The purchase server beside the game server, as the demo runs it.
        const auto scenario = startofplay::demoAccount();
        ASSERT_TRUE(scenario.contains("purchaseServer"));
        purchases_ = std::make_unique<testserver::PurchaseServer>(scenario["purchaseServer"], *server);
        http_ = std::make_unique<testserver::HttpTestServer>(nlohmann::json{{"routes", nlohmann::json::array()}});
        purchases_->attach(*http_);
        http_->start(0);
        auto& settings = plat::Settings::shared();
        if (settings.has(varo::PurchaseReceipts::kPayHostKey))
            oldPayHost_ = settings.getString(varo::PurchaseReceipts::kPayHostKey, "");
        settings.setString(varo::PurchaseReceipts::kPayHostKey, http_->hostAndPort());
    }
    void TearDown() override {
        if (http_) http_->stop();
        auto& settings = plat::Settings::shared();
        if (oldPayHost_)
            settings.setString(varo::PurchaseReceipts::kPayHostKey, *oldPayHost_);
        else
            settings.remove(varo::PurchaseReceipts::kPayHostKey);
        varo::sdkmodule::resetForTests();
        desktop_.reset();
        plat::setWritablePath(oldWritable_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static int64_t goods(int64_t id) { return varo::mgr<varo::PlayerMgr>().GetGoodsCount(id); }

    std::filesystem::path dir_;
    std::string oldWritable_;
    std::optional<std::string> oldPayHost_;
    std::unique_ptr<plat::bridge::DesktopPlatform> desktop_;
    std::unique_ptr<testserver::PurchaseServer> purchases_;
    std::unique_ptr<testserver::HttpTestServer> http_;
};

TEST_F(RechargeJourneys, TheFeaturedPackToItsCredit) {
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the recharge button",
         widgetIn("RechargeButton", "actionButton"),
         "",
         {"600", "$4.99", "Recharge Voucher I"},
         "RechargeCell",
         {},
         ""},
        {"buy", widget("btn_buy"), "", {"Vouchers: 2", "Voucher", "$4.99"}, "RechargeVoucherLayer", {}, ""},
        // The desktop store charges, the purchase server checks its receipt
        // and credits the 600 diamonds.
        {"pay, no voucher",
         widget("btn_recharge"),
         "",
         {"Top-up successful"},
         "SimpleTipWindow",
         [] { return varo::mgr<varo::PlayerMgr>().GetGoodsCount(kGold) == 1280 + 600; },
         ""},
        {"ok", textShown("OK"), "", {"$4.99"}, "RechargeCell", {}, ""},
        {"close the pack", widget("btn_close"), "", {"1,880"}, "", [this] { return windows().empty(); }, ""},
    });
    EXPECT_EQ(purchases_->counts().credited, 1);
}

TEST_F(RechargeJourneys, APackBoughtOnTheRechargePageBringsItsGoldAndVipPoints) {
    const int64_t gold = goods(varo::objectCateID::GOLD), points = goods(varo::objectCateID::VIP_EXP);
    walk({
        {"the header's recharge button", widget("btn_recharge"), "FirstPayLayer", {"$0.99"}, "", {}, ""},
        {"the first-purchase pack's price",
         inRowShowing("FirstPayCell", "$0.99", "btn_recharge"),
         "FirstPayLayer",
         {"$0.99"},
         "RechargeVoucherLayer",
         {},
         ""},
        {"buy in the voucher window",
         widget("btn_recharge"),
         "FirstPayLayer",
         {},
         "",
         [&] { return goods(varo::objectCateID::GOLD) > gold; },
         ""},
    });
    EXPECT_EQ(goods(varo::objectCateID::GOLD), gold + 66) << "pack 123101: 60 and 6 more on the first purchase";
    EXPECT_GT(goods(varo::objectCateID::VIP_EXP), points);
}

}  // namespace
