// The troop pop-ups against the demo account: the elite button of the
// information window and the hand-over to the elite window, the elite
// window's dismissal slider and confirmation, and the ability list.
#include "app/views/troops/EliteTroopInfoLayer.h"

#include <fmt/format.h>

#include "app/command/CmdPB.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/troops/training/TroopFixture.h"
#include "app/util/I18n.h"
#include "app/views/troops/TroopInfoWin.h"
#include "app/widgets/UIPushButton.h"
#include "platform/net/CommandMessage.h"
#include "platform/ui/Find.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

namespace gc = varo::globalcmd;
using namespace varo;

class TroopPopupsTest : public troops::TroopFixture, protected testutil::ShownToPlayer {
protected:
    // The city is entered before the login, and the start notice shows that both queue lists are
    // in. The last step handles what is still on its way, so that a window opens on settled data.
    void loadDemo() {
        enterCity();
        connectAndLoad(startofplay::demoAccount());
        barracks().Init();
        ASSERT_TRUE(stepUntil([&] { return noticesOf("BarracksMgr") == 1; }));
        ASSERT_TRUE(handleRepliesSoFar());
    }
    std::string text(const WidgetStore& w, const char* name) {
        // A missing label gives a text that no check expects, so the comparison fails with a
        // readable message. It also stays distinct from a label that is there but empty.
        auto* t = w.get<plat::ui::Text>(name);
        return t ? t->getString() : std::string("<missing>");
    }
};

TEST_F(TroopPopupsTest, TheEliteButtonShowsOnlyForAKindWithAnEliteAndHandsOver) {
    loadDemo();
    std::optional<int64_t> withElite;
    for (auto list : {WholeDefine::mergeTroopListProduct::Barrack, WholeDefine::mergeTroopListProduct::Armor,
                      WholeDefine::mergeTroopListProduct::Plane})
        for (int64_t id : list) {
            auto window = TroopInfoWin::create(id);
            auto* button = window->widgets().get<UIPushButton>("btn_elite");
            ASSERT_NE(button, nullptr);
            const auto elite = TroopLT::getEliteIDByModleID(id);
            // The button is hidden and not removed for a kind without an elite, which is why it
            // must exist above in both cases.
            EXPECT_EQ(button->isVisible(), elite.has_value()) << id;
            EXPECT_EQ(window->eliteID(), elite) << id;
            // The first kind with an elite is kept for the second half, so the test names no fixed
            // id and follows the table.
            if (elite && !withElite) withElite = id;
            window->cleanupTree();
        }
    ASSERT_TRUE(withElite) << "the troop table names no elite kind";
    // The heroes' gains stand in their panel.
    auto window = TroopInfoWin::create(*withElite);
    EXPECT_NE(plat::ui::find<plat::Node>(*window, "GainCell"), nullptr);
    // Cleared so that the count of 1 below refers to this hand-over alone.
    ScreenRegistry::global().clearOpened();
    window->openElite();
    ASSERT_EQ(ScreenRegistry::global().opened().size(), 1u);
    EXPECT_EQ(ScreenRegistry::global().opened()[0].name, "EliteTroopInfoLayer");
    // The elite window receives the id of the elite and not that of the kind whose window was
    // open.
    EXPECT_EQ(plat::field<int64_t>(ScreenRegistry::global().opened()[0].args, "troopID", 0),
              *TroopLT::getEliteIDByModleID(*withElite));
    window->cleanupTree();
}

TEST_F(TroopPopupsTest, TheEliteWindowDismissesAShareOfTheIdleTroopsAfterAConfirmation) {
    loadDemo();
    const int64_t idle = barracks().GetIdleTroopCount(89000);
    // The table of shares below is worked out for exactly 20 idle troops, so another number in the
    // demo account should stop the test here.
    ASSERT_EQ(idle, 20);
    auto window = EliteTroopInfoLayer::create(89000);
    EXPECT_EQ(text(window->widgets(), "lab_name"), DescriptionLT::GetName(89000));
    EXPECT_EQ(text(window->widgets(), "lab_level"), "");
    EXPECT_FALSE(window->dismissButton()->isButtonEnabled());
    // The share is rounded down: 4 percent of 20 is 0.8 and gives 0, while 5 percent is exactly 1.
    // The last case goes back to 0 to see the button disabled again after it was enabled.
    struct Case {
        int percent;
        int64_t chosen;
    } cases[] = {{100, 20}, {50, 10}, {4, 0}, {5, 1}, {0, 0}};
    for (const auto& c : cases) {
        window->sliderDismissEvent(c.percent);
        EXPECT_EQ(window->dismissValue(), c.chosen) << c.percent;
        EXPECT_EQ(text(window->widgets(), "lab_dismiss_num"), std::to_string(c.chosen)) << c.percent;
        EXPECT_EQ(window->dismissButton()->isButtonEnabled(), c.chosen > 0) << c.percent;
    }
    // The stats are those of level 1 and the lines name the counters.
    EXPECT_EQ(text(window->widgets(), "lab_hp"),
              i18nText("str_life_format", {{"value", fmt::format("{}", TroopLT::GetHP(89000, 1).value_or(0))}}));
    EXPECT_NE(plat::ui::find<plat::Node>(*window, "lab_strongvs_line"), nullptr);

    // The loop ended at 0, so a share has to be chosen again: half of 20 is 10.
    window->sliderDismissEvent(50);
    window->btnDismissCheck();
    ASSERT_EQ(tips.sureTips.size(), 1u);
    // Gives a request sent too early the time to reach the server. Without this step the check for
    // none would pass even if one was on its way.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_DISMISS_TROOP).empty());
    // The left button of the confirmation is the one that sends the dismissal.
    tips.sureTips.front().lBtnCallback();
    ASSERT_TRUE(stepUntil([&] { return !receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_DISMISS_TROOP).empty(); }));
    plat::CommandMessage message;
    message.setBody(receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_DISMISS_TROOP)[0].body);
    plat::Record body;
    ASSERT_TRUE(CmdPB::decode("tutorial.TroopProductPB", message.ReadBinary(), body));
    EXPECT_EQ(body["troop"], troops::amounts({{89000, 10}}));
    window->cleanupTree();

    // Nothing chosen: the button closes and sends nothing.
    tips.sureTips.clear();
    // A new window starts with nothing chosen, so the check must not even ask for a confirmation.
    auto none = EliteTroopInfoLayer::create(80004);
    none->btnDismissCheck();
    EXPECT_TRUE(tips.sureTips.empty());
    none->cleanupTree();
}

// The elite window's right column of stats ends inside its frame in every
// language ("Расход нефти: 2" ran onto the frame's edge).
TEST_F(TroopPopupsTest, TheEliteWindowsStatsEndInsideItsFrame) {
    loadDemo();
    // The widths depend on the real texts and on fonts that are drawn, so both are set up before
    // the first window is built.
    testutil::useShippedTexts();
    const testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        // Built anew for each language, because the labels get their texts and places when the
        // window is created.
        auto window = EliteTroopInfoLayer::create(89000);
        const auto* frame = window->widgets().get("img_bg");
        ASSERT_NE(frame, nullptr);
        const plat::Rect box = testutil::drawnBox(*frame);
        for (const char* name : {"lab_upkeep", "lab_power", "lab_load", "lab_sky_atk", "lab_ground_atk", "lab_hp"}) {
            const auto* label = window->widgets().get(name);
            ASSERT_NE(label, nullptr) << name;
            // The right edge of each label must keep 15 units clear of the frame's edge.
            EXPECT_LE(testutil::drawnBox(*label).maxX(), box.maxX() - 15) << name << " inside the frame's rim";
        }
        // Each pair stands side by side in one line. A long text on the left could run into its
        // neighbour while both still end inside the frame.
        for (const auto& [left, right] :
             {std::pair{"lab_sky_atk", "lab_load"}, {"lab_ground_atk", "lab_upkeep"}, {"lab_hp", "lab_power"}})
            EXPECT_TRUE(testutil::apart(testutil::drawnBox(*window->widgets().get(left)),
                                        testutil::drawnBox(*window->widgets().get(right))))
                << left << " " << right;
    });
}

TEST_F(TroopPopupsTest, TheAbilityListNamesTheLevelsOwnThenEveryAbilityWithItsLevel) {
    loadDemo();
    for (int64_t troop : {89000, 80000, 81004}) {
        const auto rows = EliteTroopInfoLayer::abilityRows(troop, 1);
        // The expected number comes from the table: one row for each ability of the level itself,
        // then one row for each ability of the kind, and one more for its unlock line when its
        // level is above 1. An ability of level 3 thus takes two rows.
        size_t expected = 0;
        if (auto own = TroopLT::GetExPropertyByLevel(troop, 1)) expected += own->size();
        for (const auto& e : TroopLT::GetAllLevelExProperty(troop)) expected += e.level > 1 ? 2 : 1;
        EXPECT_EQ(rows.size(), expected) << troop;
        // One index runs through both loops, so the order of the rows is checked along with their
        // texts.
        size_t i = 0;
        if (auto own = TroopLT::GetExPropertyByLevel(troop, 1))
            for (const auto& e : *own) {
                ASSERT_LT(i, rows.size());
                EXPECT_EQ(rows[i++].text, i18nText("troop_skill_rate_effect",
                                                   {{"skillName", DescriptionLT::GetName(e.key)},
                                                    {"rate", TroopInfoWin::percentText(e.rate.value_or(0))},
                                                    {"effect", TroopInfoWin::percentText(e.value.value_or(0))}}));
            }
        for (const auto& e : TroopLT::GetAllLevelExProperty(troop)) {
            if (e.level > 1) {
                // Stops the test before a list that is too short would be read past its end.
                ASSERT_LT(i, rows.size());
                EXPECT_EQ(rows[i++].text,
                          i18nText("troop_upgrade_unlock",
                                   {{"level", std::to_string(e.level)}, {"skillName", DescriptionLT::GetName(e.key)}}));
            }
            ASSERT_LT(i, rows.size());
            EXPECT_EQ(rows[i++].text, DescriptionLT::GetName(e.key) + ": " + DescriptionLT::GetDes(e.key).value_or(""));
        }
        auto holder = EliteTroopInfoLayer::refreshExpProperty(troop, 1, 520);
        auto* table = plat::ui::find<NewStyleTable>(*holder, "ability_table");
        ASSERT_NE(table, nullptr);
        // A kind without abilities still shows one row, so the table is never empty.
        EXPECT_EQ(table->rowCount(), std::max<size_t>(rows.size(), 1)) << troop;
        EXPECT_FLOAT_EQ(holder->getContentSize().width, 520);
    }
}

}  // namespace
