// A purchase as a player makes it, over loopback to the demo account: the
// header's recharge button, the recharge page, a pack's price button, the
// desktop store's signed charge posted to the demo's purchase server over
// HTTP, and the gold and the VIP points the credit brings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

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
#include "testserver/Scenario.h"
#include "testserver/http/HttpTestServer.h"

namespace {

class RechargeJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("varo-recharge-journey-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        oldWritable_ = plat::writablePath();
        plat::setWritablePath(dir_.string());
        plat::bridge::DesktopConfig config;
        config.account = {"demo", "desktop-demo-proof", "", "desktop"};
        config.storeKey = testsupport::demoStoreKey();
        config.purchasesFile = (dir_ / "store-purchases.json").string();
        desktop_ = std::make_unique<plat::bridge::DesktopPlatform>(config);
        enterMainScene();
        closeTips();
        // The client's receipts path: the game top it hears and the store's
        // answers, as the program installs them.
        auto& registry = varo::gModuleMgr();
        if (!registry.hasObject("gametop")) {
            registry.provide<varo::GameTopViews>(&varo::screenLoginViews());
            registry.setObject("gametop", varo::ModuleCatalogue::global().coreObject("gametop")->make(registry));
        }
        varo::sdkmodule::resetForTests();
        varo::sdkmodule::install();
        // The purchase server on an HTTP side beside the game server.
        plat::Record scenario = startofplay::demoAccount();
        testserver::fillTcpPort(scenario, server->port());
        http_ = std::make_unique<testserver::HttpTestServer>(scenario);
        purchases_ = std::make_unique<testserver::PurchaseServer>(scenario["purchaseServer"], *server);
        purchases_->attach(*http_);
        http_->start(0);
        plat::Settings::shared().setString(varo::PurchaseReceipts::kPayHostKey, http_->hostAndPort());
    }
    void TearDown() override {
        varo::sdkmodule::resetForTests();
        if (http_) http_->stop();
        desktop_.reset();
        plat::setWritablePath(oldWritable_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static int64_t goods(int64_t id) { return varo::mgr<varo::PlayerMgr>().GetGoodsCount(id); }

    std::filesystem::path dir_;
    std::string oldWritable_;
    std::unique_ptr<plat::bridge::DesktopPlatform> desktop_;
    std::unique_ptr<testserver::HttpTestServer> http_;
    std::unique_ptr<testserver::PurchaseServer> purchases_;
};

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
