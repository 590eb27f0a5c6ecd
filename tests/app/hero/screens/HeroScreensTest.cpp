// The hero altar's screen over the demo account (10000 at five stars,
// 10001 at two, 10002 dead, 10004 captured with a ransom demand, 10003
// locked with 49 of its 50 pieces, the others locked): the strip and its
// first selection, the locked and unlocked pages, the pieces and stars,
// captivity, the post window and the heroes' gains.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Heroes.h"
#include "app/hero/screens/HeroScreensFixture.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/hero/HeroController.h"
#include "app/views/hero/HeroFigure.h"
#include "app/views/hero/HeroFlagMentShop.h"
#include "app/views/hero/HeroLockView.h"
#include "app/views/hero/HeroUnlockView.h"
#include "app/views/hero/HeroViewController.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/views/hero/PosSelectLayer.h"
#include "app/views/player/enemy/GainViewController.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/Find.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace {

using heroscreens::HeroScreensFixture;
using plat::Record;
using varo::mgr;
namespace gc = varo::globalcmd;
namespace hv = varo::heroview;

// A missing label reads as an empty string, so a comparison with expected text fails instead of
// dereferencing null.
std::string text(const varo::WidgetStore& w, const char* name) {
    auto* t = w.get<plat::ui::Text>(name);
    return t ? t->getString() : std::string();
}
// A missing widget counts as not shown, so a false result does not tell a hidden widget from an
// absent one.
bool shown(const varo::WidgetStore& w, const char* name) {
    auto* n = w.get(name);
    return n && n->isVisible();
}
varo::UIButton* button(const varo::WidgetStore& w, const char* name) { return w.get<varo::UIButton>(name); }

class HeroScreensTest : public HeroScreensFixture {
protected:
    // Without a hero the screen picks its own first selection, from the tutorial or the head of
    // the strip.
    std::shared_ptr<varo::HeroController> altar(std::optional<int64_t> hero = std::nullopt) {
        return open(varo::HeroController::create(hero));
    }
    // The IDs in the order of the manager's list, which the strip and the pager are expected to
    // share. Tests take heroes from it by place, so they need not know the sorting.
    std::vector<int64_t> listOrder() const {
        std::vector<int64_t> out;
        for (const auto* h : mgr<varo::HeroMgr>().GetSelfHeroItemList()) out.push_back(h->ObjectID_);
        return out;
    }
};

// ---- rules ----

TEST(HeroViewRules, TheStripShowsTheAvatarThirdFromTheLeftWithinItsEnds) {
    // The index is 1-based. The expected values fit avatars 140 wide: place 5 moves the strip by
    // -(5 - 3) * 140 = -280. Place 7 would give -560 but stops at 640 - 1120 = -480, where the
    // right end is reached. A container of 420 is narrower than the strip and stays at 0.
    struct Case {
        size_t index;
        float strip, container, x;
    } cases[] = {{1, 640, 1120, 0},    {2, 640, 1120, 0},    {3, 640, 1120, 0}, {5, 640, 1120, -280},
                 {7, 640, 1120, -480}, {8, 640, 1120, -480}, {3, 640, 420, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(hv::stripOffset(c.index, c.strip, c.container), c.x);
    }
}

TEST(HeroViewRules, EachHeroHasItsOwnPieceAndTheUnlockCountsOfTheStarTable) {
    // Indexed by the last digit of the hero's ID: entry 5 is the 100 pieces of 10005, entry 7 the
    // 150 of 10007.
    const double unlock[] = {50, 50, 50, 50, 50, 100, 50, 150};
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        varo::HeroItem hero({10000 + n, 0});
        // Star 0 makes piecesOf answer with the unlock count rather than the price of a further
        // star.
        hero.star_ = 0;
        const hv::Pieces p = hv::piecesOf(hero);
        EXPECT_EQ(p.piece, 58000 + n);
        EXPECT_EQ(p.need, unlock[n]);
    }
    // At five stars a need of 0 means that no star is left to buy, not that the next one is free.
    // The button rule below has to keep the two apart.
    varo::HeroItem top({10000, 0});
    top.star_ = 5;
    EXPECT_EQ(hv::piecesOf(top).need, 0);
    // Only 10001 and 10002 wait for the castle, at 7 and 12.
    for (int64_t id = 10000; id < 10008; ++id) {
        SCOPED_TRACE(id);
        const auto level = hv::unlockLevel(id);
        EXPECT_EQ(level, id == 10001   ? std::optional<int64_t>(7)
                         : id == 10002 ? std::optional<int64_t>(12)
                                       : std::nullopt);
    }
}

TEST(HeroViewRules, TheUnlockedPagesButtonIsRansomThenStarUpThenGetPieces) {
    using A = hv::StarButton::Action;
    // Captivity is decided first, so 90 of 80 pieces still gives the ransom. After that the count
    // decides, and an exact 80 of 80 is enough while 79 is not. Five stars also passes as 300
    // against 0, which is why that case alone expects a disabled button. Being dead changes
    // nothing here.
    struct Case {
        const char* name;
        int64_t state, star;
        double own, need;
        A action;
        const char* key;
        bool enabled;
    } cases[] = {
        {"captured, few pieces", varo::StateDefine::HeroState::BeCaptured, 2, 10, 80, A::Ransom, "redeem_command_str",
         true},
        {"captured, enough", varo::StateDefine::HeroState::BeCaptured, 2, 90, 80, A::Ransom, "redeem_command_str",
         true},
        {"enough", 0, 2, 80, 80, A::StarUp, "hero_talent_upgrade_star", true},
        {"dead with enough", varo::StateDefine::HeroState::Dead, 2, 80, 80, A::StarUp, "hero_talent_upgrade_star",
         true},
        {"five stars", 0, 5, 300, 0, A::StarUp, "hero_talent_upgrade_star", false},
        {"one short", 0, 2, 79, 80, A::GetPieces, "hero_piece_get", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varo::HeroItem hero({10001, 1});
        hero.state_ = c.state;
        hero.star_ = c.star;
        // The counts are handed in, so the rule is tried without a bag or a server.
        const auto b = hv::unlockedPageButton(hero, {58001, c.own, c.need});
        EXPECT_EQ(b.action, c.action);
        EXPECT_STREQ(b.key, c.key);
        EXPECT_EQ(b.enabled, c.enabled);
    }
}

TEST(HeroViewRules, OnlyAHeroOfTheTableNamesAFigureFile) {
    // 10013 has the form of a hero's ID but no figure, and 58000 is the piece of hero 10000.
    // Neither may be turned into a file name just by adding the suffix.
    struct Case {
        int64_t id;
        std::optional<std::string> armature;
    } cases[] = {{10000, "10000_animation"}, {10007, "10007_animation"}, {10013, std::nullopt},
                 {58000, std::nullopt},      {-1, std::nullopt},         {0, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(hv::figureArmature(c.id), c.armature);
        // A new figure for each ID, so loadedFile cannot still hold the name from the case before.
        // For an unknown ID make returns a placeholder node rather than null, and loadedFile stays
        // empty.
        varo::HeroFigure figure;
        auto node = figure.make(c.id, true);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(figure.loadedFile(), c.armature ? *c.armature + ".json" : std::string());
        EXPECT_EQ(node->getName(), c.armature ? "figure" : "figure_placeholder");
    }
}

// ---- the strip ----

TEST_F(HeroScreensTest, TheFirstSelectionFollowsTheHeroAskedForThenTheTutorial) {
    const auto order = listOrder();
    // The cases below index up to order[12], so a shorter list has to stop the test here.
    ASSERT_EQ(order.size(), 13u);
    EXPECT_EQ(order.front(), 10000);  // five stars
    // Thirteen avatars of 140 take 1820, so the last place stops at 640 - 1820 = -1180 and the
    // fifth stands at -280. The first three places need no shift.
    struct Case {
        const char* name;
        std::optional<int64_t> hero;
        bool tutorial;
        size_t selected;  // 1-based place in the strip
        float x;
    } cases[] = {
        {"nothing asked", std::nullopt, false, 1, 0},    {"the fifth", order[4], false, 5, -280},
        {"the second", order[1], false, 2, 0},           {"the last", order[12], false, 13, -1180},
        {"the tutorial", std::nullopt, true, 13, -1180}, {"a hero wins over the tutorial", order[1], true, 2, 0},
        {"an unknown hero", 99999, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the altar is built, because the first selection is made while it opens. The
        // guide counts only when no hero is asked for: with order[1] given as well, place 2 is
        // selected and not 13.
        mgr<varo::GuideMgr>().setCurGuideID(c.tutorial ? varo::WholeDefine::guideID::op_HeroExpAltar : 0);
        auto screen = altar(c.hero);
        ASSERT_EQ(screen->cells().size(), 13u);
        ASSERT_NE(screen->selectedCell(), nullptr);
        // The case counts places from 1 and the vector from 0.
        EXPECT_EQ(screen->selectedCell(), screen->cells()[c.selected - 1]);
        EXPECT_TRUE(screen->selectedCell()->isSelected());
        EXPECT_EQ(screen->stripX(), c.x);
        kit.scene().removeAllChildren();
    }
    // The guide manager outlives the screens, so a guide left set could move the first selection
    // of a later altar.
    mgr<varo::GuideMgr>().setCurGuideID(0);
}

TEST_F(HeroScreensTest, AHeroUnlockedWhileSelectedSwapsThePagesAndKeepsItsPlace) {
    auto screen = altar(10003);
    ASSERT_NE(screen->lockPage(), nullptr);
    EXPECT_TRUE(screen->lockPage()->isVisible());
    // A page is built when a hero first needs it, so this stays null until a held hero is
    // selected. Code that uses either page has to allow for that.
    EXPECT_EQ(screen->unlockPage(), nullptr);
    // A copy of the cell pointers, compared after the unlock to show that the strip was neither
    // rebuilt nor sorted again.
    const auto before = screen->cells();
    varo::HeroHeadCell* cell = screen->selectedCell();
    EXPECT_TRUE(cell->locked());
    EXPECT_TRUE(shown(cell->widgets(), "img_lock"));
    // Another hero's news leaves the page alone.
    setHero(10005, 0);
    EXPECT_TRUE(screen->lockPage()->isVisible());
    // The message gives 10003 one star while it is selected. The screen must swap its pages on
    // this news alone, with no tap.
    setHero(10003, 1);
    ASSERT_NE(screen->unlockPage(), nullptr);
    EXPECT_TRUE(screen->unlockPage()->isVisible());
    EXPECT_FALSE(screen->lockPage()->isVisible());
    EXPECT_FALSE(cell->locked());
    EXPECT_FALSE(shown(cell->widgets(), "img_lock"));
    // Equal pointers in equal order: the avatar is updated in place, so a cell pointer held from
    // before the unlock stays good.
    EXPECT_EQ(screen->cells(), before);
    EXPECT_EQ(screen->selectedCell(), cell);
    // Tapping the selected avatar changes nothing; another one reuses pages.
    screen->heroItemClick(*cell, cell->hero());
    EXPECT_TRUE(screen->unlockPage()->isVisible());
    // The loop has no break, so it ends on the last locked avatar of the strip.
    varo::HeroHeadCell* locked = nullptr;
    for (auto* c : screen->cells())
        if (c->locked()) locked = c;
    ASSERT_NE(locked, nullptr);
    auto* lockPage = screen->lockPage();
    // This tap goes through the cell itself, so the way from the cell to the screen is covered
    // along with the page change.
    locked->cellClick();
    // The locked page was hidden, not thrown away, when 10003 was unlocked. The same object is
    // filled with the new hero and shown again.
    EXPECT_EQ(screen->lockPage(), lockPage);
    EXPECT_TRUE(lockPage->isVisible());
    EXPECT_FALSE(screen->unlockPage()->isVisible());
    EXPECT_FALSE(cell->isSelected());
}

// ---- the locked page ----

TEST_F(HeroScreensTest, TheLockedPageCountsPiecesAndOffersTheUnlockOnceTheySuffice) {
    // The unlock buys a row of the hero exchange, so the shop's goods have to be there before the
    // button is used.
    loadHeroShops();
    auto page = kit.show(varo::HeroLockView::create({10003, 1}));
    const auto& w = page->widgets();
    // The demo account holds 49 pieces of the 50 needed, and 49 * 100 / 50 puts the bar at 98
    // percent.
    EXPECT_EQ(text(w, "lab_pieces_count"), "49/50");
    EXPECT_FLOAT_EQ(w.get<plat::ui::LoadingBar>("bar_pieces")->getPercent(), 98);
    EXPECT_TRUE(shown(w, "lab_pieces"));
    EXPECT_FALSE(shown(w, "btn_upgrade"));
    EXPECT_TRUE(shown(w, "btn_add"));
    EXPECT_EQ(page->talents().size(), 5u);
    EXPECT_EQ(page->figure().loadedFile(), "10003_animation.json");

    // One piece makes 49 into 50, the exact need. The open page has to follow the notice: the hint
    // goes and the unlock button takes its place.
    addCount(58003, 1);
    EXPECT_EQ(text(w, "lab_pieces_count"), "50/50");
    EXPECT_FLOAT_EQ(w.get<plat::ui::LoadingBar>("bar_pieces")->getPercent(), 100);
    EXPECT_FALSE(shown(w, "lab_pieces"));
    ASSERT_TRUE(shown(w, "btn_upgrade"));

    // The unlock is a purchase of the hero's exchange row, held until the
    // shop answers.
    // Two taps before the answer: one purchase, the button held meanwhile.
    page->btnUnlockCallback();
    // The button is held from the moment the request goes out, so the second callback must find it
    // held and send nothing.
    EXPECT_FALSE(button(w, "btn_upgrade")->isButtonEnabled());
    page->btnUnlockCallback();
    // The count of open purchases falls to 0 when the answer has been handled. Only then are the
    // requests counted and the button expected to be free again.
    ASSERT_TRUE(stepUntil([] { return mgr<varo::ShopMgr>().purchasesOut() == 0; }));
    const auto bought = sentBodies(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_BUY, "tutorial.ShopPB");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(plat::field<int64_t>(bought[0], "shopID", 0), 134003);
    EXPECT_EQ(plat::field<int64_t>(bought[0], "count", 0), 1);
    EXPECT_TRUE(button(w, "btn_upgrade")->isButtonEnabled());

    // Switching heroes reuses the page and releases the last figure.
    page->updateView({10005, 1});
    EXPECT_EQ(page->figure().loadedFile(), "10005_animation.json");
    // No piece of 10005 is held, and its unlock costs 100 where 10003 cost 50, so both halves of
    // the text must change with the hero.
    EXPECT_EQ(text(w, "lab_pieces_count"), "0/100");
}

TEST_F(HeroScreensTest, TheTwoCastleHeroesShowTheirLevelAndNeverTheUnlock) {
    struct Case {
        int64_t hero, piece;
        const char* level;
    } cases[] = {{10001, 58001, "7"}, {10002, 58002, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        // With 60 pieces added the usual need of 50 is met, so a hidden unlock button can only
        // come from the castle rule and not from a lack of pieces.
        addCount(c.piece, 60);
        auto page = kit.show(varo::HeroLockView::create({c.hero, 1}));
        const auto& w = page->widgets();
        EXPECT_EQ(text(w, "lab_pieces"), varo::i18nText("hero_piece_count") + "(" +
                                             varo::i18nText("hero_unlock_by_level", {{"level", c.level}}) + ")");
        // The count, the bar and the way to get more pieces go as well, since pieces do not unlock
        // these two. Only the label with the castle level stays.
        for (const char* name : {"btn_add", "lab_pieces_count", "bar_pieces", "img_pieces_bg", "btn_upgrade"})
            EXPECT_FALSE(shown(w, name)) << name;
        EXPECT_TRUE(shown(w, "lab_pieces"));
        kit.scene().removeAllChildren();
    }
}

TEST_F(HeroScreensTest, APieceShopListsOnlyThatHerosPacksAndFollowsTheBag) {
    // With the goods loaded first, the rows are there as soon as the screen opens. The case
    // without them has its own test below.
    loadHeroShops();
    auto screen = open(varo::HeroFlagMentShop::create(10003));
    std::vector<int64_t> rows;
    for (auto* r : screen->rows()) rows.push_back(r->shopID());
    ASSERT_EQ(rows, (std::vector<int64_t>{137512, 137513, 137514, 137515}));
    EXPECT_EQ(screen->rows()[0]->own(), 49);
    addCount(58003, 10);
    // The packs all give the same piece, so one notice has to move each row from 49 to 59.
    for (auto* r : screen->rows()) EXPECT_EQ(r->own(), 59);
    // A hero without packs lists nothing.
    auto none = open(varo::HeroFlagMentShop::create(99999));
    EXPECT_TRUE(none->rows().empty());
}

// A pack's row reads from the right in Arabic, as the layout's other rows
// do: its picture at the right, its name, description and count from it
// leftwards, the buy button with its price at the left.
TEST_F(HeroScreensTest, APieceShopsRowReadsFromTheRightInArabic) {
    // The pack is filled in by hand, so the row is built without asking the shop for anything.
    varo::ShopCmd::ShopGoods pack;
    pack.shopID = 137512;
    pack.cond = {{varo::objectCateID::GOLD, 500}};
    // The helper gets a function that builds the row, not a finished row, so the building happens
    // when the helper calls for it.
    testutil::expectTurnedOverInArabic([&] { return kit.show(varo::HeroFlagMentShopCell::create(pack)); },
                                       {"img_icon", "lab_desc", "lab_detail", "lab_own", "btn_buy"});
}

// Opened before the hero shop's data came: the screen asks for it and lists
// the hero's packs once it arrives.
TEST_F(HeroScreensTest, APieceShopOpenedBeforeItsDataListsThePacksOnceTheyCome) {
    // The shop is left unloaded here, unlike in the tests above, so the first list must be empty
    // and the request must come from the screen itself.
    auto screen = open(varo::HeroFlagMentShop::create(10003));
    EXPECT_TRUE(screen->rows().empty());
    ASSERT_TRUE(stepUntil([&] { return screen->rows().size() == 4; }));
    EXPECT_EQ(screen->rows()[0]->shopID(), 137512);
}

// ---- the unlocked page ----

TEST_F(HeroScreensTest, TheUnlockedPageShowsStarsStateAndTheButtonOfTheHerosCase) {
    // Each hero stands for one branch of the button rule: 10000 has no star left to gain, 10001
    // and 10002 lack pieces, and 10004 is captured. For the dead 10002 only the state label
    // differs, not the kind of button.
    struct Case {
        int64_t hero;
        size_t stars;
        const char* stateKey;
        plat::Color colour;
        const char* buttonKey;
        bool enabled;
    } cases[] = {
        {10000, 5, "hero_state_idle", varo::macros::COLOR_GREEN, "hero_talent_upgrade_star", false},
        {10001, 2, "hero_state_idle", varo::macros::COLOR_GREEN, "hero_piece_get", true},
        {10002, 1, "hero_state_dead", varo::macros::COLOR_RED, "hero_piece_get", true},
        {10004, 1, "hero_state_becaptured", varo::macros::COLOR_YELLOW, "redeem_command_str", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        auto page = kit.show(varo::HeroUnlockView::create({c.hero, 1}));
        const auto& w = page->widgets();
        EXPECT_EQ(page->starCount(), c.stars);
        auto* state = w.get<plat::ui::Text>("lab_state");
        ASSERT_NE(state, nullptr);
        // Searched for rather than compared whole, so the label may carry other words around the
        // state.
        EXPECT_NE(state->getString().find(varo::i18nText(c.stateKey)), std::string::npos);
        EXPECT_EQ(state->getTextColor(), c.colour);
        auto* b = button(w, "btn_upgrade");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getButtonLabel()->getString(), varo::i18nText(c.buttonKey));
        EXPECT_EQ(b->isButtonEnabled(), c.enabled);
        kit.scene().removeAllChildren();
    }
}

TEST_F(HeroScreensTest, EnoughPiecesTurnTheButtonToStarUpWhichHoldsUntilTheAnswer) {
    auto page = kit.show(varo::HeroUnlockView::create({10001, 1}));
    const auto& w = page->widgets();
    // Brings the bag to exactly 79 whatever the demo account holds: with 30 held the delta is 49,
    // and with more than 79 it is negative. The cast keeps the subtraction in signed whole
    // numbers.
    addCount(58001, 79 - int64_t(mgr<varo::BagMgr>().GetCountByOID(58001)));
    EXPECT_EQ(text(w, "lab_pieces_count"), "79/80");
    tapButton(button(w, "btn_upgrade"));
    // One piece short, the same button opens the piece shop by name, and the next check makes sure
    // that no star request went out with it.
    EXPECT_EQ(openedNames(), std::vector<std::string>{"HeroFlagMentShop"});
    EXPECT_TRUE(receivedFor(gc::CMD_HERO_MODULE, gc::CTS_UPDATE_HEROSTAR).empty());

    // 79 + 1 reaches the 80 needed, and the open page has to change the button's meaning from the
    // bag notice alone.
    addCount(58001, 1);
    EXPECT_TRUE(page->isEnough());
    EXPECT_EQ(button(w, "btn_upgrade")->getButtonLabel()->getString(), varo::i18nText("hero_talent_upgrade_star"));
    // Two taps before the answer: one request, the button held meanwhile.
    page->btnUpgradeCallback();
    EXPECT_FALSE(button(w, "btn_upgrade")->isButtonEnabled());
    page->btnUpgradeCallback();
    // The star-up counts as open until its answer is handled. Checking earlier could miss a second
    // request or find the button still held.
    ASSERT_TRUE(stepUntil([] { return mgr<varo::HeroMgr>().starUpsOut() == 0; }));
    EXPECT_EQ(receivedFor(gc::CMD_HERO_MODULE, gc::CTS_UPDATE_HEROSTAR).size(), 1u);
    EXPECT_TRUE(button(w, "btn_upgrade")->isButtonEnabled());
}

TEST_F(HeroScreensTest, ACapturedHeroOffersTheRansomOfItsLevelOnlyWhenDemanded) {
    auto page = kit.show(varo::HeroUnlockView::create({10004, 1}));
    const varo::HeroItem* hero = mgr<varo::HeroMgr>().GetHeroItemByID(10004);
    ASSERT_NE(hero, nullptr);
    // The ransom window depends on this demand, so the test stops here if the demo hero comes
    // without it.
    ASSERT_TRUE(hero->isBlackmail_.value_or(false));
    tapButton(button(page->widgets(), "btn_upgrade"));
    // Found by name and then cast, so a node of another type under that name gives null and is
    // caught by the next check.
    auto* window = dynamic_cast<varo::SimpleWindow*>(kit.find("ransom_window"));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->label(), nullptr);
    // The expected sum is worked out from the hero's own level, so the test does not fix a price
    // that the table may change.
    const std::string money = varo::functionCommon::plainNumberText(varo::HeroLT::getBlackmailMoneyByLevel(hero->lv_));
    EXPECT_EQ(window->label()->getString(), varo::i18nText("pay_ransom_tip", {{"money", money}}));
    EXPECT_NE(plat::ui::find<plat::Node>(*window, "btn_ransom_rules"), nullptr);
    // Without a demand the tap tells error 1013 and sends nothing.
    const_cast<varo::HeroItem*>(hero)->isBlackmail_ = false;
    // The first window is taken away so that the second tap is judged on a scene without it.
    kit.scene().removeChild(window);
    tapButton(button(page->widgets(), "btn_upgrade"));
    EXPECT_NE(kit.find("hero_tip"), nullptr);
    EXPECT_TRUE(receivedFor(gc::CMD_HERO_MODULE, gc::CTS_PAYRANSOM).empty());
}

TEST_F(HeroScreensTest, ADeadOrCapturedHeroIsRefusedExperienceItems) {
    // 10002 is dead and 10004 captured. Both must answer with a tip and open no screen.
    for (int64_t id : {10002, 10004}) {
        SCOPED_TRACE(id);
        auto page = kit.show(varo::HeroUnlockView::create({id, 1}));
        page->btnExpCallback();
        EXPECT_NE(kit.find("hero_tip"), nullptr);
        EXPECT_TRUE(openedNames().empty());
        kit.scene().removeAllChildren();
    }
    auto page = kit.show(varo::HeroUnlockView::create({10001, 1}));
    page->btnExpCallback();
    // 10001 is idle and shows that the refusal comes from the state. The list holds just this one
    // name, so the two refused heroes added nothing before it.
    EXPECT_EQ(openedNames(), std::vector<std::string>{"PropGetController"});
}

// ---- posts and gains ----

TEST_F(HeroScreensTest, ThePostWindowAsksOnlyForAnotherPostAndClosesEitherWay) {
    // Read from the model, so the first case is the hero's present post whatever the demo account
    // gives it. The second case relies on 10001 not being Vindicator already.
    const int64_t held = mgr<varo::HeroMgr>().GetHeroItemByID(10001)->GetPosition();
    struct Case {
        int64_t position;
        size_t sent;
    } cases[] = {{held, 0}, {varo::WholeDefine::City_Position::Vindicator, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        auto window = kit.show(varo::PosSelectLayer::create({10001, 1}));
        window->btnPosCheck(c.position);
        EXPECT_TRUE(window->isClosed());
        // Traffic so far is dealt with before counting, so a request wrongly sent for the held
        // post would show up as 1 where 0 is expected.
        ASSERT_TRUE(handleRepliesSoFar());
        EXPECT_EQ(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_SET_CITY_POSITION).size(), c.sent);
    }
    const auto bodies = sentBodies(gc::CMD_CITY_MODULE, gc::CTS_SET_CITY_POSITION, "tutorial.HeroPostPB");
    ASSERT_EQ(bodies.size(), 1u);
    // The fallback of -1 keeps a message without a position from being read as a real post.
    EXPECT_EQ(plat::field<int64_t>(bodies[0], "position", -1), varo::WholeDefine::City_Position::Vindicator);
}

TEST_F(HeroScreensTest, TheGainsBlockPagesThroughThePostsHeroesWithWrapAndRunsItsCallback) {
    int calls = 0;
    struct Case {
        const char* name;
        std::optional<int64_t> troop;
    } cases[] = {{"the commanders", std::nullopt}, {"a troop's posts", 80001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set back for each case, since the count is checked as exactly three at the end of both.
        calls = 0;
        auto cell = kit.show(varo::GainCell::create([&] { ++calls; }, c.troop));
        const size_t n = cell->heroes().size();
        ASSERT_GE(n, 1u);
        EXPECT_EQ(cell->current(), 1u);
        EXPECT_FALSE(cell->rows().empty());
        cell->next();
        // Places count from 1 and wrap at both ends. With three heroes the moves go 1 to 2, back
        // to 1, then round to 3. With one hero each move lands on 1 again.
        EXPECT_EQ(cell->current(), n == 1 ? 1u : 2u);
        cell->previous();
        cell->previous();
        EXPECT_EQ(cell->current(), n);
        // One call for each of the three moves and none for building the block. The callback runs
        // even when a single hero wraps onto itself.
        EXPECT_EQ(calls, 3);
        kit.scene().removeAllChildren();
    }
    // With a troop the aediles follow the commanders.
    auto commanders = varo::GainCell::create({}, std::nullopt)->heroes();
    auto all = varo::GainCell::create({}, 80001)->heroes();
    // std::equal with three iterators reads as many entries from the second list as the first has,
    // so the longer list must be proved before the comparison.
    ASSERT_GE(all.size(), commanders.size());
    EXPECT_TRUE(std::equal(commanders.begin(), commanders.end(), all.begin()));
}

}  // namespace

namespace {

// Two messages, the captor's name first and then the city with its coordinates. Both rows carry
// the same player ID, and the city ID must be the one stored on the captured hero.
Record captorPushes(int64_t player, const varo::ObjectIdPair& city, const std::string& name) {
    return Record::array(
        {{{"cmd", "CMD_NOTITY_MODULE"},
          {"action", "STC_NOTITY_PLAYERDATA"},
          {"pbtype", "tutorial.NotityPlayerListPB"},
          {"record", {{"listData", Record::array({{{"playerID", player}, {"playerName", name}}})}}}},
         {{"cmd", "CMD_NOTITY_MODULE"},
          {"action", "STC_NOTITY_CITYDATA"},
          {"pbtype", "tutorial.NotityCityListPB"},
          {"record",
           {{"listData", Record::array({{{"playerID", player},
                                         {"cityID", {{"ObjectID", city.ObjectID}, {"PrivateID", city.PrivateID}}},
                                         {"point", {{"kingdom", 3}, {"x", 120}, {"y", 88}}}}})}}}}});
}

TEST_F(HeroScreensTest, TheCaptorsRecordsArrivingLaterFillTheCaptureBox) {
    const varo::HeroItem* hero = mgr<varo::HeroMgr>().GetHeroItemByID(10004);
    ASSERT_NE(hero, nullptr);
    // Both IDs are optional and are dereferenced below, so the test stops here when either is
    // absent.
    ASSERT_TRUE(hero->capturedPlayerID_ && hero->capturedCityID_);
    auto page = kit.show(varo::HeroUnlockView::create({10004, 1}));
    // What the page asked for is answered first: an answer behind the pushes
    // would name the demo's captor.
    ASSERT_TRUE(handleRepliesSoFar());
    // Pushed one at a time and waited for, with the page already open, so the box must fill from
    // news and not from what was known when the page was built.
    for (const Record& message : captorPushes(*hero->capturedPlayerID_, *hero->capturedCityID_, "Corvin"))
        pushAndWait(message);
    // The box may not exist yet, so the pointer is tested before its visibility on each step.
    ASSERT_TRUE(stepUntil([&] { return page->captureBox() && page->captureBox()->isVisible(); }));
    EXPECT_EQ(page->captorText(), varo::i18nText("captured_by", {{"name", "Corvin"}}));
    EXPECT_EQ(page->captorPlace(), varo::i18nText("captured_coordinate", {{"K", "3"}, {"X", "120"}, {"Y", "88"}}));
    // A bag change redraws stars and pieces and leaves the box.
    addCount(58004, 1);
    EXPECT_TRUE(page->captureBox()->isVisible());
    // The jump asks first, then goes to the captor's city.
    page->jumpToCaptor();
    EXPECT_NE(kit.find("jump_window"), nullptr);
    // Another hero shown on the page hides the box.
    page->updateView({10001, 1});
    EXPECT_FALSE(page->captureBox()->isVisible());
}

}  // namespace

// ---- the pager ----

namespace {

TEST(HeroViewRules, ThePagersPiecesPanelFollowsTheHerosCase) {
    // The count alone does not decide here. At five stars 300 against 0 still leaves starUp false,
    // and a dead hero with 80 of 80 gets false too, though the unlocked page's button is enabled
    // for the same numbers. A captured hero with 10 of 80 gets true, because its key is then the
    // ransom.
    struct Case {
        const char* name;
        int64_t hero, state, star;
        double own, need;
        const char* unlockKey;
        bool starUp;
        const char* starUpKey;
        bool picture, atTop;
    } cases[] = {
        {"locked, few", 10003, 0, 0, 49, 50, "hero_piece_get", false, "hero_talent_upgrade_star", true, false},
        {"locked, enough", 10003, 0, 0, 50, 50, "hero_unlock_immediately", true, "hero_talent_upgrade_star", false,
         false},
        {"a castle hero with enough", 10001, 0, 0, 60, 50, "hero_unlock_by_level", true, "hero_talent_upgrade_star",
         false, false},
        {"five stars", 10000, 0, 5, 300, 0, "hero_unlock_immediately", false, "hero_talent_upgrade_star", true, true},
        {"dead with enough", 10000, varo::StateDefine::HeroState::Dead, 2, 80, 80, "hero_unlock_immediately", false,
         "hero_talent_upgrade_star", false, false},
        {"dead with few", 10000, varo::StateDefine::HeroState::Dead, 2, 10, 80, "hero_piece_get", false,
         "hero_talent_upgrade_star", true, false},
        {"captured with few", 10000, varo::StateDefine::HeroState::BeCaptured, 2, 10, 80, "hero_piece_get", true,
         "redeem_command_str", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varo::HeroItem hero({c.hero, 1});
        hero.state_ = c.state;
        hero.star_ = c.star;
        // Piece 58000 is passed for each hero, 10003 included, so the expected panel rests on the
        // counts, the state, the star and the hero's own ID.
        const auto p = hv::pagerPieces(hero, {58000, c.own, c.need});
        EXPECT_STREQ(p.unlockKey, c.unlockKey);
        EXPECT_EQ(p.starUp, c.starUp);
        EXPECT_STREQ(p.starUpKey, c.starUpKey);
        EXPECT_EQ(p.picture, c.picture);
        EXPECT_EQ(p.atTop, c.atTop);
        // Derived and not listed: the star panel belongs to heroes with at least one star, and the
        // locked cases have 0.
        EXPECT_EQ(p.starPanel, c.star > 0);
    }
}

TEST_F(HeroScreensTest, ThePagerPagesRoundInBothDirectionsAndStartsWhereAsked) {
    const auto order = listOrder();
    struct Case {
        const char* name;
        std::optional<int64_t> index, oid;
        // Places count from 1: an index of 20 is cut to the last place, 13, and order[3] is place
        // 4.
        size_t start;
    } cases[] = {{"no arguments", std::nullopt, std::nullopt, 1},
                 {"an index past the end", 20, std::nullopt, 13},
                 {"a hero to start on", std::nullopt, order[3], 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pager = open(varo::HeroViewController::create(c.index, std::nullopt, c.oid));
        EXPECT_EQ(pager->current(), c.start);
        kit.scene().removeAllChildren();
    }
    auto pager = open(varo::HeroViewController::create());
    ASSERT_EQ(pager->heroes().size(), 13u);
    EXPECT_EQ(pager->currentHero().ObjectID, order[0]);
    // One step back from place 1 must land on 13, and one step on from there must return to 1, so
    // both ends are crossed.
    pager->previous();
    EXPECT_EQ(pager->current(), 13u);
    pager->next();
    EXPECT_EQ(pager->current(), 1u);
    pager->next();
    EXPECT_EQ(pager->currentHero().ObjectID, order[1]);
    // A single hero: no paging buttons, and paging stays on it.
    auto single = open(varo::HeroViewController::create(std::nullopt, varo::ObjectIdPair{10001, 1}));
    // The second argument names one hero to show alone, unlike the third, which only chooses where
    // the full list starts.
    EXPECT_FALSE(single->widgets().get("btn_nex")->isVisible());
    EXPECT_FALSE(single->widgets().get("btn_pre")->isVisible());
    single->next();
    EXPECT_EQ(single->currentHero().ObjectID, 10001);
}

TEST_F(HeroScreensTest, ThePagerCountsTheHonourWallsFinishedMedalsAndFollowsTheirNews) {
    auto pager = open(varo::HeroViewController::create());
    // Both helpers look the widget up again at each call, so they read the state after the push
    // and not a stored one.
    auto count = [&] { return pager->widgets().get<plat::ui::Text>("lab_medal_num")->getString(); };
    auto badge = [&] { return pager->widgets().get("panel_medal_icon")->isVisible(); };
    EXPECT_EQ(count(), "0");
    EXPECT_FALSE(badge());
    // The empire list brings the wall: two medals finished, one still open.
    auto medal = [](int64_t id, int64_t status) {
        return plat::Record{{"TaskID", id}, {"status", status}, {"Star", 0}, {"taskType", 4}};
    };
    pushAndWait({{"cmd", "CMD_GAME_TASK"},
                 {"action", "STC_TASK_GET_TASK_LIST_BACK"},
                 {"pbtype", "tutorial.GroupTaskPB"},
                 {"record", {{"taskGroup", {medal(66101, 1), medal(66102, 0), medal(66192, 1)}}}}});
    // The pager was opened before the list came, so the number and the badge must follow the
    // notice without paging or reopening.
    EXPECT_EQ(count(), "2");
    EXPECT_TRUE(badge());
}

TEST_F(HeroScreensTest, ALockedHerosPageIsGreyAndItsHeroActionsAnswerWithATip) {
    auto pager = open(varo::HeroViewController::create(std::nullopt, std::nullopt, 10003));
    kit.advance(0.2);  // the first figure comes a moment later
    EXPECT_TRUE(pager->figureGrey());
    EXPECT_EQ(pager->figure().loadedFile(), "10003_animation.json");
    EXPECT_TRUE(pager->widgets().get("panel_fragment_lock")->isVisible());
    // Pointers to member functions, so the four actions share one check: each must answer with a
    // tip while the hero is locked.
    for (auto action : {&varo::HeroViewController::btnBoost, &varo::HeroViewController::btnSkillPoint,
                        &varo::HeroViewController::btnPosition, &varo::HeroViewController::btnRename}) {
        ((*pager).*action)();
        EXPECT_NE(kit.find("hero_tip"), nullptr);
        // The tip is removed after each action, or the next one would pass on the tip left by the
        // one before.
        kit.scene().removeChild(kit.find("hero_tip"));
    }
    // A tip alone is not enough: none of the four actions may have opened its screen as well.
    EXPECT_TRUE(openedNames().empty());
    // Unlocked while shown: the figure comes alive at once.
    setHero(10003, 1);
    // The clock is not moved on by hand here, unlike after opening, so the colour must change with
    // the notice itself.
    EXPECT_FALSE(pager->figureGrey());
    EXPECT_TRUE(pager->widgets().get("panel_fragment_level")->isVisible());
}

}  // namespace
