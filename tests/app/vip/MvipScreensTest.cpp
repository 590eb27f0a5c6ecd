// The M-VIP screens over the demo account for what the journeys do not
// reach: the event screen opened before the M-VIP data builds its details
// again once the data comes (with the event's id), its other tabs once each;
// the M-VIP screen at level 0, a level the data lacks, the reward button's
// last five days and its refresh on new data.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/activity/ActivityMvipController.h"
#include "app/views/vip/MVipController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"

namespace {

namespace gc = varo::globalcmd;
namespace cc = varo::ChestsCmd;

cc::MvipData dataAt(int64_t lv, int64_t remaining) {
    cc::MvipData d;
    d.id = 9201;
    d.open = true;
    d.lv = lv;
    d.exp = 2600;
    d.timeInfo = {remaining, "2026-12-25 00:00:00", "2027-01-05 15:00:00"};
    for (int64_t l = 1; l <= 4; ++l)
        d.mvipLevelList.push_back({l, l * 1000, {{342, 100 * l}}, {{46000, l}}, {{417, 0.01 * double(l)}}});
    d.mvipEndedRewardList = {{1000, {{342, 5}}}};
    return d;
}

plat::Node* findNamed(plat::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (auto* found = findNamed(child.get(), name)) return found;
    }
    return nullptr;
}

class MvipScreens : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        loadDemoCity();
        varo::mgr<varo::PlayerMgr>().SetPayerid(5001);
    }
    void TearDown() override { kit.scene().removeAllChildren(); }
    varo::ChestsMgr& mvip() { return varo::mgr<varo::ChestsMgr>(); }
};

TEST_F(MvipScreens, TheEventScreenOpenedBeforeTheDataBuildsItsDetailsAgainWhenItComes) {
    auto screen = testutil::openAsTheStackDoes(kit, varo::ActivityMvipController::create());
    EXPECT_EQ(screen->entry().actID, 0) << "no data yet";
    ASSERT_TRUE(screen->tabBuilt(0));
    EXPECT_EQ(findNamed(screen->list(0), "loadingbar_point"), nullptr) << "no tiers to show yet";
    // The getters asked for the data; its reply builds the details again.
    ASSERT_TRUE(stepUntil([&] { return mvip().getMVipDataList().has_value(); }));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(screen->entry().actID, 9201);
    EXPECT_NE(findNamed(screen->list(0), "loadingbar_point"), nullptr) << "the details show the tiers now";
    // The ranking of the event's type, places 0 to 10.
    const auto asked = sentBodies(gc::CMD_RANK_MODULE, gc::CTS_REQUEST_RANKING_LIST, "tutorial.RankingListPB");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0]["rankingType"], 26);
    EXPECT_EQ(asked[0]["stop"], 10);
    // The other tabs are built on their first selection, once.
    screen->selectTab(1);
    auto* rewards = screen->list(1)->getItems().at(0).get();
    screen->selectTab(2);
    EXPECT_TRUE(screen->tabBuilt(2));
    screen->selectTab(1);
    EXPECT_EQ(screen->list(1)->getItems().at(0).get(), rewards);
    EXPECT_EQ(screen->list(1)->getItems().size(), 1u);
}

TEST_F(MvipScreens, TheMvipScreenAtLevelZeroShowsLevelOnesPackWithoutABuyButton) {
    mvip().ReqRequestMVipDataRsp(dataAt(0, 500000));
    auto screen = testutil::openAsTheStackDoes(kit, varo::MVipController::create());
    auto* pack = screen->packRow();
    EXPECT_EQ(pack->level(), 1);
    EXPECT_FALSE(pack->widgets().get("btn_buy")->isVisible());
    EXPECT_FALSE(pack->widgets().get("panel_price")->isVisible());
    EXPECT_EQ(pack->rewardIcons(), 1u);
    // No badge lit, no link shown.
    for (int k = 2; k <= 10; ++k) EXPECT_FALSE(screen->widgets().get("img_link_" + std::to_string(k))->isVisible());
    // More than five days left: no reward yet.
    EXPECT_FALSE(screen->widgets().get<varo::UIPushButton>("btn_reward")->isButtonEnabled());
    EXPECT_FALSE(screen->widgets().get("img_reward_marker")->isVisible());

    // New data: level 3 in the last five days.
    mvip().ReqRequestMVipDataRsp(dataAt(3, 432000));
    EXPECT_TRUE(screen->widgets().get<varo::UIPushButton>("btn_reward")->isButtonEnabled());
    EXPECT_EQ(pack->level(), 3) << "back to the current level";
    EXPECT_TRUE(pack->widgets().get("btn_buy")->isVisible());
    EXPECT_TRUE(screen->widgets().get("img_link_3")->isVisible());
    EXPECT_FALSE(screen->widgets().get("img_link_4")->isVisible());
    EXPECT_EQ(screen->widgets().get<plat::Label>("lab_describe")->getString(),
              varo::i18nText("MVIP_lab_describe", {{"price", 1400}, {"vip", 4}}));
    ASSERT_EQ(screen->privilegeRows().size(), 1u) << "made at opening, for level 1's one bonus";

    // A level the data lacks: an empty pack, logged, nothing to buy.
    screen->tapBadge(7);
    EXPECT_EQ(pack->level(), 7);
    EXPECT_EQ(pack->rewardIcons(), 0u);
    EXPECT_FALSE(pack->widgets().get("btn_buy")->isVisible());
    EXPECT_EQ(log.count("lists no level 7"), 1u);
    pack->tapBuy();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_MVIP_MODULE, gc::CTS_MVIP_OPREATE).empty());
}

// The bar fills from the current level's figure towards the next's: from
// the right in Arabic, where the current level stands at the right.
TEST_F(MvipScreens, TheBarFillsFromTheCurrentLevelsSideInEachLanguage) {
    mvip().ReqRequestMVipDataRsp(dataAt(3, 432000));
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto screen = testutil::openAsTheStackDoes(kit, varo::MVipController::create());
        const auto* bar = dynamic_cast<const varo::LoadingBarBase*>(kit.find("loadingbar_mvip"));
        const plat::Node* current = screen->widgets().get("lab_lv_cur");
        ASSERT_TRUE(bar && bar->progressbar() && current);
        const plat::Rect box = testutil::drawnBox(*bar);
        const plat::Rect figure = testutil::drawnBox(*current);
        const bool fromRight = figure.minX() + figure.maxX() > box.minX() + box.maxX();
        EXPECT_EQ(fromRight, code == "ar");
        EXPECT_EQ(bar->progressbar()->getDirection(),
                  fromRight ? plat::ui::LoadingBar::Direction::Right : plat::ui::LoadingBar::Direction::Left);
        kit.scene().removeAllChildren();
    });
}

}  // namespace
