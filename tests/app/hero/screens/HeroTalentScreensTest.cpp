// The talent screen, the talent pop-up and the main screen's talent bar over
// the demo account: 10000 has five stars and its active talent 59800 in use,
// 10003 is locked, so its active talent 59802 is not learned.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/hero/screens/HeroScreensFixture.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/hero/TalentItem.h"
#include "app/support/ReadingMirror.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/hero/HeroAltarInfoLayer.h"
#include "app/views/hero/HeroTalentDetailController.h"
#include "app/views/hero/HeroTalentDetailView.h"
#include "app/views/hero/HeroTalentExpand.h"
#include "app/views/hero/HeroTalentRules.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace {

using heroscreens::HeroScreensFixture;
using varo::mgr;
namespace gc = varo::globalcmd;
namespace ht = varo::herotalent;
namespace QT = varo::WholeDefine::QueueType;

// An empty string stands for a null lookup, so a missing label fails the comparison instead of
// crashing.
std::string talentText(const varo::WidgetStore& w, const char* name) {
    auto* t = w.get<plat::ui::Text>(name);
    return t ? t->getString() : std::string();
}
// Takes a std::string because the star names are put together from a number, as in "img_star_" and
// 3.
bool shown(const varo::WidgetStore& w, const std::string& name) {
    auto* n = w.get(name);
    return n && n->isVisible();
}
varo::UIButton* talentButton(const varo::WidgetStore& w, const char* name) { return w.get<varo::UIButton>(name); }

// Builds the expected line with the game's own time formatter, so the tests check the text key and
// the seconds, not the format of the clock.
std::string timeText(const char* key, int64_t seconds) {
    return varo::i18nText(key, {{"time", varo::functionCommon::getTimeStringBySeconds(double(seconds))}});
}

class HeroTalentScreensTest : public HeroScreensFixture {
protected:
    // The manager hands out a const pointer. The cast lets a test change the live record, so that
    // views reading the manager see it; the id must be one the manager knows.
    varo::TalentItem& talent(int64_t id) {
        return const_cast<varo::TalentItem&>(*mgr<varo::HeroMgr>().getTalentItemByID(id));
    }
    // Gives the talent a running time of the queue, as a hero update would.
    void runTalent(int64_t id, int64_t queue, int64_t seconds) {
        varo::TimeInfo record;
        // Gives the talents used here different time ids: 59800 gets 9900 and 59802 would get
        // 9902.
        record.timeID = 9900 + id % 100;
        // Remaining time equal to the interval means the time has just begun.
        record.remaining = seconds;
        record.interval = seconds;
        record.queueCate = queue;
        talent(id).SetTimeInfo(record);
    }
    // A hero manager module event, as every hero row brings.
    void heroChanged(int64_t hero) {
        // Sends the event alone and changes no data. A test that wants a view to show a new state
        // calls runTalent first, then this.
        mgr<varo::HeroMgr>().dispatchModuleEvent(varo::HeroMgr::HeroChanged{"CHANGE", hero, 1, 0});
    }
};

// ---- the rules ----

TEST_F(HeroTalentScreensTest, ThePopUpLineFollowsTheTalentsStateAndQueue) {
    struct Case {
        const char* what;
        bool learned;
        int64_t queue, seconds;
        const char* timeKey;
        const char* buttonKey;
        bool enabled;
    } cases[] = {
        {"learned, idle", true, 0, 0, "hero_talent_cooldown", "items_lab_use", true},
        {"learned, in use", true, QT::SkillUseProQue, 30, "hero_talent_use_cooldown_ing", "items_lab_use", false},
        {"learned, cooling down", true, QT::SkillCDQue, 45, "hero_talent_cooldown_ing", "items_lab_use", false},
        {"not learned", false, 0, 0, "hero_talent_unlearn", "hero_talent_see", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A talent of its own, outside the manager, so a case leaves nothing to undo in the
        // account.
        varo::TalentItem t(59800, 5);
        t.activation_ = c.learned;
        varo::TimeInfo record;
        record.remaining = c.seconds;
        record.queueCate = c.queue;
        t.SetTimeInfo(record);
        const ht::PopUpLine line = ht::popUpLine(t);
        // The keys are C strings; STREQ compares their characters, where EXPECT_EQ would compare
        // addresses.
        EXPECT_STREQ(line.timeKey, c.timeKey);
        EXPECT_STREQ(line.buttonKey, c.buttonKey);
        EXPECT_EQ(line.buttonEnabled, c.enabled);
        // Counting depends on time being left: 30 and 45 seconds count, 0 does not. The seconds
        // are compared just for those two cases.
        EXPECT_EQ(line.counting, c.seconds > 0);
        if (c.seconds > 0) {
            EXPECT_EQ(line.seconds, c.seconds);
        }
        // Cooling down counts time but is not the effect: of the four cases the effect runs in the
        // one on SkillUseProQue.
        EXPECT_EQ(ht::effectRuns(t), c.queue == QT::SkillUseProQue);
    }
}

TEST_F(HeroTalentScreensTest, TheStarUpButtonNamesTheCastleLevelOrTheTopStar) {
    struct Case {
        int64_t hero, star;
        double own, need;
        const char* key;
        std::optional<int64_t> level;
        bool enabled, stars;
    } cases[] = {
        {10000, 5, 300, 0, "hero_talent_max_level", std::nullopt, false, true},
        {10000, 2, 10, 80, "hero_talent_upgrade_star", std::nullopt, false, true},
        {10000, 2, 80, 80, "hero_talent_upgrade_star", std::nullopt, true, true},
        {10001, 0, 60, 50, "hero_unlock_by_level", 7, true, false},
        {10002, 0, 60, 50, "hero_unlock_by_level", 12, true, false},
        {10003, 0, 49, 50, "hero_unlock_immediately", std::nullopt, false, false},
    };
    // At two stars, 10 pieces of 80 leave the button off and exactly 80 turn it on. At no stars,
    // 10001 and 10002 name a castle level, 7 and 12, with the button on, while 10003 with 49 of 50
    // names none and stays off.
    for (const Case& c : cases) {
        // Hero and star joined into one number for the failure message: 10000 at star 5 reads
        // 100005.
        SCOPED_TRACE(c.hero * 10 + c.star);
        varo::HeroItem& hero = *mgr<varo::HeroMgr>().GetHeroItemByID(c.hero);
        // The hero is the account's live record and 10000 serves three cases, so its star is kept
        // here and put back as soon as the rule has answered.
        const int64_t star = hero.star_;
        hero.resetHeroStar(c.star);
        const ht::StarUpButton b = ht::starUpButton(hero, c.own, c.need);
        hero.resetHeroStar(star);
        EXPECT_STREQ(b.key, c.key);
        EXPECT_EQ(b.castleLevel, c.level);
        EXPECT_EQ(b.enabled, c.enabled);
        EXPECT_EQ(b.showStars, c.stars);
    }
}

// ---- the talent screen ----

TEST_F(HeroTalentScreensTest, TheTalentScreenListsFiveTalentsAndBuildsItsBonusesAMomentLater) {
    auto screen = open(varo::HeroTalentDetailController::create({10000, 1}));
    ASSERT_EQ(screen->cells().size(), 5u);
    for (auto* cell : screen->cells()) {
        const auto& w = cell->widgets();
        EXPECT_TRUE(shown(w, "lab_learned")) << cell->talentID();
        EXPECT_FALSE(shown(w, "panel_lock")) << cell->talentID();
    }
    const auto& base = screen->base();
    EXPECT_EQ(talentButton(base, "btn_star")->getButtonLabel()->getString(), varo::i18nText("hero_talent_max_level"));
    EXPECT_FALSE(talentButton(base, "btn_star")->isButtonEnabled());
    // At the top star no more pieces are needed, so the count ends in 0 whatever the hero owns.
    EXPECT_TRUE(talentText(base, "lab_pieces").ends_with("/0"));
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(shown(base, "img_star_" + std::to_string(k))) << k;
    // The bonus block comes with a delay: absent at once and after 0.05 seconds, present after
    // 0.15 in all. Code that needs the block has to let that time pass first.
    EXPECT_EQ(screen->bonusBlock(), nullptr);
    kit.advance(0.05);
    EXPECT_EQ(screen->bonusBlock(), nullptr);
    kit.advance(0.1);
    EXPECT_NE(screen->bonusBlock(), nullptr);
    EXPECT_GT(screen->bonusRows(), 0u);
    // Any hero's event rebuilds the block: still one.
    heroChanged(10001);
    // Counts blocks by node name over the whole list. A rebuild that added a new block without
    // taking out the old one would give 2.
    size_t blocks = 0;
    for (const auto& item : screen->list()->getItems())
        if (item->getContent() && item->getContent()->getName() == "bonus_block") ++blocks;
    EXPECT_EQ(blocks, 1u);
}

// In every language the get-pieces caption fits its button, the table's
// headings and the talents' names keep inside the screen ("Получить
// фрагменты" and "Состояние поддержки" ran off it).
TEST_F(HeroTalentScreensTest, TheTalentScreensCaptionsAndColumnsKeepInsideTheScreen) {
    // The widths depend on the real captions, so the shipped texts are loaded before the first
    // screen is built.
    testutil::useShippedTexts();
    testutil::inEachPlayedLanguage([&](const std::string&) {
        // Built anew for each language, and removed at the end of the pass, so that the searches
        // by name below find this language's widgets.
        auto screen = open(varo::HeroTalentDetailController::create({10000, 1}));
        const auto* get = dynamic_cast<const varo::UIPushButton*>(kit.find("btn_get"));
        // A failed ASSERT returns from the lambda, not from the test function itself.
        ASSERT_TRUE(get && get->getButtonLabel());
        EXPECT_TRUE(testutil::within(testutil::drawnPicture(*get), testutil::drawnBox(*get->getButtonLabel())))
            << get->getButtonLabel()->getString();
        for (const char* name : {"lab_col_talent", "lab_col_effect", "lab_col_state"}) {
            const plat::Node* heading = kit.find(name);
            ASSERT_NE(heading, nullptr) << name;
            // The headings here and the talents' names below are held to the same right limit.
            EXPECT_LE(testutil::drawnBox(*heading).maxX(), 630.5f) << name;
        }
        const plat::Rect effect = testutil::drawnBox(*kit.find("lab_col_effect"));
        // Staying inside the screen is not enough: a long effect heading could still run into the
        // state heading beside it.
        EXPECT_TRUE(testutil::apart(effect, testutil::drawnBox(*kit.find("lab_col_state"))));
        for (auto* cell : screen->cells()) {
            const plat::Node* name = cell->widgets().get("lab_name");
            ASSERT_NE(name, nullptr);
            EXPECT_LE(testutil::drawnBox(*name).maxX(), 630.5f) << cell->talentID();
        }
        screen->removeFromParent();
    });
}

TEST_F(HeroTalentScreensTest, ALockedHerosTalentsShowTheStarAtWhichTheyAreLearned) {
    auto screen = open(varo::HeroTalentDetailController::create({10003, 1}));
    ASSERT_EQ(screen->cells().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const auto& w = screen->cells()[i]->widgets();
        EXPECT_FALSE(shown(w, "lab_learned"));
        EXPECT_TRUE(shown(w, "panel_lock"));
        // The talent in row i is learned at star i + 1 and shows that many stars. In the third
        // row, i = 2, stars 1 to 3 show and 4 and 5 are hidden.
        for (size_t k = 1; k <= 5; ++k) EXPECT_EQ(shown(w, "img_star_" + std::to_string(k)), k <= i + 1) << i << k;
    }
    const auto& base = screen->base();
    EXPECT_EQ(talentButton(base, "btn_star")->getButtonLabel()->getString(), varo::i18nText("hero_unlock_immediately"));
    EXPECT_FALSE(shown(base, "lab_star_title"));
    // One piece short of the 50 needed, so the unlock button keeps its caption but is disabled.
    EXPECT_EQ(talentText(base, "lab_pieces"), "49/50");
    EXPECT_FALSE(talentButton(base, "btn_star")->isButtonEnabled());
}

TEST_F(HeroTalentScreensTest, ACastleHeroWithEnoughPiecesOpensTheCastleInsteadOfBuying) {
    loadHeroShops();
    setHero(10001, 0);
    // Sixty pieces are enough, so a purchase not being sent is due to the castle condition and not
    // to a lack of pieces.
    addCount(58001, 60);
    auto screen = open(varo::HeroTalentDetailController::create({10001, 1}));
    EXPECT_EQ(talentButton(screen->base(), "btn_star")->getButtonLabel()->getString(),
              varo::i18nText("hero_unlock_by_level", {{"level", "7"}}));
    // Forgets the steps recorded so far, so those found after starUp come from it.
    varo::navigator().clearSteps();
    screen->starUp();
    EXPECT_FALSE(varo::navigator().steps().empty());
    // Requests under way are handled first; otherwise the purchase could be missing from the list
    // simply because it had not arrived.
    handleRepliesSoFar();
    EXPECT_TRUE(receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_BUY).empty());
}

TEST_F(HeroTalentScreensTest, ALongNameIsShortenedWithoutTheLevel) {
    auto screen = open(varo::HeroTalentDetailController::create({10000, 1}));
    // The same Text is read again after the rename below, so the event must change it in place.
    auto* name = screen->base().get<plat::ui::Text>("lab_name");
    ASSERT_NE(name, nullptr);
    // "Officer Falcon   LV.12" runs past 240 at size 30: the name alone shows.
    EXPECT_EQ(name->getString(), "Officer Falcon");
    EXPECT_LE(name->getContentSize().width, varo::HeroTalentDetailController::kNameWidth);
    // Sixty wide letters overrun the width by themselves, so this time the name is cut and ends in
    // the dots. The level stays out here too.
    varo::mgr<varo::HeroMgr>().dispatchEvent(varo::HeroMgr::HeroNameSuccess{std::string(60, 'W')});
    EXPECT_TRUE(name->getString().ends_with(" ...")) << name->getString();
    EXPECT_EQ(name->getString().find("LV."), std::string::npos);
}

// The head and the talents' rows read from the right in Arabic as the
// column titles do: the portrait and the first star at the right, the
// buttons at the left; a talent's icon at the right.
TEST_F(HeroTalentScreensTest, TheHeadReadsFromTheRightInArabic) {
    // The helper is given a function that opens the screen instead of a finished screen, so it can
    // build one itself when it needs it.
    testutil::expectTurnedOverInArabic(
        [&] {
            return open(varo::HeroTalentDetailController::create({10000, 1}));
        },
        {"img_portrait", "lab_name", "lab_star_title", "img_star_1", "img_star_5", "img_piece", "btn_star", "btn_get"},
        "hero_talent_base_info");
    // The talents' rows are checked apart from the head because names such as "lab_name" occur in
    // both; the last argument names the part that is meant.
    testutil::expectTurnedOverInArabic(
        [&] {
            return open(varo::HeroTalentDetailController::create({10000, 1}));
        },
        {"img_icon", "lab_name", "lab_des", "lab_learned"}, "heroTalentCell");
}

// ---- the pop-up ----

TEST_F(HeroTalentScreensTest, ARunningTalentCountsDownThenCoolsDownThenMayBeUsedAgain) {
    // Set before the pop-up is created, so it opens already counting, with its button disabled.
    runTalent(59800, QT::SkillUseProQue, 3);
    auto view = kit.show(varo::HeroTalentDetailView::create(talent(59800)));
    const auto& w = view->widgets();
    EXPECT_EQ(talentText(w, "lab_time"), timeText("hero_talent_use_cooldown_ing", 3));
    EXPECT_FALSE(talentButton(w, "btn_use")->isButtonEnabled());
    EXPECT_TRUE(view->counting());
    // One second off the three leaves 2 in the line, without any event from the manager.
    kit.advance(1.0);
    EXPECT_EQ(talentText(w, "lab_time"), timeText("hero_talent_use_cooldown_ing", 2));
    // The cool-down follows with the hero's next row.
    runTalent(59800, QT::SkillCDQue, 2);
    // The new cool-down is in the record already; this event makes the open pop-up read it.
    heroChanged(10000);
    EXPECT_EQ(talentText(w, "lab_time"), timeText("hero_talent_cooldown_ing", 2));
    // Three seconds run past the two of the cool-down. The pop-up ends the count and frees its
    // button by itself, with no further event.
    kit.advance(3.0);
    EXPECT_FALSE(view->counting());
    EXPECT_TRUE(talentButton(w, "btn_use")->isButtonEnabled());
    EXPECT_EQ(talentButton(w, "btn_use")->getButtonLabel()->getString(), varo::i18nText("items_lab_use"));
    // For a learned talent this sends the use request and hides the pop-up. A talent not learned
    // takes the other way, to the hero's talent screen.
    view->useOrSee();
    ASSERT_TRUE(stepUntil([&] { return !receivedFor(gc::CMD_HERO_MODULE, gc::CTS_USEACTIVE_SKILL).empty(); }));
    EXPECT_FALSE(view->isVisible());
}

TEST_F(HeroTalentScreensTest, ThePopUpScalesUpAndBackInATenthOfASecondEach) {
    auto view = kit.show(varo::HeroTalentDetailView::create(talent(59800)));
    // Full size of 1.1 is reached at 0.1 seconds and 1.0 again at 0.2. The tolerance of 0.02
    // leaves room for the steps of the clock.
    kit.advance(0.1);
    EXPECT_NEAR(view->getScale(), 1.1f, 0.02f);
    kit.advance(0.1);
    EXPECT_NEAR(view->getScale(), 1.0f, 0.02f);
}

// ---- the bar ----

class HeroTalentBarTest : public HeroTalentScreensTest {
protected:
    // The base set-up comes first because the scene kit used below is prepared there. The button
    // is then hung on a main layer of window size, as the bar slides across its whole width.
    void SetUp() override {
        HeroTalentScreensTest::SetUp();
        main = plat::Node::create();
        main->setName("main_layer");
        main->setContentSize(plat::Director::shared().getWinSize());
        kit.show(main);
        expand = varo::HeroTalentExpandButton::create(main.get());
        expand->setPosition(500, 100);
        main->addChild(expand, 2);
        expand->addAnimation();
    }
    // The button is handed this layer as a raw pointer, so the fixture owns both for the whole
    // test.
    std::shared_ptr<plat::Node> main;
    std::shared_ptr<varo::HeroTalentExpandButton> expand;
};

TEST_F(HeroTalentBarTest, TheBarSlidesInOverADimmedScreenAndOutOnATapOnTheDimming) {
    const float win = plat::Director::shared().getWinSize().width;
    // The demo's running talent makes the talentButton glow from the start.
    ASSERT_NE(expand->glow(), nullptr);
    // It pulses in the well, under the button: over it, the well's dark
    // picture hid the button's star.
    const plat::Node* button = expand->getChildByName("btn_hero_talent");
    ASSERT_NE(button, nullptr);
    // A lower order is drawn first, which puts the glow beneath the button.
    EXPECT_LT(expand->glow()->getLocalZOrder(), button->getLocalZOrder());
    expand->toggle();
    ASSERT_NE(expand->bar(), nullptr);
    EXPECT_TRUE(expand->switchOn());
    // The dimming and the layer that catches taps share order 6. The bar at 10 lies above both, so
    // it is not darkened.
    EXPECT_EQ(expand->dimming()->getLocalZOrder(), 6);
    EXPECT_EQ(expand->touchLayer()->getLocalZOrder(), 6);
    EXPECT_EQ(expand->bar()->getLocalZOrder(), 10);
    // Long enough for the slide to end; the position is exact only once the bar has come to rest.
    kit.advance(0.25);
    EXPECT_FLOAT_EQ(expand->bar()->getPositionX(), 20);
    // The learned talents come first.
    const auto& buttons = expand->bar()->buttons();
    ASSERT_FALSE(buttons.empty());
    const varo::TalentItem* first = mgr<varo::HeroMgr>().getTalentItemByID(buttons.front()->talentID());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activation_);
    // A point on the dimming, away from the bar. The assert makes sure the tap was taken before
    // its effects are looked at.
    ASSERT_TRUE(kit.tapAt({30, 900}));
    kit.advance(0.25);
    EXPECT_FALSE(expand->switchOn());
    // Closing takes away the dimming and the tap layer but keeps the bar, which waits 30 beyond
    // the right edge of the window for the next toggle.
    EXPECT_EQ(expand->dimming(), nullptr);
    EXPECT_EQ(expand->touchLayer(), nullptr);
    EXPECT_FLOAT_EQ(expand->bar()->getPositionX(), win + 30);
    // The glow is decided again at each toggle: with no talent running it goes.
    runTalent(59800, QT::SkillCDQue, 20);
    // No event was sent after the change of queue: the toggle itself looks at the talents again. A
    // cool-down does not count as running, so the glow is dropped.
    expand->toggle();
    EXPECT_EQ(expand->glow(), nullptr);
}

TEST_F(HeroTalentBarTest, TappingOneTalentTwiceKeepsOnePopUpAndOneSelection) {
    expand->toggle();
    kit.advance(0.25);
    auto* bar = expand->bar();
    ASSERT_NE(bar, nullptr);
    // A copy of the list of buttons; the first two are needed, hence the size check before
    // indexing.
    const auto buttons = bar->buttons();
    ASSERT_GE(buttons.size(), 2u);
    buttons[0]->tap();
    auto* first = bar->popUp();
    ASSERT_NE(first, nullptr);
    buttons[0]->tap();
    // The same address shows that the second tap reused the open pop-up instead of laying another
    // over it.
    EXPECT_EQ(bar->popUp(), first);
    size_t selected = 0;
    // Counts over the whole bar, so a mark left on a button that was not tapped would be noticed
    // too.
    for (auto* b : buttons) selected += b->selected() ? 1 : 0;
    EXPECT_EQ(selected, 1u);
    EXPECT_TRUE(buttons[0]->selected());
    buttons[1]->tap();
    // Another talent is shown in the same pop-up: the pointer stays, its talent id changes and the
    // mark moves from the first button to the second.
    EXPECT_EQ(bar->popUp(), first);
    EXPECT_EQ(first->talentID(), buttons[1]->talentID());
    EXPECT_FALSE(buttons[0]->selected());
    // Hiding clears every mark.
    first->VisibleViewWindow();
    for (auto* b : buttons) EXPECT_FALSE(b->selected());
}

TEST_F(HeroTalentBarTest, ATalentNotLearnedOpensItsHerosTalentScreenAndClosesTheBar) {
    expand->toggle();
    kit.advance(0.25);
    auto* bar = expand->bar();
    ASSERT_NE(bar, nullptr);
    // Talent 59802 belongs to the locked hero 10003, so its button leads to a pop-up that offers
    // to see the talent instead of using it.
    varo::HeroTalentButton* locked = nullptr;
    for (auto* b : bar->buttons())
        if (b->talentID() == 59802) locked = b;
    ASSERT_NE(locked, nullptr);
    locked->tap();
    auto* pop = bar->popUp();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(talentButton(pop->widgets(), "btn_use")->getButtonLabel()->getString(),
              varo::i18nText("hero_talent_see"));
    // Cleared after the tap, so the step found below belongs to useOrSee.
    varo::navigator().clearSteps();
    pop->useOrSee();
    EXPECT_FALSE(expand->switchOn());
    EXPECT_EQ(expand->dimming(), nullptr);
    ASSERT_FALSE(varo::navigator().steps().empty());
    // The navigator records its steps as text, the kind of step followed by the controller's name.
    // The list is checked for being empty first, as back() on an empty one is undefined.
    EXPECT_EQ(varo::navigator().steps().back(), "push HeroTalentDetailController");
    EXPECT_FALSE(pop->isVisible());
}

TEST_F(HeroTalentBarTest, ARunningTalentCarriesTheFrameAnimationInTheBar) {
    expand->toggle();
    // Compared both ways: 59800, the talent in use, must have the effect node and the other
    // buttons must not. It is there straight after the toggle, with no time passed.
    for (auto* b : expand->bar()->buttons())
        EXPECT_EQ(b->getChildByName("talent_effect") != nullptr, b->talentID() == 59800) << b->talentID();
}

}  // namespace

namespace {

using heroscreens::HeroScreensFixture;
using plat::Record;

// ---- the altar's panel ----

class HeroAltarPanelTest : public HeroScreensFixture {
protected:
    // The altar comes into the demo city at the level, as the server adds it.
    void putAltar(int64_t level, const char* operation) {
        // Sent as the server's own city update, and waited for, so the city holds the altar when
        // this returns. The operation says whether building 20012 with private id 1 is new or
        // changed.
        pushAndWait({{"cmd", "CMD_CITY_MODULE"},
                     {"action", "STC_UPDATE_BUILDING_DATA"},
                     {"pbtype", "tutorial.CityDataPB"},
                     {"record",
                      {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                       {"BuildingList",
                        Record::array({{{"buildingID", {{"ObjectID", 20012}, {"PrivateID", 1}}},
                                        {"mapBlock", {{"lv", level}, {"blockState", 0}, {"posInfo", {{"x", 1024}}}}},
                                        {"operation", operation}}})}}}});
    }
    // Within this fixture the member hides the free function of the same name; both read a label
    // in the same way.
    std::string talentText(const varo::WidgetStore& w, const char* name) {
        auto* t = w.get<plat::ui::Text>(name);
        return t ? t->getString() : std::string();
    }
};

TEST_F(HeroAltarPanelTest, TheAltarsLevelSetsTheKeptAndProducedExperience) {
    struct Case {
        int64_t level;
        const char* bonus;
        const char* kept;
        const char* produced;
    } cases[] = {{1, "5%", "52%", "270"}, {6, "30%", "62%", "1620"}};
    putAltar(1, "ADD");
    // From level 1 to level 6 the bonus and the production grow sixfold, 5% to 30% and 270 to
    // 1620. The kept share gains ten points over those five levels, 52% to 62%.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The altar was added at level 1 above, so that case needs no message. The later level
        // changes the same building; adding it again would not be a level change.
        if (c.level != 1) putAltar(c.level, "CHANGE");
        auto panel = varo::HeroAltarInfoLayer::create();
        // The panel learns which building it describes here, so its labels are read after this
        // call.
        panel->setBuildingID(20012, 1);
        const auto& w = panel->widgets();
        EXPECT_EQ(talentText(w, "lab_value_obj"), c.kept);
        EXPECT_EQ(talentText(w, "lab_value_get"), c.produced);
        // The altar's own rows are the only hero experience source of the
        // demo city.
        EXPECT_EQ(talentText(w, "lab_value_add"), c.bonus);
        EXPECT_EQ(talentText(w, "lab_title_obj"), varo::i18nText("hero_altar_title_obj"));
    }
}

TEST_F(HeroAltarPanelTest, WithoutAnAltarThePanelShowsNothingKeptOrProduced) {
    // The demo city has its altar; this city loses it.
    mgr<varo::CityMgr>().GetCurrentCityItem()->setBuilding(20012, 1, 0);
    auto panel = varo::HeroAltarInfoLayer::create();
    // The panel is still given the altar's id, so it must cope with a building the city no longer
    // has and show zeros, with the percent sign kept on the share.
    panel->setBuildingID(20012, 1);
    EXPECT_EQ(talentText(panel->widgets(), "lab_value_obj"), "0%");
    EXPECT_EQ(talentText(panel->widgets(), "lab_value_get"), "0");
}

}  // namespace
