// The fixed-row tables of the more-information window: slots and shifts,
// grouped numbers, the marker by the first cell, bands, titles, dividers,
// wrapping texts that keep the row height, and the text cell itself.
#include "app/constant/macros.h"
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/moreinfo/Form.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

// Fixture for the tables built from plain rows. The forms are created but not shown; positions are
// read straight from their cells, bands and markers.
class MoreInfoFormTest : public CommonViewsTest {
protected:
    // A form 546 wide with three centred columns. With three cells in a row each slot is 546 / 3 =
    // 182 wide, which is where the expected positions below come from.
    static FormParam param(std::vector<TableRow> rows) {
        FormParam p;
        p.data = std::move(rows);
        p.f_width = 546;
        p.alignlist = {1, 1, 1};
        return p;
    }
};

TEST_F(MoreInfoFormTest, CellsStandAtTheirSlotsShiftedPerColumn) {
    struct Case {
        const char* name;
        std::vector<float> shift;
        std::vector<float> x;
    };
    // A cell stands at (column + 1 + shift) times the slot width. With -0.7 the second column
    // comes to 1.3 * 182 = 236.6. A missing shift counts as -0.5, the middle of the slot, and
    // shifts beyond the last column are unused.
    const Case cases[] = {
        {"the window's default shifts", {-0.5f, -0.7f, -0.7f, -0.5f, -0.5f}, {91, 236.6f, 418.6f}},
        {"the form's default", {}, {91, 273, 455}},
        {"a shift list shorter than the columns", {-0.7f}, {54.6f, 273, 455}},
    };
    for (const auto& c : cases) {
        auto p = param({{1, 2, 3}});
        p.shift = c.shift;
        auto form = Form::create(p);
        for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(form->cell(0, k)->getPositionX(), c.x[k], 0.01) << c.name << k;
    }
    // A row with fewer cells has wider slots of its own.
    auto form = Form::create(param({{1, 2, 3}, {"only", "two"}}));
    // Two cells split the 546 into slots of 273, so their middles are at 136.5 and 409.5 whatever
    // the row above has.
    EXPECT_NEAR(form->cell(1, 0)->getPositionX(), 136.5, 0.01);
    EXPECT_NEAR(form->cell(1, 1)->getPositionX(), 409.5, 0.01);
}

TEST_F(MoreInfoFormTest, RowsGoDownFromTheFirstWithTheirBandsMarkerAndGroupedNumbers) {
    auto p = param({{1, 1234567, "abc"}, {3, 20, "x"}, {0, 5, "y"}, {3, 6, "z"}});
    p.posY = 500;
    p.data_heiht = 40;
    p.line_split = 1;
    p.curLv = 3;
    auto form = Form::create(p);
    ASSERT_EQ(form->rowCount(), 4u);
    // The height is the rows less 20: 4 * 40 - 20 = 140.
    EXPECT_FLOAT_EQ(form->height(), 4 * 40 - 20);
    for (size_t r = 0; r < 4; ++r) {
        // Positions count down from posY, so the bands start at 500, 460, 420 and 380. Cells stand
        // 20 higher than their band, in the middle of a row of 40.
        EXPECT_FLOAT_EQ(form->band(r)->getPositionY(), 500 - 40 * float(r)) << r;
        EXPECT_FLOAT_EQ(form->band(r)->getPositionX(), -8);
        EXPECT_EQ(form->band(r)->getContentSize(), plat::Size(546, 40));
        EXPECT_FLOAT_EQ(form->cell(r, 0)->getPositionY(), 500 - 40 * float(r) + 20) << r;
    }
    // line_split 1: the 2nd and 4th rows shaded.
    EXPECT_FALSE(form->band(0)->isVisible());
    EXPECT_TRUE(form->band(1)->isVisible());
    EXPECT_FALSE(form->band(2)->isVisible());
    EXPECT_TRUE(form->band(3)->isVisible());
    // The marker on every row whose first cell is 3.
    EXPECT_FALSE(form->marker(0));
    ASSERT_TRUE(form->marker(1));
    EXPECT_TRUE(form->marker(3));
    // The marker begins at 0 while the band begins at -8, so it is 8 narrower, 538, and both end
    // at the same right edge.
    EXPECT_EQ(form->marker(1)->getContentSize(), plat::Size(538, 40));
    EXPECT_FLOAT_EQ(form->marker(1)->getPositionX(), 0);
    // Numbers are grouped in threes, and a text is shown as it was given.
    EXPECT_EQ(form->cell(0, 1)->label()->getString(), "1,234,567");
    EXPECT_EQ(form->cell(0, 2)->label()->getString(), "abc");
    // With no level given, rows whose first cell is 0 are marked.
    p.curLv = 0;
    auto zero = Form::create(p);
    // With 0 the third row is marked, and the rows starting with 3 lose their marker.
    EXPECT_TRUE(zero->marker(2));
    EXPECT_FALSE(zero->marker(1));
}

// The row height is fixed by data_heiht, so the wrapped label comes out higher than its row. The
// form still counts one row of 40 less 20 and gives 20, as it would for a short text.
TEST_F(MoreInfoFormTest, ALongTextWrapsAt370AndOverflowsItsFixedRow) {
    auto p = param({{std::string(60, 'w'), 1}});
    p.data_heiht = 40;
    auto form = Form::create(p);
    auto* label = form->cell(0, 0)->label();
    EXPECT_FLOAT_EQ(label->getDimensions().width, MoreInfoCell::kDefaultWidth);
    EXPECT_GT(label->getContentSize().height, 40);
    EXPECT_FLOAT_EQ(form->height(), 20);
}

TEST_F(MoreInfoFormTest, ColumnsAlignAndColourTheirCellsAndAnchorsMayBeGiven) {
    auto p = param({{"a", "b", "c"}});
    // Alignment 0 is left, 1 centre and 2 right. The list is one short, and the third column falls
    // back to the centre.
    p.alignlist = {0, 2};
    // A column without a colour is white. The anchors work in the same way: the first is given,
    // and the second column falls back to the middle.
    p.listcolor = {macros::COLOR_RED, std::nullopt};
    p.anchorPoint = {plat::Vec2{0, 0.5f}};
    p.fontSize = 24;
    auto form = Form::create(p);
    EXPECT_EQ(form->cell(0, 0)->label()->getHorizontalAlignment(), plat::TextHAlignment::Left);
    EXPECT_EQ(form->cell(0, 1)->label()->getHorizontalAlignment(), plat::TextHAlignment::Right);
    EXPECT_EQ(form->cell(0, 2)->label()->getHorizontalAlignment(), plat::TextHAlignment::Center);
    EXPECT_EQ(form->cell(0, 0)->label()->getTextColor(), macros::COLOR_RED);
    EXPECT_EQ(form->cell(0, 1)->label()->getTextColor(), macros::COLOR_WHITE);
    EXPECT_EQ(form->cell(0, 0)->getAnchorPoint(), plat::Vec2(0, 0.5f));
    EXPECT_EQ(form->cell(0, 1)->getAnchorPoint(), plat::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(form->cell(0, 0)->label()->getSystemFontSize(), 24);
}

TEST_F(MoreInfoFormTest, TitlesStandYellowAboveTheFirstRowAndDividersFollowTheScales) {
    auto p = param({{1, 2, 3}, {4, 5, 6}});
    p.posY = 300;
    p.formtitle = {InfoCell::ofText("Level"), InfoCell::ofText("Output"), InfoCell::ofText("Capacity")};
    // Set to show that a title's own colour is not used: it is still expected to be yellow.
    p.formtitle[1].color = macros::COLOR_RED;
    p.scaleline = true;
    // The scales place the dividers, not the titles: the second title stays at 273, the middle of
    // an equal third.
    p.scale = {0.2f, 0.4f, 0.4f};
    auto form = Form::create(p);
    ASSERT_EQ(form->titles().size(), 3u);
    EXPECT_NEAR(form->titles()[1]->getPositionX(), 273, 0.01);
    // The rows are 30 high here, so the first one ends at 300 + 30, and the title stands on its
    // lower edge 2 above that.
    EXPECT_FLOAT_EQ(form->titles()[1]->getPositionY(), 300 + 30 + 2);
    EXPECT_EQ(form->titles()[1]->getAnchorPoint(), plat::Vec2(0.5f, 0));
    EXPECT_EQ(form->titles()[1]->label()->getTextColor(), macros::COLOR_YELLOW);
    ASSERT_EQ(form->dividers().size(), 2u);
    // Three columns have two dividers, at the running sums of the scales: 0.2 * 546 = 109.2 and
    // 0.6 * 546 = 327.6.
    EXPECT_NEAR(form->dividers()[0]->getPositionX(), 546 * 0.2, 0.01);
    EXPECT_NEAR(form->dividers()[1]->getPositionX(), 546 * 0.6, 0.01);
    const auto box = form->dividers()[0]->getBoundingBox();
    EXPECT_NEAR(box.maxY(), 330, 0.01);
    // Each divider runs from the top of the first row at 330 down over two rows of 30, to 270.
    EXPECT_NEAR(box.minY(), 330 - 60, 0.01);
}

TEST_F(MoreInfoFormTest, EmptyRecordsMakeEmptyNodesAndImageCellsStayOnOneLine) {
    EXPECT_TRUE(Form::create(std::nullopt)->getChildren().empty());
    EXPECT_TRUE(MoreInfoCell::create(std::nullopt)->getChildren().empty());
    // Long enough to wrap in a plain cell. With an image the label gets no width limit, which is
    // what 0 means here, and so it keeps to one line.
    InfoCell withImage = InfoCell::ofText(std::string(60, 'q'));
    withImage.img = "icon_food.png";
    auto cell = MoreInfoCell::create(withImage);
    ASSERT_TRUE(cell->map());
    EXPECT_FLOAT_EQ(cell->label()->getDimensions().width, 0);
    EXPECT_EQ(cell->label()->getLineCount(), 1u);
    auto plain = MoreInfoCell::create(InfoCell::ofText("abc"));
    EXPECT_EQ(plain->label()->getAnchorPoint(), plat::Vec2(0, 0));
    EXPECT_EQ(plain->getContentSize(), plain->label()->getContentSize());
    EXPECT_EQ(plain->label()->getHorizontalAlignment(), plat::TextHAlignment::Left);
}

}  // namespace
