// The smithy's screens on the screen test kit over the demo account (one
// craft of design 1000000 running, 20000 silver, the three materials of
// that design in the bag): the home screen's menu and its one craft bar,
// the craft tab's frames and forge mark, the design cell's rows and the
// craft screen's odds, costs and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/config/TableLoader.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/kit/bars/TimeLBSpeedUpAndCancelView.h"
#include "app/kit/menus/MenuCell.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/logic/EquipGemLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/support/ArtNames.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/equipment/CraftScreen.h"
#include "app/views/equipment/CraftTab.h"
#include "app/views/equipment/DesignCell.h"
#include "app/views/equipment/ForgeController.h"
#include "app/views/equipment/SuitScreen.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using plat::Record;
using varo::mgr;
using Unit = varo::EquipGemLogic::Unit;
namespace gc = varo::globalcmd;

// Builds one entry of the pushed craft list. The timer's id stands both on the entry and inside
// timeInfo, so the two must be kept equal. The interval stays 300 whatever the remaining time, so
// a remaining of 0 makes a craft that is listed but has run out.
Record craftEntry(int64_t timeID, int64_t reel, int64_t remaining) {
    return {{"timeID", timeID},
            {"timeInfo", {{"timeID", timeID}, {"remaining", remaining}, {"interval", 300}, {"queueCate", 5}}},
            {"reelID", reel},
            {"city", {{"ObjectID", 30001}, {"PrivateID", 1}}},
            {"item", Record::array({{{"key", 70000}, {"value", 1}}})}};
}

class SmithyScreensTest : public testutil::ScreenFixture {
protected:
    void SetUp() override { loadDemoCity(); }
    // Pushes the whole list of running crafts, not a change to it: an entry left out is a craft
    // that ended, and an empty array ends them all. A repeated timeID stands for the same craft
    // with fresh figures.
    void craftList(Record entries) {
        pushAndWait({{"cmd", "CMD_EQUIP_CARD"},
                     {"action", "STC_MERGE_EQUIP_LIST_BACK"},
                     {"pbtype", "tutorial.MergeEquipListPB"},
                     {"record", {{"mergeList", std::move(entries)}}}});
    }
    // The demo city's silver, a city resource.
    void silver(double amount) { mgr<varo::CityMgr>().GetCurrentCityItem()->setResource(341, amount); }
    // Keeps the order of the menu's records, so comparing the result with a vector checks the
    // order and the number of entries as well as their names.
    static std::vector<std::string> menuTitles(const varo::MenuScrollView& menu) {
        std::vector<std::string> titles;
        for (const auto& record : menu.itemlist()) titles.push_back(record.title);
        return titles;
    }
    // Counts the craft bars in the whole tree under root, root included. Counting the nodes
    // themselves, instead of asking the screen for its bar, lets a second bar left behind by a
    // repeated push show up as 2.
    static int bars(const plat::Node& root) {
        int n = dynamic_cast<const varo::TimeLBSpeedUpAndCancelView*>(&root) ? 1 : 0;
        for (const auto& child : root.getChildren()) n += bars(*child);
        return n;
    }
};

TEST_F(SmithyScreensTest, TheHomeScreensMenuKeepsItsOrderAndShowsOneCraftBarAtMost) {
    auto screen = testutil::openAsTheStackDoes(kit, varo::ForgeController::create(), 20007, 1);
    ASSERT_NE(screen->menu(), nullptr);
    using varo::i18nText;
    EXPECT_EQ(menuTitles(*screen->menu()),
              (std::vector<std::string>{i18nText("craft"), i18nText("gem_combine"), i18nText("material_combine"),
                                        i18nText("equip_list"), i18nText("gems_list"), i18nText("materials_list")}));
    EXPECT_EQ(screen->menu()->itemlist().front().index, 1);
    // Under the title bar and the building head, 10 above the foot.
    EXPECT_FLOAT_EQ(screen->menu()->listview()->getContentSize().height,
                    plat::Director::shared().getWinSize().height - 105 - 226 - 10);
    EXPECT_EQ(bars(*screen->menu()), 0) << "no craft asked for yet";

    struct Step {
        const char* what;
        Record list;
        int bars;
    };
    // The steps run on one open screen and each starts from what the last one left. The second
    // push repeats timer 7601 and must not add a bar, the third removes it, and the fourth brings
    // a new timer with 0 s left, which gets no bar at all.
    for (const Step& s : {Step{"a craft starts", Record::array({craftEntry(7601, 1000000, 120)}), 1},
                          Step{"the list repeats it", Record::array({craftEntry(7601, 1000000, 120)}), 1},
                          Step{"it finishes", Record::array(), 0},
                          Step{"a craft with no time left", Record::array({craftEntry(7602, 1000000, 0)}), 0}}) {
        craftList(s.list);
        EXPECT_EQ(bars(*screen->menu()), s.bars) << s.what;
    }
    // A speed-up: the bar shows the new time at once.
    craftList(Record::array({craftEntry(7603, 1000000, 200)}));
    ASSERT_NE(screen->craftBar(), nullptr);
    // The same timer 7603 goes from 200 to 50, so this is an update of the craft on show and not a
    // new one. The bar is asked for again afterwards, so the check holds whether the screen keeps
    // its bar or replaces it.
    craftList(Record::array({craftEntry(7603, 1000000, 50)}));
    EXPECT_EQ(screen->craftBar()->timeInfo()->remaining, 50);
}

TEST_F(SmithyScreensTest, SuitLevelsTakeTheFrameOfTheirBandOrOfTheBandBelow) {
    struct Case {
        int64_t level;
        const char* frame;
    };
    // A level between two bands falls back to the lower one: 17 keeps the green frame of 15, 37
    // the blue one and 52 the purple one. The levels 20, 40 and 55 already take the next colour.
    for (const Case& c : {Case{1, "frame_green_1.png"}, Case{15, "frame_green_1.png"}, Case{17, "frame_green_1.png"},
                          Case{20, "frame_blue_1.png"}, Case{37, "frame_blue_1.png"}, Case{40, "frame_purple_1.png"},
                          Case{52, "frame_purple_1.png"}, Case{55, "frame_orange_1.png"}})
        EXPECT_EQ(varo::crafttab::suitFrame(c.level), c.frame) << c.level;
}

TEST_F(SmithyScreensTest, TheCraftTabMarksTheTabAndTheSuitOfTheRunningCraftOnce) {
    auto tab = kit.show(varo::EquipSuitListControl::create(700));
    kit.stepFrames(2);
    EXPECT_EQ(tab->tabBar()->objLayer(), nullptr) << "nothing crafted yet";
    craftList(Record::array({craftEntry(7601, 1000000, 120)}));
    // The repeat is deliberate: a list that names the same craft again must leave the mark as it
    // is and not lay another over it.
    craftList(Record::array({craftEntry(7601, 1000000, 120)}));
    int marks = 0;
    // The marks are counted among the children of the tabs' parent, because a lookup by name would
    // return a single node and hide a second mark of the same name.
    for (const auto& child : tab->tabBar()->tab(0)->getParent()->getChildren())
        marks += child->getName() == "img_forge_mark" ? 1 : 0;
    EXPECT_EQ(marks, 1);
    craftList(Record::array());
    EXPECT_EQ(tab->tabBar()->objLayer(), nullptr);
}

TEST_F(SmithyScreensTest, MaterialRowsShowTheirOwnUnitsFigures) {
    struct Case {
        Unit unit;
        const char* count;
        bool covered;
    };
    // A unit reads material, needed, held, while the text puts held first: {70000, 1, 2} shows
    // "2/1". Holding exactly the need, "1/1", counts as covered.
    for (const Case& c :
         {Case{{70000, 1, 2}, "2/1", true}, Case{{70000, 1, 1}, "1/1", true}, Case{{70000, 1, 0}, "0/1", false}}) {
        auto row = kit.show(varo::EquipMaterialInfoCell::create(c.unit));
        EXPECT_EQ(row->count(), c.count);
        EXPECT_EQ(row->covered(), c.covered) << c.count;
        // Another material's entry leaves the row as it is.
        row->refreshDataView({70001, 1, 5});
        // The refresh above named 70001 with 5 held. Had the row taken it, the text would now be
        // "5/1".
        EXPECT_EQ(row->count(), c.count);
    }
    using Action = varo::designcell::Action;
    varo::EquipGemLogic::DesignState short_;
    // The same material fills two units and only the second is short. One short unit is enough to
    // turn the action from Craft to Look.
    short_.cond = {{70000, 1, 1}, {70000, 1, 0}};
    varo::EquipGemLogic::DesignState covered;
    covered.cond = {{70000, 1, 2}, {70000, 1, 1}};
    EXPECT_EQ(varo::designcell::actionOf(short_, true), Action::Look);
    EXPECT_EQ(varo::designcell::actionOf(covered, true), Action::Craft);
    // Without a design state the second argument decides alone: true leads to Look, false to
    // Exchange.
    EXPECT_EQ(varo::designcell::actionOf(std::nullopt, true), Action::Look);
    EXPECT_EQ(varo::designcell::actionOf(std::nullopt, false), Action::Exchange);
}

// The craft screen's two buttons hold their captions, readable, in every
// language ("Выковать сразу" ran past the gold button).
TEST_F(SmithyScreensTest, TheCraftButtonsHoldTheirCaptions) {
    testutil::useShippedTexts();
    const testutil::DrawnFonts fonts;
    // The lambda returns nothing, as the ASSERT macros inside it require. A failed ASSERT leaves
    // the lambda, not the test body around it.
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto screen = testutil::openAsTheStackDoes(kit, varo::SimpleCraftController::create(1000000));
        for (const char* name : {"btn_craft", "btn_instant"}) {
            // The cast gives null both for a missing node and for one that is no push button, so
            // the assertion below covers both before the label is used.
            const auto* button = dynamic_cast<const varo::UIPushButton*>(kit.find(name));
            ASSERT_TRUE(button && button->getButtonLabel()) << name;
            const auto* title = button->getButtonLabel();
            EXPECT_TRUE(testutil::within(testutil::drawnPicture(*button), testutil::drawnBox(*title))) << name;
            // Measures the size as drawn, since a caption can be made to fit by scaling it down: a
            // font of 20 at scale 0.8 gives 16 and passes, at 0.7 it gives 14 and fails.
            EXPECT_GE(title->getSystemFontSize() * title->getScaleX(), 16) << name << " shrunk past reading";
            testutil::expectButtonWithin(plat::Rect(0, 0, 640, 960), *button, 100);
        }
        // Takes the screen away before the next language, so that the lookup by name finds the new
        // screen's buttons and not these.
        screen->removeFromParent();
    });
}

TEST_F(SmithyScreensTest, TheCraftScreensOddsAndSilverText) {
    struct Odds {
        std::vector<Unit> units;
        std::vector<std::string> shown;  // white, green, blue, purple
    };
    // Design 1000000's three materials; 70500 is the green 70000, 71000 the blue.
    for (const Odds& c : {Odds{{{70000, 1, 1}, {70014, 1, 1}, {70008, 1, 1}}, {"100%", "0%", "0%", "0%"}},
                          Odds{{{70500, 1, 1}, {70014, 1, 1}, {70008, 1, 1}}, {"66.67%", "33.33%", "0%", "0%"}},
                          Odds{{{71000, 1, 1}, {70014, 1, 1}, {70008, 1, 1}}, {"88.89%", "0%", "11.11%", "0%"}}}) {
        EXPECT_EQ(varo::craftscreen::rateTexts(c.units), c.shown);
    }
    EXPECT_EQ(varo::craftscreen::silverText(10000), "10000");
    // The text is rounded, not cut: 15.6 thousand reads "16k". The line above shows that 10000
    // itself is still written out in full.
    EXPECT_EQ(varo::craftscreen::silverText(15600), "16k");
}

TEST_F(SmithyScreensTest, ABusyQueueRefusesATimedCraftWhileAnInstantOneStillGoes) {
    silver(15600);  // exactly the need: enough
    // The craft is pushed before the screen opens, so the screen must find the queue busy from the
    // models and not from a later push.
    craftList(Record::array({craftEntry(7601, 1000000, 120)}));
    auto screen = testutil::openAsTheStackDoes(kit, varo::SimpleCraftController::create(1000000));
    ASSERT_TRUE(screen->mergeInfo());
    // With the materials covered and the silver just enough, the busy queue is the one reason left
    // for the refusal below.
    ASSERT_TRUE(varo::craftscreen::materialsCovered(screen->mergeInfo()->cond));
    EXPECT_TRUE(screen->running());
    screen->btnCraftCallback();
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips.back().content, varo::i18nText("tip_errdefine_1604"));
    EXPECT_EQ(tips.tips.back().btnTitle, varo::i18nText("btn_title_speedup"));
    // Gives a wrongly sent request a few frames to arrive; an empty list checked at once would
    // prove little.
    kit.stepFrames(3);
    EXPECT_TRUE(receivedFor(gc::CMD_EQUIP_CARD, gc::CTS_MERGE_EQUIP).empty());
    screen->btnInstantCallback();
    ASSERT_TRUE(waitForRequests(gc::CMD_EQUIP_CARD, gc::CTS_MERGE_EQUIP, 1));
    const auto sent = sentBodies(gc::CMD_EQUIP_CARD, gc::CTS_MERGE_EQUIP, "tutorial.MergeEquipPB");
    // Exactly one request in total, so the refused timed craft has sent nothing late either.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["reelID"], 1000000);
    EXPECT_EQ(sent[0]["isInstant"], true);
    EXPECT_EQ(sent[0]["item"].size(), screen->mergeInfo()->cond.size());
}

// Drawn with the shipped sheets: the material slots' frames keep to their
// slots (the quality frames at their own size lay over each other), a
// locked slot shows its slot under the lock, and the piece's time stands
// clear of the piece's picture.
TEST_F(SmithyScreensTest, TheSlotsFramesKeepToTheirSlotsAndThePiecesTimeToItself) {
    ASSERT_GT(artnames::loadEveryShippedSheet(), 0u);
    silver(15600);
    auto screen = testutil::openAsTheStackDoes(kit, varo::SimpleCraftController::create(1000000));
    std::vector<plat::Rect> frames;
    // The slots are named from 1, not 0, and all twelve must exist, locked ones included.
    for (int k = 1; k <= 12; ++k) {
        auto* slot = screen->getChildByName("img_material_" + std::to_string(k));
        ASSERT_NE(slot, nullptr) << k;
        const plat::Rect box = testutil::drawnBox(*slot);
        for (const auto& part : slot->getChildren()) {
            const plat::Rect drawn = testutil::drawnBox(*part);
            EXPECT_LE(drawn.size.width, box.size.width + 0.5f) << k << " " << part->getName();
        }
        if (slot->getChildByName("img_lock")) {
            EXPECT_NE(slot->getChildByName("img_add_bg"), nullptr) << k;
        }
        // Not every slot need carry a frame. The ones found are kept in slot order, so the loop
        // below compares each frame with the one before it.
        if (auto* frame = slot->getChildByName("img_frame")) frames.push_back(testutil::drawnBox(*frame));
    }
    ASSERT_GE(frames.size(), 2u);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_TRUE(testutil::apart(frames[i - 1], frames[i])) << i;
    EXPECT_TRUE(testutil::apart(testutil::drawnBox(*screen->getChildByName("lab_remaining")),
                                testutil::drawnBox(*screen->getChildByName("img_equip"))));
}

TEST_F(SmithyScreensTest, ACraftShortOfMaterialsIsRefusedAndNothingIsSent) {
    // Plenty of silver, so the refusal can only come from the materials.
    silver(50000);
    // Design 1000002 asks for materials the demo bag does not hold.
    auto screen = testutil::openAsTheStackDoes(kit, varo::SimpleCraftController::create(1000002));
    ASSERT_TRUE(screen->mergeInfo());
    ASSERT_FALSE(varo::craftscreen::materialsCovered(screen->mergeInfo()->cond));
    screen->btnInstantCallback();
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips.back().content, varo::i18nText("equipment_lessMaterial"));
    kit.stepFrames(3);
    EXPECT_TRUE(receivedFor(gc::CMD_EQUIP_CARD, gc::CTS_MERGE_EQUIP).empty());
}

}  // namespace

namespace {

TEST_F(SmithyScreensTest, TheSuitScreensBonusRowsAndItsCellsComingOneATick) {
    using varo::i18nText;
    // Suit 351000: 2 pieces one bonus, 4 pieces one, 6 pieces two.
    const auto rows = varo::suitscreen::bonusRows(351000);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].label, i18nText("lab_equip_2"));
    EXPECT_EQ(rows[1].label, i18nText("lab_equip_4"));
    // Four rows for three tiers: the label stands on the first bonus of a tier, and a further
    // bonus of the same tier leaves it empty.
    EXPECT_EQ(rows[2].label, i18nText("lab_equip_6"));
    EXPECT_EQ(rows[3].label, "") << "a second bonus of six pieces";
    EXPECT_EQ(rows[0].value, "1%");

    auto suit = varo::config::loadTable("L_EquipmentSuit").find("SuitID", 351000);
    ASSERT_TRUE(suit);
    bool closed = false;
    auto screen = testutil::openAsTheStackDoes(kit, varo::EquipmentSuitInfo::create(*suit, [&] { closed = true; }));
    EXPECT_TRUE(screen->cells().empty()) << "shown before its cells";
    // One cell a tick (the tick lands on the frame after 0.03 s), never more.
    size_t shown = 0;
    while (screen->adding() && shown < 10) {
        kit.advance(varo::suitscreen::kAddInterval + 0.004);
        // Raises the limit by one before comparing: with 2 cells seen so far, at most 3 may stand
        // after this tick. The next line then puts the real count back.
        EXPECT_LE(screen->cells().size(), ++shown);
        shown = screen->cells().size();
    }
    EXPECT_EQ(screen->cells().size(), 6u);
    EXPECT_FALSE(screen->adding());
    kit.advance(1);
    EXPECT_EQ(screen->cells().size(), 6u);
    screen->removeFromParent();
    EXPECT_TRUE(closed) << "the suit row hears the close";
}

}  // namespace

namespace {

TEST_F(SmithyScreensTest, TheSuitDetailListsEveryColourOfTheLevelByPieceCount) {
    const auto sections = varo::suitscreen::detailSections(0, 1);
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections.front().pieces, 2);
    std::vector<int64_t> colours;
    for (const auto& line : sections.front().lines) colours.push_back(varo::suitscreen::suitQuality(line.suitID));
    ASSERT_GE(colours.size(), 3u);
    // Only the first three are compared, so a level with further colours still passes. The size
    // check above keeps begin() + 3 inside the vector.
    EXPECT_EQ(std::vector<int64_t>(colours.begin(), colours.begin() + 3), (std::vector<int64_t>{1, 2, 3}))
        << "green, then blue, then purple";
    // Strictly rising, so no piece count may head two sections.
    for (size_t i = 1; i < sections.size(); ++i) EXPECT_LT(sections[i - 1].pieces, sections[i].pieces);

    auto suit = varo::config::loadTable("L_EquipmentSuit").find("SuitID", 351000);
    ASSERT_TRUE(suit);
    auto detail = testutil::openAsTheStackDoes(kit, varo::EquipmentDetailLayer::create(*suit));
    EXPECT_EQ(detail->pieceLines(), 3u) << "six pieces, two a line";
}

}  // namespace

namespace {

// The suit screen's Set Info button stands inside the screen, above the
// first cell, and a cell's not-enough line inside the cell's frame clear of
// its button, in every language.
TEST_F(SmithyScreensTest, TheSuitScreensInfoButtonAndNotEnoughLineKeepInside) {
    testutil::useShippedTexts();
    const testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    auto suit = varo::config::loadTable("L_EquipmentSuit").find("SuitID", 351000);
    ASSERT_TRUE(suit);
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto screen = testutil::openAsTheStackDoes(kit, varo::EquipmentSuitInfo::create(*suit, [] {}));
        while (screen->adding()) kit.advance(varo::suitscreen::kAddInterval + 0.004);
        const auto* info = dynamic_cast<const varo::UIPushButton*>(kit.find("btn_info"));
        ASSERT_NE(info, nullptr);
        testutil::expectButtonWithin(plat::Rect(0, 0, 640, 960), *info, 100);
        ASSERT_FALSE(screen->cells().empty());
        const plat::Node* firstBack = screen->cells().front()->getChildByName("img_bg");
        const plat::Rect below =
            firstBack ? testutil::drawnBox(*firstBack) : testutil::drawnBox(*screen->cells().front());
        // Y grows upwards here: the button's lower edge must not lie below the cell's upper edge,
        // give or take half a point.
        EXPECT_GE(testutil::drawnPicture(*info).minY(), below.maxY() - 0.5f) << "above the first cell";
        // The suit screen has cells of its own, so it goes before the single cell is shown; the
        // lookup of the not-enough line by name then finds that cell's line.
        screen->removeFromParent();
        auto cell = kit.show(varo::EquipInfoCell::create(1000010, {}));
        ASSERT_TRUE(cell->lessMaterialShown());
        const plat::Node* less = kit.find("lab_less_material");
        ASSERT_NE(less, nullptr);
        const plat::Rect line = testutil::drawnBox(*less);
        EXPECT_GE(line.minX(), 10.f);
        EXPECT_LE(line.maxX(), 630.f) << "inside the cell's frame";
        cell->removeFromParent();
    });
}

TEST_F(SmithyScreensTest, RowsOfOneMaterialKeepTheirOwnFiguresAfterABagBatch) {
    // Design 1000010 needs two of each of 70014 (one held), 70025 and 70005.
    auto cell = kit.show(varo::EquipInfoCell::create(1000010, {}));
    ASSERT_EQ(cell->design(), 1000010);
    EXPECT_EQ(cell->action(), varo::designcell::Action::Look);
    EXPECT_TRUE(cell->lessMaterialShown());
    cell->btnClick();
    ASSERT_TRUE(cell->unfolded());
    // Reads the rows afresh at every call, because a redraw may replace them, and keeps only those
    // of 70014.
    auto counts = [&] {
        std::vector<std::string> out;
        for (const auto* row : cell->rows())
            if (row->material() == 70014) out.push_back(row->count());
        return out;
    };
    // The one piece held goes to the first unit and leaves none for the second. Giving each row
    // the bag's total would show "1/1" twice.
    EXPECT_EQ(counts(), (std::vector<std::string>{"1/1", "0/1"}));
    // A store-house push of another material: its batch redraws the rows
    // from one placing of the units.
    Record row{{"objectid", {{"ObjectID", 70025}, {"PrivateID", 0}}}, {"Count", 1}};
    Record items = Record::array();
    items.push_back(row);
    // The push brings 70025, so the bag's 70014 does not change, yet the batch redraws the rows.
    // Both 70014 rows must come out of it with the figures they had.
    pushAndWait({{"cmd", "CMD_STORE_HOUSE"},
                 {"action", "STC_USE_OR_ADD_OBJECT_BACK"},
                 {"pbtype", "tutorial.StoreHouseMsg"},
                 {"record", {{"item", items}}}});
    kit.stepFrames(2);
    EXPECT_TRUE(cell->unfolded());
    EXPECT_EQ(counts(), (std::vector<std::string>{"1/1", "0/1"}));
    cell->btnClick();
    EXPECT_FALSE(cell->unfolded());
}

}  // namespace
