#pragma once
// The city's ring menu, squads, animations and widgets on the screen test
// kit: a fresh registry on the manual clock with English texts, the demo
// account's city 30001 as the current one, a recorder of the two-button
// windows and of the commands sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kit/CommonViewsFixture.h"
#include "app/models/ErrHandle.h"
#include "app/models/TipWindow.h"
#include "app/models/city/CityMgr.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace citywidgets {

class SureTips final : public varo::TipWindow {
public:
    void showSimpleTip(const varo::SimpleTipParam&, int) override {}
    void showSureTip(const varo::SureTipParam& p, int z) override {
        sure.push_back(p);
        zOrders.push_back(z);
    }
    void closeLastTip() override {}
    bool hasScreenStack() const override { return false; }
    bool isLayerOpen(const std::string&) const override { return false; }
    void pushLayer(const std::string&) override {}

    std::vector<varo::SureTipParam> sure;
    std::vector<int> zOrders;
};

class CityViewsTest : public views_test::CommonViewsTest {
protected:
    CityViewsTest();
    ~CityViewsTest() override;

    // City 30001 current, with the castle and the buildings (type, instance,
    // level).
    void enterCity(const std::vector<std::tuple<int64_t, int64_t, int64_t>>& buildings = {});
    // The timer actions sent (CTS_TIME_CANCEL ...), as their action numbers.
    std::vector<uint32_t> sentActions() const;

    SureTips tips;
    std::vector<plat::CommandMessage> sent;
    std::unique_ptr<varo::CommandSink> sink;
};

}  // namespace citywidgets
