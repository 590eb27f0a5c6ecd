// The guardian's pop-up over the demo account: its buttons by phase and by
// alliance, the phase's label, the progress bar, and its redraws on updates
// of its own guardian only.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/views/throne/GuardianViews.h"
#include "app/views/throne/LauncherBombWindow.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/Find.h"
#include "platform/ui/Text.h"

namespace {

using varo::mgr;
using varo::TempleNpcLayer;

// The fixture needs no real guardian on the map: open() shows the pop-up from a Guardian filled in
// by hand, and update() dispatches the world map manager's ThroneBlockUpdate, as new block data
// would. Both use the tile {2, 175, 168}, so the throne id is what tells an update of the open
// guardian (30160) from one of another.
class ThroneGuardianTest : public testutil::ScreenFixture {
protected:
    void SetUp() override { loadDemoCity(); }
    // The registry of opened screens is global and outlives a test, so it is emptied for the next
    // one.
    void TearDown() override { varo::ScreenRegistry::global().clearOpened(); }
    // The viewer is the player's alliance id, 0 for none. It is set before the pop-up is created,
    // so the pop-up is built with it already in place.
    std::shared_ptr<TempleNpcLayer> open(int64_t viewer, int64_t status, double progress = 0.456) {
        mgr<varo::AllianceBaseMgr>().SetAllianceID(viewer);
        TempleNpcLayer::Guardian g;
        g.point = {2, 175, 168};
        g.blockID = 30160;
        g.throneID = 30160;
        g.status = status;
        g.progress = progress;
        auto layer = TempleNpcLayer::create(g);
        kit.show(layer);
        return layer;
    }
    static bool enabled(const TempleNpcLayer& l, const char* name) {
        return l.widgets().get<varo::UIButton>(name)->isButtonEnabled();
    }
    // The event is dispatched directly, with no request sent. The progress is fixed at 0.9, well
    // away from open()'s 0.456, so a redraw also shows on the bar.
    void update(int64_t throneID, int64_t status) {
        varo::BlockRow row;
        row.cate = 110;
        row.blockID = throneID;
        row.point = {2, 175, 168};
        varo::ThroneInfo t;
        t.throneID = throneID;
        t.status = status;
        row.throneData = t;
        row.progress = 0.9;
        mgr<varo::WorldMapMgr>().dispatchEvent(
            varo::WorldMapMgr::ThroneBlockUpdate{std::make_shared<varo::BlockData>(row, group_)});
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }
    // Handed to each block that update() builds. It is a member so that it lives on after the call
    // that dispatched the block.
    varo::CountdownGroup group_;
};

TEST_F(ThroneGuardianTest, TheRefreshPhaseClosesItsActionsUntilAnUpdateOfItsOwnGuardianOpensThem) {
    // The viewer has an alliance (71), so the phase alone is what closes the buttons here.
    auto layer = open(71, TempleNpcLayer::kRefreshTime);
    for (const char* name : {"btn_invest", "btn_war", "btn_attack"}) EXPECT_FALSE(enabled(*layer, name));
    // The guardian was given no time, so the clock reads zero in both phases. The phases differ in
    // the text's key: str_NpcTime1 here, str_NpcTime once the attack phase has come.
    EXPECT_EQ(layer->widgets().get<plat::ui::Text>("lab_time")->getString(),
              varo::i18nText("str_NpcTime1", {{"time", std::string("00:00:00")}}));
    // The progress is cut, not rounded: 0.456 is 45.6 percent and shows as 45.
    EXPECT_EQ(layer->percent(), 45);
    // Another guardian's update, with the same tile and an open phase. The buttons must stay
    // closed, which proves that the pop-up compares the id and not the place.
    update(30915, TempleNpcLayer::kAttackTime);
    EXPECT_FALSE(enabled(*layer, "btn_attack"));
    update(30160, TempleNpcLayer::kAttackTime);
    for (const char* name : {"btn_invest", "btn_war", "btn_attack"}) EXPECT_TRUE(enabled(*layer, name));
    EXPECT_EQ(layer->widgets().get<plat::ui::Text>("lab_time")->getString(),
              varo::i18nText("str_NpcTime", {{"time", std::string("00:00:00")}}));
    // The same update brought the progress along: 0.9 shows as 90.
    EXPECT_EQ(layer->percent(), 90);
}

TEST_F(ThroneGuardianTest, WithoutAnAllianceTheGuardianIsScoutedButNotRalliedOrAttacked) {
    // Each case calls the button's handler directly through a member pointer, so what is tested is
    // the handler's own check of the alliance, not whether the button is enabled.
    struct Case {
        const char* name;
        void (TempleNpcLayer::*tap)();
        const char* opens;
    };
    const Case cases[] = {
        {"scout", &TempleNpcLayer::btnInvest, "DetectCostWindow"},
        {"rally", &TempleNpcLayer::btnWar, "WindowWithALabel"},
        {"attack", &TempleNpcLayer::btnAttack, "WindowWithALabel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // opened() is compared as a whole list below, so what the case before opened has to go
        // first.
        varo::ScreenRegistry::global().clearOpened();
        auto layer = open(0, TempleNpcLayer::kAttackTime);
        ((*layer).*c.tap)();
        ASSERT_EQ(opened(), std::vector<std::string>{c.opens});
        // The pop-up closes in all three cases, also when the tap only led to a window with a
        // message.
        EXPECT_TRUE(layer->isClosed());
    }
    // The scouting names the guardian by its block.
    varo::ScreenRegistry::global().clearOpened();
    auto layer = open(71, TempleNpcLayer::kAttackTime);
    layer->btnInvest();
    EXPECT_EQ(varo::ScreenRegistry::global().opened().front().args.value("blockID", 0), 30160);
    // The information stays over the pop-up.
    layer = open(71, TempleNpcLayer::kAttackTime);
    layer->btnData();
    EXPECT_FALSE(layer->isClosed());
}

// The bomb launcher is titled by its weapon, and its description tells
// what the bomb does and that it reloads, over more than a line.
TEST_F(ThroneGuardianTest, TheBombWindowNamesTheBombAndTellsWhatItDoes) {
    auto w = varo::LauncherBombWindow::create({2, 175, 175});
    kit.show(w);
    auto* title = dynamic_cast<plat::ui::Text*>(plat::ui::find(*w, "lab_title"));
    auto* desc = dynamic_cast<plat::ui::Text*>(plat::ui::find(*w, "lab_desc"));
    ASSERT_TRUE(title && desc);
    EXPECT_EQ(title->getString(), "Bomb");
    EXPECT_NE(desc->getString().find("bomb"), std::string::npos);
    EXPECT_NE(desc->getString().find("reload"), std::string::npos);
    EXPECT_GT(desc->getContentSize().height, 2 * desc->getFontSize());
}

// The guardian's pop-up and the bomb launcher grow with their descriptions:
// the shipped text keeps the layout's size (the launcher's is its least,
// 648 x 542), a long one grows the background by what it needs beyond the
// room, keeps its last line above what stands below, and the window stays
// centred.
TEST_F(ThroneGuardianTest, BothDescriptionWindowsGrowWithTheirTextAndStayCentred) {
    // One row for each window. The room is the height the description may take before the window
    // has to grow.
    struct Case {
        const char* key;
        const char* text;   // the description's widget
        const char* below;  // the widget under the description
        float width, height, room;
    };
    const Case cases[] = {
        {"str_Npc", "lab_data", "btn_data", 520, 600, 180},
        {"bomb_debuff_desc", "lab_desc", "lab_message", 648, 542, 165},
    };
    std::string longText;
    // Fourteen copies make about 600 characters, enough to outgrow the room of either window.
    for (int i = 0; i < 14; ++i) longText += "A long line of the description that wraps. ";
    // The return type is spelled out because the two branches return different window classes,
    // which a lambda could not bring together by itself.
    const auto build = [&](const Case& c) -> std::shared_ptr<varo::WindowNewStyleBase> {
        if (std::string(c.key) == "str_Npc") return open(71, TempleNpcLayer::kAttackTime);
        auto w = varo::LauncherBombWindow::create({2, 175, 175});
        kit.show(w);
        return w;
    };
    for (const Case& c : cases) {
        for (const bool grown : {false, true}) {
            SCOPED_TRACE(std::string(c.key) + (grown ? " long" : " shipped"));
            // A copy of the table is changed and registered, so the shared one is not edited in
            // place.
            varo::StringTable en = *varo::TextCatalogue::shared().table("en_us");
            if (grown) en[c.key] = longText;
            varo::TextCatalogue::shared().registerLocale("en_us", en);
            auto w = build(c);
            // The shipped texts come back as soon as the window is built and before the first
            // ASSERT. An ASSERT that fails leaves the test at once, and the long text would then
            // stay for the tests that follow.
            testutil::useShippedTexts();
            auto* bg = plat::ui::find(*w, "img_bg");
            auto* text = plat::ui::find(*w, c.text);
            auto* below = plat::ui::find(*w, c.below);
            ASSERT_TRUE(bg && text && below);
            auto* layout = bg->getParent();
            const float textHeight = text->getContentSize().height;
            // Checks the case itself first: the shipped text must fit the room and the long one
            // must not, or the sizes below would prove nothing.
            ASSERT_EQ(textHeight > c.room, grown);
            // A guardian's text 300 high in its room of 180, for example, gives a growth of 120
            // and a background of 600 + 120 = 720.
            const float growth = grown ? textHeight - c.room : 0;
            EXPECT_FLOAT_EQ(bg->getContentSize().width, c.width);
            EXPECT_FLOAT_EQ(bg->getContentSize().height, c.height + growth);
            EXPECT_FLOAT_EQ(layout->getContentSize().height, c.height + growth);
            // The background covers the layout from its bottom edge.
            EXPECT_FLOAT_EQ(bg->getPositionY() - bg->getAnchorPointInPoints().y, 0);
            // A node's position is that of its anchor, so taking off the anchor's offset gives the
            // bottom edge, here that of the last line.
            const float lastLine = text->getPositionY() - text->getAnchorPointInPoints().y;
            const float belowTop =
                below->getPositionY() - below->getAnchorPointInPoints().y + below->getContentSize().height;
            EXPECT_GE(lastLine, belowTop);
            // The title, moved up with the text, stays on the background.
            auto* title = plat::ui::find(*w, "lab_title");
            ASSERT_NE(title, nullptr);
            float titleY = title->getPositionY();
            // The title may sit in nested panels. Adding each parent's bottom edge on the way up
            // gives its height within the layout, the measure the background and the last line are
            // compared in.
            for (auto* p = title->getParent(); p && p != layout; p = p->getParent())
                titleY += p->getPositionY() - p->getAnchorPointInPoints().y;
            EXPECT_LT(titleY, bg->getContentSize().height);
            EXPECT_GT(titleY, lastLine);
            EXPECT_FLOAT_EQ(layout->getPositionX(), w->getContentSize().width / 2);
            EXPECT_FLOAT_EQ(layout->getPositionY(), w->getContentSize().height / 2);
            EXPECT_FLOAT_EQ(layout->getAnchorPoint().y, 0.5f);
            // Closed before the next round shows its own window.
            w->closeWindow();
        }
    }
}

}  // namespace
