// The troop upgrade window over the demo account: its button modes as the
// level, the unlock and the pieces decide them, its pages built one per
// tick from the current level, the stats and extra properties of a page,
// and the request, the server's answer and the scroll that follows.
#include "app/views/troops/upgrade/TroopUpgradeWin.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/troops/upgrade/TroopUpgradeFixture.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"

namespace {

namespace gc = varo::globalcmd;
using varo::i18nText;
using varo::TroopUpgradeInfo;
using varo::TroopUpgradeWin;
using Mode = TroopUpgradeInfo::BtnType;

class TroopUpgradeWinTest : public troopupgradetest::TroopUpgradeFixture {
protected:
    void SetUp() override { loadDemoAccount(); }
    std::shared_ptr<TroopUpgradeWin> open(int64_t troopID) { return kit.show(TroopUpgradeWin::create(troopID), 150); }
    static std::string text(const TroopUpgradeInfo& page, const std::string& name) {
        auto* t = page.widgets().get<plat::ui::Text>(name);
        return t ? t->getString() : std::string("<missing>");
    }
    static bool shown(const TroopUpgradeInfo& page, const std::string& name) {
        auto* n = page.widgets().get(name);
        return n && n->isVisible();
    }
};

TEST_F(TroopUpgradeWinTest, TheButtonModeFollowsTheLevelTheUnlockAndThePieces) {
    // The demo account: Infantry (80000) unlocked at level 3 (level 4 takes
    // 40 pieces of 55000); 80004 locked (level 2 takes 10 of 55004).
    struct Case {
        const char* what;
        int64_t troopID;
        int64_t level;  // 0: leave locked
        int64_t pieces;
        const char* count;
        Mode mode;
        const char* title;
        bool enabled;
    } cases[] = {
        {"more than enough", 80000, 3, 45, "45/40", Mode::upgrade, "upgrade", true},
        {"exactly enough", 80000, 3, 40, "40/40", Mode::upgrade, "upgrade", true},
        {"one short", 80000, 3, 39, "39/40", Mode::get, "btn_title_getresource", true},
        {"locked with enough: unlock", 80004, 0, 10, "10/10", Mode::unlock, "open_slot_btn_text", true},
        {"locked without pieces", 80004, 0, 0, "0/10", Mode::get, "btn_title_getresource", true},
        {"at the highest level", 80000, 10, 500, "500/MAX", Mode::get, "btn_title_getresource", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.level > 0) pushTroop(c.troopID, c.level);
        setOwned(c.troopID == 80000 ? 55000 : 55004, c.pieces);
        auto window = open(c.troopID);
        kit.advance(1.2);  // every page built
        ASSERT_FALSE(window->buildingPages());
        ASSERT_EQ(window->builtLevels().size(), 10u);
        // Every page follows the current level: one count, one button.
        for (int64_t level = 1; level <= 10; ++level) {
            const TroopUpgradeInfo* page = window->page(level);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(text(*page, "lab_pieces_count"), c.count) << "page " << level;
            EXPECT_EQ(page->btnType(), c.mode) << "page " << level;
            EXPECT_EQ(labelOf(page->upgradeButton()), i18nText(c.title)) << "page " << level;
            EXPECT_EQ(page->upgradeButton()->isButtonEnabled(), c.enabled) << "page " << level;
        }
        window->closeWindow();
    }
}

TEST_F(TroopUpgradeWinTest, PagesAreBuiltOnePerTickFromTheCurrentLevelAndClosingStopsThem) {
    // Level 3: its page at once, then 1, 2, 4 ... 10, one per tenth of a
    // second, and the timer ends on the tick after the last page.
    auto window = open(80000);
    EXPECT_EQ(window->builtLevels(), std::vector<int64_t>{3});
    EXPECT_EQ(window->pageShown(), 3);
    EXPECT_EQ(window->pageView()->getCurPageIdx(), 3);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(window->dotIsRed(n), n == 3) << n;
    kit.advance(0.1);
    EXPECT_EQ(window->builtLevels(), (std::vector<int64_t>{3, 1}));
    kit.advance(0.1);
    EXPECT_EQ(window->builtLevels(), (std::vector<int64_t>{3, 1, 2}));
    kit.advance(0.1);  // the tick of level 3 builds nothing
    EXPECT_EQ(window->builtLevels(), (std::vector<int64_t>{3, 1, 2}));
    kit.advance(0.7);
    EXPECT_EQ(window->builtLevels(), (std::vector<int64_t>{3, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(window->buildingPages());
    kit.advance(0.1);
    EXPECT_FALSE(window->buildingPages());
    window->closeWindow();

    auto early = open(80000);
    kit.advance(0.2);
    early->closeWindow();
    EXPECT_FALSE(early->buildingPages());
    kit.advance(1.5);
    EXPECT_EQ(early->builtLevels(), (std::vector<int64_t>{3, 1, 2}));
}

TEST_F(TroopUpgradeWinTest, ArrowsAndDragsTurnThePagesAndTheDotsFollow) {
    auto window = open(80000);
    kit.advance(1.2);
    struct Step {
        const char* what;
        void (TroopUpgradeWin::*action)();
        int page;
        bool left, right;
    } steps[] = {
        {"back to 2", &TroopUpgradeWin::preLevelCheck, 2, true, true},
        {"back to 1", &TroopUpgradeWin::preLevelCheck, 1, false, true},
        {"nothing before 1", &TroopUpgradeWin::preLevelCheck, 1, false, true},
        {"on to 2", &TroopUpgradeWin::nextLevelCheck, 2, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ((*window).*s.action)();
        kit.advance(1);
        EXPECT_EQ(window->pageShown(), s.page);
        for (int n = 1; n <= 10; ++n) EXPECT_EQ(window->dotIsRed(n), n == s.page) << n;
        EXPECT_EQ(kit.isShown("btn_left"), s.left);
        EXPECT_EQ(kit.isShown("btn_right"), s.right);
    }
    // A drag to the left turns to the next page.
    kit.drag("pageview", {-300, 0}, 6);
    kit.advance(1);
    EXPECT_EQ(window->pageShown(), 3);
    EXPECT_TRUE(window->dotIsRed(3));
    EXPECT_FALSE(window->dotIsRed(2));
    for (int i = 0; i < 9; ++i) window->nextLevelCheck(), kit.advance(1);
    EXPECT_EQ(window->pageShown(), 10);
    EXPECT_FALSE(kit.isShown("btn_right"));
    window->closeWindow();
}

// The troop's picture and the blueprints caption; the arrows draw one image,
// the "back" one mirrored, on their sides in every language (the pages run
// left to right in Arabic too); the Russian button titles are smaller.
TEST_F(TroopUpgradeWinTest, ThePictureTheCaptionAndTheArrowsPerLanguage) {
    struct Case {
        int language;
        float buttonFont;
    } cases[] = {{varo::LanguageType::ENGLISH, 22},
                 {varo::LanguageType::ARABIC, 22},
                 {varo::LanguageType::RUSSIAN, TroopUpgradeInfo::kRussianButtonFontSize}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        varo::functionCommon::setGameLanguage(c.language);
        varo::functionCommon::setMultiLanguagePostfix();
        auto window = open(80000);
        auto* picture = dynamic_cast<plat::ui::ImageView*>(window->widgets().get("image_troop"));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->getImage(), "bing80000.png");
        TroopUpgradeInfo* page = window->page(window->curLevel());
        ASSERT_TRUE(page);
        EXPECT_EQ(text(*page, "lab_design_name"), i18nText("design_page"));
        EXPECT_FLOAT_EQ(page->upgradeButton()->getButtonLabel()->getSystemFontSize(), c.buttonFont);
        auto* left = window->widgets().get("btn_left");
        auto* right = window->widgets().get("btn_right");
        ASSERT_TRUE(left && right);
        EXPECT_LT(left->getPositionX(), right->getPositionX());
        EXPECT_FLOAT_EQ(left->getScaleX(), -1.0f);
        EXPECT_FLOAT_EQ(right->getScaleX(), 1.0f);
        window->closeWindow();
        kit.advance(1);
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

// The pages run left to right in Arabic too, and the dots with them: dot i
// stands at the panel's middle + 20 x (i - highest / 2 - 0.5) in every
// language, and the back arrow on the first's side.
TEST_F(TroopUpgradeWinTest, TheDotsAndArrowsFollowThePagesInArabicToo) {
    testutil::expectKeptInArabic([&] { return open(80000); }, {"img_dot_1", "img_dot_2", "img_dot_10"}, "panel_point");
    for (const int language : {varo::LanguageType::ENGLISH, varo::LanguageType::ARABIC}) {
        SCOPED_TRACE(language);
        varo::functionCommon::setGameLanguage(language);
        varo::functionCommon::setMultiLanguagePostfix();
        auto window = open(80000);
        const plat::Node* panel = kit.find("panel_point");
        ASSERT_NE(panel, nullptr);
        const float highest = 10;
        for (int i = 1; i <= 10; ++i) {
            const plat::Node* dot = kit.find("img_dot_" + std::to_string(i));
            ASSERT_NE(dot, nullptr) << i;
            EXPECT_FLOAT_EQ(dot->getPositionX(),
                            panel->getContentSize().width / 2 + 20 * (float(i) - highest / 2 - 0.5f))
                << i;
        }
        const auto x = [&](const char* name) {
            const plat::Node* n = kit.find(name);
            EXPECT_NE(n, nullptr) << name;
            return n ? n->convertToWorldSpace({0, 0}).x : 0.f;
        };
        EXPECT_LT(x("btn_left"), x("btn_right"));
        window->closeWindow();
        kit.advance(1);
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

TEST_F(TroopUpgradeWinTest, APageShowsItsLevelAndTheNextAsTheTableHasThem) {
    // The stats are the table's (the intensify bonus of the demo account's
    // Infantry is not added): level, air attack, ground attack, life, power.
    auto window = open(80000);
    kit.advance(1.2);
    struct Case {
        int64_t level;
        std::vector<std::string> now, next;  // next empty: hidden
        std::vector<std::string> skills;
    } cases[] = {
        {1,
         {"1", "8", "2", "10", "10"},
         {"2", "9", "3", "11", "11"},
         {i18nText("troop_upgrade_unlock", {{"level", "2"}, {"skillName", varo::DescriptionLT::GetName(3011)}})}},
        {3,
         {"3", "9", "3", "11", "11"},
         {"4", "10", "3", "12", "12"},
         // The second figure says what it is: the bonus that the chance brings.
         {varo::DescriptionLT::GetName(3011) + ": 15% chance of a 22% bonus"}},
        {10,
         {"10", "15", "4", "18", "18"},
         {},
         {i18nText("troop_skill_rate_effect",
                   {{"skillName", varo::DescriptionLT::GetName(3011)}, {"rate", "50%"}, {"effect", "36%"}})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const TroopUpgradeInfo* page = window->page(c.level);
        ASSERT_NE(page, nullptr);
        for (size_t i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i + 1);
            EXPECT_EQ(text(*page, "lab_value_" + n), c.now[i]);
            EXPECT_EQ(shown(*page, "lab_next_value_" + n), !c.next.empty());
            EXPECT_EQ(shown(*page, "img_drect_" + n), !c.next.empty());
            if (!c.next.empty()) {
                EXPECT_EQ(text(*page, "lab_next_value_" + n), c.next[i]);
            }
        }
        std::vector<std::string> titles;
        for (auto* entry : page->skillEntries()) {
            titles.push_back(entry->title());
            EXPECT_EQ(entry->description(), varo::DescriptionLT::GetDes(3011).value_or(""));
            // The entry is as high as its description's background + 32.
            EXPECT_GT(entry->getContentSize().height, 32);
        }
        EXPECT_EQ(titles, c.skills);
    }
    window->closeWindow();
}

TEST_F(TroopUpgradeWinTest, TheUpgradeGoesToTheServerAndItsAnswerScrollsToTheNewLevel) {
    auto window = open(80000);
    kit.advance(1.2);
    TroopUpgradeInfo* page = window->page(3);
    ASSERT_EQ(page->btnType(), Mode::upgrade);
    tapButton(page->upgradeButton());
    ASSERT_TRUE(handleRepliesSoFar());
    const auto sent = sentBodies(gc::CMD_TROOP_MODULE, gc::CTS_UPGRADE_TROOP, "tutorial.TroopPB");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(plat::field<int64_t>(sent[0]["troopID"], "ObjectID", 0), 80000);
    // The demo server raises it to level 4 and takes 40 of the 45 pieces:
    // every page now asks for level 5's 60 and offers the ways to get them.
    EXPECT_EQ(varo::mgr<varo::BarracksMgr>().GetTroopLevel(80000), 4);
    kit.advance(1);
    EXPECT_EQ(window->pageShown(), 4);
    EXPECT_TRUE(window->dotIsRed(4));
    EXPECT_EQ(text(*window->page(1), "lab_pieces_count"), "5/60");
    EXPECT_EQ(window->page(9)->btnType(), Mode::get);

    // Pieces won elsewhere reach every page at once.
    pushGoods(55000, 55);
    EXPECT_EQ(text(*window->page(7), "lab_pieces_count"), "60/60");
    EXPECT_EQ(window->page(7)->btnType(), Mode::upgrade);
    pushGoods(55000, -55);
    EXPECT_EQ(window->page(7)->btnType(), Mode::get);

    // Too few: the ways to get the pieces open under the window, which
    // closes so that they show.
    varo::ScreenRegistry::global().clearOpened();
    tapButton(window->page(4)->upgradeButton());
    ASSERT_EQ(varo::ScreenRegistry::global().opened().size(), 1u);
    EXPECT_EQ(varo::ScreenRegistry::global().opened()[0].name, "ChoiceViewWindow");
    EXPECT_EQ(plat::field<int64_t>(varo::ScreenRegistry::global().opened()[0].args, "itemID", 0), 55000);
    EXPECT_TRUE(window->isClosed());
    EXPECT_EQ(sentBodies(gc::CMD_TROOP_MODULE, gc::CTS_UPGRADE_TROOP, "tutorial.TroopPB").size(), 1u);
}

TEST_F(TroopUpgradeWinTest, ARefusedUpgradeKeepsTheLevelAndTheWindowFollowsIt) {
    // The demo server refuses to upgrade 89000 (level 2): the tip of the
    // code, and the window goes back to the level the model still holds.
    setOwned(57500, 100);
    auto window = open(89000);
    kit.advance(1.2);
    ASSERT_EQ(window->pageShown(), 2);
    window->preLevelCheck();
    kit.advance(1);
    ASSERT_EQ(window->pageShown(), 1);
    TroopUpgradeInfo* page = window->page(1);
    ASSERT_EQ(page->btnType(), Mode::upgrade);
    tapButton(page->upgradeButton());
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_UPGRADE_TROOP).size(), 1u);
    EXPECT_FALSE(tips.tips.empty());
    kit.advance(1);
    EXPECT_EQ(window->pageShown(), 2);
    EXPECT_EQ(window->curLevel(), 2);
    EXPECT_FALSE(window->isClosed());
    window->closeWindow();
}

}  // namespace
