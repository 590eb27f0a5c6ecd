#pragma once
// The purchase manager over a real connection to the demo account's test
// server, on the manual clock, in English, with a store that records its
// purchases and finishes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/bridge/StoreBridge.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace recharge {

struct RecordingStore : plat::bridge::Store {
    struct Purchase {
        std::string product;
        int64_t packageId;
        int64_t price;
    };
    void requestAllProducts() override {}
    void purchase(const std::string& product, int64_t packageId, int64_t price) override {
        purchases.push_back({product, packageId, price});
    }
    void finish(const std::string& receiptId) override { finished.push_back(receiptId); }
    std::vector<Purchase> purchases;
    std::vector<std::string> finished;
};

class RechargeFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    static constexpr int64_t kSelf = 5001;
    void SetUp() override;
    void TearDown() override;

    varo::RechargeMgr& recharge() { return varo::mgr<varo::RechargeMgr>(); }
    // Connects to `scenario` (the demo account by default) as the demo player.
    void play(const plat::Record& scenario = startofplay::demoAccount());
    // Pushes a recharge list of these rows and steps until it is in.
    void pushList(const plat::Record& rows, int64_t lv = 1);
    size_t listRequests() const;
    // The text keys of the tips shown so far.
    std::vector<std::string> tipKeys() const;

    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    plat::Subscriptions subs;
};

// A row of the list reply.
plat::Record row(int64_t id, bool fixed, double price, int64_t toAmount, int64_t bonus = 0,
                 plat::Record limit = plat::Record(), int64_t remaining = 0, int64_t flag = 0);

}  // namespace recharge
