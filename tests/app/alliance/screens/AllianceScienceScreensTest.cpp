// Alliance science over loopback with the demo account (player 5001 of
// alliance 71): 59000 at level 6, 59001 at the top level 10, 59002 at 3 with
// the middle tier paid with wood and the super tier with gold, 59004 at 9,
// 59007's buff running and 59008 always on; a donation cools down for ten
// minutes. Donations to 59002 are answered with its experience grown.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/views/alliance/AllianceScienceScreens.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"

namespace alliancesciencetest {
namespace {

using namespace varo;
namespace as = alliancescience;

// Checks alliance science first as plain rules and then on its screens. The rule tests run tables
// of levels, experience and payment lists through the functions of alliancescience and compare
// what comes back. The screen tests start from a fixture that has brought in the player, the
// alliance and the technology list, in that order. From there a tap or a pushed record changes the
// state, stepUntil waits for the answer, and the rows and windows are read again. Rows, windows
// and assertions look at one shared technology list, so an answer to a window's request also shows
// on the science screen behind it.
constexpr const char* kLit = "star_large.png";
constexpr const char* kMoon = "img_pve_moon.png";
constexpr const char* kGrey = "img_pve_star_gray.png";

// Adds no setup of its own, so whatever varies between cases (level, experience, payment list) is
// handed to the rule functions as arguments.
class AllianceScienceRules : public testutil::ScreenFixture {};

// A moon stands for five levels and a star for one, but five levels are still shown as five stars:
// the first moon comes at level 6. Level 9 is one moon and four stars, 5 + 4. At level 10 two
// moons are left, and where they stand depends on the place they are drawn in.
TEST_F(AllianceScienceRules, ALevelShowsItsMoonsAndStarsInRowsAndWindows) {
    using Places = std::array<std::string, 5>;  // "" hidden, "-" the unlit star kept
    struct Case {
        // The same level can differ between a row and a window, so the flag is part of the input
        // and not just of the message.
        int64_t lv;
        bool window;
        Places shown;
    };
    // Level 10 is listed twice because it is the level where the layouts part: a row puts its
    // moons in places 1 and 2 and hides 3 to 5, a window puts them in places 2 and 3 and hides 1,
    // 4 and 5. Grey stars fill up the places after a moon, as at level 6, while below 6 the unlit
    // places keep an empty image name.
    const Case cases[] = {
        {0, false, {"-", "-", "-", "-", "-"}},      {3, false, {kLit, kLit, kLit, "-", "-"}},
        {5, true, {kLit, kLit, kLit, kLit, kLit}},  {6, false, {kMoon, kLit, kGrey, kGrey, kGrey}},
        {9, true, {kMoon, kLit, kLit, kLit, kLit}}, {10, false, {kMoon, kMoon, "", "", ""}},
        {10, true, {"", kMoon, kMoon, "", ""}},
    };
    for (const Case& c : cases) {
        const auto places = as::stars(c.lv, c.window);
        for (size_t i = 0; i < 5; ++i) {
            // Folds a place into one comparable string. Hidden is tested first, so an image name
            // left on a hidden place does not count; a visible place without an image becomes "-".
            const std::string got = !places[i].visible ? "" : places[i].image.empty() ? "-" : places[i].image;
            EXPECT_EQ(got, c.shown[i]) << "level " << c.lv << (c.window ? " in a window" : " in a row") << ", place "
                                       << i + 1;
        }
    }
}

// The top level wins over the figures: at level 10 the bar is full and reads MAX whether the
// needed experience is known or not, and whatever experience is left over.
TEST_F(AllianceScienceRules, TheLevelLineAndTheBarReadMaxAtTheTop) {
    EXPECT_EQ(as::levelLine(3), "Lv. 3/10");
    EXPECT_EQ(as::levelLine(10), "Lv. 10/10");
    struct Case {
        int64_t lv, curExp;
        // Empty when no figure is known for the next level. Below the top that must give an empty
        // bar and not a division: level 2 with 10 experience reads "10/0" at 0 percent.
        std::optional<double> need;
        double percent;
        const char* text;
    };
    // The two rows of level 10 differ in both experience and need and still read alike. The level
    // 6 row is the plain share: 125000 of 250000 is 50 percent.
    for (const Case& c : {Case{10, 0, 500000, 100, "MAX"}, Case{10, 40, std::nullopt, 100, "MAX"},
                          Case{6, 125000, 250000, 50, "125000/250000"}, Case{1, 0, 50000, 0, "0/50000"},
                          Case{2, 10, std::nullopt, 0, "10/0"}}) {
        const auto p = as::progress(c.lv, c.curExp, c.need);
        EXPECT_DOUBLE_EQ(p.percent, c.percent) << c.lv;
        EXPECT_EQ(p.text, c.text) << c.lv;
    }
}

// The list pairs a tier with its way of payment: key 2001 or 2002, value 0 for the technology's
// resource, 1 for gold. Tier 2000 is open without being listed and is paid with the resource; the
// two others are open only when the list names them, and a closed tier comes back with zeros
// throughout.
TEST_F(AllianceScienceRules, EachTierCostsWhatTheServersWayOfPaymentNames) {
    const std::vector<AllianceLogicCmd::KeyValue> both{{2001, 0}, {2002, 1}};
    const std::vector<AllianceLogicCmd::KeyValue> none;
    // The same tier named twice. The last row of the table expects the later entry to win: way 1,
    // so 50 gold and not the resource.
    const std::vector<AllianceLogicCmd::KeyValue> twice{{2001, 0}, {2001, 1}};
    struct Case {
        int64_t techID, type;
        // Points at one of the lists above, which are declared before the table and so outlive it.
        const std::vector<AllianceLogicCmd::KeyValue>* listed;
        bool open;
        int64_t way, goods, amount;
    };
    // The resource depends on the technology: tier 2000 costs 3000 wood for 59002 and 3000 silver
    // for 59001. Tiers 2001 and 2002 appear once listed and once not, to show that the list alone
    // opens them.
    const Case cases[] = {
        {59002, 2000, &none, true, 0, objectCateID::WOOD, 3000},
        {59002, 2001, &both, true, 0, objectCateID::WOOD, 10000},
        {59002, 2002, &both, true, 1, objectCateID::GOLD, 100},
        {59001, 2000, &none, true, 0, objectCateID::SILVER, 3000},
        {59002, 2001, &none, false, 0, 0, 0},
        {59002, 2002, &none, false, 0, 0, 0},
        {59003, 2001, &twice, true, 1, objectCateID::GOLD, 50},
    };
    for (const Case& c : cases) {
        const auto t = as::tier(c.techID, c.type, *c.listed);
        EXPECT_EQ(t.open, c.open) << c.techID << " tier " << c.type;
        EXPECT_EQ(t.way, c.way) << c.techID << " tier " << c.type;
        EXPECT_EQ(t.goods, c.goods) << c.techID << " tier " << c.type;
        EXPECT_EQ(t.amount, c.amount) << c.techID << " tier " << c.type;
    }
    // The second argument is the level, here the levels the demo account holds these two
    // technologies at.
    EXPECT_EQ(as::effectText(59000, 6), "Member limit +12");
    EXPECT_EQ(as::effectText(59001, 10), "Help time reduction +60");
}

class AllianceScienceScreens : public testutil::ScreenFixture {
protected:
    // The order matters. The player's id is set before the alliance manager starts, and the
    // science list is asked for only after the alliance id has come. A failed ASSERT here keeps
    // the test body from running.
    void SetUp() override {
        loadDemoCity();
        mgr<PlayerMgr>().SetPayerid(5001);
        auto& base = mgr<AllianceBaseMgr>();
        base.Init();
        ASSERT_TRUE(stepUntil([&] { return base.GetAllianceID() == 71; }));
        mgr<AllianceExtMgr>().getAllianceScienceList();
        // 59008 being present is the sign that the list has arrived; the tests then read the
        // technologies without checking for null.
        ASSERT_TRUE(stepUntil([] { return as::technology(59008) != nullptr; }));
    }
    // The donation push of 59002 with the cool-down as given.
    void coolDown(int64_t seconds, bool atMost) {
        // Level, experience and the two listed tiers repeat what the demo account already holds,
        // so the time left and the flag for the most cool-down are the things that change. The
        // seconds feed the price of the clearing tip, the flag decides whether a donation is still
        // allowed.
        pushAndWait(
            {{"cmd", "CMD_ALLIANCE_MODULE"},
             {"action", "STC_ALLIANCE_TECHNOLOGY_DONATE_BACK"},
             {"pbtype", "tutorial.AllianceTechnologyPB"},
             {"record",
              {{"err", 0},
               {"technologyID", 59002},
               {"lv", 3},
               {"curExp", 64000},
               {"donatePB", plat::Record::array({{{"key", 2001}, {"value", 0}}, {{"key", 2002}, {"value", 1}}})},
               {"timeInfo", {{"curLeftTime", seconds}, {"isMaxTime", atMost}}}}}});
    }
    // Puts the window over the current one as the game does, and hands back the pointer so that
    // the test can go on asking it after it has closed.
    std::shared_ptr<AllianceDonateWindow> openDonate(int64_t techID) {
        auto w = AllianceDonateWindow::create(techID);
        functionCommon::addWidgetToCurWindow(w, functionCommon::PopupZ::kWindow);
        return w;
    }
    // Finds the open tip among the scene's direct children, or null. A closed tip may still be
    // attached for a moment, hence the check; without it a test could press the button of a tip
    // that is already gone.
    std::shared_ptr<SimpleTipWindow> tip() {
        for (auto& child : kit.scene().getChildren())
            if (auto w = std::dynamic_pointer_cast<SimpleTipWindow>(child); w && !w->isClosed()) return w;
        return nullptr;
    }
};

// Follows one category through open, shut and open again. Its rows are built once and then kept,
// so the third toggle has to bring back the very same pointers.
TEST_F(AllianceScienceScreens, ACategoryOpensIntoItsRowsOnceAndTheRowsShowTheirTechnologies) {
    auto screen = kit.show(AllianceScienceLayer::create());
    ASSERT_EQ(screen->categories().size(), 2u);
    auto* first = screen->categories()[0];
    auto* second = screen->categories()[1];
    EXPECT_TRUE(first->rows().empty()) << "rows are made on the first opening";
    second->toggle();
    ASSERT_EQ(second->rows().size(), 7u);
    // The cell grows by the height of its rows: 7 rows of 116 add 812 to the head. The list around
    // it lays itself out by this size.
    EXPECT_FLOAT_EQ(second->getContentSize().height, AllianceScienceCell::kHeadHeight + 7 * 116);
    EXPECT_FLOAT_EQ(second->arrow()->getRotation(), 90);
    // A copy of the row pointers, taken before the category is shut, to compare with after it
    // opens again.
    const auto made = second->rows();
    second->toggle();
    EXPECT_FLOAT_EQ(second->getContentSize().height, AllianceScienceCell::kHeadHeight);
    EXPECT_FLOAT_EQ(second->arrow()->getRotation(), 0);
    second->toggle();
    EXPECT_EQ(second->rows(), made) << "the same rows again, no more";
    // One child besides the rows. Rows added a second time would make this 15 instead of 8.
    EXPECT_EQ(second->getChildren().size(), 1u + made.size());
    // The activate button has three states: visible but disabled while the buff runs, hidden for a
    // technology that is always on, and enabled otherwise.
    for (auto* row : second->rows()) {
        const auto* button = row->activateButton();
        if (row->techID() == 59007) {
            EXPECT_FALSE(button->isButtonEnabled()) << "its buff runs";
        } else if (row->techID() == 59008) {
            EXPECT_FALSE(button->isVisible()) << "always on";
        } else if (row->techID() == 59002) {
            EXPECT_TRUE(button->isButtonEnabled());
        }
    }
    first->toggle();
    ASSERT_EQ(first->rows().size(), 2u);
    EXPECT_EQ(first->rows()[0]->stars()->images(), (std::array<std::string, 5>{kMoon, kLit, kGrey, kGrey, kGrey}))
        << "59000 at level 6";
    EXPECT_EQ(first->rows()[1]->stars()->images(), (std::array<std::string, 5>{kMoon, kMoon, "", "", ""}))
        << "59001 at level 10";
    EXPECT_EQ(first->rows()[0]->widgets().require<plat::Label>("lab_effect").getString(), "Member limit +12");
}

// Opens a technology at the top level without listed tiers and then one in the middle with both
// tiers listed, so that the closed and the open look of the same buttons are both seen.
TEST_F(AllianceScienceScreens, TheDonateWindowShowsTheTopLevelAsMaxAndTheTiersOpenNow) {
    auto top = openDonate(59001);
    EXPECT_EQ(top->widgets().require<plat::Label>("lab_level").getString(), "Lv. 10/10");
    EXPECT_EQ(top->progressShown().text, "MAX");
    EXPECT_DOUBLE_EQ(top->progressShown().percent, 100);
    EXPECT_EQ(top->stars()->images(), (std::array<std::string, 5>{"", kMoon, kMoon, "", ""}));
    // A closed tier keeps its button but disables it, and its label shows question marks in place
    // of a cost. Tier 2000 stays open even at the top level.
    EXPECT_FALSE(top->tierButton(2001)->isButtonEnabled()) << "59001 lists no open tier";
    EXPECT_EQ(top->tierButton(2002)->getButtonLabel()->getString(), "???");
    EXPECT_TRUE(top->tierButton(2000)->isButtonEnabled());

    auto w = openDonate(59002);
    EXPECT_EQ(w->widgets().require<plat::Label>("lab_level").getString(), "Lv. 3/10");
    EXPECT_EQ(w->tierShown(2000).amount, 3000);
    EXPECT_EQ(w->tierShown(2001).goods, objectCateID::WOOD);
    EXPECT_EQ(w->tierShown(2001).amount, 10000);
    EXPECT_EQ(w->tierShown(2002).goods, objectCateID::GOLD);
    EXPECT_EQ(w->tierShown(2002).amount, 100);
    EXPECT_EQ(w->tierButton(2002)->getButtonLabel()->getString(), "100") << "the cost on the button";
    for (int64_t t : {2000, 2001, 2002}) EXPECT_TRUE(w->tierButton(t)->isButtonEnabled()) << t;
}

// The donation window reads from the right in Arabic: the head, the stars
// lit from the right, the bar filled from the right, the tiers from the
// right and in each the values read from their icons at the right.
TEST_F(AllianceScienceScreens, TheDonateWindowReadsFromTheRightInArabic) {
    // The parts outside the tiers are named singly; of the five stars the first and the last are
    // enough to show the row turned over.
    std::vector<std::string> parts = {"img_icon", "lab_name", "lab_level", "img_star_1", "img_star_5", "bar_exp"};
    // Adds the six parts of the first and the last tier by joining prefix and tier number, such as
    // "img_reward_2000". The lambda below opens the window anew whenever the comparison needs it.
    for (const char* t : {"2000", "2002"})
        for (const char* part : {"img_reward_", "lab_reward_", "img_exp_", "lab_exp_", "btn_donate_", "img_cost_"})
            parts.push_back(part + std::string(t));
    testutil::expectTurnedOverInArabic([&] { return openDonate(59002); }, parts, "view");
}

// Gold is guarded against a double tap: the buttons are held from the tap until the answer. The
// resource tier at the end shows the other path, which does not hold them.
TEST_F(AllianceScienceScreens, AGoldDonationHoldsTheButtonsUntilItsAnswerAndTheWindowRedraws) {
    auto w = openDonate(59002);
    // Declared before the listener that captures it by reference, so it is still there when the
    // listener is destroyed at the end of the test.
    int answers = 0;
    auto counting =
        mgr<ResearchInstituteMgr>().addEventListener<ResearchInstituteMgr::AllianceDonateAnswer>([&] { ++answers; });
    w->btnDonate(2002);
    EXPECT_TRUE(w->holding());
    for (int64_t t : {2000, 2001, 2002}) EXPECT_FALSE(w->tierButton(t)->isButtonEnabled()) << "held: " << t;
    // A second tap during the hold, called directly so that the disabled button does not stop it.
    // The window itself must refuse it, which the count of answers proves further down.
    w->btnDonate(2002);
    // Waits for the event and the list together: the gold tier adds 100, so 64000 becomes 64100.
    ASSERT_TRUE(stepUntil([&] { return answers >= 1 && as::technology(59002)->curExp == 64100; }))
        << answers << " answers, experience " << as::technology(59002)->curExp;
    // Lets a little more time pass before the count is read, so that a second answer would have a
    // chance to turn up.
    kit.advance(0.1);
    EXPECT_EQ(answers, 1) << "the second tap sent nothing";
    EXPECT_FALSE(w->holding());
    EXPECT_TRUE(w->tierButton(2002)->isButtonEnabled());
    EXPECT_FALSE(w->isClosed()) << "the window stays open after a donation";
    // rfind with position 0 tests for a prefix: the text must start with the new experience,
    // whatever total stands after the slash.
    EXPECT_EQ(w->progressShown().text.rfind("64100/", 0), 0u) << w->progressShown().text;
    // A donation paid with the resource holds nothing.
    w->btnDonate(2001);
    EXPECT_FALSE(w->holding());
    ASSERT_TRUE(stepUntil([&] { return answers == 2; }));
}

// At the most cool-down a donation turns into an offer to clear it. The price counts started
// minutes: 121 seconds are 2 minutes and 1 second, so 3; with 120 it would be 2.
TEST_F(AllianceScienceScreens, AtTheMostCoolDownEveryTierAsksToClearItForItsStartedMinutes) {
    auto w = openDonate(59002);
    coolDown(121, true);
    // The tier paid with the resource is used on purpose: the limit holds for it as well and not
    // just for gold.
    w->btnDonate(2000);
    auto clear = tip();
    ASSERT_NE(clear, nullptr) << "no donation at the most cool-down: the clearing tip instead";
    auto* price = dynamic_cast<plat::Label*>(kit.find("lab_price"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "3") << "121 seconds are three started minutes";
    clear->btnSureCallback();
    EXPECT_TRUE(w->holding()) << "held until the clearing's answer";
    EXPECT_FALSE(w->tierButton(2000)->isButtonEnabled());
    // The hold set by the confirm button ends with the server's answer, so this waits on the
    // window's own state and not on a fixed time.
    ASSERT_TRUE(stepUntil([&] { return !w->holding(); }));
    // An absent flag counts as not at the most, since the answer may leave no cool-down record
    // behind.
    EXPECT_FALSE(mgr<AllianceExtMgr>().getAllianceDonateIsMaxTime().value_or(false));
    EXPECT_TRUE(w->tierButton(2000)->isButtonEnabled());
}

// The window closes on the tap without waiting, while the row's button changes only when the
// answer has marked the buff as running.
TEST_F(AllianceScienceScreens, AnActivationClosesItsWindowAndItsAnswerShutsTheRowsButton) {
    auto screen = kit.show(AllianceScienceLayer::create());
    auto* category = screen->categories()[1];
    category->toggle();
    // Borrowed from the category, which owns its rows; valid as long as the screen is held.
    AllianceScienceDeteilCell* row = nullptr;
    for (auto* r : category->rows())
        if (r->techID() == 59002) row = r;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->activateButton()->isButtonEnabled());
    // Created with level 1 although the list holds 59002 at level 3. The label checked next shows
    // that the passed level gives way to the listed one.
    auto w = AllianceActivityWindow::create(59002, 1);
    functionCommon::addWidgetToCurWindow(w, functionCommon::PopupZ::kWindow);
    EXPECT_EQ(w->widgets().require<plat::Label>("lab_level").getString(), "Lv. 3") << "the list's level wins";
    // The cost labels are named by the buff's number and then the id of what is paid, so
    // lab_cost_1_ belongs to the normal buff and lab_cost_2_ to the other.
    EXPECT_EQ(w->widgets().require<plat::Label>("lab_cost_1_358").getString(), "60000");
    EXPECT_EQ(w->widgets().require<plat::Label>("lab_cost_1_362").getString(), "5000");
    EXPECT_EQ(w->widgets().require<plat::Label>("lab_cost_2_342").getString(), "500");
    w->btnActivate(1);
    EXPECT_TRUE(w->isClosed()) << "closed at once";
    ASSERT_TRUE(stepUntil([] { return as::technology(59002)->isBuffActive; }));
    kit.advance(0.1);
    EXPECT_FALSE(row->activateButton()->isButtonEnabled());
}

// A row gets a time bar when the buff list has a buff with the technology's property and the
// normal type. The bar and the list's active flag are separate: one drives the bar, the other the
// button.
TEST_F(AllianceScienceScreens, ARunningScienceBuffPutsItsTimeBarOnItsRowUntilItEnds) {
    // 59007's normal buff adds 415, 59003's 416 and 59002's 419.
    auto buff = [](int64_t timeID, int64_t property, int64_t type, int64_t remaining) {
        return plat::Record{{"timeInfo", {{"timeID", timeID}, {"remaining", remaining}, {"interval", 86400}}},
                            {"addProperty", plat::Record::array({{{"addPropertyID", property}, {"value", 0.05}}})},
                            {"buffType", type}};
    };
    auto list = [](std::vector<plat::Record> buffs) {
        // Starts as an array so that a list without buffs is sent as an empty array and not as
        // null; the last push of the test depends on it.
        plat::Record l = plat::Record::array();
        for (auto& b : buffs) l.push_back(std::move(b));
        return plat::Record{{"cmd", "CMD_BUFF_MODULE"},
                            {"action", "STC_REQUEST_BUFF_PROPERTY_LIST_BACK"},
                            {"pbtype", "tutorial.BuffPropertyListPB"},
                            {"record", {{"buffList", l}}}};
    };
    auto screen = kit.show(AllianceScienceLayer::create());
    auto* category = screen->categories()[1];
    // The list comes while the rows are not made yet: the opening matches it.
    pushAndWait(list({buff(9101, 415, 1, 7200), buff(9102, 419, 2, 7200), buff(9103, 416, 1, 5)}));
    category->toggle();
    // Looks the row up anew on each call instead of keeping pointers, and throws when there is
    // none, so that a missing row ends the test with its number and not with a null reference.
    auto row = [&](int64_t techID) -> AllianceScienceDeteilCell& {
        for (auto* r : category->rows())
            if (r->techID() == techID) return *r;
        throw std::runtime_error("no row " + std::to_string(techID));
    };
    struct Case {
        int64_t techID;
        bool bar;
    };
    // 59007 and 59003 match on property and type. 59002 has its property, 419, in the list but
    // with type 2, so it gets no bar; nothing in the list belongs to 59004.
    const Case opened[] = {{59007, true}, {59003, true}, {59002, false}, {59004, false}};
    for (const Case& c : opened) {
        auto& r = row(c.techID);
        EXPECT_EQ(r.timeBar() != nullptr, c.bar) << c.techID << (c.techID == 59002 ? ": a buff of another kind" : "");
        EXPECT_TRUE(r.activateButton()->isVisible()) << c.techID << ": only a permanent technology hides it";
        if (!c.bar) continue;
        // The bar and the button share the row without covering each other
        // or the row's texts and level display.
        const plat::Rect bar = testutil::drawnBox(*r.timeBar());
        const plat::Rect button = testutil::drawnBox(*r.activateButton());
        EXPECT_TRUE(testutil::within(testutil::drawnBox(r), bar)) << c.techID;
        EXPECT_TRUE(testutil::within(testutil::drawnBox(r), button)) << c.techID;
        EXPECT_TRUE(testutil::apart(bar, button)) << c.techID;
        for (const char* label : {"lab_name", "lab_effect"})
            EXPECT_TRUE(testutil::apart(bar, testutil::drawnBox(r.widgets().require<plat::Label>(label))))
                << c.techID << " " << label;
        EXPECT_TRUE(testutil::apart(bar, testutil::drawnBox(*r.stars()))) << c.techID;
    }
    keepPicture("science_time_bars");
    // Enabled exactly while the technology's own buff is not active.
    EXPECT_FALSE(row(59007).activateButton()->isButtonEnabled()) << "its buff runs";
    // 59003 has a bar from the pushed buff, yet the technology list does not mark it active, so
    // its button stays enabled.
    EXPECT_TRUE(row(59003).activateButton()->isButtonEnabled()) << "a bar, but not active in the list";
    ASSERT_NE(row(59007).timeBar(), nullptr);
    EXPECT_EQ(row(59007).timeBar()->timeInfo()->timeID, 9101);
    EXPECT_FLOAT_EQ(row(59007).timeBar()->getContentSize().width, AllianceScienceDeteilCell::kBarWidth);
    EXPECT_FLOAT_EQ(row(59007).timeBar()->getContentSize().height, AllianceScienceDeteilCell::kBarHeight);

    // Six seconds pass the 5 remaining of 59003 and leave 59007 with most of its 7200. The bar has
    // to go by the clock alone, without a push.
    kit.advance(6);  // 59003's buff runs out
    EXPECT_EQ(row(59003).timeBar(), nullptr);
    EXPECT_TRUE(row(59003).activateButton()->isVisible());
    ASSERT_NE(row(59007).timeBar(), nullptr);

    // A later list moves the running buff to a new record, then drops it.
    // (The row may make its bar again for the new record: a pointer kept
    // from before would compare equal only where the allocator reused it.)
    pushAndWait(list({buff(9104, 415, 1, 3600)}));
    ASSERT_NE(row(59007).timeBar(), nullptr) << "the running buff keeps its bar";
    // The bar must follow the new record: reading 9101 here would mean it still counts down the
    // old one.
    EXPECT_EQ(row(59007).timeBar()->timeInfo()->timeID, 9104);
    EXPECT_TRUE(row(59007).activateButton()->isVisible());
    // An empty list replaces the one before, so the buff ends although 3600 seconds were left on
    // it.
    pushAndWait(list({}));
    EXPECT_EQ(row(59007).timeBar(), nullptr);
    EXPECT_TRUE(row(59007).activateButton()->isVisible());
}

// 59000 has no buffs to activate. The window still opens and shows its stars, but the first
// button's label is empty and no cost label is built.
TEST_F(AllianceScienceScreens, ATechnologyWithoutBuffsShowsNoDurationsOrCosts) {
    auto w = AllianceActivityWindow::create(59000, 6);
    functionCommon::addWidgetToCurWindow(w, functionCommon::PopupZ::kWindow);
    EXPECT_EQ(w->widgets().require<UIPushButton>("btn_activate_1").getButtonLabel()->getString(), "");
    // Goes through the content's direct children and fails on any whose name begins with the cost
    // prefix, which covers whatever ids a cost might have.
    for (const auto& child : w->contentView()->getChildren())
        EXPECT_NE(child->getName().rfind("lab_cost_", 0), 0u) << child->getName();
    EXPECT_EQ(w->stars()->images(), (std::array<std::string, 5>{kMoon, kLit, kGrey, kGrey, kGrey}));
}

}  // namespace
}  // namespace alliancesciencetest
