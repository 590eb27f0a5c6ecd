// The countdown bar on the screen test kit: the share of the time gone and
// the time label, a record without length, a fixed label, the finish
// listener called once with the last second still shown, and a bar built on
// an ended record that never counts.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/command/cmdbase.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/bars/TimeLBSpeedUpAndCancelView.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/bars/TimeLoadingBarWithSpeed.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/TimerItem.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/queue/QueueFixture.h"
#include "app/support/ReadingMirror.h"
#include "app/support/SideBySide.h"
#include "app/util/Localize.h"
#include "app/views/queue/AllTimeQueueView.h"
#include "app/views/queue/TimeLBMainWidget.h"
#include "app/views/queue/TimeLoadingBarWithTip.h"
#include "app/widgets/UIPushButton.h"
#include "platform/net/CommandMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using varo::TimeBarParam;
using varo::TimeInfo;
using varo::TimeLoadingBarBase;

std::shared_ptr<TimeInfo> record(int64_t remaining, int64_t interval) {
    auto r = std::make_shared<TimeInfo>();
    r->timeID = 9;
    r->remaining = remaining;
    r->interval = interval;
    return r;
}

class TimeBarTest : public views_test::CommonViewsTest {
protected:
    TimeBarTest() { varo::localize::registerStringTables(); }
    std::shared_ptr<TimeLoadingBarBase> show(TimeBarParam param) {
        auto bar = TimeLoadingBarBase::create(param);
        bar->setPosition(120, 400);
        kit.show(bar);
        return bar;
    }
};

TEST_F(TimeBarTest, TheBarShowsTheShareGoneAndTheTimeLeft) {
    struct Case {
        int64_t remaining, interval;
        std::optional<std::string> text;
        double percent;
        const char* label;
    } cases[] = {
        {25, 100, {}, 75, "00:00:25"},
        {86400 + 3600 + 60 + 1, 100000, {}, 9, "1d 01:01:01"},
        // No length: full when nothing remains, else empty.
        {0, 0, {}, 100, "00:00:00"},
        {5, 0, {}, 0, "00:00:05"},
        {0, -3, {}, 100, "00:00:00"},
        // A fixed empty text: the bar fills with no label.
        {50, 100, "", 50, ""},
        {50, 100, "Marching", 50, "Marching"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remaining << " of " << c.interval);
        auto bar = show({record(c.remaining, c.interval), c.text, {}, {}});
        EXPECT_DOUBLE_EQ(bar->percent(), c.percent);
        EXPECT_EQ(bar->label()->getString(), c.label);
    }
}

TEST_F(TimeBarTest, TheFinishListenerIsCalledOnceAndTheLastSecondStaysShown) {
    auto shared = record(3, 10);
    varo::TimerItem countdown;
    countdown.start(shared);
    auto bar = show({shared, {}, {}, {}});
    int finished = 0;
    bar->addLBFinishEventListener([&](TimeLoadingBarBase& b) {
        EXPECT_EQ(&b, bar.get());
        ++finished;
    });
    ASSERT_TRUE(bar->isTimerRunning());
    kit.advance(1.01);
    EXPECT_EQ(bar->label()->getString(), "00:00:02");
    EXPECT_DOUBLE_EQ(bar->percent(), 80);
    kit.advance(5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(bar->isTimerRunning());
    EXPECT_EQ(bar->label()->getString(), "00:00:01");
    kit.advance(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimeBarTest, ABarOnAnEndedRecordOrWithoutRecordNeverCounts) {
    int finished = 0;
    for (auto r : {record(0, 60), std::shared_ptr<TimeInfo>()}) {
        auto bar = show({r, {}, {}, {}});
        bar->addLBFinishEventListener([&](TimeLoadingBarBase&) { ++finished; });
        EXPECT_FALSE(bar->isTimerRunning());
        kit.advance(3);
    }
    EXPECT_EQ(finished, 0);
}

TEST_F(TimeBarTest, ANewRecordIsTakenByRefreshButNotBySetTimeInfo) {
    auto bar = show({record(40, 100), {}, {}, {}});
    bar->setTimeInfo(record(10, 100));
    EXPECT_EQ(bar->label()->getString(), "00:00:40");
    bar->refreshView();
    EXPECT_EQ(bar->label()->getString(), "00:00:10");
    bar->refreshView(record(99, 100));
    EXPECT_DOUBLE_EQ(bar->percent(), 1);
}

TEST_F(TimeBarTest, ALabelXLeftAlignsTheTimeLabel) {
    auto bar = show({record(40, 100), {}, 12.0f, plat::Size{300, 30}});
    EXPECT_EQ(bar->label()->getAnchorPoint(), plat::Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(bar->label()->getPositionX(), 12);
    auto centred = show({record(40, 100), {}, {}, plat::Size{300, 30}});
    EXPECT_FLOAT_EQ(centred->label()->getPositionX(), 150);
}

TEST_F(TimeBarTest, TheSpeedUpButtonCallsItsListenerOrOpensTheUseItemsScreenOfTheQueue) {
    auto shared = record(600, 1200);
    shared->queueCate = 3;
    auto bar = varo::TimeLoadingBarWithSpeed::create({shared, {}, {}, {}});
    bar->setPosition(60, 400);
    kit.show(bar);
    varo::ScreenRegistry::global().clearOpened();
    ASSERT_TRUE(kit.tap("btn_speed_up"));
    const auto& opened = varo::ScreenRegistry::global().opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "UseItemsController");
    EXPECT_EQ(opened[0].args["cateid"], 2605);
    EXPECT_EQ(opened[0].args["title"], "Speed Up Research");
    EXPECT_EQ(opened[0].args["timeID"], 9);

    std::shared_ptr<TimeInfo> heard;
    bar->addSpeedUpEventListener([&](plat::ui::Button& button, const std::shared_ptr<TimeInfo>& r) {
        EXPECT_EQ(&button, bar->speedUpButton());
        heard = r;
    });
    ASSERT_TRUE(kit.tap("btn_speed_up"));
    EXPECT_EQ(heard, shared);
    EXPECT_EQ(varo::ScreenRegistry::global().opened().size(), 1u);

    const float height = bar->lightEffect()->getScaleY();
    bar->HideImageLight();
    EXPECT_FALSE(bar->lightImage()->isVisible());
    EXPECT_FLOAT_EQ(bar->lightEffect()->getScaleY(), height * 1.4f);
}

TEST_F(TimeBarTest, TheCancelButtonAsksFirstAndThenCancelsTheQueue) {
    std::vector<plat::CommandMessage> sent;
    varo::CommandSinkFn sink([&](const plat::CommandMessage& m) { sent.push_back(m); });
    varo::CmdPB::setSvrConn(&sink);
    auto bar = varo::TimeLBSpeedUpAndCancelView::create({record(600, 1200), {}, {}, {}});
    bar->setPosition(0, 400);
    kit.show(bar);
    ASSERT_TRUE(kit.tap("btn_cancel"));
    // The confirmation is up; nothing is sent before the player confirms.
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(kit.tap("btn_left"));
    // The game's push button clicks a moment after the finger lifts.
    kit.advance(varo::UIPushButton::kClickDelay + 0.05);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Action(), static_cast<uint32_t>(varo::globalcmd::CTS_TIME_CANCEL));

    // With a listener the bar only hands over the record.
    std::shared_ptr<TimeInfo> heard;
    bar->addCancelEventListener([&](plat::ui::Button&, const std::shared_ptr<TimeInfo>& r) { heard = r; });
    ASSERT_TRUE(kit.tap("btn_cancel"));
    EXPECT_EQ(heard, bar->timeInfo());
    EXPECT_EQ(sent.size(), 1u);
    varo::CmdPB::reset();
}

// The row reads from the right in Arabic: the cancel button at the left, the
// speed-up beside it, the bar at the right with its time run from the right
// (half gone: its filled half is the English one's mirror image).
TEST_F(TimeBarTest, TheSpeedUpAndCancelBarReadsFromTheRightInArabic) {
    const auto shown = [&] {
        auto bar = varo::TimeLBSpeedUpAndCancelView::create({record(600, 1200), {}, {}, {}});
        bar->setPosition(0, 400);
        kit.show(bar);
        return bar;
    };
    testutil::expectTurnedOverInArabic(shown, {"img_progressbar_bk", "progressbar", "btn_speed_up", "btn_cancel"});
}

varo::QueueRecord queueOf(int64_t type, int64_t remaining, std::vector<std::string> desc) {
    varo::QueueRecord q;
    q.timeInfo = record(remaining, remaining * 2);
    q.timeInfo->queueCate = type;
    q.Desc = std::move(desc);
    q.QueueType = type;
    return q;
}

// The panel's rows read from the right in Arabic, as the screen's other bars
// do: the queue's icon at the right, its tip from there, the time run from
// the right (half gone), the state button at the left. The panel itself keeps
// to the screen's left edge, from which it slides.
TEST_F(TimeBarTest, TheQueueRowsReadFromTheRightInArabic) {
    namespace QT = varo::WholeDefine::QueueType;
    const auto shown = [&] {
        auto row = varo::TimeLBMainWidget::create(queueOf(QT::ArmyProQue, 600, {"Training"}));
        row->setPosition(0, 400);
        kit.show(row);
        return row;
    };
    testutil::expectTurnedOverInArabic(shown,
                                       {"img_icon", "lab_tip", "img_progressbar_bk", "progressbar", "btn_state"});
}

TEST_F(TimeBarTest, TheQueueRowMovesBetweenSpeedUpHelpAndFreeAndAsksToBeReplaced) {
    namespace QT = varo::WholeDefine::QueueType;
    int freeEvents = 0;
    auto listening = varo::gViewEvent().addEventListener<varo::ViewEvents::QueueFree>([&] { ++freeEvents; });
    // A building queue 10 s over the free time of 300 s, a player in an alliance.
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(7);
    auto building = queueOf(QT::BuildingProQue, 310, {"Building", "Castle Lv.5"});
    varo::TimerItem countdown;
    countdown.start(building.timeInfo);
    std::optional<varo::QueueRecord> tapped;
    auto row = varo::TimeLBMainWidget::create(
        building, [&](plat::ui::Button&, const std::optional<varo::QueueRecord>& q) { tapped = q; });
    kit.show(row);
    EXPECT_EQ(row->state(), "Help");
    EXPECT_EQ(row->tipLabel()->getString(), "Building");
    kit.advance(4.01);
    EXPECT_EQ(row->tipLabel()->getString(), "Castle Lv.5");
    kit.advance(4);
    EXPECT_EQ(row->tipLabel()->getString(), "Building");
    // Within the free time: the row asks for its replacement and keeps its state.
    kit.advance(3);
    EXPECT_GE(freeEvents, 1);
    EXPECT_EQ(row->state(), "Help");

    // The new row starts free; a tap disables its button for good.
    row->removeFromParent();
    auto freeRow = varo::TimeLBMainWidget::create(building);
    kit.show(freeRow);
    EXPECT_EQ(freeRow->state(), "Free");
    EXPECT_EQ(
        freeRow->widget("lab_state") ? static_cast<plat::ui::Text*>(freeRow->widget("lab_state"))->getString() : "",
        "Free");
    ASSERT_TRUE(kit.tap("btn_state"));
    EXPECT_FALSE(freeRow->stateButton()->isEnabled());
    EXPECT_FALSE(tapped);
    freeRow->removeFromParent();

    // Training never asks for help: the speed-up state hands the queue over.
    auto training = queueOf(QT::ArmyProQue, 900, {"Training"});
    auto trainingRow = varo::TimeLBMainWidget::create(
        training, [&](plat::ui::Button&, const std::optional<varo::QueueRecord>& q) { tapped = q; });
    kit.show(trainingRow);
    EXPECT_EQ(trainingRow->state(), "SpeedUp");
    ASSERT_TRUE(kit.tap("btn_state"));
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->timeID(), training.timeID());
    EXPECT_TRUE(trainingRow->stateButton()->isEnabled());
}

// The state button's title (speed up, free, help) keeps inside the button's
// rounded ends in each language, measured as drawn ("Ускорить" ran past them).
TEST_F(TimeBarTest, TheQueueRowsStateTitleKeepsInsideItsButtonInEachLanguage) {
    namespace QT = varo::WholeDefine::QueueType;
    testutil::DrawnFonts fonts;
    // A player in an alliance, whose building queue asks for help.
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(7);
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        const auto training = queueOf(QT::ArmyProQue, 900, {"Training"});
        const auto building = queueOf(QT::BuildingProQue, 310, {"Building"});
        varo::TimerItem countdown;
        countdown.start(building.timeInfo);
        const auto expectInside = [&](const varo::QueueRecord& queue, const char* state) {
            auto row = varo::TimeLBMainWidget::create(queue);
            kit.show(row);
            EXPECT_EQ(row->state(), state) << code;
            auto* title = static_cast<plat::ui::Text*>(row->widget("lab_state"));
            ASSERT_NE(title, nullptr);
            const plat::Rect button = testutil::drawnBox(*row->stateButton()), text = testutil::drawnBox(*title);
            EXPECT_GE(text.minX(), button.minX() + 7) << code << " " << state;
            EXPECT_LE(text.maxX(), button.maxX() - 7) << code << " " << state;
            row->removeFromParent();
        };
        expectInside(training, "SpeedUp");
        expectInside(building, "Help");
        kit.advance(20);  // within the free time
        expectInside(building, "Free");
    });
}

TEST_F(TimeBarTest, ThePanelShowsTwoRowsCollapsedAllExpandedAndFollowsTheQueues) {
    namespace QT = varo::WholeDefine::QueueType;
    varo::CityItem city(1);
    varo::mgr<varo::CityMgr>().SetCurrentCityItem(city);
    auto put = [](varo::TimeQueueBook& book, int64_t id, int64_t type, int64_t remaining, const char* begin) {
        book.put(queues::queueEntry(id, type, remaining, begin));
    };
    auto& training = varo::mgr<varo::BarracksMgr>().trainingQueues();
    put(varo::mgr<varo::CityMgr>().buildingQueues(), 1, QT::BuildingProQue, 100, "2026-12-31 08:00:00");
    put(training, 2, QT::ArmyProQue, 5000, "2026-12-31 10:00:00");
    put(training, 3, QT::ArmoredProQue, 5000, "2026-12-31 11:00:00");
    auto panel = varo::AllTimeQueueView::create();
    kit.show(panel);
    const float h = varo::TimeLBMainWidget::getSelfSize().height;
    ASSERT_EQ(panel->rows().size(), 3u);
    EXPECT_EQ(panel->rows()[0]->timeInfo()->timeID, 1);  // free first
    EXPECT_EQ(panel->rows()[1]->timeInfo()->timeID, 3);  // then the latest start
    EXPECT_TRUE(panel->collapsed());
    EXPECT_FLOAT_EQ(panel->rowsHeight(), 2 * h);
    EXPECT_FALSE(panel->rows()[2]->isVisible());
    // The rows hang from the panel's top edge, inside the clipping region.
    for (size_t i = 0; i < 2; ++i) {
        const auto& row = *panel->rows()[i];
        const plat::Vec2 top = panel->convertToNodeSpace(row.convertToWorldSpace({0, row.getContentSize().height}));
        EXPECT_FLOAT_EQ(top.y, -float(i) * h);
        EXPECT_FLOAT_EQ(top.x, 0);
    }
    EXPECT_TRUE(panel->expandButton()->isVisible());
    EXPECT_EQ(panel->expandButton()->getTitleText(), "More (1)  ");
    // It hangs below the last shown row, off that row's countdown.
    const plat::Label* caption = panel->expandButton()->getTitleLabel();
    ASSERT_NE(caption, nullptr);
    const plat::Vec2 captionTop =
        panel->convertToNodeSpace(caption->convertToWorldSpace({0, caption->getContentSize().height}));
    EXPECT_LE(captionTop.y, -panel->rowsHeight() + 0.5f);
    // Expanding grows the panel over 0.1 s.
    panel->expandTap();
    EXPECT_TRUE(panel->rows()[2]->isVisible());
    kit.advance(0.15);
    EXPECT_FLOAT_EQ(panel->rowsHeight(), 3 * h);
    EXPECT_TRUE(panel->rows()[2]->isVisible());
    EXPECT_EQ(panel->expandButton()->getTitleText(), "Close  ");

    // A removal rebuilds the rows and the height follows over 0.1 s.
    varo::mgr<varo::BarracksMgr>().RemoveTimeQueue(2, QT::ArmyProQue);
    EXPECT_EQ(panel->rows().size(), 2u);
    EXPECT_FALSE(panel->expandButton()->isVisible());
    EXPECT_FLOAT_EQ(panel->rowsHeight(), 3 * h);
    kit.advance(0.05);
    EXPECT_GT(panel->rowsHeight(), 2 * h);
    EXPECT_LT(panel->rowsHeight(), 3 * h);
    kit.advance(0.1);
    EXPECT_FLOAT_EQ(panel->rowsHeight(), 2 * h);

    // The panel slides out of view and back.
    const float w = varo::TimeLBMainWidget::getSelfSize().width;
    panel->hideLayer();
    kit.advance(0.6);
    EXPECT_FLOAT_EQ(panel->getPositionX(), -w);
    EXPECT_FALSE(panel->shown());
    EXPECT_TRUE(panel->hideShowButton()->isVisible());
    panel->showLayer();
    kit.advance(0.6);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 0);
    training.clear();
    varo::mgr<varo::CityMgr>().buildingQueues().clear();
    varo::mgr<varo::TimeQueueMgr>().dispatchQueueEvent("REMOVE", QT::BuildingProQue, 1);
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_FALSE(panel->background()->isVisible());

    // A row's speed-up opens the use-items screen of its queue.
    varo::ScreenRegistry::global().clearOpened();
    varo::QueueRecord march;
    march.timeInfo = record(60, 120);
    march.timeInfo->queueCate = QT::MarchQue;
    march.armyInfo.armyID = 44;
    varo::AllTimeQueueView::openUseItems(march);
    ASSERT_EQ(varo::ScreenRegistry::global().opened().size(), 1u);
    const auto& args = varo::ScreenRegistry::global().opened()[0].args;
    EXPECT_EQ(args["cateid"], 2619);
    EXPECT_EQ(args["armyID"], 44);
    EXPECT_EQ(args["title"], "Speed Up March");
}

TEST_F(TimeBarTest, AQueuesArrivalEndOrChangeKeepsTheRowsOfTheOtherQueuesThatReadAsBefore) {
    namespace QT = varo::WholeDefine::QueueType;
    varo::CityItem city(1);
    varo::mgr<varo::CityMgr>().SetCurrentCityItem(city);
    auto& queues = varo::mgr<varo::TimeQueueMgr>();
    auto& buildings = varo::mgr<varo::CityMgr>().buildingQueues();
    auto& training = varo::mgr<varo::BarracksMgr>().trainingQueues();
    buildings.put(queues::queueEntry(1, QT::BuildingProQue, 5000, "2026-12-31 08:00:00"));
    training.put(queues::queueEntry(2, QT::ArmyProQue, 5000, "2026-12-31 10:00:00"));
    auto panel = varo::AllTimeQueueView::create();
    kit.show(panel);
    const float h = varo::TimeLBMainWidget::getSelfSize().height;
    ASSERT_EQ(panel->rows().size(), 2u);
    const auto trainingRow = panel->rows()[0];
    const auto buildingRow = panel->rows()[1];
    EXPECT_EQ(trainingRow->timeInfo()->timeID, 2);

    // A later queue comes first; the two rows stay, one place down.
    training.put(queues::queueEntry(3, QT::ArmoredProQue, 5000, "2026-12-31 11:00:00"));
    queues.dispatchQueueEvent("ADD", QT::ArmoredProQue, 3);
    ASSERT_EQ(panel->rows().size(), 3u);
    EXPECT_EQ(panel->rows()[0]->timeInfo()->timeID, 3);
    EXPECT_EQ(panel->rows()[1], trainingRow);
    EXPECT_EQ(panel->rows()[2], buildingRow);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(panel->rows()[i]->getPositionY(), -float(i) * h);
    }
    const auto armouredRow = panel->rows()[0];

    // The building's queue now reads free (its time sped up): its row is
    // made anew, in front, when the next queue ends; the others stay.
    buildings.find(1)->timeInfo->remaining = 100;
    varo::mgr<varo::BarracksMgr>().RemoveTimeQueue(2, QT::ArmyProQue);
    ASSERT_EQ(panel->rows().size(), 2u);
    EXPECT_NE(panel->rows()[0], buildingRow);
    EXPECT_EQ(panel->rows()[0]->timeInfo()->timeID, 1);
    EXPECT_EQ(panel->rows()[0]->state(), "Free");
    EXPECT_EQ(panel->rows()[1], armouredRow);
    EXPECT_EQ(trainingRow->getParent(), nullptr);
    EXPECT_EQ(buildingRow->getParent(), nullptr);

    // A change builds its queue's row anew (its time record changed in
    // place) and keeps the others; one naming no queue builds every row.
    const auto freeRow = panel->rows()[0];
    training.find(3)->timeInfo->remaining = 4000;
    queues.dispatchQueueEvent("CHANGE", QT::ArmoredProQue, 3);
    ASSERT_EQ(panel->rows().size(), 2u);
    EXPECT_EQ(panel->rows()[0], freeRow);
    EXPECT_NE(panel->rows()[1], armouredRow);
    EXPECT_EQ(panel->rows()[1]->timeInfo()->timeID, 3);
    EXPECT_EQ(armouredRow->getParent(), nullptr);
    const auto changedRow = panel->rows()[1];
    queues.dispatchQueueEvent("CHANGE", QT::MarchQue, 0);
    ASSERT_EQ(panel->rows().size(), 2u);
    EXPECT_NE(panel->rows()[0], freeRow);
    EXPECT_NE(panel->rows()[1], changedRow);
    training.clear();
    buildings.clear();
}

}  // namespace

namespace {

TEST_F(TimeBarTest, ATipBarTakesItsTextsInTurnEveryFourSecondsAndFadesThem) {
    auto list = varo::TimeLoadingBarWithTip::create({record(600, 1200), {}, {}, {}}, {},
                                                    std::vector<std::string>{"One", "Two", "Three"});
    kit.show(list);
    auto single = varo::TimeLoadingBarWithTip::create({record(600, 1200), {}, {}, {}}, "March time");
    single->setPosition(0, 300);
    kit.show(single);
    EXPECT_EQ(list->tipLabel()->getString(), "One");
    list->runTipAction();
    single->runTipAction();
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        kit.advance(0.01);
        seen.push_back(list->tipLabel()->getString());
        kit.advance(3.99);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"One", "Two", "Three", "One"}));
    EXPECT_EQ(single->tipLabel()->getString(), "March time");
    // Fading: half way through the fade-out the line is half seen.
    kit.advance(3);
    EXPECT_LT(list->tipLabel()->getOpacity(), 200);
    EXPECT_GT(list->tipLabel()->getOpacity(), 50);
    // A long text is cut to the line's width.
    auto longTip = varo::TimeLoadingBarWithTip::create(
        {record(600, 1200), {}, {}, {}}, {},
        std::vector<std::string>{"A description far too long for the line of a queue row"});
    kit.show(longTip);
    longTip->runTipAction();
    kit.advance(0.1);
    EXPECT_EQ(longTip->tipLabel()->getString().substr(longTip->tipLabel()->getString().size() - 4), " ...");
}

TEST_F(TimeBarTest, TheRowsFreeAndHelpGoToTheirManagersAndRingTheButtonOnce) {
    namespace QT = varo::WholeDefine::QueueType;
    varo::CityItem city(1);
    city.setBuilding(varo::Build_Cate::Build_Castle, 1, 5);
    varo::mgr<varo::CityMgr>().SetCurrentCityItem(std::move(city));
    std::vector<std::pair<int64_t, int64_t>> frees, helps;
    auto freeHandler =
        varo::QueueRequests::setFreeFinish([&](int64_t oid, int64_t pid) { frees.emplace_back(oid, pid); });
    auto helpHandler =
        varo::QueueRequests::setAllianceHelp([&](int64_t timeID, int64_t type) { helps.emplace_back(timeID, type); });

    // The castle's queue within the free time: the tutorial's target.
    auto castle = queueOf(QT::BuildingProQue, 100, {"Building"});
    castle.ObjectID = varo::Build_Cate::Build_Castle;
    castle.PrivateID = 1;
    auto freeRow = varo::TimeLBMainWidget::create(castle);
    kit.show(freeRow);
    EXPECT_EQ(freeRow->state(), "Free");
    ASSERT_TRUE(freeRow->lightFrame());
    EXPECT_FLOAT_EQ(freeRow->lightFrame()->getScaleX(), 1.1f);
    const auto* guide = varo::mgr<varo::GuideMgr>().guideWidget(varo::WholeDefine::guideID::op_UserItem, 3);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->widget.lock().get(), freeRow->stateButton());
    ASSERT_TRUE(kit.tap("btn_state"));
    EXPECT_EQ(frees, (std::vector<std::pair<int64_t, int64_t>>{{varo::Build_Cate::Build_Castle, 1}}));
    // No reply comes here: the wait of 15 s runs out.
    kit.advance(varo::TimeLBMainWidget::kWaitSeconds + 1);
    freeRow->removeFromParent();

    // Research of a player in an alliance asks for help with its timer.
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(7);
    auto research = queueOf(QT::TechProQue, 5000, {"Research"});
    auto helpRow = varo::TimeLBMainWidget::create(research);
    kit.show(helpRow);
    EXPECT_EQ(helpRow->state(), "Help");
    ASSERT_TRUE(helpRow->lightFrame());
    const size_t children = helpRow->stateButton()->getChildren().size();
    helpRow->updateState();
    EXPECT_EQ(helpRow->stateButton()->getChildren().size(), children);
    ASSERT_TRUE(kit.tap("btn_state"));
    EXPECT_EQ(helps, (std::vector<std::pair<int64_t, int64_t>>{{research.timeID(), QT::TechProQue}}));
    EXPECT_FALSE(helpRow->stateButton()->isEnabled());
    helpRow->removeFromParent();

    // A training row never rings.
    auto trainingRow = varo::TimeLBMainWidget::create(queueOf(QT::ArmyProQue, 900, {"Training"}));
    kit.show(trainingRow);
    EXPECT_FALSE(trainingRow->lightFrame());
}

}  // namespace
