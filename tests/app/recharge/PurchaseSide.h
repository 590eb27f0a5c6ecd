#pragma once
// The purchase side of the demo beside a fixture's game server, as the demo
// runs it: the desktop store with the demo's key and its files in a folder
// of the test's own, the platform's store reports wired as in the client,
// and the purchase server on loopback HTTP as the pay host. Shared by the
// purchase journeys and the unattended session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/models/shop/PurchaseReceipts.h"
#include "app/support/DemoServers.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/login/ScreenLoginViews.h"
#include "platform/bridge/DesktopPlatform.h"
#include "platform/bridge/StoreBridge.h"
#include "platform/core/Paths.h"
#include "platform/store/Settings.h"
#include "testserver/PurchaseServer.h"
#include "testserver/http/HttpTestServer.h"

namespace testutil {

// The reports of that kind ("purchase", or an event's id) in the desktop
// platform's analytics file.
inline size_t analyticsReports(const std::filesystem::path& file, const std::string& what) {
    std::string text;
    if (!plat::readFile(file.string(), text)) return 0;
    size_t n = 0;
    for (size_t at = 0; (at = text.find("\"" + what + "\"", at)) != std::string::npos; ++at) ++n;
    return n;
}

class PurchaseSide {
public:
    // Before the main scene: the store's folder and the desktop platform.
    PurchaseSide() {
        dir_ =
            std::filesystem::temp_directory_path() / ("varo-pack-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        oldWritable_ = plat::writablePath();
        plat::setWritablePath(dir_.string());
        config_.account = {"demo", "desktop-demo-proof", "", "desktop"};
        config_.storeKey = testsupport::demoStoreKey();
        config_.purchasesFile = (dir_ / "store-purchases.json").string();
        config_.analyticsFile = (dir_ / "analytics.jsonl").string();
        desktop_ = std::make_unique<plat::bridge::DesktopPlatform>(config_);
    }
    // Once the main scene stands: the store's reports and the purchase
    // server crediting through `server`, as the scenario sets it up.
    void open(const plat::Record& scenario, testserver::TestServer& server) {
        // The game top the reports of a new start go through.
        auto& registry = varo::gModuleMgr();
        if (!registry.hasObject("gametop")) {
            registry.provide<varo::GameTopViews>(&varo::screenLoginViews());
            registry.setObject("gametop", varo::ModuleCatalogue::global().coreObject("gametop")->make(registry));
        }
        varo::sdkmodule::resetForTests();
        varo::sdkmodule::install();
        ASSERT_TRUE(scenario.contains("purchaseServer"));
        purchases_ = std::make_unique<testserver::PurchaseServer>(scenario["purchaseServer"], server);
        http_ = std::make_unique<testserver::HttpTestServer>(nlohmann::json{{"routes", nlohmann::json::array()}});
        purchases_->attach(*http_);
        http_->start(0);
        auto& settings = plat::Settings::shared();
        if (settings.has(varo::PurchaseReceipts::kPayHostKey))
            oldPayHost_ = settings.getString(varo::PurchaseReceipts::kPayHostKey, "");
        settings.setString(varo::PurchaseReceipts::kPayHostKey, http_->hostAndPort());
    }
    ~PurchaseSide() {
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
    // The purchase side of a client killed and started again on its home:
    // the store and the receipts are what the disk holds (what the run
    // knew in memory is gone), and the game start posts the kept receipts
    // and has the store report what it still holds, as a new run's does.
    void startAgainFromItsHome() {
        varo::sdkmodule::resetForTests();
        desktop_.reset();
        desktop_ = std::make_unique<plat::bridge::DesktopPlatform>(config_);
        varo::sdkmodule::install();
        varo::sdkmodule::AgainRechargeSuccess();
        plat::bridge::store().reportUnfinished();
    }
    testserver::PurchaseServer& purchases() { return *purchases_; }
    size_t reported(const std::string& what) const { return analyticsReports(dir_ / "analytics.jsonl", what); }
    // The receipts the client keeps until the purchase server answers.
    size_t receiptsWaiting() const { return varo::ReceiptFile().load().size(); }

private:
    std::filesystem::path dir_;
    std::string oldWritable_;
    std::optional<std::string> oldPayHost_;
    plat::bridge::DesktopConfig config_;
    std::unique_ptr<plat::bridge::DesktopPlatform> desktop_;
    std::unique_ptr<testserver::PurchaseServer> purchases_;
    std::unique_ptr<testserver::HttpTestServer> http_;
};

// The purchase roads shared by the journeys and the unattended session.
// `Journey` is the fixture they walk in (a MainSceneJourney).
template <class Journey>
class PurchaseRoads : public Journey {
protected:
    using Step = typename Journey::Step;

    // From the main scene: the side bar's featured pack of $4.99 (600
    // diamonds and a recharge voucher), paid without the vouchers offered;
    // the desktop store charges, the purchase server checks its receipt and
    // credits it once; the voucher's arrival window closed, back on the
    // main scene with no window. `vouchers`: the count of the
    // vouchers the choice shows (a part of its text).
    std::vector<Step> featuredPackBought(PurchaseSide& side, const std::string& vouchers = "Vouchers: ") {
        // The credits before it, read when its window is up.
        auto credited = std::make_shared<std::optional<int>>();
        return {
            {"the recharge button",
             this->widgetIn("RechargeButton", "actionButton"),
             "",
             {"600", "$4.99", "Recharge Voucher I"},
             "RechargeCell",
             [&side, credited] {
                 if (!*credited) *credited = side.purchases().counts().credited;
                 return true;
             },
             ""},
            {"buy", this->widget("btn_buy"), "", {vouchers, "Voucher", "$4.99"}, "RechargeVoucherLayer", {}, ""},
            {"pay, no voucher",
             this->widget("btn_recharge"),
             "",
             {"Top-up successful"},
             "SimpleTipWindow",
             [&side, credited] { return side.purchases().counts().credited == **credited + 1; },
             ""},
            {"ok", this->textShown("OK"), "", {"Get Items", "Recharge Voucher I"}, "RechargeVoucherWindow", {}, ""},
            {"close the voucher that came with it", this->backKey(), "", {"$4.99"}, "RechargeCell", {}, ""},
            {"close the pack", this->widget("btn_close"), "", {}, "", [this] { return this->windows().empty(); }, ""},
        };
    }
};

}  // namespace testutil
