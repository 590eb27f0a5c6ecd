// The intensify screen over the demo account: the slots of the property
// buttons, what the two strengthen buttons send for the experience and the
// cores, the reset's three paths by the gold held and its debounce until
// the server answers, the top level, the badges and bubble, and the rising
// texts on the properties that grew.
#include "app/views/troops/intensify/TroopIntensiveController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/troops/ArmyCells.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/support/SideBySide.h"
#include "app/troops/upgrade/TroopUpgradeFixture.h"
#include "app/util/I18n.h"
#include "app/views/troops/intensify/LabelPopView.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/Text.h"

namespace {

namespace gc = varo::globalcmd;
using plat::Record;
using varo::i18nText;
using varo::TroopIntensiveController;
using Slot = TroopIntensiveController::Slot;
constexpr int64_t kCore = varo::WholeDefine::intensizeCore;
constexpr int64_t kGold = 342;
constexpr const char* kIntensivePB = "tutorial.UseIntensiveItemPB";

// Opens the real screen against the demo server and observes it from both ends: through its
// widgets, and through the requests the server received. Those requests pile up during a test, so
// loops over cases compare against a count taken beforehand or expect none at all.
class TroopIntensiveTest : public troopupgradetest::TroopUpgradeFixture {
protected:
    // The account is loaded before each test, which gives the cases known troops, items and server
    // answers to start from.
    void SetUp() override { loadDemoAccount(); }
    // Runs the screen's setup steps by hand in their order, and shows it last. The parameter names
    // either one troopID or a troopIDList, whose first kind is the one selected.
    std::shared_ptr<TroopIntensiveController> open(const Record& param) {
        auto screen = TroopIntensiveController::create(param);
        screen->loadView();
        screen->bindWidget();
        screen->translateWidget();
        screen->viewDidLoad();
        kit.show(screen);
        return screen;
    }
    varo::UIPushButton* button(const TroopIntensiveController& s, const char* name) {
        return s.widgets().get<varo::UIPushButton>(name);
    }
    // A missing widget gives a marker text, so the comparison fails with a readable message
    // instead of a null access.
    std::string text(const TroopIntensiveController& s, const char* name) {
        auto* t = s.widgets().get<plat::ui::Text>(name);
        return t ? t->getString() : std::string("<missing>");
    }
    // The core counts asked for, in the order sent. A body without a count appears as -1 and so
    // cannot pass for a real request.
    std::vector<int64_t> strengthensSent() const {
        std::vector<int64_t> counts;
        for (const Record& body : sentBodies(gc::CMD_TROOP_MODULE, gc::CTS_INTENSIVE_TROOP, kIntensivePB))
            counts.push_back(plat::field<int64_t>(body, "count", -1));
        return counts;
    }
    size_t resetsSent() const { return receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_RESET_INTENSIVE_TROOP).size(); }
    // Counts openings of the obtain window for the core alone, so a window for another item is not
    // mistaken for it. The registry is global, hence the comparison with an earlier count.
    size_t obtainWindowsOpened() const {
        size_t n = 0;
        for (const auto& o : varo::ScreenRegistry::global().opened())
            if (o.name == "ObtainItemWindow" && plat::field<int64_t>(o.args, "itemID", 0) == kCore) ++n;
        return n;
    }
};

// The kind, 0 or 1, is stored in the row's value as a double, and it tells apart two gains that
// share a property id, such as the two of 3010.
varo::GeneralLogic::KeyValueRate gain(int64_t id, int64_t kind, double step) { return {id, double(kind), step}; }

// The fixed order needs 3000, 3001, 3003, 3004 and one property with both kinds, whose kind 1 goes
// to the third slot and kind 0 to the sixth. If one of these is missing, the slots simply follow
// the list, and those left over stay empty.
TEST_F(TroopIntensiveTest, TheSlotRuleKeepsTheFixedOrderOrFallsBackToTheTablesOrder) {
    // Deliberately not in slot order, so a rule that merely copied the list would fail.
    const std::vector<varo::GeneralLogic::KeyValueRate> infantry = {gain(3001, 0, 3),    gain(3003, 0, 1),
                                                                    gain(3004, 0, 1),    gain(3010, 1, 0.01),
                                                                    gain(3010, 0, 0.01), gain(3000, 0, 1)};
    const std::array<Slot, 6> usual = {Slot{3000, 0}, Slot{3001, 0}, Slot{3010, 1},
                                       Slot{3003, 0}, Slot{3004, 0}, Slot{3010, 0}};
    struct Case {
        const char* what;
        std::vector<varo::GeneralLogic::KeyValueRate> list;
        std::array<Slot, 6> slots;
    } cases[] = {
        {"the six of Infantry", infantry, usual},
        {"the same six in another order",
         {gain(3010, 0, 0.01), gain(3000, 0, 1), gain(3004, 0, 1), gain(3010, 1, 0.01), gain(3001, 0, 3),
          gain(3003, 0, 1)},
         usual},
        {"no rate: the table's order",
         {gain(3001, 0, 3), gain(3000, 0, 1), gain(3012, 0, 0.5)},
         {Slot{3001, 0}, Slot{3000, 0}, Slot{3012, 0}, Slot{}, Slot{}, Slot{}}},
        {"a fixed property missing: the table's order",
         {gain(3001, 0, 3), gain(3003, 0, 1), gain(3004, 0, 1), gain(3011, 1, 0.01), gain(3011, 0, 0.01)},
         {Slot{3001, 0}, Slot{3003, 0}, Slot{3004, 0}, Slot{3011, 1}, Slot{3011, 0}, Slot{}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TroopIntensiveController::slotsFromList(c.list), c.slots) << c.what;
    // The same order must come out when the gains are read from the shipped table and not from a
    // list written here.
    EXPECT_EQ(TroopIntensiveController::slotsFor(80000), usual);

    struct Shown {
        double value;
        const char* text;
    } shown[] = {{0.01, "1%"}, {3, "3"}, {0, "0%"}, {0.2, "20%"}, {1, "1"}, {12.5, "12.5"}};
    // Values below 1 are written as percentages and the others as plain numbers. The border
    // matters: 1 gives "1" and not "100%", while 0 gives "0%".
    for (const Shown& s : shown) EXPECT_EQ(TroopIntensiveController::gainText(s.value), s.text) << s.value;
}

// The button to the next level sends the smaller of the cores held and the experience missing: at
// 95 of 100, 5 are missing, so 50 cores send 5 and 3 cores send 3. The other button sends ten or
// nothing, so 9 cores open the obtain window.
TEST_F(TroopIntensiveTest, TheStrengthenButtonsSendWhatTheCoresAndTheMissingExperienceAllow) {
    struct Case {
        const char* what;
        int64_t exp;  // of 100 to intensify level 2
        int64_t cores;
        bool oneLevel;              // the button to the next level, else the ten
        std::vector<int64_t> sent;  // empty: the core's obtain window
    } cases[] = {
        {"95 of 100, 3 cores, to the next level", 95, 3, true, {3}},
        {"95 of 100, 50 cores, to the next level", 95, 50, true, {5}},
        {"no core, to the next level", 95, 0, true, {}},
        {"9 cores, ten at a time", 40, 9, false, {}},
        {"9 cores, to the next level", 40, 9, true, {9}},
        {"10 cores, ten at a time", 40, 10, false, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pushTroop(80000, 3, 1, c.exp);
        // Set before the screen opens, so its first display already shows this case's cores.
        setOwned(kCore, c.cores);
        auto screen = open({{"troopID", 80000}});
        EXPECT_EQ(text(*screen, "lab_item_count"), std::to_string(c.cores));
        EXPECT_EQ(text(*screen, "lab_percent"), std::to_string(c.exp) + "/100");
        // Requests from earlier cases are still recorded; only those after this point belong to
        // the case.
        const auto before = strengthensSent();
        const size_t windows = obtainWindowsOpened();
        tapButton(button(*screen, c.oneLevel ? "btn_one_intensive" : "btn_intensive"));
        // Handling the answers here keeps them from arriving in the next case, after its troop has
        // been pushed.
        ASSERT_TRUE(handleRepliesSoFar());
        auto after = strengthensSent();
        after.erase(after.begin(), after.begin() + long(before.size()));
        EXPECT_EQ(after, c.sent);
        // Exactly one of the two happens: a request goes out or one window opens.
        EXPECT_EQ(obtainWindowsOpened(), windows + (c.sent.empty() ? 1 : 0));
        screen->removeFromParent(true);
    }
}

// At level 7 the cost is 500 + 6 * 50 = 800. The gold held must be more than the cost: 501 is
// enough for 500, but 500 is not.
TEST_F(TroopIntensiveTest, TheResetIsSentFreeConfirmedOrRefusedByTheGoldHeld) {
    // The reset of Infantry costs 500 gold at intensify levels 0 and 1 and
    // 50 more for each further level.
    enum class Path { Disabled, Confirm, NotEnough };
    struct Case {
        const char* what;
        int64_t level, exp, gold;
        Path path;
        const char* cost;
    } cases[] = {
        {"nothing to reset", 0, 0, 5000, Path::Disabled, ""},
        {"experience only, gold enough", 0, 30, 501, Path::Confirm, "500"},
        {"gold equal to the cost is too little", 1, 0, 500, Path::NotEnough, "500"},
        {"level 7", 7, 10, 799, Path::NotEnough, "800"},
        {"level 7, gold enough", 7, 10, 1280, Path::Confirm, "800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pushTroop(80000, 3, c.level, c.exp);
        setOwned(kGold, c.gold);
        // The recorded tips outlive a case, and the size checks below expect those of this case
        // alone.
        tips.tips.clear();
        tips.sureTips.clear();
        auto screen = open({{"troopIDList", Record::array({80000, 80001})}});
        auto* reset = button(*screen, "btn_reset");
        // Experience alone is enough to allow a reset, as at level 0 with 30; only level 0 with no
        // experience disables the button.
        EXPECT_EQ(reset->isButtonEnabled(), c.path != Path::Disabled);
        if (c.path == Path::Disabled) {
            screen->removeFromParent(true);
            continue;
        }
        screen->btnReset();
        ASSERT_TRUE(handleRepliesSoFar());
        // The count covers the whole test. No case calls the confirm callback, so it has to stay
        // at 0 throughout.
        EXPECT_EQ(resetsSent(), 0u) << "nothing is sent before the player agrees";
        if (c.path == Path::Confirm) {
            ASSERT_EQ(tips.sureTips.size(), 1u);
            EXPECT_EQ(tips.sureTips[0].content, i18nText("reset_intensive_this_cost", {{"money", c.cost}}));
            EXPECT_TRUE(tips.tips.empty());
        } else {
            // Too little gold gives a plain tip whose button offers a recharge, and no question to
            // confirm.
            ASSERT_EQ(tips.tips.size(), 1u);
            EXPECT_EQ(tips.tips[0].content, i18nText("reset_intensive_this_cost_not_enough", {{"money", c.cost}}));
            EXPECT_EQ(tips.tips[0].btnTitle, i18nText("tip_error_recharge_title"));
            EXPECT_TRUE(tips.sureTips.empty());
        }
        screen->removeFromParent(true);
    }
}

// Confirming marks the reset as pending, and the answer clears the mark. In between, both the
// button and the confirmation must do nothing, or the player could pay twice for one reset.
TEST_F(TroopIntensiveTest, AGoldResetIsSentOnceUntilTheServerAnswers) {
    pushTroop(80000, 3, 2, 30);
    // Enough for both resets of this test, 550 at level 2 and 500 at level 1.
    setOwned(kGold, 1280);
    auto screen = open({{"troopID", 80000}});
    auto* reset = button(*screen, "btn_reset");
    screen->btnReset();
    ASSERT_EQ(tips.sureTips.size(), 1u);
    // The player confirms, and taps again before the answer is in: the
    // button waits, and neither a second tap nor a second confirmation
    // sends another reset.
    tips.sureTips[0].lBtnCallback();
    // The mark is kept in the manager and not in the screen.
    EXPECT_TRUE(varo::mgr<varo::BarracksMgr>().intensiveResetPending());
    EXPECT_FALSE(reset->isButtonEnabled());
    screen->btnReset();
    // The first dialog's callback is still held here, so it can be called again as a repeated
    // confirmation would.
    tips.sureTips[0].lBtnCallback();
    // Still one dialog: the tap while waiting did not ask again.
    EXPECT_EQ(tips.sureTips.size(), 1u);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(resetsSent(), 1u);
    EXPECT_FALSE(varo::mgr<varo::BarracksMgr>().intensiveResetPending());
    // The demo server resets the kind to nothing: nothing left to reset.
    EXPECT_EQ(text(*screen, "lab_now_lv"), "Lv.0");
    EXPECT_FALSE(reset->isButtonEnabled());
    // The open screen follows a pushed change without being opened anew, and level 1 gives it
    // something to reset again.
    pushTroop(80000, 3, 1, 0);
    EXPECT_TRUE(reset->isButtonEnabled());
    // A second reset after the answer goes out again.
    screen->btnReset();
    // The list was not cleared, so the second question stands at index 1.
    ASSERT_EQ(tips.sureTips.size(), 2u);
    tips.sureTips[1].lBtnCallback();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(resetsSent(), 2u);
}

// A refusal has to clear the pending mark just as a success does; otherwise the button would stay
// disabled although the level and the experience are still there to reset.
TEST_F(TroopIntensiveTest, ARefusedResetFreesTheButtonAgain) {
    // The demo server refuses to reset the elite 89000 (550 gold at level 2).
    pushTroop(89000, 2, 2, 30);
    setOwned(kGold, 1280);
    auto screen = open({{"troopID", 89000}});
    screen->btnReset();
    ASSERT_EQ(tips.sureTips.size(), 1u);
    EXPECT_EQ(tips.sureTips[0].content, i18nText("reset_intensive_this_cost", {{"money", "550"}}));
    tips.sureTips[0].lBtnCallback();
    // Checked before the answer is handled, to show that the button really waited and was not
    // enabled all along.
    EXPECT_FALSE(button(*screen, "btn_reset")->isButtonEnabled());
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(resetsSent(), 1u);
    EXPECT_FALSE(varo::mgr<varo::BarracksMgr>().intensiveResetPending());
    EXPECT_TRUE(button(*screen, "btn_reset")->isButtonEnabled());
    EXPECT_EQ(text(*screen, "lab_now_lv"), "Lv.2");
    EXPECT_FALSE(tips.tips.empty()) << "the refusal's tip";
}

// At the top there is no next level and strengthening is off, but the reset stays available. A
// locked kind shows level 0 of its first step with all three buttons disabled.
TEST_F(TroopIntensiveTest, TheScreenShowsTheLevelTheTopAndTheLockedKinds) {
    struct Case {
        const char* what;
        int64_t troopID;
        int64_t level, exp;  // level < 0: leave as the demo account has it
        const char* percent;
        float bar;
        bool strengthen, reset;
        const char* next;
    } cases[] = {
        {"level 1, 40 of 100", 80000, 1, 40, "40/100", 40, true, true, "Lv.2"},
        {"level 8, 75 of 200", 80000, 8, 75, "75/200", 37.5f, true, true, "Lv.9"},
        {"the top", 80000, 10, 0, "tech_max_level", 100, false, true, ""},
        {"locked: looked at only", 80004, -1, 0, "0/100", 0, false, false, "Lv.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A negative level skips the push, which leaves the locked kind as the account has it.
        if (c.level >= 0) pushTroop(c.troopID, 3, c.level, c.exp);
        auto screen = open({{"troopIDList", Record::array({c.troopID})}});
        // A percent starting with "t" is a text key to translate; the others start with a digit
        // and are compared as they are.
        const std::string percent = c.percent[0] == 't' ? i18nText(c.percent) : std::string(c.percent);
        EXPECT_EQ(text(*screen, "lab_percent"), percent);
        EXPECT_FLOAT_EQ(screen->barPercent(), c.bar);
        const auto* bar = dynamic_cast<const varo::LoadingBarBase*>(kit.find("bar_intensive"));
        ASSERT_NE(bar, nullptr);
        // The number kept by the screen and the width actually drawn are checked apart, since
        // either could be wrong alone. 75 of 200 must fill 37.5 percent.
        testutil::expectBarDrawnAt(*bar, TroopIntensiveController::kBarWidth, c.bar);
        EXPECT_EQ(text(*screen, "lab_next_lv"), c.next);
        EXPECT_EQ(button(*screen, "btn_intensive")->isButtonEnabled(), c.strengthen);
        EXPECT_EQ(button(*screen, "btn_one_intensive")->isButtonEnabled(), c.strengthen);
        EXPECT_EQ(button(*screen, "btn_reset")->isButtonEnabled(), c.reset);
        // The title shows level 0 for the locked kind, hence the -1 raised to 0.
        EXPECT_EQ(screen->titleStripText(),
                  i18nText("cur_strength_lv_str", {{"lv", std::to_string(std::max<int64_t>(c.level, 0))}}));
        screen->removeFromParent(true);
    }
}

TEST_F(TroopIntensiveTest, BadgesTheBubbleAndTheArmyListFollowTheSelectedKind) {
    // The demo account's Infantry: 5 of 3000 (steps of 1, top 10) and 20 of
    // 3001 (steps of 3, top 60).
    auto screen = open({{"troopIDList", Record::array({80000, 80001})}});
    EXPECT_EQ(screen->troopID(), 80000);
    // A badge counts steps and not points: 5 / 1 of 10 / 1 here, and below 20 / 3 = 6.7, rounded
    // down to 6, of 60 / 3 = 20.
    EXPECT_EQ(screen->badgeText(1), "5/10");
    // 20 of steps of 3: the sixth step reached, a whole level.
    EXPECT_EQ(screen->badgeText(2), "6/20");
    EXPECT_EQ(screen->badgeText(3), "0/20");
    EXPECT_EQ(screen->badgeText(6), "0/20");
    ASSERT_EQ(screen->armyCells().size(), 2u);
    EXPECT_TRUE(screen->armyCells()[0]->isSelected());

    // Buttons are numbered from 1, so 2 is the second slot, property 3001.
    screen->btnShowProperty(2);
    ASSERT_NE(screen->propertyView(), nullptr);
    EXPECT_TRUE(screen->propertyView()->isVisible());
    auto label = [&](const char* name) {
        auto* t = dynamic_cast<plat::ui::Text*>(screen->propertyView()->getChildByName(name));
        return t ? t->getString() : std::string("<missing>");
    };
    // The bubble gives the total in points, 20, where the badge gives 6 steps; the value per level
    // is the step of 3.
    EXPECT_EQ(label("lab_total_value"), "+20");
    EXPECT_EQ(label("lab_level_value"), "+3");
    EXPECT_EQ(label("lab_level_title"),
              i18nText("add_value_per_level_value", {{"name", varo::DescriptionLT::GetName(3001)}}));
    screen->btnShowProperty(3);
    EXPECT_EQ(label("lab_total_value"), "+0%");
    EXPECT_EQ(label("lab_level_value"), "+1%");
    // Hidden 3 s after the last tap.
    kit.advance(2);
    // The second tap restarts the 3 seconds. Two seconds later, 4 after the first tap, the bubble
    // is still there; another 1.1 brings it to 3.1 after the last tap and hides it.
    screen->btnShowProperty(3);
    kit.advance(2);
    EXPECT_TRUE(screen->propertyView()->isVisible());
    kit.advance(1.1);
    EXPECT_FALSE(screen->propertyView()->isVisible());

    // Another kind: its own slots and badges, one cell selected.
    screen->armyCells()[1]->cellClick();
    EXPECT_EQ(screen->troopID(), 80001);
    // The index counts from 0, so this is the third slot; this kind has 3011 where Infantry has
    // 3010.
    EXPECT_EQ(screen->slots()[2], (Slot{3011, 1}));
    EXPECT_EQ(screen->badgeText(1), "0/10");
    EXPECT_FALSE(screen->armyCells()[0]->isSelected());
    EXPECT_TRUE(screen->armyCells()[1]->isSelected());
}

// The screen reads from the right in Arabic: the property columns change
// sides, the current level stands at the right with the bar filling from
// it, the cost row and the buttons turn over; a property's bubble still
// opens from its button toward the middle, inside the screen.
TEST_F(TroopIntensiveTest, TheScreenReadsFromTheRightInArabic) {
    // The function opens a new screen at each call, so the layouts compared are each built from
    // the start.
    testutil::expectTurnedOverInArabic(
        [&] {
            return open({{"troopID", 80000}});
        },
        {"btn1", "btn3", "btn4", "btn_info", "lab_now_lv", "lab_next_lv", "bar_intensive", "lab_need_info",
         "panel_item", "lab_item_count", "btn_reset", "btn_intensive", "btn_one_intensive"},
        "troop_intensive_bottom");
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto screen = open({{"troopID", 80000}});
        const plat::Rect whole = testutil::drawnBox(*screen);
        // One button of each column, so the bubble is tried in both directions.
        for (const int slot : {1, 4}) {
            SCOPED_TRACE(slot);
            screen->btnShowProperty(slot);
            ASSERT_NE(screen->propertyView(), nullptr);
            const plat::Rect bubble = testutil::drawnBox(*screen->propertyView());
            const plat::Rect from = testutil::drawnBox(*screen->widgets().get("btn" + std::to_string(slot)));
            EXPECT_TRUE(testutil::within(whole, bubble));
            const auto middle = [](const plat::Rect& r) { return r.minX() + r.size.width / 2; };
            // Comparing the two conditions covers both sides at once: a button left of the middle
            // needs its bubble to the right of it, and any other button must not have it there.
            EXPECT_EQ(middle(bubble) > middle(from), middle(from) < middle(whole)) << "toward the middle";
        }
        screen->removeFromParent();
    });
}

// The views are kept in a list and reused once free, so the list grows to the largest number
// rising at the same time and not with each gain.
TEST_F(TroopIntensiveTest, GainsRiseOverTheirButtonsAndTheViewsAreReused) {
    setOwned(kCore, 25);
    auto screen = open({{"troopID", 80000}});
    // Nothing of this kind's slots: nothing rises.
    screen->popIntensiveValue({{3099, 0, 1}});
    EXPECT_TRUE(screen->labelPopViewList().empty());
    // The demo server's answer to a strengthen: 3001 +15 and 3003 +10.
    tapButton(button(*screen, "btn_intensive"));
    ASSERT_TRUE(handleRepliesSoFar());
    ASSERT_EQ(screen->labelPopViewList().size(), 2u);
    // A reference to the screen's own list, so the checks further down see the same views after
    // they have been given new targets.
    const auto& views = screen->labelPopViewList();
    // Property 3001 sits in the second slot and 3003 in the fourth, which decides the buttons.
    EXPECT_EQ(views[0]->target(), screen->widgets().get("btn2"));
    EXPECT_EQ(views[0]->text(),
              i18nText("pop_add_value_level_value", {{"name", varo::DescriptionLT::GetName(3001)}, {"value", "15"}}));
    EXPECT_EQ(views[1]->target(), screen->widgets().get("btn4"));
    // The gain also reaches the badge: 20 + 15 = 35, and 35 / 3 = 11.7 gives 11 steps.
    EXPECT_EQ(screen->badgeText(2), "11/20");
    // One strengthening took ten of the 25 cores.
    EXPECT_EQ(text(*screen, "lab_item_count"), "15");
    // Three at once while two still rise: a third view; once all have
    // risen, the free ones are shown again.
    screen->popIntensiveValue({{3000, 0, 1}});
    EXPECT_EQ(screen->labelPopViewList().size(), 3u);
    // Past the end of the rise, after which each view must report itself free.
    kit.advance(1.1);
    for (const auto& v : screen->labelPopViewList()) EXPECT_TRUE(v->isLayerFree());
    // The two gains of 3010 differ in kind alone, and must rise over the third and the sixth
    // button. The free views are taken in list order, so the first gain gets the first view.
    screen->popIntensiveValue({{3010, 1, 0.01}, {3010, 0, 0.02}, {3004, 0, 2}});
    EXPECT_EQ(screen->labelPopViewList().size(), 3u);
    EXPECT_EQ(views[0]->target(), screen->widgets().get("btn3"));
    // A gain below 1 uses the text for rates and is written as a percentage, 0.01 as 1%.
    EXPECT_EQ(views[0]->text(),
              i18nText("pop_add_value_level_rate", {{"name", varo::DescriptionLT::GetName(3010)}, {"value", "1%"}}));
    EXPECT_EQ(views[1]->target(), screen->widgets().get("btn6"));
    EXPECT_EQ(views[2]->target(), screen->widgets().get("btn5"));
}

}  // namespace
