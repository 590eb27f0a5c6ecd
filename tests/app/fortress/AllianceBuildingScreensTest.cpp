// The alliance buildings page and the turret donation window over the demo
// account: the count against the strongest fortress's limit, the turret rows
// made once, the donation gates, the middle and super kinds the technology
// opens, the level bar and rows, and a donation over loopback that raises
// the level shown.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Player.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/fortress/AllianceBuildingScreens.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace {

using plat::Record;
using varo::mgr;
namespace gc = varo::globalcmd;
using Donate = varo::AllianceTurretDonate;

// Serves both as the player's alliance and as the occupant of the fortresses pushed by
// holdFortresses, so that these count as the player's own.
constexpr int64_t kOwnBuildingAlliance = 71;
constexpr int64_t kTurret = 59010;

// Drives the page and the donation window through pushed server messages: a test sets the
// fortresses and the turret technology first, then creates the screen, and reads the result from
// its widgets and from the requests the server received.
class AllianceBuildingScreensTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        mgr<varo::AllianceBaseMgr>().SetAllianceID(kOwnBuildingAlliance);
        // The results of these three calls are dropped; they are made to have the managers at hand
        // before a test pushes data meant for them.
        mgr<varo::WorldMapMgr>();
        mgr<varo::AllianceExtMgr>();
        mgr<varo::ResearchInstituteMgr>();
    }
    void TearDown() override {
        varo::ScreenRegistry::global().clearOpened();
        // The language is shared by the whole process, so a test that played Arabic must not leave
        // it to the next one.
        playLanguage(varo::LanguageType::ENGLISH);
    }

    // Makes the alliance hold exactly the given (id, level) pairs; an empty list leaves it without
    // a fortress. The old list is removed first so that nothing from an earlier case of the same
    // test counts towards the limit.
    void holdFortresses(const std::vector<std::pair<int64_t, int64_t>>& idAndLevel) {
        mgr<varo::WorldMapMgr>().removeFortressList();
        Record list = Record::array();
        for (const auto& [id, lv] : idAndLevel)
            list.push_back({{"fortressID", id},
                            {"occupant", kOwnBuildingAlliance},
                            {"lv", lv},
                            {"point", {{"kingdom", 2}, {"x", 120}, {"y", 130}}}});
        pushAndWait({{"cmd", "CMD_WORLD_MAP_MODULE"},
                     {"action", "STC_ALLIANCE_REQUEST_FORTRESS_DATA_BACK"},
                     {"pbtype", "tutorial.FortressListDataPB"},
                     {"record", {{"fortressList", list}}}});
    }
    // The alliance's technology list holding the turret technology (or not).
    void turretTech(std::optional<Record> tech) {
        // Technology 1 is there in either case, so that without a turret record the list is still
        // filled and lacks only the turret's entry.
        Record list = Record::array({{{"technologyID", 1}, {"lv", 2}}});
        if (tech) list.push_back(*tech);
        pushAndWait({{"cmd", "CMD_ALLIANCE_MODULE"},
                     {"action", "STC_REQUEST_ALLIANCE_TECHNOLOGY_BACK"},
                     {"pbtype", "tutorial.AllianceTechnologyListPB"},
                     {"record", {{"err", 0}, {"aTechnologyList", list}}}});
    }
    // The turret technology's record. Each donatePB entry opens one donation kind: its key is the
    // kind (2001 middle, 2002 super) and its value the way of paying, 0 for silver and 1 for gold.
    // With no entries both kinds stay shut.
    static Record tech(int64_t lv, int64_t curExp, Record donatePB = Record::array()) {
        return {{"technologyID", kTurret}, {"lv", lv}, {"curExp", curExp}, {"donatePB", donatePB}};
    }
    template <class S>
    std::shared_ptr<S> openScreen(std::shared_ptr<S> screen) {
        return testutil::openAsTheStackDoes(kit, std::move(screen));
    }
    static void playLanguage(int kind) {
        varo::functionCommon::setGameLanguage(kind);
        // Takes no argument and works from the language in force, so it has to follow the call
        // that sets it.
        varo::functionCommon::setMultiLanguagePostfix();
    }
    // A missing label gives an empty string, so that a comparison with the expected words fails
    // with a message instead of a crash on null.
    static std::string text(const varo::WidgetStore& w, const char* name) {
        auto* t = w.get<plat::ui::Text>(name);
        return t ? t->getString() : std::string();
    }
    // A tip over the scene by its name; silent when there is none.
    static plat::Node* onScene(const std::string& name) {
        auto* scene = plat::Director::shared().getRunningScene();
        return scene ? scene->findDescendantByName(name) : nullptr;
    }
    // Tests that look for the same tip more than once close it in between; a tip left standing
    // would satisfy the next search even if no new one was shown.
    static void closeTip(const std::string& name) {
        if (auto* tip = onScene(name)) tip->removeFromParent();
    }
    // Counts every donation request since the connection was made, so a test compares it with a
    // count taken beforehand.
    size_t donations() const { return receivedFor(gc::CMD_TECHNOLOGY, gc::CTS_REQUEST_ALLIANCE_DONATE).size(); }
    // With nothing sent it gives an empty object, and the field lookups on it then fall back to
    // their defaults.
    Record lastDonation() const {
        const auto bodies =
            sentBodies(gc::CMD_TECHNOLOGY, gc::CTS_REQUEST_ALLIANCE_DONATE, "tutorial.AllianceTechnologyPB");
        return bodies.empty() ? Record::object() : bodies.back();
    }
};

// ---- the page ----

TEST_F(AllianceBuildingScreensTest, WithoutTurretsTheCountIsNoneOfTheLimitAndTheArrowOnlyTells) {
    struct Case {
        const char* name;
        std::vector<std::pair<int64_t, int64_t>> fortresses;
        const char* limit;
    };
    // No fortress reads the limit of level 0, which has no row: 1.
    const Case cases[] = {{"no fortress", {}, "/1"}, {"a level-4 fortress", {{1003, 4}}, "/1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdFortresses(c.fortresses);
        auto page = openScreen(varo::AllianceBulidController::create());
        ASSERT_EQ(page->rows().size(), 1u);
        const auto row = page->rows().front();
        EXPECT_EQ(text(row->widgets(), "lab_count"), varo::i18nText("alliance_can_bulid", {{"count", 0}}) + c.limit);
        // With no turret to list, the arrow shows a tip and leaves the row folded; no turret row
        // is made.
        row->btnArrow();
        EXPECT_NE(onScene("tip_alliance_bulid_none"), nullptr);
        EXPECT_FALSE(row->expanded());
        EXPECT_TRUE(row->turretRows().empty());
        closeTip("tip_alliance_bulid_none");
    }
}

TEST_F(AllianceBuildingScreensTest, TheTurretRowsAreMadeOnceAndTheRowGrowsByThem) {
    holdFortresses({{1001, 2}});
    // The list comes back from the server in a later step, so the page is opened only once it has
    // arrived: the rows are built from what the manager holds by then.
    mgr<varo::WorldMapMgr>().ReqTurretList();
    ASSERT_TRUE(stepUntil([] { return !mgr<varo::WorldMapMgr>().getAllTurretList().empty(); }));
    auto page = openScreen(varo::AllianceBulidController::create());
    const auto row = page->rows().front();
    EXPECT_EQ(text(row->widgets(), "lab_count"), varo::i18nText("alliance_can_bulid", {{"count", 1}}) + "/1");
    // The folded height, taken before the arrow is pressed. One turret must add exactly one kStep
    // to it, and folding must bring it back.
    const float head = row->getContentSize().height;
    row->btnArrow();
    ASSERT_TRUE(row->expanded());
    ASSERT_EQ(row->turretRows().size(), 1u);
    EXPECT_EQ(row->getContentSize().height, head + varo::AllianceBulidDeteilCell::kStep);
    const auto turret = row->turretRows().front();
    const auto& w = turret->widgets();
    EXPECT_TRUE(text(w, "lab_name").ends_with(" Lv.2")) << text(w, "lab_name");
    EXPECT_EQ(text(w, "lab_point"), varo::i18nText("turret_point", {{"x", 118}, {"y", 84}}));
    EXPECT_EQ(text(w, "lab_troop"), "1200/1200");
    keepPicture("AllianceBulidController_open");
    row->btnArrow();
    EXPECT_FALSE(row->expanded());
    // Folding only hides the turret rows. They are kept, which is why the second opening below
    // finds the same row.
    EXPECT_FALSE(turret->isVisible());
    EXPECT_EQ(row->getContentSize().height, head);
    // A later list does not reach a row already made.
    mgr<varo::WorldMapMgr>().removeFortressList();
    row->btnArrow();
    ASSERT_EQ(row->turretRows().size(), 1u);
    EXPECT_EQ(row->turretRows().front(), turret);
    EXPECT_TRUE(turret->isVisible());
}

TEST_F(AllianceBuildingScreensTest, ALoyaltyChangeRedrawsTheInfoBar) {
    auto page = openScreen(varo::AllianceBulidController::create());
    auto* shown = page->widgets().get<plat::ui::Text>("lab_info_1");
    ASSERT_NE(shown, nullptr);
    // Held across the steps that bring the pushes in.
    const auto loyalty = std::static_pointer_cast<plat::ui::Text>(shown->shared_from_this());
    EXPECT_EQ(loyalty->getString(), std::to_string(varo::AllianceExtLogic::GetAllianceLoyalty().loyalty));
    // Stale text, so that only a redraw puts the number back.
    loyalty->setString("-");
    pushAndWait({{"cmd", "CMD_ALLIANCE_MEMBER_MODULE"},
                 {"action", "STC_ADD_ALLIANCE_LOYALTY_BACK"},
                 {"pbtype", "tutorial.LoyaltyDataPB"},
                 {"record", {{"err", 0}, {"loyaltyData", {{"key", 362}, {"value", 4321}}}}}});
    EXPECT_NE(loyalty->getString(), "-");
    // The fortress coin alone does not redraw it.
    loyalty->setString("-");
    pushAndWait({{"cmd", "CMD_ALLIANCE_MEMBER_MODULE"},
                 {"action", "STC_ADD_FORTRESS_COIN_BACK"},
                 {"pbtype", "tutorial.FortressCoinDataPB"},
                 {"record", {{"err", 0}, {"fortressCoinData", {{"key", 375}, {"value", 88}}}}}});
    // Text that stays the same proves something only because pushAndWait has given the message
    // time to arrive.
    EXPECT_EQ(loyalty->getString(), "-");
}

// ---- the donation window ----

TEST_F(AllianceBuildingScreensTest, TheGatesStopADonationAndSendNothing) {
    struct Case {
        const char* name;
        std::optional<Record> tech;
        std::vector<std::pair<int64_t, int64_t>> fortresses;
        const char* tip;  // nullptr: none
        std::string content;
    };
    const Case cases[] = {
        {"no technology record", std::nullopt, {{1003, 4}}, nullptr, ""},
        {"no fortress", tech(1, 0), {}, "tip_fortress_none_occupy", varo::i18nText("fortress_none_occupy")},
        {"a level-3 fortress allows level 1",
         tech(1, 0),
         {{1001, 3}},
         "tip_turret_max_lv",
         varo::i18nText("turret_max_lv", {{"lv", 3}, {"turretLv", 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both states are pushed before the window is created, and each case sets both, so nothing
        // carries over from the case before.
        turretTech(c.tech);
        holdFortresses(c.fortresses);
        auto w = Donate::create(kTurret);
        kit.show(w);
        const size_t before = donations();
        // All three kinds are pressed, since the gates hold for the normal kind as well as for the
        // two that the technology opens.
        for (int64_t kind : {Donate::kNormal, Donate::kMiddle, Donate::kSuper}) {
            w->btnDonate(kind);
            // A case without a tip asserts nothing here; the count of requests below is its check.
            if (c.tip) {
                EXPECT_NE(onScene(c.tip), nullptr);
                closeTip(c.tip);
            }
        }
        // Leaves time for a request to reach the server. Counted at once, one that was wrongly
        // sent could still be on its way and be missed.
        kit.advance(0.5);
        EXPECT_EQ(donations(), before);
        w->closeWindow();
    }
}

// Follows donatePB into the tiers. An entry {2001, 0} opens the middle kind at 10000 of goods 341,
// while {2001, 1} asks 50 of goods 342. The super kind costs twice as much either way: 20000 or
// 100.
TEST_F(AllianceBuildingScreensTest, TheTechnologyOpensTheMiddleAndSuperKindsWithTheirPrice) {
    struct Case {
        const char* name;
        Record donatePB;
        Donate::Tier middle, super;
    };
    // A tier as constructed, not active: what a kind without an entry must look like.
    const Donate::Tier shut;
    const Case cases[] = {
        {"no entries", Record::array(), shut, shut},
        {"middle by silver, super by gold",
         Record::array({{{"key", 2001}, {"value", 0}}, {{"key", 2002}, {"value", 1}}}),
         {true, "", 341, 10000, 0},
         {true, " ", 342, 100, 1}},
        {"middle by gold", Record::array({{{"key", 2001}, {"value", 1}}}), {true, "", 342, 50, 1}, shut},
        {"the later entry of a kind decides",
         Record::array({{{"key", 2002}, {"value", 1}}, {{"key", 2002}, {"value", 0}}}),
         shut,
         {true, " ", 341, 20000, 0}},
        {"kinds the window does not know", Record::array({{{"key", 2000}, {"value", 1}}, {{"key", 7}, {"value", 0}}}),
         shut, shut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        turretTech(tech(2, 100, c.donatePB));
        auto w = Donate::create(kTurret);
        kit.show(w);
        for (int64_t kind : {Donate::kMiddle, Donate::kSuper}) {
            const Donate::Tier& want = kind == Donate::kMiddle ? c.middle : c.super;
            const Donate::Tier& got = w->tier(kind);
            SCOPED_TRACE(kind);
            EXPECT_EQ(got.active, want.active);
            EXPECT_EQ(got.title, want.title);
            EXPECT_EQ(got.mark, want.mark);
            // Goods and amount are compared only for an open tier; a shut one shows no price, so
            // what it holds there does not matter.
            if (want.active) {
                EXPECT_EQ(got.goods, want.goods);
                EXPECT_EQ(got.amount, want.amount);
            }
            // The widgets must agree with the tier: a shut kind has its button disabled and its
            // price hidden.
            auto* b = w->widgets().get<varo::UIButton>(kind == Donate::kMiddle ? "btn_seven" : "btn_nine");
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->isButtonEnabled(), want.active);
            auto* price = w->widgets().get(kind == Donate::kMiddle ? "lab_seven_price" : "lab_nine_price");
            ASSERT_NE(price, nullptr);
            EXPECT_EQ(price->isVisible(), want.active);
        }
        w->closeWindow();
    }
}

// Each level row pairs the value at the present level with the one at the next. In these cases the
// first row is 600 a level, and the second 43200 plus 7200 for each level after the first: level 2
// gives 1200 and 50400, level 10 gives 6000 and 108000.
TEST_F(AllianceBuildingScreensTest, TheBarAndTheLevelRowsFollowTheLevel) {
    struct Case {
        const char* name;
        int64_t lv, curExp;
        const char* bar;
        std::vector<Donate::Level> levels;
    };
    // At the top level the next values are empty and the bar reads MAX whatever experience is
    // held, here 500. At level 0 the next values are those of level 1: 600, 43200 and 2.
    const Case cases[] = {
        {"level 2", 2, 40000, "40000/80000", {{"1200", "1800"}, {"50400", "57600"}, {"2", "2"}}},
        {"the top level", 10, 500, "MAX", {{"6000", ""}, {"108000", ""}, {"3", ""}}},
        // Level 0 has no row in the technology table: nothing to gather,
        // and the turret lookups give 1 for it.
        {"a level without a row", 0, 30, "MAX", {{"1", "600"}, {"1", "43200"}, {"1", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        turretTech(tech(c.lv, c.curExp));
        auto w = Donate::create(kTurret);
        kit.show(w);
        EXPECT_EQ(w->bar().text, c.bar);
        // Stops the test on a different number of rows, since the loop below indexes both lists by
        // the same count.
        ASSERT_EQ(w->levels().size(), c.levels.size());
        for (size_t i = 0; i < c.levels.size(); ++i) {
            EXPECT_EQ(w->levels()[i].current, c.levels[i].current) << i;
            EXPECT_EQ(w->levels()[i].next, c.levels[i].next) << i;
        }
        w->closeWindow();
    }
}

TEST_F(AllianceBuildingScreensTest, ADonationOverLoopbackRaisesTheLevelShown) {
    // The strongest fortress decides. Level 3 allows only turret level 1, as the gates test shows,
    // so it is the level-4 fortress that lets this level-1 turret go on to level 2.
    holdFortresses({{1001, 2}, {1003, 4}});
    mgr<varo::AllianceExtMgr>().getAllianceScienceList();
    // The technology list is answered over loopback, and the window needs the turret's record in
    // it, so the test steps until that record is there.
    ASSERT_TRUE(stepUntil([] {
        for (const auto& t : mgr<varo::AllianceExtMgr>().getAllianceTechList())
            if (t.technologyID == kTurret) return true;
        return false;
    }));
    auto w = Donate::create(kTurret);
    kit.show(w);
    // The demo account starts 100 short of level 2. The normal donation adds 10, giving 49910, and
    // the super one must then bring at least the 90 still missing.
    EXPECT_EQ(w->bar().text, "49900/50000");
    EXPECT_EQ(text(w->widgets(), "lab_title"), varo::i18nText("alliance_turret_donate_title", {{"lv", 1}}) + "/10");
    // The normal kind is paid with its resource and adds its experience.
    const size_t before = donations();
    w->btnDonate(Donate::kNormal);
    // The bar changes only after the server's answer, so once it has moved the request has surely
    // been received and can be counted.
    ASSERT_TRUE(stepUntil([&] { return w->bar().text == "49910/50000"; }));
    EXPECT_EQ(donations(), before + 1);
    Record sent = lastDonation();
    EXPECT_EQ(plat::field<int64_t>(sent, "curDonateType", 0), 2000);
    // Way 0 is a real value, so the default is -1: a request without the field fails here instead
    // of passing for silver.
    EXPECT_EQ(plat::field<int64_t>(sent, "researchWay", -1), 0);
    // The super kind, shown at its gold price, reaches the level's threshold.
    ASSERT_TRUE(w->tier(Donate::kSuper).active);
    w->btnDonate(Donate::kSuper);
    // Reaching 50000 raises the turret to level 2, where the bar starts again from 0 against that
    // level's 80000.
    ASSERT_TRUE(stepUntil([&] { return w->bar().text == "0/80000"; }));
    sent = lastDonation();
    EXPECT_EQ(plat::field<int64_t>(sent, "curDonateType", 0), 2002);
    EXPECT_EQ(plat::field<int64_t>(sent, "researchWay", -1), 1);
    // The request carries the level the donation was made at, 1, and not the level 2 it led to.
    EXPECT_EQ(plat::field<int64_t>(sent, "lv", 0), 1);
    EXPECT_EQ(text(w->widgets(), "lab_title"), varo::i18nText("alliance_turret_donate_title", {{"lv", 2}}) + "/10");
    EXPECT_EQ(w->levels().front().current, "1200");
    w->closeWindow();
}

// Each donation cell reads from its icon: the value after it, at its left
// in Arabic; a price keeps to its button, and the icons keep their columns.
TEST_F(AllianceBuildingScreensTest, EachDonationCellReadsFromItsIconInEitherLanguage) {
    for (const bool arabic : {false, true}) {
        SCOPED_TRACE(arabic ? "arabic" : "english");
        playLanguage(arabic ? varo::LanguageType::ARABIC : varo::LanguageType::ENGLISH);
        // Opens the middle and the super kind, since a shut kind hides its price and its cells
        // could not be measured.
        turretTech(tech(2, 100, Record::array({{{"key", 2001}, {"value", 0}}, {{"key", 2002}, {"value", 1}}})));
        auto w = Donate::create(kTurret);
        kit.show(w);
        const auto& ws = w->widgets();
        for (const std::string tier : {"three", "seven", "nine"})
            for (const std::string cell : {"_price", "_exp", "_reward"}) {
                SCOPED_TRACE(tier + cell);
                // Boxes as drawn, not positions: anchors may differ between the languages, and
                // only the edges tell whether icon and value overlap.
                const plat::Rect icon = testutil::drawnBox(ws.require("img_" + tier + cell));
                const plat::Rect value = testutil::drawnBox(ws.require("lab_" + tier + cell));
                // An empty value has no width and could pass the side checks below without showing
                // anything.
                ASSERT_GT(value.size.width, 0);
                if (arabic) {
                    EXPECT_LE(value.maxX(), icon.minX()) << "the value at the icon's left";
                } else {
                    EXPECT_LE(icon.maxX(), value.minX()) << "the value at the icon's right";
                }
                if (cell == "_price") {
                    // Over the button: within its 160 points' width about
                    // its middle (its picture is not loaded here).
                    const plat::Node& button = ws.require("btn_" + tier);
                    // A node's position is given in its parent's space, so the parent converts it;
                    // the result can then be compared with the drawn boxes.
                    const float middle = button.getParent()->convertToWorldSpace(button.getPosition()).x;
                    EXPECT_GE(std::min(icon.minX(), value.minX()), middle - 80);
                    EXPECT_LE(std::max(icon.maxX(), value.maxX()), middle + 80);
                }
            }
        // The icons of a column stand one above the other.
        EXPECT_FLOAT_EQ(ws.require("img_three_exp").getPositionX(), ws.require("img_nine_exp").getPositionX());
        w->closeWindow();
    }
}

// Most checks here compare an order with the language flag, so each one demands the mirrored order
// in Arabic and also forbids it in English.
TEST_F(AllianceBuildingScreensTest, TheArabicEditionReadsTheRowsAndColumnsFromTheRight) {
    struct Case {
        const char* name;
        int language;
        bool arabic;
    };
    const Case cases[] = {{"english", varo::LanguageType::ENGLISH, false},
                          {"arabic", varo::LanguageType::ARABIC, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window and the page are created, so that both are laid out in that
        // language from the start.
        playLanguage(c.language);
        turretTech(tech(10, 0));
        auto w = Donate::create(kTurret);
        kit.show(w);
        const auto& ws = w->widgets();
        // Gives -1 for a missing widget, so a lookup that finds nothing does not end in a null
        // access.
        auto x = [&ws](const char* name) {
            auto* n = ws.get(name);
            return n ? n->getPositionX() : -1.0f;
        };
        // The donated column and its head, the reward column and its head.
        EXPECT_EQ(x("lab_title_2") > x("lab_title_3"), c.arabic);
        EXPECT_EQ(x("img_three_exp") > x("img_three_reward"), c.arabic);
        // In both languages the head must stay within 60 points of its column's icons, so that
        // mirroring moves the two together.
        EXPECT_EQ(std::abs(x("lab_title_2") - x("img_three_exp")) < 60, true);
        auto* desc = ws.get<plat::ui::Text>("lab_desc");
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(desc->label().getHorizontalAlignment(),
                  c.arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
        // A level row's arrow points to the next value, at its left in
        // Arabic; the level bar fills from the right there.
        auto* levelArrow = plat::ui::find<plat::ui::ImageView>(*w, "img_arrow");
        // Checked before use, because the flip is read from the sprite inside the image view and
        // not from the view itself.
        ASSERT_TRUE(levelArrow && levelArrow->imageSprite());
        EXPECT_EQ(levelArrow->imageSprite()->isFlippedX(), c.arabic);
        auto* bar = plat::ui::find<varo::LoadingBarBase>(*w, "bar_exp");
        ASSERT_TRUE(bar && bar->progressbar());
        EXPECT_EQ(bar->progressbar()->getDirection() == plat::ui::LoadingBar::Direction::Right, c.arabic);
        w->closeWindow();

        auto page = openScreen(varo::AllianceBulidController::create());
        const auto row = page->rows().front();
        auto* name = row->widgets().get("lab_name");
        auto* arrow = row->widgets().get("btn_arrow");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(arrow, nullptr);
        // The name reads from the row's right end, the arrow at its left.
        EXPECT_EQ(name->getAnchorPoint().x, c.arabic ? 1.0f : 0.0f);
        EXPECT_EQ(arrow->getPositionX() < name->getPositionX(), c.arabic);
        // In Arabic the arrow is turned half round, besides changing to the other side of the
        // name.
        EXPECT_EQ(arrow->getRotation(), c.arabic ? 180.0f : 0.0f);
    }
}

}  // namespace
