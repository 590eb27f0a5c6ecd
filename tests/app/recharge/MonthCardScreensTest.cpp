// The month card views over the demo account (two held cards, the first
// still to claim): the screen's rows, titles and buttons, the claim pop-up
// picking the unclaimed card and closing on the new record; and the rules
// the views share.
#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/views/recharge/MonthCardViews.h"
#include "app/views/recharge/RechargeRules.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Label.h"

namespace recharge {
namespace {

// Searches depth-first in child order: a child's name is checked before its own subtree, and the
// first match ends the search. The node passed in is not compared itself. Null comes back for a
// null node or no match.
plat::Node* monthCardFindIn(plat::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (auto* found = monthCardFindIn(child.get(), name)) return found;
    }
    return nullptr;
}

class MonthCardScreensTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        varo::mgr<varo::PlayerMgr>().SetPayerid(5001);
        auto& recharge = varo::mgr<varo::RechargeMgr>();
        recharge.ReqMonthCardData();
        // The views read the cards from the manager, so the reply has to be in before a test opens
        // one. A failed assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(stepUntil([&] { return recharge.isMonthCardDataBack(); }));
    }
    void TearDown() override { kit.scene().removeAllChildren(); }
    // Counts what the server has received, so a claim shows up here only after the loopback has
    // been stepped.
    size_t claims() const {
        return receivedFor(varo::globalcmd::CMD_SHOP_MODULE, varo::globalcmd::CTS_GET_MONTHCARD_REWARD).size();
    }
};

TEST_F(MonthCardScreensTest, HeldCardsAreListedWithTheirTitlesAndClaimButtons) {
    auto screen = testutil::openAsTheStackDoes(kit, varo::MonthCardViewController::create(), 0, 0);
    ASSERT_EQ(screen->items().size(), 2u);
    // Rows count from 0 here, while the positions given to monthCardTitle start at 1.
    struct Case {
        size_t row;
        bool claimable;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The cast gives null both for a missing node and for one that is not a UIButton; the
        // assertion below stops either.
        auto* button = dynamic_cast<varo::UIButton*>(monthCardFindIn(screen->items()[c.row], "btn_buy"));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isButtonEnabled(), c.claimable);
        EXPECT_TRUE(monthCardFindIn(screen->items()[c.row], "panel_tip")->isVisible()) << "days left on a held card";
        EXPECT_EQ(screen->items()[c.row]->rewardIcons(), 1u);
        // The card's background is stretched to the row.
        auto* bg = monthCardFindIn(screen->items()[c.row], "img_bg");
        ASSERT_TRUE(bg);
        const plat::Size row = screen->items()[c.row]->getContentSize();
        // The background stays 10 short of the row in each direction: a row of 600 by 200 would
        // want 590 by 190.
        testutil::expectNineSlicedAt(*bg, {row.width - 10, row.height - 10});
    }
    // The totals line shows its figures: 31 days of the card's 100 diamonds.
    auto* totals = dynamic_cast<plat::Label*>(monthCardFindIn(screen->items()[0], "lab_totals"));
    ASSERT_TRUE(totals);
    EXPECT_NE(totals->getString().find("3100"), std::string::npos) << totals->getString();
    EXPECT_NE(totals->getString().find(varo::DescriptionLT::GetName(342)), std::string::npos) << totals->getString();
    // The claimed card is tapped first, while the count is still 0. After the other card's claim,
    // a request sent by mistake could not be told apart so easily.
    screen->items()[1]->tapButton();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(claims(), 0u) << "a claimed card asks nothing";
    screen->items()[0]->tapButton();
    ASSERT_TRUE(stepUntil([&] { return claims() == 1; }));
}

TEST_F(MonthCardScreensTest, ThePopUpClaimsTheFirstUnclaimedCardAndClosesOnTheNewRecord) {
    auto window = kit.show(varo::MonthCardPopWindowView::create(), 99);
    EXPECT_EQ(window->cardID(), 123131);
    EXPECT_EQ(window->rewardTiles(), 1u);
    // A new record that leaves its card to claim (the day turned) keeps it open.
    int refreshed = 0;
    // The subscription is kept in a local declared after the counter, so it is gone before the
    // counter it refers to.
    auto heard =
        varo::mgr<varo::RechargeMgr>().addEventListener<varo::RechargeMgr::MonthCardRefresh>([&] { ++refreshed; });
    varo::mgr<varo::RechargeMgr>().ReqMonthCardData();
    // Without this wait the window would be found open merely because no new record had come in
    // yet.
    ASSERT_TRUE(stepUntil([&] { return refreshed == 1; }));
    EXPECT_FALSE(window->isClosed());
    window->claim();
    // Claiming does not close the window on the spot; the close follows from the server's answer,
    // so it is stepped for.
    ASSERT_TRUE(stepUntil([&] { return window->isClosed(); }));
    EXPECT_EQ(claims(), 1u);
    // Every card claimed now: a pop-up shows no reward and its button asks nothing.
    auto again = kit.show(varo::MonthCardPopWindowView::create(), 99);
    // A card ID of 0 stands for no card picked. The window can still be shown in that state, and
    // claim() then has to do nothing: the count below stays at the 1 from the first window.
    EXPECT_EQ(again->cardID(), 0);
    EXPECT_EQ(again->rewardTiles(), 0u);
    again->claim();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(claims(), 1u);
}

TEST(MonthCardRules, TitlesBackgroundsAndTotalsFollowThePositionAndTheObject) {
    struct Case {
        size_t position;
        const char* title;
        const char* background;
    } cases[] = {{1, "goodies_normal_month_gift", "bg_normal_monthcard.png"},
                 {2, "goodies_hight_month_gift", "bg_high_monthcard.png"},
                 {3, "goodies_super_month_gift", "bg_super_monthcard.png"},
                 {4, "goodies_super_month_gift", "bg_super_monthcard.png"}};
    // Positions 1 and 2 have their own title and background; 3 and 4 share the last pair.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(varo::recharge::monthCardTitle(c.position), c.title);
        EXPECT_EQ(varo::recharge::monthCardBackground(c.position), c.background);
    }
    // Gold is counted over 31 days, 10 x 31 = 310, and the other object over 30, 5 x 30 = 150. The
    // 3100 on the screen's totals line is the same sum with 100 a day.
    EXPECT_EQ(varo::recharge::monthCardTotal(varo::objectCateID::GOLD, 10), 310);
    EXPECT_EQ(varo::recharge::monthCardTotal(120016, 5), 150);

    using Card = varo::RechargeCmd::MonthCard;
    // The flag after the ID tells whether the card is claimed: card 1 has true and is passed over,
    // so card 2 is the answer.
    const std::vector<Card> secondOpen = {{1, true, 3, {}}, {2, false, 1, {}}};
    ASSERT_TRUE(varo::recharge::firstUnclaimedCard(secondOpen));
    EXPECT_EQ(varo::recharge::firstUnclaimedCard(secondOpen)->cardID, 2) << "any unclaimed card counts";
    // All cards claimed and no cards at all both give null, so a caller must test the result
    // before using it.
    EXPECT_EQ(varo::recharge::firstUnclaimedCard({{1, true, 3, {}}}), nullptr);
    EXPECT_EQ(varo::recharge::firstUnclaimedCard({}), nullptr);
}

}  // namespace
}  // namespace recharge
