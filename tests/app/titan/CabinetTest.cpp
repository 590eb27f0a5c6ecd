// The hero altar's cabinet over loopback with the demo account: the rules of
// its posts and slots as tables, then the screen's tabs and categories, the
// post states and their unlock, the hero strip, the appointment confirm in
// its four cases, a removal that shows empty only once it is confirmed (and
// a refused one that keeps the hero), and the tech-card slots with the
// picker's single tick, the equip and the removal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/ScienceCardSelectEvent.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowBase.h"
#include "app/kit/window/WindowWithListALabel.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/util/I18n.h"
#include "app/views/techcard/ScienceCard.h"
#include "app/views/techcard/ScienceCardSelectController.h"
#include "app/views/titan/cabinet/CabinetCellLayer.h"
#include "app/views/titan/cabinet/CabinetRules.h"
#include "app/views/titan/cabinet/CabinetViewController.h"
#include "app/views/titan/cabinet/TaitanScienceLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace titan {
namespace {

using namespace varo;
namespace gc = globalcmd;
namespace cr = cabinetrules;
using plat::Record;

// ---- the rules ----

TEST(CabinetRulesTest, BonusLabelsArePrefixAndPercentAtTheHerosStars) {
    // The expected labels are built from text lookups, not literals, so rewording a text leaves
    // the table valid. What the table pins is the prefix chosen, the spacing and the percent.
    testutil::useShippedTexts();
    const std::string res = i18nText("cabinet_add_res");
    // The percent is the post's base times the stars: 321001 has 3%, so 4 stars give 12%, and
    // 321000 has 2%, so 5 stars give 10%. An empty post is labelled like one star. An unknown post
    // gives an empty string rather than a bare percent.
    struct Case {
        int64_t post, stars;
        std::string label;
    } cases[] = {
        {321001, 1, DescriptionLT::GetName(415) + " 3%"},  // empty
        {321001, 4, DescriptionLT::GetName(415) + " 12%"},
        {321000, 1, res + " 2%"},  // five resource pairs, one prefix
        {321000, 5, res + " 10%"},
        {321011, 3, DescriptionLT::GetName(412) + " 30%"},
        {999999, 1, ""},  // no row
    };
    for (const auto& c : cases) EXPECT_EQ(cr::benefitLabel(c.post, c.stars), c.label) << c.post << " x" << c.stars;
    // bonusLine puts the caller's sign before the number, which benefitLabel leaves out. Here 5% a
    // star at 2 stars makes 10%.
    EXPECT_EQ(cr::bonusLine(321006, 2, '+'), DescriptionLT::GetName(421) + " +10%");
    EXPECT_EQ(cr::bonusLine(321005, 2, '-'), DescriptionLT::GetName(451) + " -10%");
    // 402 and 408 share one soldier text instead of each showing its own description name.
    EXPECT_EQ(cr::benefitPrefix(402), i18nText("cabinet_add_solider"));
    EXPECT_EQ(cr::benefitPrefix(408), i18nText("cabinet_add_solider"));
    // In binary floating point 0.07 * 100 comes out slightly above 7, so the percent has to be
    // rounded before it is printed.
    EXPECT_EQ(cr::percentText(0.07), "7%") << "no float residue";
}

TEST(CabinetRulesTest, CategoriesGiveTheirPostsSlotsAndCardCategory) {
    // The category here counts from 0, as postsOf takes it, while slotsOf and cardCategoryOf count
    // from 1, hence the + 1 in the loop. Passing the same index to all three would shift the slots
    // by a whole category.
    struct Case {
        int category;
        std::array<int64_t, 4> posts, slots;
        // The card category does not follow the screen's order: the first category takes cards of
        // 1, the second of 0 and the third of 2.
        int64_t cards;
    } cases[] = {
        {0, {321000, 321001, 321002, 321003}, {1, 2, 3, 4}, 1},
        {1, {321004, 321005, 321006, 321007}, {5, 6, 7, 8}, 0},
        {2, {321008, 321009, 321010, 321011}, {9, 10, 11, 12}, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cr::postsOf(c.category), c.posts);
        EXPECT_EQ(cr::slotsOf(c.category + 1), c.slots);
        EXPECT_EQ(cr::cardCategoryOf(c.category + 1), c.cards);
    }
}

TEST(CabinetRulesTest, AHeroTapAsksForTheConfirmOfItsCase) {
    // This hero holds the target post in the three cases about a held or shared post; the "already
    // here" row names 10001 instead.
    const ObjectIdPair holder{10000, 1};
    struct Case {
        const char* what;
        // The post the tapped hero sits in now, empty when he has none. The holder below is
        // whoever sits in the target post, which is 321001 in every row.
        std::optional<int64_t> heroPost;
        std::optional<ObjectIdPair> holder;
        cr::Appoint appoint;
        // The post and hero that the appointment displaces, for the confirm to name. "Already
        // here" returns neither, although both inputs are set. That input also looks like a hero
        // moving onto a held post, so the test for his own post must win over Case2.
        std::optional<int64_t> oldPost;
        std::optional<ObjectIdPair> oldHero;
    } cases[] = {
        {"already here", 321001, ObjectIdPair{10001, 1}, cr::Appoint::AlreadyHere, {}, {}},
        {"from a post onto a held one", 321000, holder, cr::Appoint::Case2, 321000, holder},
        {"onto a held post", {}, holder, cr::Appoint::Case4, {}, holder},
        {"from a post onto an empty one", 321000, {}, cr::Appoint::Case3, 321000, {}},
        {"onto an empty post", {}, {}, cr::Appoint::Case1, {}, {}},
    };
    for (const auto& c : cases) {
        const auto got = cr::appointCase(321001, c.heroPost, c.holder);
        EXPECT_EQ(got.what, c.appoint) << c.what;
        EXPECT_EQ(got.oldPost, c.oldPost) << c.what;
        EXPECT_EQ(got.oldHero, c.oldHero) << c.what;
    }
}

TEST(CabinetRulesTest, OnlyGoldPostsArePaidAndTheRowsAmountDecides) {
    // The price is an inclusive bound: 2000 gold pays for 321003 and 1999 leads to the recharge.
    // 321006 gives Nothing even with 9000000 gold, so a large balance must not turn a condition
    // post into a paid one.
    struct Case {
        int64_t post, gold;
        cr::Unlock action;
    } cases[] = {
        {321003, 2000, cr::Unlock::Pay},  {321003, 1999, cr::Unlock::Recharge},
        {321007, 5000, cr::Unlock::Pay},  {321006, 9000000, cr::Unlock::Nothing},
        {321000, 0, cr::Unlock::Nothing}, {321001, 2000, cr::Unlock::Nothing},
    };
    for (const auto& c : cases) EXPECT_EQ(cr::unlockAction(c.post, c.gold), c.action) << c.post << " " << c.gold;
}

TEST(CabinetRulesTest, TheCabinetTakesUnlockedHeroesNeitherCapturedNorDead) {
    // Zero stars means the hero is still locked. A hero on the march stays usable, so the rule
    // must not be narrowed to idle heroes.
    struct Case {
        int64_t star, state;
        bool usable;
    } cases[] = {{3, StateDefine::HeroState::Idle, true},
                 {3, StateDefine::HeroState::InMarch, true},
                 {0, StateDefine::HeroState::Idle, false},
                 {3, StateDefine::HeroState::BeCaptured, false},
                 {3, StateDefine::HeroState::Dead, false}};
    for (const auto& c : cases) {
        // The hero is built on its own and its two fields are set directly, so the rule is checked
        // without a manager or a server.
        HeroItem hero({10000, 1});
        hero.star_ = c.star;
        hero.state_ = c.state;
        EXPECT_EQ(cr::usable(hero), c.usable) << c.star << " " << c.state;
    }
}

// ---- the screen ----

template <class T>
T* findOnScene(plat::Node& node) {
    // Depth first, the node itself before its children, so the first match in child order wins and
    // nothing tells two windows of one type apart. Tests therefore remove a window before they
    // look for the next of its type. The result is a raw pointer into the scene tree, valid while
    // that node stays there, and null when there is no match.
    if (auto* t = dynamic_cast<T*>(&node)) return t;
    for (const auto& c : node.getChildren())
        if (auto* t = findOnScene<T>(*c)) return t;
    return nullptr;
}

// Tests call the panels' callbacks directly and then wait on the loopback server. The request
// counts passed to the waits are totals since the start of the test, not new requests, so each
// further step of the same kind has to wait for one more.
class CabinetTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        // This is the first cabinet request. The data is in the model before a test builds the
        // screen, and the screen's own request then counts as the second.
        mgr<CityMgr>().GetCabinetData();
        ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_CABINET_DATA, 1));
        // Forgets the screens opened while the city loaded, so that opened().back() speaks of the
        // test's own steps.
        ScreenRegistry::global().clearOpened();
    }
    ::testing::AssertionResult waitForReplies(int cmd, int action, size_t count) {
        return waitForRequests(cmd, action, count);
    }
    std::shared_ptr<CabinetViewController> openCabinet() {
        auto screen = testutil::openAsTheStackDoes(kit, CabinetViewController::create());
        // One request came from SetUp and one from opening the screen. A second call within the
        // same test would find the total of 2 already reached and would not wait.
        EXPECT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_CABINET_DATA, 2));
        return screen;
    }
    static std::string text(const WidgetStore* w, const char* name) {
        auto* t = w ? w->get<plat::ui::Text>(name) : nullptr;
        return t ? t->getString() : "<none>";
    }
    static bool visible(const WidgetStore* w, const char* name) {
        // A missing store or widget reads the same as a hidden one.
        auto* n = w ? w->get(name) : nullptr;
        return n && n->isVisible();
    }
    plat::Node& scene() { return *plat::Director::shared().getRunningScene(); }
    // The result is dereferenced unchecked, so the id must be a hero of the demo city. The
    // reference is to the manager's own item, and changes made through it are seen by the screen.
    HeroItem& hero(int64_t id) { return *mgr<HeroMgr>().GetHeroItemByID(id); }
    // A hero tap on the selected post, confirmed in its window.
    void appoint(CabinetCellLayer& panel, int64_t post, int64_t heroID) {
        // Selects the post. The card is then tapped through its own method, so a second call for
        // the same post, which toggles the strip, still reaches it.
        panel.imgCallBack(post);
        // Counted before the confirm, so that the wait below is for this appointment and is not
        // met by an earlier one.
        const size_t before = receivedFor(gc::CMD_CITY_MODULE, gc::CTS_APPOINTMENT_CABINET).size();
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_NE(panel.heroCard(heroID), nullptr);
        panel.heroCard(heroID)->tapHero();
        auto* window = findOnScene<CabinetWindow>(scene());
        ASSERT_NE(window, nullptr);
        window->btnSureCallback();
        ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_APPOINTMENT_CABINET, before + 1));
        // The wait is about requests; the stepped frame lets the panel show the answer before the
        // caller reads its widgets.
        kit.stepFrames(1);
    }
    // The two window families have separate bases, so each needs its own loop. The search starts
    // again from the scene after each removal because the tree has changed.
    void closeWindows() {
        while (auto* w = findOnScene<WindowBase>(scene())) w->removeFromParent(true);
        while (auto* w = findOnScene<WindowNewStyleBase>(scene())) w->removeFromParent(true);
    }
};

TEST_F(CabinetTest, TheScreenOpensOnHousePostsAndEachTabOpensOnHouseAgain) {
    auto screen = openCabinet();
    ASSERT_TRUE(screen->isCabinet());
    ASSERT_NE(screen->postPanel(), nullptr);
    EXPECT_EQ(screen->postPanel()->posts(), (std::array<int64_t, 4>{321000, 321001, 321002, 321003}));
    // Categories are tapped by an index from 0 and tabs by a number from 1: categoryTap(2) is the
    // third category, tabTap(2) the second tab.
    screen->categoryTap(2);
    EXPECT_EQ(screen->postPanel()->posts()[0], 321008);
    screen->tabTap(2);
    ASSERT_NE(screen->slotPanel(), nullptr);
    EXPECT_FALSE(screen->isCabinet());
    // The third category was selected on the other tab, yet the slots start at 1 and not at 9: a
    // tab change resets the category.
    EXPECT_EQ(screen->slotPanel()->slots(), (std::array<int64_t, 4>{1, 2, 3, 4}));
    // The panel of the tab left behind still exists and is hidden, so isVisible, not a null check,
    // tells which tab is shown.
    EXPECT_FALSE(screen->postPanel()->isVisible());
    screen->categoryTap(1);
    EXPECT_EQ(screen->slotPanel()->slots()[0], 5);
    screen->openHelp();
    auto* help = findOnScene<WindowWithListALabel>(scene());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->label()->getString(), i18nText("cabinet_content_info_2"));
    // Without this the later search could return this window again, with the text of the slots
    // tab.
    help->removeFromParent(true);
    screen->tabTap(1);
    EXPECT_EQ(screen->postPanel()->posts()[0], 321000) << "a fresh house panel";
    EXPECT_TRUE(screen->postPanel()->isVisible());
    EXPECT_FALSE(screen->slotPanel()->isVisible());
    screen->openHelp();
    help = findOnScene<WindowWithListALabel>(scene());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->label()->getString(), i18nText("cabinet_content_info_1"));
}

TEST_F(CabinetTest, PostsShowLockedOpenOrHeldAndAGoldPostUnlocksForItsAmount) {
    auto screen = openCabinet();
    auto* panel = screen->postPanel();
    // The stores are taken once and read again after the unlock: the panel updates a post in
    // place.
    const WidgetStore* open = panel->postWidgets(321001);
    EXPECT_EQ(text(open, "lab_add_pro1"), DescriptionLT::GetName(415) + " 3%");
    EXPECT_TRUE(visible(open, "img_add"));
    EXPECT_FALSE(visible(open, "img_lock1"));
    const WidgetStore* locked = panel->postWidgets(321003);
    EXPECT_TRUE(visible(locked, "img_lock1"));
    EXPECT_FALSE(visible(locked, "img_add"));
    // The green channel is enough to tell the two colours apart: 60 in the red, 255 in the white.
    EXPECT_EQ(locked->get<plat::ui::Text>("lab_add_pro1")->getTextColor().g, 60) << "red while locked";

    // 1999 gold: the recharge tip, nothing sent.
    mgr<PlayerMgr>();
    // The pushed Count is added to what the player holds, so the difference to 1999 is sent. With
    // 500 held it would be 1499. The later push of 1 makes 2000.
    pushAndWait({{"cmd", "CMD_STORE_HOUSE"},
                 {"action", "STC_USE_OR_ADD_OBJECT_BACK"},
                 {"pbtype", "tutorial.StoreHouseMsg"},
                 {"record",
                  {{"item", Record::array({{{"objectid", {{"ObjectID", 342}, {"PrivateID", 0}}},
                                            {"Count", 1999 - mgr<PlayerMgr>().GetGoodsCount(342)}}})}}}});
    ASSERT_EQ(mgr<PlayerMgr>().GetGoodsCount(342), 1999);
    panel->imgCallBack(321003);
    auto* tip = findOnScene<SimpleTipWindow>(scene());
    ASSERT_NE(tip, nullptr);
    // The tip names the price whatever the player holds. Whether it leads to the recharge or to
    // the unlock shows when its button is pressed.
    EXPECT_EQ(tip->label()->getString(), i18nText("tip_cabinet_109", {{"count", 2000}}));
    // Cleared so that the one tip counted below comes from the button.
    tips.tips.clear();
    tip->btnSureCallback();
    kit.stepFrames(1);
    EXPECT_EQ(tips.tips.size(), 1u) << "the recharge tip";
    EXPECT_TRUE(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_UNLOCK_CABINET).empty());

    // 2000: the unlock; its answer opens the post.
    pushAndWait(
        {{"cmd", "CMD_STORE_HOUSE"},
         {"action", "STC_USE_OR_ADD_OBJECT_BACK"},
         {"pbtype", "tutorial.StoreHouseMsg"},
         {"record", {{"item", Record::array({{{"objectid", {{"ObjectID", 342}, {"PrivateID", 0}}}, {"Count", 1}}})}}}});
    // Exactly the price, the lowest amount that unlocks.
    ASSERT_EQ(mgr<PlayerMgr>().GetGoodsCount(342), 2000);
    panel->imgCallBack(321003);
    tip = findOnScene<SimpleTipWindow>(scene());
    ASSERT_NE(tip, nullptr);
    tip->btnSureCallback();
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_UNLOCK_CABINET, 1));
    kit.stepFrames(1);
    EXPECT_FALSE(visible(locked, "img_lock1"));
    EXPECT_TRUE(visible(locked, "img_add"));
    EXPECT_EQ(locked->get<plat::ui::Text>("lab_add_pro1")->getTextColor().g, 255) << "white once open";

    // A post whose condition the server decides: the tip's button only closes it.
    screen->categoryTap(1);
    // The panel is fetched from the screen again because the category tap may have replaced the
    // one held in panel.
    screen->postPanel()->imgCallBack(321006);
    tip = findOnScene<SimpleTipWindow>(scene());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->label()->getString(), i18nText("tip_cabinet_102", {{"count", 5000000}}));
    tip->btnSureCallback();
    kit.stepFrames(1);
    // Still the single request made for 321003.
    EXPECT_EQ(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_UNLOCK_CABINET).size(), 1u);
}

TEST_F(CabinetTest, TheStripTogglesOnTheSamePostAndLocksGreyTheHeroesItCannotTake) {
    auto screen = openCabinet();
    auto* panel = screen->postPanel();
    panel->imgCallBack(321001);
    // Gives the strip's movement time to end before its state is read.
    kit.advance(0.6);
    EXPECT_TRUE(panel->stripOpen());
    keepPicture("cabinet_strip");
    EXPECT_EQ(panel->selectedPost(), 321001);
    panel->imgCallBack(321001);
    kit.advance(0.6);
    EXPECT_FALSE(panel->stripOpen()) << "the same post again closes it";
    panel->imgCallBack(321000);
    kit.advance(0.6);
    EXPECT_TRUE(panel->stripOpen());
    panel->imgCallBack(321002);  // locked: the tip, the strip closes
    kit.advance(0.6);
    EXPECT_FALSE(panel->stripOpen());
    EXPECT_NE(findOnScene<SimpleTipWindow>(scene()), nullptr);
    // The heroes' states come from the demo city. An empty mark stands for a hidden image, so one
    // comparison covers both the visibility and the picture.
    struct Case {
        int64_t hero;
        bool takesTaps;
        const char* mark;
    } cases[] = {{10000, true, ""},
                 {10001, true, ""},
                 {10002, false, "icon_cabinet_dead.png"},
                 {10004, false, "icon_cabinet_captive.png"}};
    for (const auto& c : cases) {
        auto* card = panel->heroCard(c.hero);
        ASSERT_NE(card, nullptr) << c.hero;
        EXPECT_EQ(card->takesTaps(), c.takesTaps) << c.hero;
        auto* mark = card->widgets().get<plat::ui::ImageView>("img_state");
        EXPECT_EQ(mark->isVisible() ? mark->getImage() : "", c.mark) << c.hero;
    }
}

TEST_F(CabinetTest, AnAppointmentConfirmsItsBonusAndAMovedHeroLeavesHisPostEmpty) {
    // Set before the screen opens, so the panel is built with four stars: 3% times 4 is the 12%
    // expected below.
    hero(10001).resetHeroStar(4);
    auto screen = openCabinet();
    auto* panel = screen->postPanel();
    // Case 1: the empty 321001, the 4-star hero: +12%.
    panel->imgCallBack(321001);
    panel->heroCard(10001)->tapHero();
    auto* window = findOnScene<CabinetWindow>(scene());
    ASSERT_NE(window, nullptr);
    keepPicture("cabinet_confirm");
    EXPECT_EQ(text(&window->widgets(), "lab_property1"), DescriptionLT::GetName(415) + " +12%");
    // One bonus changes here, so the second line stays hidden. A move between posts needs both.
    EXPECT_FALSE(window->widgets().get("lab_property2")->isVisible());
    window->btnSureCallback();
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_APPOINTMENT_CABINET, 1));
    kit.stepFrames(1);
    const WidgetStore* post = panel->postWidgets(321001);
    EXPECT_EQ(text(post, "lab_add_pro1"), DescriptionLT::GetName(415) + " 12%");
    EXPECT_TRUE(visible(post, "panel_icon1"));
    EXPECT_EQ(text(post, "lab_lv1"), "LV" + std::to_string(hero(10001).lv_));
    // The fourth star shown and the fifth hidden pin the row at four stars.
    EXPECT_TRUE(visible(post, "img_star1_4"));
    EXPECT_FALSE(visible(post, "img_star1_5"));
    EXPECT_EQ(panel->heroCard(10001)->widgets().get<plat::ui::ImageView>("img_state")->getImage(),
              "icon_cabinet_appointment.png");

    // The same hero on his own post: a tip, no window.
    panel->heroCard(10001)->tapHero();
    EXPECT_EQ(findOnScene<CabinetWindow>(scene()), nullptr);
    auto* tip = findOnScene<SimpleTipWindow>(scene());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->label()->getString(), i18nText("cabinet_cell_conmon_tip"));
    // The tip must go before the next step, which looks for a window on the same scene.
    closeWindows();

    // Case 3: moved to the empty head post; his old post empties.
    panel->imgCallBack(321000);
    panel->heroCard(10001)->tapHero();
    window = findOnScene<CabinetWindow>(scene());
    ASSERT_NE(window, nullptr);
    // In a move the gain stands in the second line and the loss in the first, unlike the single
    // gain of Case 1. The gain is 2% times 4 stars, the loss 3% times 4.
    EXPECT_EQ(text(&window->widgets(), "lab_property2"), i18nText("cabinet_add_res") + " +8%");
    EXPECT_EQ(text(&window->widgets(), "lab_property1"), DescriptionLT::GetName(415) + " -12%");
    window->btnSureCallback();
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_APPOINTMENT_CABINET, 2));
    kit.stepFrames(1);
    // The test asks for no removal of its own: the appointment to the new post is what empties the
    // old one.
    EXPECT_FALSE(visible(post, "panel_icon1")) << "321001 empty again";
    EXPECT_EQ(text(post, "lab_add_pro1"), DescriptionLT::GetName(415) + " 3%");
    EXPECT_TRUE(visible(panel->postWidgets(321000), "panel_icon1"));

    // Case 4: another hero onto the held head post; the replaced one loses his mark.
    panel->heroCard(10000)->tapHero();
    // The selected post is still 321000, as no post was tapped since the move. Hero 10000 has no
    // post, which makes this a plain replacement.
    window = findOnScene<CabinetWindow>(scene());
    ASSERT_NE(window, nullptr);
    // name1 is the hero coming in, name2 the one he replaces and name3 the post; swapping the
    // first two would announce the opposite.
    EXPECT_EQ(text(&window->widgets(), "lab_content"),
              i18nText("cabinet_property_4", {{"name1", *mgr<HeroMgr>().GetHeroName({10000, 1})},
                                              {"name2", *mgr<HeroMgr>().GetHeroName(hero(10001).id())},
                                              {"name3", DescriptionLT::GetName(321000)}}));
    window->btnSureCallback();
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_APPOINTMENT_CABINET, 3));
    kit.stepFrames(1);
    EXPECT_FALSE(panel->heroCard(10001)->widgets().get("img_state")->isVisible());
    EXPECT_TRUE(panel->heroCard(10000)->widgets().get("img_state")->isVisible());
}

TEST_F(CabinetTest, ARemovalShowsEmptyOnceConfirmedAndARefusedOneKeepsTheHero) {
    auto screen = openCabinet();
    auto* panel = screen->postPanel();
    appoint(*panel, 321001, 10001);
    const WidgetStore* post = panel->postWidgets(321001);
    ASSERT_TRUE(visible(post, "panel_icon1"));
    panel->imgCloseCallback(321001);
    // Read straight after the call, with no frame stepped and no answer awaited. A panel that
    // cleared the post at once would fail here.
    EXPECT_TRUE(visible(post, "panel_icon1")) << "until the server confirms";
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_CANCEL_CABINET, 1));
    kit.stepFrames(1);
    EXPECT_FALSE(visible(post, "panel_icon1"));
    EXPECT_TRUE(visible(post, "img_add"));
    EXPECT_FALSE(panel->heroCard(10001)->widgets().get("img_state")->isVisible());
    panel->imgCloseCallback(321001);
    // Gives a stray request the chance to arrive before the count is checked.
    kit.stepFrames(1);
    EXPECT_EQ(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_CANCEL_CABINET).size(), 1u) << "an empty post sends nothing";

    // The demo server keeps hero 10000 in his post.
    appoint(*panel, 321001, 10000);
    // Leaves the refusal's tip as the only one to count. The size is asserted before the first
    // entry is read.
    tips.tips.clear();
    panel->imgCloseCallback(321001);
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_CANCEL_CABINET, 2));
    kit.stepFrames(1);
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].content, i18nText("tip_errdefine_80001"));
    EXPECT_TRUE(visible(post, "panel_icon1")) << "the refused removal keeps him shown";
    // The model keeps him too, so the widgets are not merely showing an old state.
    EXPECT_EQ(mgr<CityMgr>().getAllianceCabinetHeroList(321001), (ObjectIdPair{10000, 1}));
}

TEST_F(CabinetTest, SlotsShowTheirQualityAndCardAndEquipOneTickedCard) {
    auto screen = openCabinet();
    screen->tabTap(2);
    auto* panel = screen->slotPanel();
    ASSERT_NE(panel, nullptr);
    // Cells are looked up by slot number, counted from 1, not by position in the panel.
    auto* white = panel->cell(1);
    auto* purple = panel->cell(4);
    EXPECT_EQ(white->widgets().get<plat::ui::Text>("lab_quality")->getString(), "") << "white: no quality line";
    EXPECT_EQ(purple->widgets().get<plat::ui::Text>("lab_quality")->getString(), i18nText("taitan_desc_quality_213"));
    EXPECT_EQ(white->shownCard(), (ObjectIdPair{140100, 9})) << "the demo's slot 1";
    EXPECT_TRUE(white->widgets().get("img_bg")->isVisible());
    // A default pair is the mark of an empty slot.
    EXPECT_EQ(purple->shownCard(), ObjectIdPair{});
    EXPECT_TRUE(purple->widgets().get("img_unlock_bg")->isVisible());

    // An empty slot opens the picker with the cards that fit.
    auto* blue = panel->cell(3);
    blue->imgPlusCallBack();
    ASSERT_FALSE(ScreenRegistry::global().opened().empty());
    // This refers into the registry's list, so it is read before another screen is opened.
    const auto& opened = ScreenRegistry::global().opened().back();
    EXPECT_EQ(opened.name, "ScienceCardSelectController");
    // The registry notes a name and arguments. Making the picker from them checks that the slot
    // passed on arguments which give the right list.
    auto picker =
        std::dynamic_pointer_cast<ScienceCardSelectController>(ScreenRegistry::global().make(opened.name, opened.args));
    ASSERT_NE(picker, nullptr);
    // The quality is a lower bound, not an exact match: cards above 212 fit as well. The 1 is the
    // card category that cardCategoryOf gives for the first category.
    const auto fit = mgr<ScienceCardMgr>().getScienceCardTypeDataList(212, 1);
    ASSERT_EQ(picker->records().size(), fit.size());
    for (const auto& r : picker->records()) EXPECT_GE(r->cardItem->qualityColor, 212);
    if (picker->records().size() >= 2) {
        // Card A, then card B: only B stays ticked.
        auto a = ScienceCardClickSelect::create(picker->records()[0]);
        // Both cells work on the picker's own records, so tapping B has to clear A's record and
        // also the tick already drawn on A's cell.
        auto b = ScienceCardClickSelect::create(picker->records()[1]);
        a->tapCell();
        b->tapCell();
        EXPECT_FALSE(picker->records()[0]->isSelect);
        EXPECT_FALSE(a->tick()->isVisible());
        EXPECT_TRUE(picker->records()[1]->isSelect);
    }
    ASSERT_FALSE(fit.empty());
    // Nothing ticked: no request; a card: the equip, then the slot shows it.
    gViewEvent().dispatchEvent(ViewEvents::ScienceCardSelect{3, {}});
    // The panel shows slots 1 to 4 and must ignore an event for slot 7, even with a valid card in
    // it.
    gViewEvent().dispatchEvent(ViewEvents::ScienceCardSelect{7, fit[0]->id()});  // another category's slot
    kit.stepFrames(1);
    EXPECT_TRUE(receivedFor(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_EQUIP).empty());
    gViewEvent().dispatchEvent(ViewEvents::ScienceCardSelect{3, fit[0]->id()});
    // A total of 1 also shows that neither of the two events before sent an equip.
    ASSERT_TRUE(waitForRequests(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_EQUIP, 1));
    kit.stepFrames(1);
    EXPECT_EQ(blue->shownCard(), fit[0]->id());
    keepPicture("cabinet_slots");
    EXPECT_TRUE(blue->widgets().get("img_bg")->isVisible());
    EXPECT_EQ(blue->widgets().get<plat::ui::Text>("lab_content")->getString(),
              i18nText("recharge_lv", {{"lv", fit[0]->lv_}}));

    // A filled slot opens the card's full view; its button takes the card off.
    blue->imgPlusCallBack();
    // The search starts at the parent of the shown card, because the button sits beside the card
    // and not inside it. Started from the scene, it could return a button of the screen behind.
    auto* button = findOnScene<UIPushButton>(*findOnScene<ScienceCard>(scene())->getParent());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ScreenRegistry::global().opened().back().name, "ScienceCardDisplay");
    tapButton(button);
    // Taking a card off uses the same equip action as putting one on, so the total rises to 2.
    ASSERT_TRUE(waitForRequests(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_EQUIP, 2));
    kit.stepFrames(1);
    EXPECT_EQ(blue->shownCard(), ObjectIdPair{});
    EXPECT_TRUE(blue->widgets().get("img_plus")->isVisible());
}

}  // namespace
}  // namespace titan
