// Alliance welfare and activeness over loopback with the demo account
// (player 5001 of alliance 71): every stage of the three kinds reached, the
// login stage 50, activeness 160, 230 and 300 and loyalty 3000 and 10000
// unclaimed, the full box complete and unclaimed; six activeness tasks,
// 64000 done its once. A claim's answer names the stage claimed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Guide.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/alliance/AllianceWelfareScreens.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Text.h"

namespace alliancewelfaretest {
namespace {

using namespace varo;
namespace pay = WholeDefine::alliancePayType;

// Drives the welfare windows, the activeness panel and the welfare screen on a manual clock, and
// compares what they show with what the managers hold after each server answer. The bare fixture
// loads nothing by itself, which suits the plain rule checks and the screen that has to fetch its
// own task list. The second fixture brings in alliance, rewards and tasks first, so its cases can
// read the lists without waiting. A claim goes from a window's button to the server, and the
// answer then reaches the window, the bar, the badges and the manager together, so the cases step
// until the window closes before they look at the rest.
class AllianceWelfareRules : public testutil::ScreenFixture {};

TEST_F(AllianceWelfareRules, TheLoyaltyCounterShortensThousandsAndTheTasksFindTheirGuides) {
    struct Case {
        int64_t count;
        const char* shown;
    };
    // Thousands are shortened for the count as well as the goal, but not for small counts: 12000
    // reads 12k while 3000 stays written out.
    for (const Case& c : {Case{12000, "Loyalty: 12k/50k"}, Case{3000, "Loyalty: 3000/50k"}, Case{0, "Loyalty: 0/50k"}})
        EXPECT_EQ(alliancewelfare::loyaltyCounter(c.count, 50000), c.shown) << c.count;
    EXPECT_EQ(alliancewelfare::taskGuide(64000), WholeDefine::guideID::op_alliancePay_64000);
    EXPECT_EQ(alliancewelfare::taskGuide(64019), WholeDefine::guideID::op_alliancePay_64019);
    // 63999 and 64020 lie just outside the two ids above, so these four lines pin both ends of the
    // range that has guides.
    EXPECT_EQ(alliancewelfare::taskGuide(63999), std::nullopt);
    EXPECT_EQ(alliancewelfare::taskGuide(64020), std::nullopt);
}

class AllianceWelfareScreens : public testutil::ScreenFixture {
protected:
    // The order matters: the player id is set before the alliance data are asked for, and alliance
    // 71 must be in before its rewards and tasks are requested. A wait that runs out is a fatal
    // failure, and gtest then skips the test body instead of running it on half-loaded data.
    void SetUp() override {
        loadDemoCity();
        mgr<PlayerMgr>().SetPayerid(5001);
        auto& base = mgr<AllianceBaseMgr>();
        base.Init();
        ASSERT_TRUE(stepUntil([&] { return base.GetAllianceID() == 71; }));
        auto& ext = mgr<AllianceExtMgr>();
        ext.GetAlliancePay();
        ASSERT_TRUE(stepUntil([&] { return ext.getAllianceActivityRewadList().size() == 5; }));
        mgr<TaskMgr>().getAllanceTaskList();
        ASSERT_TRUE(stepUntil([] { return mgr<TaskMgr>().getAllianceTaskList().size() == 6; }));
    }
    // Opens a claim window directly, without the screen that would normally lead to it. The
    // returned shared pointer keeps the window alive after it leaves the scene, so a case can
    // still ask isClosed().
    std::shared_ptr<AllianceGetRewardWindow> openClaim(int64_t index, int64_t kind) {
        auto w = AllianceGetRewardWindow::create(i18nText("get_reward"));
        w->addRewardCell(index, kind);
        functionCommon::addWidgetToCurWindow(w, functionCommon::PopupZ::kWindow);
        return w;
    }
    // Reads the reward list and not the window, so it tells whether the claim reached the data. An
    // index that is not in the list counts as unclaimed.
    static bool claimed(int64_t kind, int64_t index) {
        for (const auto& e : alliancewelfare::rewardsOf(kind))
            if (e.index == index) return e.isGet;
        return false;
    }
};

TEST_F(AllianceWelfareScreens, TheStageBarFillsToTheLastThresholdAndGlowsOnTheStagesToClaim) {
    auto bar = kit.show(AllianceAttendCell::create(pay::payActivety_type));
    // 320 of 300 would be about 107 percent, so this also pins the cap at 100.
    EXPECT_DOUBLE_EQ(bar->percent(), 100) << "320 points against the last 300";
    EXPECT_EQ(bar->description()->getString(), "Activity: 320");
    // 50 and 100 are reached too but already taken, so they have a gift on the bar and no glow.
    EXPECT_EQ(bar->glowing(), (std::vector<int64_t>{160, 230, 300}));
    for (int64_t t : {50, 100, 160, 230, 300}) EXPECT_NE(bar->gift(t), nullptr) << t;
    // A push of 1000 points fills the bar and the line reads them all.
    bar->outSideRefresh(1000, {});
    EXPECT_DOUBLE_EQ(bar->percent(), 100);
    EXPECT_EQ(bar->description()->getString(), "Activity: 1000");
    bar->outSideRefresh(80, {});
    // 80 of 300 is about 26.67 percent: the bar also goes back down when a push carries fewer
    // points.
    EXPECT_NEAR(bar->percent(), 80.0 * 100 / 300, 1e-9);
    // 80 points are below all three glowing thresholds, yet the glow stays, because the empty list
    // says nothing new about the stages.
    EXPECT_EQ(bar->glowing().size(), 3u) << "a push without a list keeps the effects";
}

TEST_F(AllianceWelfareScreens, AClaimHoldsItsButtonAndOnlyItsOwnAnswerClosesItsWindow) {
    auto bar = kit.show(AllianceAttendCell::create(pay::payActivety_type));
    // The bar opens this window itself and the test gets no pointer from the call, so it is looked
    // up among the scene's children further down.
    bar->openStage(160);
    auto other = openClaim(230, pay::payActivety_type);
    auto done = openClaim(100, pay::payActivety_type);
    // The window of 160 was opened by the bar.
    std::shared_ptr<AllianceGetRewardWindow> own;
    ASSERT_EQ(done->getButton()->getButtonLabel()->getString(), i18nText("tip_repeat_get"));
    EXPECT_FALSE(done->getButton()->isButtonEnabled()) << "a claimed stage";
    // Finds the bar's window by exclusion: the one claim window in the scene that is neither of
    // the two opened by hand.
    for (auto& child : kit.scene().getChildren())
        if (auto w = std::dynamic_pointer_cast<AllianceGetRewardWindow>(child); w && w != other && w != done) own = w;
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->rewardRowCount(), 2u) << "362 and 364 at 160 points";
    ASSERT_TRUE(own->getButton()->isButtonEnabled());
    // New welfare data are no claim's answer: no window closes on them.
    int answers = 0;
    auto counting = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AlliancePayBack>([&] { ++answers; });
    mgr<AllianceExtMgr>().GetAlliancePay();
    // Waiting for the event proves that the reload has arrived; without it the next check could
    // pass merely because nothing had come in yet.
    ASSERT_TRUE(stepUntil([&] { return answers == 1; }));
    EXPECT_FALSE(own->isClosed());
    own->btnGetCheck();
    // Checked before any further step, so it is the tap itself that shuts the button and not the
    // answer. A second tap cannot send the claim twice in between.
    EXPECT_FALSE(own->getButton()->isButtonEnabled()) << "held until the answer";
    ASSERT_TRUE(stepUntil([&] { return own->isClosed(); }));
    EXPECT_TRUE(claimed(pay::payActivety_type, 160));
    EXPECT_FALSE(other->isClosed()) << "another window's claim was answered";
    EXPECT_FALSE(done->isClosed());
    EXPECT_EQ(bar->glowing(), (std::vector<int64_t>{230, 300})) << "the stage claimed stops glowing";
}

// No stage 999 exists, so there is nothing to claim. The label remains the ordinary one, which
// sets this case apart from a claimed stage, whose label changes to the repeat text.
TEST_F(AllianceWelfareScreens, AStageWithoutAnEntryOrRowsKeepsItsButtonShut) {
    auto w = openClaim(999, pay::payActivety_type);
    EXPECT_EQ(w->rewardRowCount(), 0u) << "the header row only";
    EXPECT_FALSE(w->getButton()->isButtonEnabled());
    EXPECT_EQ(w->getButton()->getButtonLabel()->getString(), i18nText("get_reward"));
    auto box = openClaim(1, pay::payFullReward_type);
    EXPECT_EQ(box->rewardRowCount(), 3u);
    EXPECT_TRUE(box->getButton()->isButtonEnabled()) << "the full box is complete and unclaimed";
}

TEST_F(AllianceWelfareScreens, TheActivenessPanelPlacesATaskCellATickAndGreysAFinishedTask) {
    auto panel = kit.show(AllianceActivityLayer::create(pay::payActivety_type, false));
    EXPECT_TRUE(panel->cells().empty());
    // One and a half periods fall midway between the first cell and the second, so small rounding
    // in the clock steps cannot change the count.
    kit.advance(AllianceActivityLayer::kCellPeriod * 1.5);
    EXPECT_EQ(panel->cells().size(), 1u);
    // Ten more periods are more than the five remaining cells need; the placing must have stopped
    // by itself at the sixth.
    kit.advance(AllianceActivityLayer::kCellPeriod * 10);
    ASSERT_EQ(panel->cells().size(), 6u);
    EXPECT_FALSE(panel->placing());
    for (auto* cell : panel->cells()) {
        SCOPED_TRACE(cell->taskID());
        EXPECT_EQ(cell->full(), cell->taskID() == 64000);
        EXPECT_EQ(cell->button()->isButtonEnabled(), cell->taskID() != 64000);
    }
    // The finished task's grey ground covers the cell as its ground did (a
    // filtered copy kept the picture's own small size).
    auto* done = panel->cells()[0];
    ASSERT_EQ(done->taskID(), 64000);
    const auto* grey = done->getChildByName("img_bg_grey");
    const auto* ground = done->getChildByName("img_bg");
    ASSERT_TRUE(grey && ground);
    EXPECT_TRUE(grey->isVisible());
    EXPECT_FALSE(ground->isVisible());
    const plat::Rect greyBox = testutil::drawnBox(*grey), groundBox = testutil::drawnBox(*ground);
    EXPECT_NEAR(greyBox.size.width, groundBox.size.width, 0.5);
    EXPECT_NEAR(greyBox.size.height, groundBox.size.height, 0.5);
    EXPECT_NEAR(greyBox.minX(), groundBox.minX(), 0.5);
    EXPECT_NEAR(greyBox.minY(), groundBox.minY(), 0.5);
    // 64002: 2 points a completion, 3 of 5 done.
    auto* cell = panel->cells()[1];
    ASSERT_EQ(cell->taskID(), 64002);
    // The label gives the points earned so far, 3 x 2 = 6, and not the 10 that all five
    // completions would bring.
    EXPECT_EQ(cell->widgets().require<plat::Label>("lab_points").getString(), "+6");
    EXPECT_EQ(cell->widgets().require<plat::Label>("lab_count").getString(), "3/5");
}

// The side button's activity screen opened before anything asked for the
// task list: it asks, and lays its grid from the answer.
TEST_F(AllianceWelfareRules, TheActivityScreenOpenedBeforeTheTaskListLaysItsGridFromTheAnswer) {
    // Uses the bare fixture on purpose: the other one fetches the task list in its SetUp, and the
    // screen would then have nothing to ask for.
    loadDemoCity();
    mgr<PlayerMgr>().SetPayerid(5001);
    // Guards the premise: with a list already loaded, the grid would fill even if the screen never
    // sent its request.
    ASSERT_TRUE(mgr<TaskMgr>().getAllianceTaskList().empty());
    auto screen = kit.show(MainActivityLayer::create());
    ASSERT_TRUE(stepUntil([&] { return screen->panel()->cells().size() == 6; }));
    EXPECT_FALSE(screen->panel()->placing());
    EXPECT_NE(screen->panel()->bar(), nullptr);
}

TEST_F(AllianceWelfareScreens, TheWelfareScreenCountsBobsTheBoxAndOpensItsSections) {
    auto screen = kit.show(AlliancePayLayer::create());
    EXPECT_EQ(screen->counter(pay::payattend_type)->getString(), "Attendance: 50/50");
    EXPECT_EQ(screen->counter(pay::payActivety_type)->getString(), "Activity: 320/300");
    EXPECT_EQ(screen->counter(pay::paySience_type)->getString(), "Loyalty: 52k/50k");
    EXPECT_TRUE(screen->bobbing());
    // The height is read before the clock moves, at the low end of the bob, so one kBobSeconds
    // later the button stands at the full kBobHeight above it.
    const float y = screen->fullButton()->getPositionY();
    kit.advance(AlliancePayLayer::kBobSeconds);
    EXPECT_NEAR(screen->fullButton()->getPositionY(), y + AlliancePayLayer::kBobHeight, 0.01);
    ASSERT_EQ(screen->sections().size(), 3u);
    // Unclaimed stages in section order: attendance has 50, activeness has 160, 230 and 300,
    // loyalty has 3000 and 10000.
    const long long badges[] = {1, 3, 2};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(screen->sections()[i]->badge(), nullptr) << i;
        EXPECT_EQ(screen->sections()[i]->badge()->countLabel()->getString(), std::to_string(badges[i])) << i;
    }
    // Each section's row is its panel stretched to the row in nine slices,
    // its rim as thin as on any panel (scaled whole, the rim at each end
    // was a dozen times as broad).
    for (auto* s : screen->sections()) {
        const auto* row = dynamic_cast<const UIPushButton*>(s->getChildByName("node_head")->getChildByName("btn_row"));
        ASSERT_NE(row, nullptr);
        ASSERT_FALSE(row->sprites().empty());
        const auto* picture = dynamic_cast<const plat::Scale9Sprite*>(row->sprites().front().get());
        ASSERT_NE(picture, nullptr);
        // Full width at a scale of 1 means the slices were laid out to the row's size; a picture
        // scaled whole would reach the width through its scale.
        EXPECT_FLOAT_EQ(picture->getContentSize().width, AlliancePaycell::kWidth);
        EXPECT_FLOAT_EQ(picture->getScaleX(), 1);
    }
    // The activeness section: a fresh grid on each expansion.
    auto* section = screen->sections()[1];
    const float closed = section->getContentSize().height;
    section->toggle();
    ASSERT_TRUE(section->expanded());
    EXPECT_GT(section->getContentSize().height, closed);
    auto* panel = dynamic_cast<AllianceActivityLayer*>(section->panel());
    ASSERT_NE(panel, nullptr);
    kit.advance(1);
    EXPECT_EQ(panel->cells().size(), 6u);
    section->toggle();
    EXPECT_FALSE(section->expanded());
    EXPECT_FLOAT_EQ(section->getContentSize().height, closed);
    section->toggle();
    // The panel is fetched again because expanding builds a new one; the pointer from the first
    // expansion must not be used past the collapse. Having no cells yet shows that this is a new
    // grid.
    panel = dynamic_cast<AllianceActivityLayer*>(section->panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->cells().empty());
    // A loyalty claim: its badge lowers; then the box, which stops bobbing.
    auto loyalty = openClaim(3000, pay::paySience_type);
    loyalty->btnGetCheck();
    ASSERT_TRUE(stepUntil([&] { return loyalty->isClosed(); }));
    EXPECT_EQ(screen->sections()[2]->badge()->countLabel()->getString(), "1");
    EXPECT_TRUE(screen->bobbing()) << "one bobbing, still";
    auto box = openClaim(1, pay::payFullReward_type);
    box->btnGetCheck();
    ASSERT_TRUE(stepUntil([&] { return box->isClosed(); }));
    // The value turns to 1 once the box is taken, and the bobbing has to end with it.
    EXPECT_EQ(mgr<AllianceExtMgr>().getAllianceFullReaward(), 1);
    EXPECT_FALSE(screen->bobbing());
}

}  // namespace
}  // namespace alliancewelfaretest
