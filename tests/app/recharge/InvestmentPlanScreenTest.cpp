// The investment plan screen over the demo account's plan (the shipped plan
// of five castle levels; the demo castle stands at level 7): the header's
// figures and button, the purchase held until its answer and stopped on the
// client without the diamonds, the rows locked, claimable and claimed, and a
// refusal that gives the button back.
#include <tuple>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/views/recharge/FirstPayLayer.h"
#include "app/views/recharge/InvestmentPlanController.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Label.h"

namespace recharge {
namespace {

using plat::Record;
namespace gc = varo::globalcmd;
// The plan id that plan() puts into its pushes and that the purchase and claim requests must carry
// back.
constexpr int64_t kPlan = 133004;

// The fixture starts each test with the demo account's plan loaded. Tests then shape the state
// from two sides: plan() pushes a server answer with chosen figures, and holdGold() sets the
// diamonds on the client. Both have to run before the tap that depends on them. The results are
// read from the screen's labels and buttons and from the requests counted by buys() and claims().
class InvestmentPlanScreenTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        auto& shops = varo::mgr<varo::ShopMgr>();
        shops.GetCityGrowPlan();
        // The pointer is tested before growID because there may be no plan data yet, and a zero
        // growID stands for no plan.
        ASSERT_TRUE(stepUntil([&] { return shops.GetCityGrowPlanList() && shops.GetCityGrowPlanList()->growID; }));
    }
    void TearDown() override { kit.scene().removeAllChildren(); }

    std::shared_ptr<varo::InvestmentPlanController> open() {
        return testutil::openAsTheStackDoes(kit, varo::InvestmentPlanController::create(), 0, 0);
    }
    // The plan state as the server's data answer (or, with `err`, a refused
    // purchase answer).
    void plan(bool bought, int64_t need, int64_t recharged, Record levels = Record::array()) {
        // Waits until the push is handled, so a screen opened next, or one already open, can be
        // checked at once. With levels left out the answer lists no claim state at all.
        pushAndWait({{"cmd", "CMD_SHOP_MODULE"},
                     {"action", "STC_GET_CITYGROWPLAN_DATA_BACK"},
                     {"pbtype", "tutorial.CityGrowPlanPB"},
                     {"record",
                      {{"err", 0},
                       {"growID", kPlan},
                       {"isBuy", bought},
                       {"needCount", need},
                       {"rechargeCount", recharged},
                       {"cityLvReward", levels}}}});
    }
    // AddItem takes a difference, so the present count is subtracted: going from 6000 to 4999 adds
    // -1001. IfMissing::Create covers an account that holds no gold entry yet.
    void holdGold(int64_t amount) {
        auto& items = varo::mgr<varo::ItemMgr>();
        items.AddItem({varo::objectCateID::GOLD, 0}, amount - items.GetItemCount(varo::objectCateID::GOLD, 0),
                      varo::ItemMgr::IfMissing::Create);
    }
    size_t buys() const { return receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_BUY_CITYGROWPLAN).size(); }
    size_t claims() const { return receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_CLAIM_CITYGROWPLAN_REWARD).size(); }
    static std::string text(const plat::Node& root, const char* name) {
        auto* label = dynamic_cast<plat::Label*>(const_cast<plat::Node&>(root).findDescendantByName(name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(InvestmentPlanScreenTest, TheShippedPlanShowsItsOfferReturnAndFiveLevels) {
    auto screen = open();
    // Collected in cell order, so the comparison checks the order of the rows as well as their
    // levels.
    std::vector<int64_t> levels;
    for (auto* cell : screen->cells()) levels.push_back(cell->row().cityLv);
    EXPECT_EQ(levels, (std::vector<int64_t>{6, 10, 13, 16, 19}));
    // These two figures give the rate below: 20000 / 5000 = 4, shown as 400%.
    EXPECT_EQ(screen->InvestmentCondNum(), 5000);
    EXPECT_EQ(screen->GetReturnNumber(), 20000);
    EXPECT_EQ(text(*screen, "fnt_return"), "Return rate: 400%");
    EXPECT_EQ(text(*screen, "lab_number"), "Topped up: 6,000 Gold");
    EXPECT_EQ(text(*screen, "lab_cumulative"),
              "Top up 6,000 Gold in total, then invest 5,000 Gold and get 20,000 Gold back as your Base grows.");
    ASSERT_TRUE(screen->button());
    // The button offers the purchase because the 6,000 topped up just meets the 6,000 required;
    // one less would make it "Top Up".
    EXPECT_EQ(screen->button()->getButtonLabel()->getString(), "Buy");
    EXPECT_TRUE(screen->button()->isButtonEnabled());
    EXPECT_EQ(text(*screen->cells()[0], "lab_diamond_num"), "Return: 2,000");
    EXPECT_EQ(text(*screen->cells()[0], "lab_limit"), "Base Lv.6");
}

// Tries both sides of the 5000 price: 4999 must be stopped before anything is sent, and exactly
// 5000 must be enough.
TEST_F(InvestmentPlanScreenTest, ABuyNeedsThePriceInDiamondsAndHoldsUntilItsAnswer) {
    auto screen = open();
    holdGold(4999);
    screen->btnRechargeCallBack();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(buys(), 0u) << "one diamond short: stopped on the client";
    ASSERT_FALSE(tips.tips.empty());
    EXPECT_EQ(tips.tips.back().textKey, "tip_errdefine_101") << "the recharge tip";
    // A purchase stopped on the client has no answer to wait for, so the button must not stay
    // held.
    EXPECT_TRUE(screen->button()->isButtonEnabled());

    holdGold(5000);
    screen->btnRechargeCallBack();
    EXPECT_FALSE(screen->button()->isButtonEnabled()) << "held at the tap";
    // No step runs between the two taps, so the first request is still unanswered here.
    screen->btnRechargeCallBack();
    // Waits for the purchase to reach the manager rather than for the request to go out, since the
    // label and rows checked below change with the answer.
    ASSERT_TRUE(stepUntil([&] { return varo::mgr<varo::ShopMgr>().GetCityGrowPlanList()->isBuy; }));
    EXPECT_EQ(buys(), 1u) << "a second tap while the first is out sends nothing";
    const auto bodies = sentBodies(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_BUY_CITYGROWPLAN, "tutorial.CityGrowPlanPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].value("growID", int64_t(0)), kPlan);
    EXPECT_EQ(screen->button()->getButtonLabel()->getString(), "Purchased");
    EXPECT_FALSE(screen->button()->isButtonEnabled());
    EXPECT_TRUE(screen->cells()[0]->button()->isButtonEnabled()) << "level 6 is claimable at castle 7";
}

TEST_F(InvestmentPlanScreenTest, TheHeaderTopsUpUntilTheRequirementIsMet) {
    // The top-up screen is looked for on the global navigation stack, so a stack has to be
    // installed before the button is tapped.
    auto stack = varo::UINavigationController::create();
    varo::setGNavigationController(stack);
    kit.show(stack);
    struct Case {
        int64_t need, recharged;
    };
    // Nothing recharged, short of the requirement, and no requirement at all.
    for (const Case& c : {Case{6000, 0}, Case{6000, 5999}, Case{0, 0}, Case{0, 500}}) {
        // Pushed before the screen opens, so each case is built from its own figures.
        plan(false, c.need, c.recharged);
        auto screen = open();
        EXPECT_EQ(screen->button()->getButtonLabel()->getString(), "Top Up") << c.need << " " << c.recharged;
        screen->btnRechargeCallBack();
        EXPECT_TRUE(dynamic_cast<varo::FirstPayLayer*>(stack->topViewController())) << c.need << " " << c.recharged;
        // Takes the top-up screen off again; left there, it would satisfy the next case's check
        // even if that tap opened nothing.
        stack->popToRootViewControllerAnimated(false);
        kit.scene().removeChild(screen.get());
    }
    EXPECT_EQ(buys(), 0u);
    kit.scene().removeChild(stack.get());
    // The stack is local to this test, so the global is cleared before later tests run.
    varo::setGNavigationController(nullptr);
}

TEST_F(InvestmentPlanScreenTest, RowsFollowTheCastleAndAClaimTurnsOnlyItsRow) {
    // Level 6 is listed as unclaimed and the other four levels are not listed, yet all five rows
    // must appear.
    plan(true, 6000, 6000, Record::array({{{"cityLv", 6}, {"claimed", false}}}));
    auto screen = open();
    const auto& cells = screen->cells();
    ASSERT_EQ(cells.size(), 5u);
    for (auto* cell : cells) {
        // With the castle at 7 only the level 6 row is open; 10, 13, 16 and 19 stay locked. Their
        // buttons read "Claim" too, so the enabled state and the level's colour carry the
        // difference.
        const bool open = cell->row().cityLv <= 7;
        EXPECT_EQ(cell->button()->isButtonEnabled(), open) << cell->row().cityLv;
        EXPECT_EQ(cell->button()->getButtonLabel()->getString(), "Claim");
        auto* level = dynamic_cast<plat::Label*>(cell->findDescendantByName("lab_limit"));
        ASSERT_TRUE(level);
        EXPECT_EQ(level->getTextColor() == plat::Color(255, 255, 255), open) << "a locked level reads red";
    }
    // Calling the handler directly goes past the disabled button, so this checks that the handler
    // itself refuses a locked level.
    cells[1]->btnRechargeCallBack();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(claims(), 0u) << "the castle is below level 10";

    cells[0]->btnRechargeCallBack();
    // The second tap comes before any answer and must not send a second claim.
    cells[0]->btnRechargeCallBack();
    ASSERT_TRUE(stepUntil([&] { return cells[0]->row().claimed; }));
    EXPECT_EQ(claims(), 1u) << "held until the answer";
    const auto bodies =
        sentBodies(gc::CMD_SHOP_MODULE, gc::CTS_CLAIM_CITYGROWPLAN_REWARD, "tutorial.CityGrowPlanClaimPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].value("growID", int64_t(0)), kPlan);
    EXPECT_EQ(bodies[0].value("cityLv", int64_t(0)), 6);
    EXPECT_EQ(cells[0]->button()->getButtonLabel()->getString(), "Claimed");
    EXPECT_FALSE(cells[0]->button()->isButtonEnabled());
    // The answer names one level, so rows 1 to 4 must keep their state.
    for (size_t i = 1; i < cells.size(); ++i) EXPECT_FALSE(cells[i]->row().claimed);

    // A later state that lists no claim does not take the claim back.
    plan(true, 6000, 6000);
    // The push above carries an empty level list; a row that took it as the full truth would fall
    // back to unclaimed.
    EXPECT_TRUE(cells[0]->row().claimed);
    EXPECT_EQ(screen->cells().size(), 5u) << "rows are neither added nor removed";
}

// SetUp has already loaded a plan, so the push with growID 0 has to replace it before the screen
// opens.
TEST_F(InvestmentPlanScreenTest, WithoutAPlanThereAreNoRowsNoRateAndTheButtonTopsUp) {
    pushAndWait({{"cmd", "CMD_SHOP_MODULE"},
                 {"action", "STC_GET_CITYGROWPLAN_DATA_BACK"},
                 {"pbtype", "tutorial.CityGrowPlanPB"},
                 {"record", {{"err", 0}, {"growID", 0}, {"rechargeCount", 100}}}});
    auto screen = open();
    EXPECT_TRUE(screen->cells().empty());
    EXPECT_EQ(screen->InvestmentCondNum(), 0);
    // The label must still exist and merely be hidden, so it is found first and its visibility
    // checked after.
    auto* rate = dynamic_cast<plat::Label*>(screen->findDescendantByName("fnt_return"));
    ASSERT_TRUE(rate);
    EXPECT_FALSE(rate->isVisible());
    EXPECT_EQ(screen->button()->getButtonLabel()->getString(), "Top Up");
}

// A server that refuses every purchase and claim of the plan.
class InvestmentPlanRefusalTest : public InvestmentPlanScreenTest {
protected:
    // Replaces the base SetUp instead of calling it, because the refusing rules must be in the
    // scenario before the city is loaded from it. Each pass of the loop builds on the scenario
    // from the pass before, so both rules are kept. The two requests are matched by different body
    // types, but both refusals are sent as a CityGrowPlanPB holding just the error.
    void SetUp() override {
        Record scenario = startofplay::demoAccount();
        for (const auto& [request, reply, type] :
             {std::tuple{"CTS_REQUEST_BUY_CITYGROWPLAN", "STC_REQUEST_BUY_CITYGROWPLAN_BACK",
                         "tutorial.CityGrowPlanPB"},
              std::tuple{"CTS_CLAIM_CITYGROWPLAN_REWARD", "STC_CLAIM_CITYGROWPLAN_REWARD_BACK",
                         "tutorial.CityGrowPlanClaimPB"}})
            scenario =
                startofplay::withFirstRule(scenario, {{"cmd", "CMD_SHOP_MODULE"},
                                                      {"action", request},
                                                      {"request", {{"pbtype", type}}},
                                                      {"send", Record::array({{{"cmd", "CMD_SHOP_MODULE"},
                                                                               {"action", reply},
                                                                               {"pbtype", "tutorial.CityGrowPlanPB"},
                                                                               {"record", {{"err", 101}}}}})}});
        loadDemoCity(scenario);
        auto& shops = varo::mgr<varo::ShopMgr>();
        shops.GetCityGrowPlan();
        ASSERT_TRUE(stepUntil([&] { return shops.GetCityGrowPlanList() && shops.GetCityGrowPlanList()->growID; }));
    }
};

TEST_F(InvestmentPlanRefusalTest, ARefusedPurchaseGivesTheButtonBackAndKeepsThePlan) {
    auto screen = open();
    // Enough to pass the client's own check, so the request really goes out and the refusal comes
    // from the server.
    holdGold(5000);
    screen->btnRechargeCallBack();
    // Checked first, as the wait below would pass at once on a button that was never held.
    ASSERT_FALSE(screen->button()->isButtonEnabled());
    ASSERT_TRUE(stepUntil([&] { return screen->button()->isButtonEnabled(); })) << "the refusal gives it back";
    EXPECT_EQ(buys(), 1u);
    EXPECT_EQ(screen->button()->getButtonLabel()->getString(), "Buy");
    // A refused answer carries no plan fields, and they must not overwrite the plan on show: it
    // stays unbought and the button still offers "Buy".
    EXPECT_FALSE(screen->plan().isBuy);
    ASSERT_FALSE(tips.tips.empty());
    // The key ends in the refusal's err value, 101. It is also the key of the client's own stop,
    // so the single request counted above is what shows that the server was asked.
    EXPECT_EQ(tips.tips.back().textKey, "tip_errdefine_101");
}

TEST_F(InvestmentPlanRefusalTest, ARefusedClaimGivesTheRowsButtonBack) {
    // The plan has to be bought for the level 6 row to be claimable; no claim state is needed for
    // it.
    plan(true, 6000, 6000);
    auto screen = open();
    auto* row = screen->cells()[0];
    row->btnRechargeCallBack();
    ASSERT_FALSE(row->button()->isButtonEnabled());
    ASSERT_TRUE(stepUntil([&] { return row->button()->isButtonEnabled(); })) << "the refusal gives it back";
    EXPECT_EQ(claims(), 1u);
    // The row turns to claimed on a successful answer, not at the tap, so after a refusal it can
    // be tried again.
    EXPECT_FALSE(row->row().claimed);
    EXPECT_EQ(row->button()->getButtonLabel()->getString(), "Claim");
}

}  // namespace
}  // namespace recharge
