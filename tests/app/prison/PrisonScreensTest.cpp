// The prison screens over the demo city (two prisoners and an execution
// bonus running): the rows and their order, the rows following their
// prisoners, the prisoner screen's gates (the castle's level and the
// execution time, the number of ransoms) and its requests as the test
// server receives them, and the bonus window.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/hero/HeroMgr.h"
#include "app/prison/PrisonFixture.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/views/prison/KillHeroBuffWindow.h"
#include "app/views/prison/PrisonCells.h"
#include "app/views/prison/PrisonTexts.h"
#include "app/views/prison/PrisonViewController.h"
#include "app/views/prison/PrisonerInfoController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using plat::Record;
using varo::mgr;
namespace gc = varo::globalcmd;
constexpr const char* kPrisonPB = "tutorial.PrisonRequestPB";

// A hero is identified by both numbers: two captives of one kind share the ObjectID and differ in
// the PrivateID.
Record hero(int64_t kind, int64_t instance) { return {{"ObjectID", kind}, {"PrivateID", instance}}; }

// Times are in seconds. The index is added to the timer ids so that prisoners in one push never
// share a timer: prisoner 4 gets 8604 and 8704. The intervals, two hours and two days, are the
// full lengths that the remaining times are measured against.
Record prisonerRecord(int64_t index, int64_t kind, int64_t owner, int64_t execute, int64_t release,
                      int64_t instance = 1) {
    return {{"index", index},
            {"heroID", hero(kind, instance)},
            {"playerID", owner},
            {"heroLv", 12},
            {"executedTime", {{"timeID", 8600 + index}, {"remaining", execute}, {"interval", 7200}}},
            {"releaseTime", {{"timeID", 8700 + index}, {"remaining", release}, {"interval", 172800}}}};
}

// The outer prisonData is the city's field and the inner one the list of prisoners. With a buff of
// 0 the timeInfo is left out altogether, which is how a prison without a running bonus is sent.
Record prisonPush(const Record& prisoners, int64_t buff = 0) {
    Record prison = {{"prisonData", prisoners}};
    if (buff > 0) prison["timeInfo"] = {{"timeID", 8500}, {"remaining", buff}, {"interval", 7200}};
    return {{"cmd", "CMD_CITY_MODULE"},
            {"action", "STC_UPDATE_PRISON_DATA"},
            {"pbtype", "tutorial.CityDataPB"},
            {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"prisonData", prison}}}};
}

class PrisonScreensTest : public prisontest::PrisonFixture {
protected:
    // Looks the prisoner up in the city's data at the time of the call, so any push or edit a test
    // relies on has to come first. An unknown index fails the expectation and goes on with a blank
    // prisoner instead of reading an empty optional.
    std::shared_ptr<varo::PrisonerInfoController> prisoner(int64_t index) {
        auto found = varo::prison::prisonerAt(index);
        EXPECT_TRUE(found.has_value());
        return open(varo::PrisonerInfoController::create(found.value_or(varo::Prisoner{})));
    }
    // Changes one prisoner of the city's record as a push would.
    void editPrisoner(int64_t index, const std::function<void(varo::Prisoner&)>& edit) {
        // The edit is made on a copy and takes effect only when the whole record is set back. An
        // index that matches nobody changes nothing.
        varo::PrisonData prison = city().GetPrisonData();
        for (auto& p : prison.prisoners)
            if (p.index == index) edit(p);
        city().setPrisonData(prison);
    }
    // Gives one entry per request, so comparing with a one-element list also proves that the
    // request was not sent twice.
    std::vector<int64_t> indexesSent(int action) const {
        std::vector<int64_t> out;
        for (const auto& b : sentBodies(gc::CMD_CITY_MODULE, action, kPrisonPB))
            out.push_back(plat::field<int64_t>(b, "index", 0));
        return out;
    }
    // Null when no such window is open, which the ransom test uses to tell a refused offer from a
    // shown one.
    varo::SimpleWindow* ransomWindow() { return dynamic_cast<varo::SimpleWindow*>(kit.find("ransom_window")); }
};

// ---- the prison screen ----

TEST_F(PrisonScreensTest, TheListHoldsTheBonusRowWhileItRunsThePrisonersInOrderAndTheMoreRowLast) {
    auto screen = open(varo::PrisonViewController::create(20005, 1));
    EXPECT_EQ(screen->title(), varo::i18nText("prison_title"));
    using Names = std::vector<std::string>;
    EXPECT_EQ(screen->rowNames(), (Names{"PrisonBuffCellLayer", "PrisonCellLayer", "PrisonCellLayer", "more"}));
    struct Case {
        const char* name;
        Record prisoners;
        int64_t buff;
        Names rows;
    };
    const Case cases[] = {
        {"no bonus, one prisoner",
         Record::array({prisonerRecord(7, 10003, 5009, 0, 500)}),
         0,
         {"PrisonCellLayer", "more"}},
        {"a bonus, nobody", Record::array(), 60, {"PrisonBuffCellLayer", "more"}},
        {"an empty prison", Record::array(), 0, {"more"}},
    };
    // One screen stays open through the cases, so each change of rows has to come from the push
    // and not from building the screen again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pushAndWait(prisonPush(c.prisoners, c.buff));
        EXPECT_EQ(screen->rowNames(), c.rows);
    }
}

TEST_F(PrisonScreensTest, APrisonerRowFollowsItsOwnHeroOnlyAndKeepsItsNameOnAnEmptyAnswer) {
    const varo::Prisoner first = *varo::prison::prisonerAt(1);
    auto row = kit.show(varo::PrisonCellLayer::create(first));
    EXPECT_EQ(row->nameText(), varo::prison::heroName(first));
    // With an empty name the text is just the words before it, and finding it at position 0 means
    // the row starts with them, whatever stands in for the owner's name before the answer arrives.
    EXPECT_EQ(row->ownerText().find(varo::i18nText("prison_belong", {{"name", ""}})), 0u);
    // The owner is asked for; the name replaces the id when the record comes.
    const std::string owner = varo::i18nText("prison_belong", {{"name", "Brannoc"}});
    EXPECT_TRUE(stepUntil([&] { return row->ownerText() == owner; })) << row->ownerText();
    // Half of the release time has gone in the demo record.
    EXPECT_EQ(row->percent(), 50);
    // 86400 of the 172800 seconds are left, one day exactly.
    EXPECT_EQ(row->timeText(), "1d 00:00:00");
    struct Case {
        const char* name;
        Record prisoner;
        bool follows;
    };
    // The order matters: the other instance is pushed while the row still shows 50, so a wrong
    // match would be seen. Then the same hero with 43200 of 172800 seconds left has used up three
    // quarters, giving 75.
    const Case cases[] = {
        {"another instance of the same kind", prisonerRecord(1, 10005, 5002, 0, 172800 / 4, 2), false},
        {"the same hero again", prisonerRecord(1, 10005, 5002, 0, 172800 / 4), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pushAndWait(prisonPush(Record::array({c.prisoner})));
        EXPECT_EQ(row->percent(), c.follows ? 75 : 50);
    }
    // Raises the manager's event directly, without the server, so the answer's name and owner can
    // be chosen freely while the hero's kind stays that of the row.
    auto named = [&](const char* name, int64_t owner) {
        varo::mgr<varo::HeroMgr>().dispatchEvent(varo::HeroMgr::OtherNameSuccess{name, owner, first.heroID.ObjectID});
    };
    named("", 5002);
    EXPECT_EQ(row->nameText(), varo::prison::heroName(first)) << "an empty answer keeps the name";
    named("Brutus", 5999);
    EXPECT_EQ(row->nameText(), varo::prison::heroName(first)) << "another owner's hero";
    named("Brutus", 5002);
    EXPECT_EQ(row->nameText(), "Brutus");
    // Earlier navigation is dropped so that the comparison sees only what the detail button
    // pushes.
    varo::navigator().clearSteps();
    row->btnDetailCheck();
    EXPECT_EQ(varo::navigator().steps(), std::vector<std::string>{"push PrisonerInfoController"});
}

TEST_F(PrisonScreensTest, TheBonusRowCountsDownAndTheWindowListsTheLevelsBonusesWithoutAHero) {
    auto row = kit.show(varo::PrisonBuffCellLayer::create());
    EXPECT_EQ(row->remainText(), varo::i18nText("goblin_shop_time", {{"time", "01:30:00"}}));
    // The kit's clock is manual, so the countdown moves only by this call: two seconds off
    // 01:30:00 leave 01:29:58.
    kit.advance(2);
    EXPECT_EQ(row->remainText(), varo::i18nText("goblin_shop_time", {{"time", "01:29:58"}}));

    auto window = kit.show(varo::KillHeroBuffWindow::create(std::nullopt));
    // The expected bonuses are read from the table at the city's own level of building 20005, so
    // the test does not depend on which level the demo city has.
    const auto buffs = varo::BuildLT::GetExecuteBuff(20005, city().GetBuildingLevel(20005).first);
    ASSERT_TRUE(buffs.has_value());
    EXPECT_EQ(window->buffRows().size(), buffs->size());
    for (const auto& [name, percent] : window->buffRows()) EXPECT_EQ(percent.back(), '%');
    EXPECT_EQ(kit.text("lab_hero_name"), "");
    EXPECT_EQ(kit.text("lab_hero_level"), "");
    EXPECT_FALSE(kit.find("btn_mail")->isVisible());
    // With no hero given, the window falls back to the portrait of kind 10004 while the name and
    // level stay empty.
    EXPECT_EQ(kit.as<plat::ui::ImageView>("img_hero").getImage(), varo::prison::portraitOf(10004));
    window->btnMailCheck();
    EXPECT_FALSE(window->isClosed()) << "without a hero there is nobody to write to";
    // The kit finds labels by name, so this window is closed before a second one with the same
    // names is shown.
    window->closeWindow();

    auto withHero = kit.show(varo::KillHeroBuffWindow::create(varo::prison::prisonerAt(2)));
    EXPECT_EQ(kit.text("lab_hero_level"), "Lv.25");
    varo::navigator().clearSteps();
    withHero->btnMailCheck();
    EXPECT_EQ(varo::navigator().steps(), std::vector<std::string>{"push MailSendController"});
    // Writing to the owner also closes the window, unlike the press without a hero above.
    EXPECT_TRUE(withHero->isClosed());
}

// ---- the prisoner screen ----

TEST_F(PrisonScreensTest, ExecutionNeedsACastleOfLevel15AndAnEndedExecutionTime) {
    // Prisoner 1 may be executed in an hour, prisoner 2 now.
    struct Case {
        int64_t castle;
        int64_t index;
        const char* tip;  // nullptr: the confirmation opens
    };
    // The first row fails both conditions and still gets the level's tip, which fixes the order of
    // the checks: the castle first, the execution time second. Level 15 itself is enough.
    const Case cases[] = {
        {14, 1, "prison_kill_lv_not_enough"},
        {14, 2, "prison_kill_lv_not_enough"},
        {15, 1, "prison_can_not_kill"},
        {15, 2, nullptr},
        {30, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.castle) + " / " + std::to_string(c.index));
        // Building 20000 is the castle. Its level is set before the screen is built and the button
        // pressed, and it carries over to whatever follows until it is set again.
        city().setBuilding(20000, 1, c.castle);
        // Both lists are emptied for each case because the checks below count their entries; a tip
        // left by the case before would make the size 2.
        tips.tips.clear();
        tips.sureTips.clear();
        auto screen = prisoner(c.index);
        screen->btnKillCheck();
        if (c.tip) {
            ASSERT_EQ(tips.tips.size(), 1u);
            EXPECT_EQ(tips.tips[0].content, varo::i18nText(c.tip));
            EXPECT_TRUE(tips.sureTips.empty());
        } else {
            ASSERT_EQ(tips.sureTips.size(), 1u);
            EXPECT_EQ(tips.sureTips[0].content, varo::i18nText("execute_hero_check"));
            EXPECT_TRUE(tips.tips.empty());
        }
        screen->removeFromParent(true);
    }
    // The confirmation sends the execution of that prisoner and leaves.
    auto screen = prisoner(2);
    // The castle is still at level 30 from the last case, so this press gets past the level check
    // and opens the confirmation.
    screen->btnKillCheck();
    // The left button is the yes. The screen leaves at once, without waiting for the server, while
    // the request is seen only after some steps over the connection.
    tips.sureTips.back().lBtnCallback();
    EXPECT_TRUE(screen->popped());
    ASSERT_TRUE(stepUntil([&] { return !indexesSent(gc::CTS_EXECUTED_HERO).empty(); }));
    EXPECT_EQ(indexesSent(gc::CTS_EXECUTED_HERO), std::vector<int64_t>{2});
}

TEST_F(PrisonScreensTest, ARansomIsOfferedUpToTheFourthDemandAndSentOnlyWhenNoneIsPending) {
    struct Case {
        int64_t demands;
        bool demanded;  // a ransom is pending already
        bool offered;
        bool sent;
    };
    // Three past demands still allow the fourth, and four allow no more. In the pending case the
    // window does open, but confirming it must send nothing.
    const Case cases[] = {
        {0, false, true, true},
        {3, false, true, true},
        {2, true, true, false},
        {4, false, false, false},
    };
    // A running total, because the server's list of received requests grows over the cases: it is
    // 2 after the first two and has to stay 2 through the pending one.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.demands) + (c.demanded ? " pending" : ""));
        // The record is edited before the screen is opened, since the screen is built from the
        // prisoner found at that moment.
        editPrisoner(1, [&](varo::Prisoner& p) {
            p.blackmailNum = c.demands;
            p.blackmail = c.demanded;
        });
        auto screen = prisoner(1);
        // Emptied before the press so that a refusal leaves exactly one entry, the window with the
        // tip.
        varo::ScreenRegistry::global().clearOpened();
        screen->btnBlackmailCheck();
        auto* window = ransomWindow();
        EXPECT_EQ(window != nullptr, c.offered);
        if (!c.offered) {
            const auto& opened = varo::ScreenRegistry::global().opened();
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].name, "WindowWithALabel");
            EXPECT_EQ(plat::textField(opened[0].args, "text"), varo::i18nText("black_mail_beyond_times_tip"));
            screen->removeFromParent(true);
            continue;
        }
        // The offer is for the next demand.
        const varo::prison::RansomOffer offer = varo::prison::ransomOffer(screen->data());
        // The fee goes by the number of the coming demand: after 3 demands it is the fee for
        // number 4.
        EXPECT_EQ(offer.fee, varo::HeroLT::getBlackmailFeeByNum(c.demands + 1));
        EXPECT_EQ(window->labelText(), offer.text);
        EXPECT_EQ(offer.text.find(varo::i18nText("had_been_black_mail_str")) != std::string::npos, c.demanded);
        window->leftBtnCallback();
        if (c.sent) {
            ++sent;
            ASSERT_TRUE(
                stepUntil([&] { return receivedFor(gc::CMD_HERO_MODULE, gc::CTS_BLACKMAIL_HERO).size() == sent; }));
            // The success tip is waited for separately, as the server having received the request
            // does not mean its answer has been handled here.
            ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
            EXPECT_EQ(tips.tips.back().content, varo::i18nText("black_mail_success"));
            // Without this the next case's wait would be met by the old tip.
            tips.tips.clear();
        } else {
            // A request that must not happen cannot be waited for, so the replies so far are
            // handled first and the total is then compared with its unchanged value.
            ASSERT_TRUE(handleRepliesSoFar());
            EXPECT_EQ(receivedFor(gc::CMD_HERO_MODULE, gc::CTS_BLACKMAIL_HERO).size(), sent);
        }
        // Looked up afresh, because the button may already have closed the window and the earlier
        // pointer could then be dangling.
        if (auto* w = ransomWindow()) w->removeFromParent(true);
        screen->removeFromParent(true);
    }
    // The net ransom is the ransom less the fee, rounded down.
    varo::Prisoner p = *varo::prison::prisonerAt(1);
    // The cases left prisoner 1 with four demands in the city's record; this local copy goes back
    // to none so that a first offer is computed.
    p.blackmailNum = 0;
    const auto offer = varo::prison::ransomOffer(p);
    // The small addition keeps a product that lands just under a whole number from losing one:
    // 1000 at a fee of 0.9 computes to slightly less than 100 and would otherwise be floored to
    // 99.
    EXPECT_EQ(offer.net, int64_t(std::floor(offer.money * (1 - offer.fee) + 1e-9)));
    EXPECT_NE(offer.text.find(varo::functionCommon::convertPercent(offer.fee).value_or("?")), std::string::npos);
}

TEST_F(PrisonScreensTest, AReleaseIsConfirmedSentAndAPushWithoutThePrisonerClosesTheScreen) {
    auto screen = prisoner(1);
    EXPECT_EQ(kit.text("lab_release_time"), "1d 00:00:00");
    EXPECT_EQ(kit.text("lab_kill_time"), "01:00:00");
    // A push that still holds the prisoner keeps the screen with the new record.
    pushAndWait(prisonPush(Record::array({prisonerRecord(1, 10005, 5002, 60, 600)})));
    EXPECT_FALSE(screen->popped());
    // The pushed 60 seconds replace the demo's hour on the open screen, without it being built
    // again.
    EXPECT_EQ(kit.text("lab_kill_time"), "00:01:00");
    kit.advance(2);
    // Redrawn each second from the city's countdown (which may tick after it).
    const std::string kill = kit.text("lab_kill_time");
    // Two seconds off 60 leave 58, or 59 when the label was drawn before the city's last tick.
    EXPECT_TRUE(kill == "00:00:59" || kill == "00:00:58") << kill;

    screen->btnReleaseCheck();
    ASSERT_EQ(tips.sureTips.size(), 1u);
    EXPECT_EQ(tips.sureTips[0].content, varo::i18nText("prison_release_personer"));
    EXPECT_TRUE(indexesSent(gc::CTS_RELEASE_HERO).empty()) << "nothing before the yes";
    tips.sureTips[0].lBtnCallback();
    EXPECT_TRUE(screen->popped());
    ASSERT_TRUE(stepUntil([&] { return !indexesSent(gc::CTS_RELEASE_HERO).empty(); }));
    EXPECT_EQ(indexesSent(gc::CTS_RELEASE_HERO), std::vector<int64_t>{1});

    // Another prisoner's screen goes when the push no longer holds it.
    pushAndWait(prisonPush(Record::array({prisonerRecord(3, 10001, 5002, 0, 600)})));
    // Opened only after the push that brings prisoner 3 in, as the lookup would find nobody before
    // it.
    auto other = prisoner(3);
    pushAndWait(prisonPush(Record::array()));
    EXPECT_TRUE(other->popped());
}

TEST_F(PrisonScreensTest, TwoCaptivesOfOneHeroKindEachShowTheirOwnTimes) {
    // Both are of kind 10003 and differ in index, instance and owner. A lookup by kind alone would
    // show one captive's times on both screens.
    pushAndWait(prisonPush(
        Record::array({prisonerRecord(4, 10003, 5002, 60, 600, 1), prisonerRecord(5, 10003, 5004, 120, 1200, 2)})));
    struct Case {
        int64_t index;
        const char* kill;
        const char* release;
    };
    // The pushed seconds as shown: 60 and 600 for prisoner 4, 120 and 1200 for prisoner 5.
    for (const Case& c : {Case{4, "00:01:00", "00:10:00"}, Case{5, "00:02:00", "00:20:00"}}) {
        SCOPED_TRACE(c.index);
        auto screen = prisoner(c.index);
        EXPECT_EQ(kit.text("lab_kill_time"), c.kill);
        EXPECT_EQ(kit.text("lab_release_time"), c.release);
        // Taken away before the next one opens, because the time labels are found by name and both
        // screens use the same names.
        screen->removeFromParent(true);
    }
}

TEST_F(PrisonScreensTest, RenamingWithoutTheCardOpensItsItemWindowAndTheCardsArrivalTheRename) {
    auto screen = prisoner(1);
    auto& opened = varo::ScreenRegistry::global();
    // Starts the list empty, so the positions checked below are the order in which this test's
    // windows open.
    opened.clearOpened();
    screen->btnChangeCallBack();
    ASSERT_EQ(opened.opened().size(), 1u);
    EXPECT_EQ(opened.opened()[0].name, "PropWindow");
    EXPECT_EQ(plat::field<int64_t>(opened.opened()[0].args, "objID", 0), 102027);
    // Stands for the card's arrival. The prisoner screen has to be still open to hear it, and the
    // id is the one its item window was opened for.
    varo::mgr<varo::ItemCenter>().dispatchEvent(varo::ItemCenter::NameRefresh{102027});
    ASSERT_EQ(opened.opened().size(), 2u);
    EXPECT_EQ(opened.opened()[1].name, "ChangeNameWindow");
    // The rename window is told which prisoner to rename by the index, here that of the open
    // screen.
    EXPECT_EQ(plat::field<int64_t>(opened.opened()[1].args, "index", 0), 1);
}

}  // namespace
