// The fortress pop-up over the demo account: what each viewer sees of a
// fortress by holder, protection and level, where its buttons lead, the
// redraws on the map's fortress events, and the spent protection countdown
// that asks the map once and waits for the answer.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/fortress/FortressLayer.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/ui/Text.h"

namespace {

using plat::Record;
using varo::FortressLayer;
using varo::mgr;
namespace gc = varo::globalcmd;

// Opens a fortress pop-up on hand-built map blocks and checks what it shows and does for viewers
// inside, outside and without the holding alliance. The fixture loads the demo city and lets the
// network settle; open() then sets the viewer's alliance and shows the layer, and the tests read
// its widgets or call its button methods directly. Changes after opening arrive as events
// dispatched by the shared map manager, while screens a button leads to are read back from the
// global screen registry. Requests to the map are counted as differences from an earlier count, so
// the network must be quiet before that count is taken.
constexpr int64_t kOwn = 71, kOther = 72;

// Holds the helpers for building a block, opening the layer and reading it. The readers turn a
// missing widget into an empty string or false, so a failed lookup shows up as a mismatch instead
// of a crash.
class FortressLayerTest : public testutil::ScreenFixture {
protected:
    // The map manager is made at the start of play and asks for the
    // alliance's fortress list then; that answer is in before a test counts.
    void SetUp() override {
        loadDemoCity();
        mgr<varo::WorldMapMgr>();
        ASSERT_TRUE(settleNetwork());
    }
    // The registry is global and keeps its list of opened screens between tests, so it is emptied
    // here; otherwise the exact comparisons with opened() would see names left by an earlier test.
    void TearDown() override { varo::ScreenRegistry::global().clearOpened(); }

    // Builds the row the map would give for fortress 1001 at (120, 80) in kingdom 2. The point is
    // set on the row first and then copied into the fortress record, so both carry the same place.
    // An occupant of 0 means nobody holds it.
    static varo::BlockRow block(int64_t occupant, int64_t lv, int64_t exp, bool prot) {
        varo::BlockRow row;
        row.cate = 111;
        row.point = {2, 120, 80};
        varo::FortressRecord f;
        f.fortressID = 1001;
        f.occupant = occupant;
        f.lv = lv;
        f.curExp = exp;
        f.isInProtected = prot;
        f.point = row.point;
        row.fortressData = f;
        return row;
    }
    // The alliance is set before the layer is made, so the layer is drawn for the right viewer
    // from the start. A viewer equal to the block's occupant is the holder, and 0 is a player
    // without an alliance.
    std::shared_ptr<FortressLayer> open(int64_t viewer, const varo::BlockRow& row) {
        mgr<varo::AllianceBaseMgr>().SetAllianceID(viewer);
        auto layer = FortressLayer::create(row);
        kit.show(layer);
        return layer;
    }
    static std::string label(const FortressLayer& l, const char* name) {
        auto* b = l.widgets().get<varo::UIButton>(name);
        return b && b->getButtonLabel() ? b->getButtonLabel()->getString() : std::string();
    }
    // Reads the widget's own visible flag. A widget that does not exist counts as hidden.
    static bool visible(const FortressLayer& l, const char* name) {
        auto* n = l.widgets().get(name);
        return n && n->isVisible();
    }
    static std::string text(const FortressLayer& l, const char* name) {
        auto* t = l.widgets().get<plat::ui::Text>(name);
        return t ? t->getString() : std::string();
    }
    // The count covers the whole test so far, including what loading the city caused, so callers
    // compare it with a value taken earlier.
    size_t mapRequests() const { return receivedFor(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA).size(); }
    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }
};

TEST_F(FortressLayerTest, EachViewerSeesTheButtonsThePanelAndTheWarButtonOfItsCase) {
    struct Case {
        const char* name;
        int64_t viewer, occupant;
        bool prot;
        const char *message, *scouts, *war;
        bool warEnabled, expPanel, coordinate;
    };
    // The cases cross the viewer with the holder and the protection. Protection shuts the war
    // button for an outsider but not for the holder, and it hides the experience panel for both. A
    // viewer without an alliance gets the outsider's titles with the war button shut, even when
    // the fortress is open.
    const Case cases[] = {
        {"no alliance, held", 0, kOwn, false, "btn_title_info", "starfield_investigate", "starfield_war", false, false,
         true},
        {"holder, protected", kOwn, kOwn, true, "enter_into", "btn_title_info", "fortress_intervene", true, false,
         true},
        {"holder, open", kOwn, kOwn, false, "enter_into", "btn_title_info", "fortress_intervene", true, true, true},
        {"other alliance, protected", kOther, kOwn, true, "btn_title_info", "starfield_investigate", "starfield_war",
         false, false, true},
        {"other alliance, open", kOther, kOwn, false, "btn_title_info", "starfield_investigate", "starfield_war", true,
         true, true},
        {"unoccupied", kOwn, 0, false, "btn_title_info", "starfield_investigate", "starfield_war", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto layer = open(c.viewer, block(c.occupant, 2, 5000, c.prot));
        EXPECT_EQ(label(*layer, "btn_message"), varo::i18nText(c.message));
        EXPECT_EQ(label(*layer, "btn_scouts"), varo::i18nText(c.scouts));
        EXPECT_EQ(label(*layer, "btn_war"), varo::i18nText(c.war));
        EXPECT_EQ(layer->widgets().get<varo::UIButton>("btn_war")->isButtonEnabled(), c.warEnabled);
        EXPECT_EQ(visible(*layer, "panel_exp"), c.expPanel);
        EXPECT_EQ(visible(*layer, "lab_coordinate"), c.coordinate);
        EXPECT_EQ(visible(*layer, "lab_isInProtected"), c.prot);
        // With no holder the position moves into the level label, so the coordinate label is both
        // hidden and empty.
        if (c.occupant == 0) {
            EXPECT_EQ(text(*layer, "lab_coordinate"), "");
            EXPECT_EQ(text(*layer, "lab_level"), varo::i18nText("postion_fromat", {{"x", 120}, {"y", 80}}));
        }
        layer->closeWindow();
    }
}

TEST_F(FortressLayerTest, TheExperienceBarShowsTheBandsNeedOrTheTopLevel) {
    struct Case {
        int64_t lv, exp;
        std::string text;
        double percent;
    };
    // The need depends on the level: 5000 of 95238 at level 1 is about 5.25 percent, and the same
    // 5000 of 285714 at level 2 is about 1.75. At level 20 the 123 points are ignored: the bar is
    // full and the text is the top-level one.
    const Case cases[] = {
        {1, 5000, "5000/95238", 100.0 * 5000 / 95238},
        {2, 5000, "5000/285714", 100.0 * 5000 / 285714},
        {20, 123, varo::i18nText("hero_lv_max"), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        auto layer = open(kOwn, block(kOwn, c.lv, c.exp, false));
        EXPECT_EQ(layer->expText(), c.text);
        EXPECT_NEAR(layer->expPercent(), c.percent, 1e-9);
        layer->closeWindow();
    }
}

TEST_F(FortressLayerTest, ASpentProtectionCountdownAsksTheMapOnceAndWaitsForTheAnswer) {
    // The fortress list's protection countdown run out.
    kit.advance(double(mgr<varo::WorldMapMgr>().getFortressRefreshTime()) + 1);
    ASSERT_TRUE(settleNetwork());
    // Taken after the network has settled, so requests caused by moving the clock are already in
    // the count.
    const size_t before = mapRequests();
    // The block says protected while the manager's countdown has no time left, which is the state
    // that makes the layer ask the map for fresh data.
    auto layer = open(kOther, block(kOwn, 2, 5000, true));
    ASSERT_TRUE(stepUntil([&] { return mapRequests() == before + 1; }));
    EXPECT_FALSE(layer->countdownRunning());
    // Drawings while the answer is on its way do not ask again.
    for (int i = 0; i < 3; ++i) layer->draw();
    kit.advance(3);
    EXPECT_EQ(mapRequests(), before + 1);
    // The fresh block (still protected, still no time) may ask once more.
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::MapFortress{block(kOwn, 2, 5000, true)});
    ASSERT_TRUE(stepUntil([&] { return mapRequests() == before + 2; }));
}

// Loss events carry a fortress ID, and the layer must compare it with its own: 1003 leaves the
// holder's view alone, 1001 ends it. Afterwards the message button opens the information window
// and the layer stays open, where a holder would have entered the fortress.
TEST_F(FortressLayerTest, LosingTheFortressTurnsToTheOutsiderViewAndOthersFortressesAreIgnored) {
    auto layer = open(kOwn, block(kOwn, 2, 5000, false));
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::LoseFortress{1003, false});
    EXPECT_TRUE(layer->holderView());
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::LoseFortress{1001, false});
    EXPECT_FALSE(layer->holderView());
    EXPECT_EQ(label(*layer, "btn_message"), varo::i18nText("btn_title_info"));
    layer->btnMessage();
    EXPECT_EQ(opened(), std::vector<std::string>{"FortressMessageWindow"});
    EXPECT_FALSE(layer->isClosed());
    // A block of the new holder shows it.
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::MapFortress{block(kOther, 3, 0, false)});
    EXPECT_EQ(layer->fortress().occupant, kOther);
    EXPECT_EQ(layer->fortress().lv, 3);
}

TEST_F(FortressLayerTest, TheButtonsLeadWhereTheViewerMayGo) {
    struct Case {
        const char* name;
        int64_t viewer;
        // A pointer to the button's method lets one loop body run every case; the call goes
        // straight to the layer without passing through the widget.
        void (FortressLayer::*tap)();
        const char* opens;
        bool closes;
    };
    const Case cases[] = {
        {"holder enters", kOwn, &FortressLayer::btnMessage, "FortressController", true},
        {"holder reads", kOwn, &FortressLayer::btnScouts, "FortressMessageWindow", false},
        {"holder stations", kOwn, &FortressLayer::btnWar, "FortressMarchController", true},
        {"outsider scouts", kOther, &FortressLayer::btnScouts, "DetectCostWindow", true},
        {"outsider rallies", kOther, &FortressLayer::btnWar, "AllianceDeclareWindow", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared on each pass, since the comparison below expects the one screen this case opens.
        varo::ScreenRegistry::global().clearOpened();
        auto layer = open(c.viewer, block(kOwn, 2, 5000, false));
        ((*layer).*c.tap)();
        EXPECT_EQ(opened(), std::vector<std::string>{c.opens});
        EXPECT_EQ(layer->isClosed(), c.closes);
        if (!layer->isClosed()) layer->closeWindow();
    }
    // A disabled war button does nothing.
    varo::ScreenRegistry::global().clearOpened();
    auto layer = open(0, block(kOwn, 2, 5000, false));
    // The call bypasses the disabled widget, so the method itself has to refuse.
    layer->btnWar();
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(layer->isClosed());
}

}  // namespace

// Each button's title stands inside the button beside its icon, neither over
// the other, at a size that reads, for each viewer's titles and in every
// language (a title centred on the button ran under the icon).
TEST_F(FortressLayerTest, EachButtonsTitleStandsBesideItsIconInsideTheButton) {
    testutil::useShippedTexts();
    const testutil::DrawnFonts fonts;
    const std::pair<const char*, const char*> buttons[] = {
        {"btn_message", "img_icon_message"}, {"btn_scouts", "img_icon_scouts"}, {"btn_war", "img_icon_war"}};
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        // The two viewers have different titles on all three buttons, so both sets of text must
        // fit beside the icons.
        for (const int64_t viewer : {kOwn, kOther}) {
            auto layer = open(viewer, block(kOwn, 2, 5000, false));
            for (const auto& [name, iconName] : buttons) {
                SCOPED_TRACE(code + " " + name + (viewer == kOwn ? " holder" : " outsider"));
                const auto& button = layer->widgets().require<varo::UIPushButton>(name);
                const plat::Label* title = button.getButtonLabel();
                ASSERT_NE(title, nullptr);
                const plat::Rect picture = testutil::drawnPicture(button);
                const plat::Rect text = testutil::drawnBox(*title);
                const plat::Rect icon = testutil::drawnBox(layer->widgets().require(iconName));
                EXPECT_TRUE(testutil::within(picture, text));
                EXPECT_TRUE(testutil::within(picture, icon));
                EXPECT_TRUE(testutil::apart(text, icon));
                // The icon leads the line: at its left, at its right in Arabic.
                EXPECT_EQ(icon.minX() > text.minX(), code == "ar");
                // The font size is multiplied by the label's scale to judge the size as drawn: a
                // 24-point title squeezed to half its width counts as 12 and just passes.
                EXPECT_GE(title->getSystemFontSize() * title->getScaleX(), 12.0f);
            }
            layer->closeWindow();
        }
    });
}
