// The training screen's cells against the demo account: a troop kind's
// picture through its unlock, the elite frame, the owner's callback before
// the selection shows, a skill grey below its level, and a resource cell
// that never shows less than nothing.
#include "app/kit/troops/ArmyCells.h"

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/ArtNames.h"
#include "app/troops/training/TroopFixture.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using varo::ArmyCellNew;

// The city is entered in the constructor, before a test body runs, so a body may create cells at
// once. A test that needs other resources enters the city again with its own list.
class ArmyCellsTest : public troops::TroopFixture {
protected:
    ArmyCellsTest() { enterCity(); }
};

TEST_F(ArmyCellsTest, ALockedKindIsGreyUntilTheModelUnlocksItAndEliteKindsKeepTheirFrame) {
    connectAndLoad(startofplay::demoAccount());
    auto locked = ArmyCellNew::create({80004, {}});
    EXPECT_TRUE(locked->pictureIsGrey());
    EXPECT_TRUE(plat::ui::find<plat::Node>(*locked, "img_army_grey_frame"));
    // The request's result is waited for below, on the same cell: its picture must lose the grey
    // and its grey frame must go without the cell being created anew.
    barracks().ReqUnlockTroop(80004);
    ASSERT_TRUE(stepUntil([&] { return !locked->pictureIsGrey(); }));
    EXPECT_FALSE(plat::ui::find<plat::Node>(*locked, "img_army_grey_frame"));

    auto elite = ArmyCellNew::create({89000, {}});
    EXPECT_EQ(plat::ui::find<plat::ui::ImageView>(*elite, "img_army_bg")->getImage(), "#img_army_frame_elite.png");
    auto normal = ArmyCellNew::create({80000, {}});
    EXPECT_EQ(plat::ui::find<plat::ui::ImageView>(*normal, "img_army_bg")->getImage(), "#img_army_frame.png");
    for (auto* cell : {locked.get(), elite.get(), normal.get()}) cell->cleanupTree();
}

TEST_F(ArmyCellsTest, TheOwnerHearsATapBeforeTheSelectionShowsAndTheMarksShareTheCorner) {
    bool selectedWhenCalled = true;
    int64_t heardTroop = 0;
    auto cell = ArmyCellNew::create({80000, [&](ArmyCellNew& c) {
                                         // Read inside the callback, this records the state the
                                         // owner sees; read after the click it would be true in
                                         // any case.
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

// Drawn with the shipped sheets, a cell's mark stands inside its top right
// corner, its sign within its circle: set by its centre 10 in, half of it
// stood above the cell, and the sign's art, drawn for larger buttons, ran
// past the circle and the cell.
TEST_F(ArmyCellsTest, TheMarkStandsInsideTheCellsCorner) {
    // Must come before the cell is created, so that the mark and its sign are measured at the
    // sizes of their real pictures.
    ASSERT_GT(artnames::loadEveryShippedSheet(), 0u);
    auto cell = ArmyCellNew::create({80000, {}});
    cell->startProductAnimation();
    auto* mark = plat::ui::find<plat::Node>(*cell, "img_production_mark");
    ASSERT_NE(mark, nullptr);
    // A mark without height or without children would meet the checks below while proving nothing,
    // so both are ruled out first.
    ASSERT_GT(mark->getContentSize().height, 0);
    ASSERT_FALSE(mark->getChildren().empty());
    const plat::Rect box = mark->getBoundingBox();
    // Only the top and right edges are compared, as the mark sits in that corner and could leave
    // the cell only there.
    EXPECT_LE(box.maxY(), cell->getContentSize().height);
    EXPECT_LE(box.maxX(), cell->getContentSize().width);
    // The mark's own rectangle, without its children, taken to world coordinates so that it can be
    // compared with the cascade box below.
    const plat::Rect circle =
        mark->nodeToWorldTransform().applyToRect({0, 0, mark->getContentSize().width, mark->getContentSize().height});
    // This box takes in the children too. It equals the circle only if the sign adds nothing to
    // it; a sign reaching past any edge would make it larger.
    const plat::Rect drawn = mark->getCascadeBoundingBox();
    EXPECT_EQ(drawn, circle) << "the sign stays within the circle";
    cell->cleanupTree();
}

TEST_F(ArmyCellsTest, ASkillIsGreyBelowItsLevelAndAResourceCellShowsThePriceRedWhenShort) {
    connectAndLoad(startofplay::demoAccount());
    // Falls back to 1 if the model holds no level for the kind, so the two skills always stand one
    // above the level and exactly at it.
    const int64_t level = barracks().GetTroopLevel(80000).value_or(1);
    EXPECT_TRUE(varo::ArmySkillCell::create(3011, level + 1, 80000)->isGrey());
    EXPECT_FALSE(varo::ArmySkillCell::create(3011, level, 80000)->isGrey());

    const plat::Color white = varo::ResourceCell::kNormalColour, red = varo::ResourceCell::kShortColour;
    // The same grey the training screen gives its values while the count slider is dragged.
    const plat::Color grey{100, 100, 100};
    // callerColour is what the cell's user sets, and colour is what must be seen once the price is
    // known. The two differ only where a shortage turns the normal white to red.
    struct Case {
        const char* name;
        double stock, need;
        plat::Color callerColour;
        const char* shown;
        plat::Color colour;
    };
    // The edge lies between 299 and 300 for a price of 300: one less is red, the exact amount is
    // white. The text is the price whatever the stock, shortened for large amounts, so 45000 reads
    // 45k.
    const Case cases[] = {
        {"short_shows_the_price_in_red", 0, 45000, white, "45k", red},
        {"one_short_is_short", 299, 300, white, "300", red},
        {"just_enough_is_normal", 300, 300, white, "300", white},
        {"plenty_is_normal", 1e6, 300, white, "300", white},
        {"nothing_to_pay", 0, 0, white, "0", white},
        {"held_slider_grey_wins", 0, 45000, grey, "45k", grey},
    };
    for (const Case& c : cases) {
        // Each case enters the city with its own stock before its cell is created, so nothing
        // carries over from the case before.
        enterCity({}, {{varo::objectCateID::FOOD, c.stock}});
        auto food = varo::ResourceCell::create(varo::objectCateID::FOOD);
        auto* value = plat::ui::find<plat::ui::Text>(*food, "lab_value");
        ASSERT_TRUE(value) << c.name;
        // Set before the price on purpose: setNeed then has to decide between the caller's colour
        // and red, and must leave a grey that the caller chose.
        food->setValueColor(c.callerColour);
        food->setNeed(c.need);
        EXPECT_EQ(value->getString(), c.shown) << c.name;
        EXPECT_EQ(value->getTextColor(), c.colour) << c.name;
        // Being short does not depend on the colour: in the last case 45000 is more than 0, so the
        // cell is short although its text stays grey.
        EXPECT_EQ(food->isShort(), c.need > c.stock) << c.name;
        food->cleanupTree();
    }

    // A change of the stock is read again: the price stays, the colour follows.
    enterCity({}, {{varo::objectCateID::FOOD, 100}});
    auto food = varo::ResourceCell::create(varo::objectCateID::FOOD);
    auto* value = plat::ui::find<plat::ui::Text>(*food, "lab_value");
    food->setNeed(700);
    EXPECT_EQ(value->getTextColor(), red);
    enterCity({}, {{varo::objectCateID::FOOD, 1000}});
    // The stock goes from 100 to 1000 without another setNeed, so only this event can bring the
    // colour up to date. The price of 700 was above the first stock and is within the second,
    // hence red and then white.
    varo::mgr<varo::PlayerMgr>().dispatchIDEvent({varo::objectCateID::FOOD, 0});
    EXPECT_EQ(food->totalCount(), 1000);
    EXPECT_EQ(value->getString(), "700");
    EXPECT_EQ(value->getTextColor(), white);
    food->cleanupTree();
}

}  // namespace
