// The column rule and the table node: base widths, spare and shrinking
// widths, fixed and masked columns, and the table's rows, bands, marker,
// separators, mirroring and setters, measured with the fixed text measurer.
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/tables/NewStyleTable.h"

using namespace varo;
using views_test::CommonViewsTest;
using views_test::lineHeight;
using views_test::textWidth;

namespace {

// Label widths of one column and the base width they must give. A width of 0 stands for an empty
// label.
struct BaseCase {
    const char* name;
    std::vector<float> widths;
    float base;
};

// The widths are sorted first: 40, 10, 30, 20 becomes 10, 20, 30, 40, of which the second counts.
// Of five, the second and third count, giving (20 + 30) / 2 = 25. Empty labels among the counted
// ones are left out of the mean, and with none left the result is 0 rather than a division by
// zero.
TEST(CompareFormTest, BaseWidthsLeaveOutTheExtremesOfLongColumnsAndCountOnlyTexts) {
    const BaseCase cases[] = {
        {"four cells count the second narrowest", {40, 10, 30, 20}, 20},
        {"five cells the mean of the middle two", {10, 20, 30, 40, 50}, 25},
        {"three rows: all, an empty one not counted", {30, 50, 0}, 40},
        {"two rows: the mean", {10, 30}, 20},
        {"one row", {70}, 70},
        {"every counted label empty: 0", {0, 0, 0}, 0},
        {"four rows whose counted one is empty: 0", {0, 0, 30, 40}, 0},
        {"no rows", {}, 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(formBaseWidth(c.widths), c.base) << c.name;
}

// One call of compareForm and the widths it must return, one for each column.
struct FitCase {
    const char* name;
    float tableWidth;
    FormColumns columns;
    std::vector<float> widths;
};

// Spare width is shared evenly: 640 - 240 leaves 400, so 200 each. A lack is taken in proportion:
// 600 into 300 halves both. Fixed columns take their widest text plus 20 and keep it, so in a
// table of 200 a fixed 120 leaves 80 for the two others, 40 each.
TEST(CompareFormTest, ColumnsShareSpareWidthOrShrinkToFit) {
    using W = std::vector<std::vector<float>>;
    using F = std::vector<bool>;
    // Lists left out stay empty, and a list shorter than the columns is allowed: {true} fixes the
    // first column and leaves the others free. In the link list true means that the column gets no
    // spare width. A head fixes its column at the head's own width, without the 20 added: 428 -
    // 120 = 308, so 154 each.
    auto cols = [](W widths, F fixed = {}, F link = {}, std::vector<float> heads = {}) {
        FormColumns c;
        c.widths = std::move(widths);
        c.fixed = std::move(fixed);
        c.linkNoSpace = std::move(link);
        c.headWidths = std::move(heads);
        return c;
    };
    const FitCase cases[] = {
        {"spare width shared evenly", 640, cols({{100}, {140}}), {300, 340}},
        {"too wide: shrunk in proportion", 300, cols({{200}, {400}}), {100, 200}},
        {"exactly fitting: no spare", 300, cols({{100}, {200}}), {100, 200}},
        {"fixed columns: widest + 20, then the spare shared by all",
         300,
         cols({{10, 50}, {30, 70}}, {true, true}),
         {140, 160}},
        {"a fixed column does not shrink", 200, cols({{100}, {150}, {150}}, {true}), {120, 40, 40}},
        {"the mask sends all spare width to the third column",
         600,
         cols({{100}, {100}, {100}}, {}, {true, true, false}),
         {100, 100, 400}},
        {"fixed wider than the table: the others are 0", 100, cols({{200}, {50}}, {true}), {220, 0}},
        {"fixed exactly as wide as the table: the others are 0", 120, cols({{100}, {50}}, {true}), {120, 0}},
        {"empty columns share the whole width", 100, cols({{0}, {0}}), {50, 50}},
        {"a head wider than the texts fixes the column",
         428,
         cols({{20}, {20}}, {}, {}, {100, 0}),
         {100 + 154, 20 + 154}},
        {"a head narrower than the texts changes nothing", 100, cols({{60}, {140}}, {}, {}, {10, 10}), {30, 70}},
    };
    for (const auto& c : cases) {
        const auto got = compareForm(c.tableWidth, c.columns);
        // Stops the test on a wrong count, because the loop below uses the same index in both
        // lists.
        ASSERT_EQ(got.size(), c.widths.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.widths[i], 0.01) << c.name << " column " << i;
    }
}

// Grouping applies to cells that hold a number; the text "1234567" stays as written. A text counts
// as a number with blanks around it, but not with letters before or after, and an empty text is no
// number.
TEST(TableCellTest, NumbersShowPlainOrGroupedAndTextsCountAsNumbersOnlyWhenWhollyNumeric) {
    EXPECT_EQ(TableCell(1500).plainText(), "1500");
    EXPECT_EQ(TableCell(0.05).plainText(), "0.05");
    EXPECT_EQ(TableCell(1234567).groupedText(), "1,234,567");
    EXPECT_EQ(TableCell("1234567").groupedText(), "1234567");
    EXPECT_EQ(TableCell("5").asNumber(), 5.0);
    EXPECT_EQ(TableCell(" 7 ").asNumber(), 7.0);
    EXPECT_FALSE(TableCell("Lv.5").asNumber());
    EXPECT_FALSE(TableCell("5a").asNumber());
    EXPECT_FALSE(TableCell("").asNumber());
}

// Fixture for the table node. Texts are measured by the fixed measurer, so a character at size 20
// is 10 wide and the widths in the tests can be worked out by hand.
class NewStyleTableTest : public CommonViewsTest {
protected:
    static TableRow row(std::initializer_list<TableCell> cells) { return TableRow(cells); }
    // Two columns of names and values.
    static NewStyleTableParam twoColumns(float width = 400) {
        NewStyleTableParam p;
        p.tableWidth = width;
        p.tData = {{"aaaa", 10}, {"bb", 200}, {"cccccc", 3}};
        return p;
    }
    // Puts the table on the scene and returns it. Tests that build several tables in a loop call
    // create directly and measure them unshown.
    std::shared_ptr<NewStyleTable> show(const NewStyleTableParam& p) {
        auto table = NewStyleTable::create(p);
        kit.show(table);
        return table;
    }
    // Row nodes are placed by their lower edge in the table's coordinates, so the last row shown
    // has the smallest value.
    static float rowBottom(const NewStyleTable& t, size_t r) { return t.rowNode(r)->getPositionY(); }
    static float rowHeight(const NewStyleTable& t, size_t r) { return t.rowNode(r)->getContentSize().height; }
};

TEST_F(NewStyleTableTest, ColumnsComeFromTheTextsAndRowsStackDownFromTheTop) {
    // One column of four cells 10, 20, 30 and 40 wide at size 20 has the base
    // width 20; a second one of 40 each has 40; 300 - 60 is spare.
    NewStyleTableParam p;
    p.tableWidth = 300;
    p.tData = {{"a", "abcd"}, {"ab", "abcd"}, {"abc", "abcd"}, {"abcd", "abcd"}};
    auto t = show(p);
    // Stops here on a wrong count, since the next lines index both columns.
    ASSERT_EQ(t->columnWidths().size(), 2u);
    EXPECT_FLOAT_EQ(t->columnWidths()[0], 20 + 120);
    EXPECT_FLOAT_EQ(t->columnWidths()[1], 40 + 120);
    ASSERT_EQ(t->rowCount(), 4u);
    // One line of text with a margin of 4 above and 4 below.
    const float h = lineHeight(20) + 8;
    for (size_t r = 0; r < 4; ++r) {
        EXPECT_FLOAT_EQ(rowHeight(*t, r), h);
        // Row 0 is at the top, three row heights up, and row 3 stands on 0. The unsigned
        // difference cannot go below zero, because r ends at 3.
        EXPECT_FLOAT_EQ(rowBottom(*t, r), (3 - r) * h) << "row " << r;
    }
    EXPECT_EQ(t->getContentSize(), plat::Size(300, 4 * h));
    // Texts at the column centres, in the row's middle, white and centred.
    EXPECT_EQ(t->cell(0, 0)->getString(), "a");
    EXPECT_FLOAT_EQ(t->cell(0, 0)->getPositionX(), 70);
    // The second column begins at 140 and is 160 wide, so its middle is 140 + 80 = 220.
    EXPECT_FLOAT_EQ(t->cell(0, 1)->getPositionX(), 140 + 80);
    EXPECT_FLOAT_EQ(t->cell(0, 1)->getPositionY(), h / 2);
    EXPECT_EQ(t->cell(0, 0)->getTextColor(), macros::COLOR_WHITE);
    EXPECT_EQ(t->cell(0, 0)->getHorizontalAlignment(), plat::TextHAlignment::Center);
    // The text box is the column less 20.
    EXPECT_FLOAT_EQ(t->cell(2, 0)->getDimensions().width, 120);
}

// The table has three columns, as many as its first row. The row with one cell is filled up with
// empty texts, and the fourth cell of the last row is dropped, so asking for it gives null.
TEST_F(NewStyleTableTest, NumbersShowAsPlainDecimalsAndShortRowsGetEmptyCells) {
    NewStyleTableParam p;
    p.tableWidth = 300;
    p.tData = {{"name", 1500, 0.25}, {"x"}, {"y", 1, 2, 3}};
    auto t = show(p);
    // Plain digits without separators, unlike the fixed-row form, which groups its numbers.
    EXPECT_EQ(t->cell(0, 1)->getString(), "1500");
    EXPECT_EQ(t->cell(0, 2)->getString(), "0.25");
    EXPECT_EQ(t->cell(1, 1)->getString(), "");
    EXPECT_EQ(t->cell(2, 2)->getString(), "2");
    EXPECT_EQ(t->cell(2, 3), nullptr);
}

// One setting of the margins or the blank strip, with the two numbers that follow from it.
struct GeometryCase {
    const char* name;
    float rowReduceSpace;
    bool blankSpace;
    float extraPerRow;  // row height minus its tallest text
    float bottom;       // where the last row starts
};

// The margin on either side is 4 less rowReduceSpace: 3 leaves 1, so 2 a row, and -4 gives 8, so
// 16 a row. The blank strip lifts all rows by 40 and adds as much to the table's height.
TEST_F(NewStyleTableTest, RowMarginsAndTheBlankStrip) {
    const GeometryCase cases[] = {
        {"default: 4 above and below", 0, false, 8, 0},
        {"rowReduceSpace 3: 1 above and below", 3, false, 2, 0},
        {"rowReduceSpace -4: 8 above and below", -4, false, 16, 0},
        {"blankSpace: the last row 40 up", 0, true, 8, 40},
    };
    for (const auto& c : cases) {
        auto p = twoColumns();
        p.rowReduceSpace = c.rowReduceSpace;
        p.blankSpace = c.blankSpace;
        // Asks for the line between the columns, so that its extent can be measured as well; two
        // columns have one.
        p.isDrawLine = true;
        auto t = NewStyleTable::create(p);
        const float h = lineHeight(20) + c.extraPerRow;
        EXPECT_FLOAT_EQ(rowHeight(*t, 0), h) << c.name;
        EXPECT_FLOAT_EQ(rowBottom(*t, 2), c.bottom) << c.name;
        EXPECT_FLOAT_EQ(t->getContentSize().height, 3 * h + c.bottom) << c.name;
        // The separator covers the rows only.
        ASSERT_EQ(t->separators().size(), 1u) << c.name;
        // The bounding box is in the table's coordinates, so it can be compared with the rows'
        // edges: it starts above the blank strip and ends at the top of the first row.
        const auto box = t->separators()[0]->getBoundingBox();
        EXPECT_NEAR(box.minY(), c.bottom, 0.01) << c.name;
        EXPECT_NEAR(box.maxY(), c.bottom + 3 * h, 0.01) << c.name;
    }
}

TEST_F(NewStyleTableTest, AWrappedTextMakesItsRowTallerAndTheOthersStayCentred) {
    NewStyleTableParam p;
    p.tableWidth = 200;
    p.isAverage = true;  // two columns of 100: texts wrap at 80
    // 24 characters at size 20 are 240 wide: three lines at 80.
    p.tData = {{"short", "abcdefg hijklmn opqrstu"}, {"a", "b"}};
    auto t = show(p);
    // A word of seven characters is 70 wide and fits into 80, while two words with a blank between
    // them need 150, so each word gets its own line.
    EXPECT_EQ(t->cell(0, 1)->getLineCount(), 3u);
    const float h = 3 * lineHeight(20) + 8;
    // The tallest text sets the row's height. The margins are added once, not for each line, and
    // the one-line neighbour stands at half of the whole height.
    EXPECT_FLOAT_EQ(rowHeight(*t, 0), h);
    EXPECT_FLOAT_EQ(t->cell(0, 0)->getPositionY(), h / 2);
    // The growth stays within its row: the next one keeps the height of a single line.
    EXPECT_FLOAT_EQ(rowHeight(*t, 1), lineHeight(20) + 8);
}

TEST_F(NewStyleTableTest, AveragedColumnsIgnoreTheTexts) {
    auto p = twoColumns(640);
    p.tData = {{"a", "a much longer text than the other"}};
    p.isAverage = true;
    auto t = show(p);
    // The widths would differ widely if the texts counted; averaged, both are 640 / 2 = 320.
    EXPECT_EQ(t->columnWidths(), (std::vector<float>{320, 320}));
}

// Shading alternates by the row as shown, and showRowBgStartWithEven picks which of the first two
// rows starts it. An unshaded row has no band node at all, so a null pointer is the expected
// answer there.
TEST_F(NewStyleTableTest, BandsShadeEveryOtherRowFromTheFirstOrTheSecond) {
    struct Case {
        const char* name;
        int startWithEven;
        bool hide;
        std::vector<bool> shaded;
    };
    const Case cases[] = {
        {"default: the first row shaded", 0, false, {true, false, true}},
        {"start with even: the second row shaded", 1, false, {false, true, false}},
        {"hidden", 0, true, {false, false, false}},
    };
    for (const auto& c : cases) {
        auto p = twoColumns();
        p.showRowBgStartWithEven = c.startWithEven;
        p.hideRowBg = c.hide;
        p.rowBgWidth = 380;
        auto t = NewStyleTable::create(p);
        for (size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(t->rowBand(r) != nullptr, c.shaded[r]) << c.name << " row " << r;
            // Without a band there is nothing to measure, and the checks below would use a null
            // pointer.
            if (!t->rowBand(r)) continue;
            auto* band = t->rowBand(r);
            EXPECT_EQ(band->getContentSize(), plat::Size(380, rowHeight(*t, r))) << c.name;
            // The band is centred: 200 is half of the table's 400, whatever width the band itself
            // has.
            EXPECT_FLOAT_EQ(band->getPositionX(), 200) << c.name;
            // Behind the texts of its row.
            EXPECT_EQ(t->rowNode(r)->getChildren().front().get(), band) << c.name;
        }
    }
}

// currLv counts rows from 1, so 2 marks the row node with index 1. The marker is as high as its
// row and is the row's last child, which draws it over the texts, while the band comes first and
// lies under them.
TEST_F(NewStyleTableTest, TheCurrentRowIsMarkedOverItsTexts) {
    auto p = twoColumns();
    p.currLv = 2;
    auto t = show(p);
    auto* marker = t->currentMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->getParent(), t->rowNode(1));
    EXPECT_EQ(marker->getContentSize(), plat::Size(NewStyleTable::kMarkerWidth, rowHeight(*t, 1)));
    EXPECT_EQ(t->rowNode(1)->getChildren().back().get(), marker);
    // A text of a number marks as well; something else marks nothing.
    p.currLv = TableCell("3");
    auto third = NewStyleTable::create(p);
    ASSERT_TRUE(third->currentMarker());
    EXPECT_EQ(third->currentMarker()->getParent(), third->rowNode(2));
    // Four values that name no row: a text that is not wholly a number, 0 and 4 outside the rows 1
    // to 3, and a fraction. The table is still built, just without a marker.
    for (TableCell none : {TableCell("Lv.2"), TableCell(0), TableCell(4), TableCell(1.5)}) {
        p.currLv = none;
        EXPECT_FALSE(NewStyleTable::create(p)->currentMarker()) << none.plainText();
    }
}

// cell() and rowNode() count rows as shown, while currLv counts rows of the data. Level 1 is the
// first data row, which reversing puts last, at index 2 of three.
TEST_F(NewStyleTableTest, AReversedTableShowsTheRowsUpsideDownAndMarksTheSameDataRow) {
    auto p = twoColumns();
    p.reverse = true;
    p.currLv = 1;
    auto t = show(p);
    EXPECT_EQ(t->cell(0, 0)->getString(), "cccccc");
    EXPECT_EQ(t->cell(2, 0)->getString(), "aaaa");
    ASSERT_TRUE(t->currentMarker());
    EXPECT_EQ(t->currentMarker()->getParent(), t->rowNode(2));
    // The first row as shown is shaded.
    EXPECT_TRUE(t->rowBand(0));
}

// Mirroring turns a position x into 300 - x, and the indexes stay with the data: column 0 still
// holds "first" but moves from 50 to 250. The separators swap in the same way, the first going
// from 100 to 200.
TEST_F(NewStyleTableTest, ArabicMirrorsColumnsAndSeparators) {
    NewStyleTableParam p;
    p.tableWidth = 300;
    p.isAverage = true;
    p.isDrawLine = true;
    p.tData = {{"first", "second", "third"}};
    for (bool arab : {false, true}) {
        p.isArab = arab;
        auto t = NewStyleTable::create(p);
        const float first = arab ? 250 : 50, last = arab ? 50 : 250;
        EXPECT_FLOAT_EQ(t->cell(0, 0)->getPositionX(), first) << arab;
        EXPECT_FLOAT_EQ(t->cell(0, 2)->getPositionX(), last) << arab;
        ASSERT_EQ(t->separators().size(), 2u);
        EXPECT_FLOAT_EQ(t->separators()[0]->getPositionX(), arab ? 200 : 100);
        EXPECT_FLOAT_EQ(t->separators()[1]->getPositionX(), arab ? 100 : 200);
        // The separator is turned a quarter, so its length runs down the table; its extent has to
        // be taken from the bounding box, not from its own size.
        EXPECT_FLOAT_EQ(t->separators()[0]->getRotation(), 90);
        EXPECT_EQ(t->separators()[0]->getLocalZOrder(), NewStyleTable::kSeparatorZ);
    }
}

// Column and row setters write to the same labels, so where they cross the later call decides. The
// steps below depend on this order and would give other colours if moved.
TEST_F(NewStyleTableTest, SettersAlignAndColourColumnsAndRowsAndTheLastCallWins) {
    auto t = show(twoColumns());
    // The codes are those of the form, 2 for right and 0 for left, one for each column.
    t->setTextlAlign({2, 0});
    EXPECT_EQ(t->cell(1, 0)->getHorizontalAlignment(), plat::TextHAlignment::Right);
    EXPECT_EQ(t->cell(1, 1)->getHorizontalAlignment(), plat::TextHAlignment::Left);
    t->setListColor({macros::COLOR_YELLOW, macros::COLOR_GREEN});
    // The cell in the first row and second column was green a moment ago and turns red; the row
    // below it keeps its column's green.
    t->setFirstRowColor(macros::COLOR_RED);
    EXPECT_EQ(t->cell(0, 1)->getTextColor(), macros::COLOR_RED);
    EXPECT_EQ(t->cell(1, 1)->getTextColor(), macros::COLOR_GREEN);
    t->setEveryRowColor({macros::COLOR_BLUE, macros::COLOR_BLUE, macros::COLOR_ORANGE});
    EXPECT_EQ(t->cell(0, 0)->getTextColor(), macros::COLOR_BLUE);
    // The colour of the third row has replaced the green of its second column.
    EXPECT_EQ(t->cell(2, 1)->getTextColor(), macros::COLOR_ORANGE);
    // A shorter list leaves the rest.
    t->setListColor({macros::COLOR_GRAY});
    // One colour recolours the first column over the row's orange; the second column has no entry
    // and stays orange.
    EXPECT_EQ(t->cell(2, 0)->getTextColor(), macros::COLOR_GRAY);
    EXPECT_EQ(t->cell(2, 1)->getTextColor(), macros::COLOR_ORANGE);
}

// Without rows there are no columns to work out, yet the node keeps the width asked for. Its
// height is the blank strip alone, 40, so a list that stacks tables can still place it.
TEST_F(NewStyleTableTest, AnEmptyTableIsAnEmptyNodeOfItsWidth) {
    NewStyleTableParam p;
    p.tableWidth = 300;
    p.blankSpace = true;
    auto t = show(p);
    EXPECT_EQ(t->rowCount(), 0u);
    EXPECT_EQ(t->getContentSize(), plat::Size(300, 40));
}

}  // namespace
