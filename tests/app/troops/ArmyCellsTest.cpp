// The training screen's cells against the demo account: a troop kind's
// picture through its unlock, the elite frame, the owner's callback before
// the selection shows, a skill grey below its level, and a resource cell
// that never shows less than nothing.
#include "app/views/troops/ArmyCells.h"

#include "app/ModuleMgr.h"
#include "app/constant/objectCate.h"
#include "app/models/player/PlayerMgr.h"
#include "app/troops/TroopFixture.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using varo::ArmyCellNew;

// Google Test builds a fresh fixture for each test, so each one starts in its own newly entered
// city. The demo account is not loaded here: the tests that read troop levels or unlocks call
// connectAndLoad themselves, and the tap test does without it.
class ArmyCellsTest : public troops::TroopFixture {
protected:
    ArmyCellsTest() { enterCity(); }
};

TEST_F(ArmyCellsTest, ALockedKindIsGreyUntilTheModelUnlocksItAndEliteKindsKeepTheirFrame) {
    connectAndLoad(startofplay::demoAccount());
    auto locked = ArmyCellNew::create({80004, {}});
    EXPECT_TRUE(locked->pictureIsGrey());
    EXPECT_TRUE(plat::ui::find<plat::Node>(*locked, "img_army_grey_frame"));
    barracks().ReqUnlockTroop(80004);
    // The cell is not rebuilt or told anything by the test, so the grey can only go if the cell
    // itself follows the model. ASSERT stops the test here when the unlock never arrives.
    ASSERT_TRUE(stepUntil([&] { return !locked->pictureIsGrey(); }));
    EXPECT_FALSE(plat::ui::find<plat::Node>(*locked, "img_army_grey_frame"));

    auto elite = ArmyCellNew::create({89000, {}});
    EXPECT_EQ(plat::ui::find<plat::ui::ImageView>(*elite, "img_army_bg")->getImage(), "#img_army_frame_elite.png");
    auto normal = ArmyCellNew::create({80000, {}});
    EXPECT_EQ(plat::ui::find<plat::ui::ImageView>(*normal, "img_army_bg")->getImage(), "#img_army_frame.png");
    for (auto* cell : {locked.get(), elite.get(), normal.get()}) cell->cleanupTree();
}

TEST_F(ArmyCellsTest, TheOwnerHearsATapBeforeTheSelectionShowsAndTheMarksShareTheCorner) {
    // Both start at values the checks below reject, so a callback that never runs fails the test
    // instead of passing unnoticed.
    bool selectedWhenCalled = true;
    int64_t heardTroop = 0;
    auto cell = ArmyCellNew::create({80000, [&](ArmyCellNew& c) {
                                         selectedWhenCalled = c.isSelected();
                                         heardTroop = c.getTroopID();
                                     }});
    cell->cellClick();
    EXPECT_EQ(heardTroop, 80000);
    EXPECT_FALSE(selectedWhenCalled);
    EXPECT_TRUE(cell->isSelected());
    cell->unselected();
    EXPECT_FALSE(cell->isSelected());
    cell->startProductAnimation();
    EXPECT_TRUE(cell->productionMarkShown());
    cell->stopProductAnimation();
    EXPECT_FALSE(cell->productionMarkShown());
    cell->cleanupTree();
}

TEST_F(ArmyCellsTest, ASkillIsGreyBelowItsLevelAndAResourceNeverShowsLessThanNothing) {
    connectAndLoad(startofplay::demoAccount());
    const int64_t level = barracks().GetTroopLevel(80000).value_or(1);
    // The boundary is inclusive: with the troop at level 1, a skill that needs 2 is grey and one
    // that needs 1 is not.
    EXPECT_TRUE(varo::ArmySkillCell::create(3011, level + 1, 80000)->isGrey());
    EXPECT_FALSE(varo::ArmySkillCell::create(3011, level, 80000)->isGrey());

    auto food = varo::ResourceCell::create(varo::objectCateID::FOOD);
    auto value = [&] { return plat::ui::find<plat::ui::Text>(*food, "lab_value")->getString(); };
    const double stock = food->totalCount();
    // What is left would be -300, and the cell shows 0 instead.
    food->setNeed(stock + 300);
    EXPECT_EQ(value(), "0");
    // A change of the stock is read again.
    enterCity({}, {{varo::objectCateID::FOOD, stock + 1000}});
    // Sent after the stock has changed, so the cell finds the new amount when it hears the event.
    // The need set earlier still holds: (stock + 1000) - (stock + 300) leaves 700.
    varo::mgr<varo::PlayerMgr>().dispatchIDEvent({varo::objectCateID::FOOD, 0});
    EXPECT_EQ(food->totalCount(), stock + 1000);
    EXPECT_EQ(value(), "700");
    food->cleanupTree();
}

}  // namespace
