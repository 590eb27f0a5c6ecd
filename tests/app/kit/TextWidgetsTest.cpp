// The text widgets and label rows through the screen kit: the star lines'
// splitting at colons, their stripes and tall rows, the description block's
// height and margins, the subtitle, and the label rows' places and sizes.
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/text/DescriptionWidget.h"
#include "app/kit/text/LabelsView.h"
#include "app/kit/text/StarTextWidget.h"
#include "app/kit/text/StarTextWidgetCell.h"
#include "app/kit/text/SubTitleWidget.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Record.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

using namespace varo;
using views_test::CommonViewsTest;
using views_test::lineHeight;

namespace {

// A right part of nullopt means the text had no colon; an empty string means it had one with
// nothing after it. The rows show the two differently.
struct SplitCase {
    const char* text;
    const char* left;
    std::optional<std::string> right;
};

// An ASCII colon is dropped from the left part, while a full-width one is kept. Without a colon a
// full-width one is added to the left, so even the empty text gives "：". Text from a second colon
// on is lost: "a:b:c" gives "a" and "b".
TEST(StarTextSplitTest, LinesSplitAtTheirColonOrAtAFullWidthColonThatStaysOnTheLeft) {
    const SplitCase cases[] = {
        {"Build queue:+1", "Build queue", "+1"},
        {"建造队列：+1", "建造队列：", "+1"},
        {"a:b:c", "a", "b"},
        {"Free speed-up", "Free speed-up：", std::nullopt},
        {"Marches:", "Marches", ""},
        {":value", "", "value"},
        {"x：y：z", "x：", "y"},
        {"", "：", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parts = splitStarText(c.text);
        EXPECT_EQ(parts.left, c.left) << c.text;
        EXPECT_EQ(parts.right, c.right) << c.text;
    }
}

class TextWidgetsTest : public CommonViewsTest {};

// "Yes" stands in only for a value that is absent: "Marches:" has an empty value and its right
// label stays empty. The stripe follows the parity of sort, so 1 and 3 have it and 0 and 2 do not.
TEST_F(TextWidgetsTest, AStarLineShowsItsPartsWithYesForAMissingValueAndStripesOnOddRows) {
    struct Case {
        const char* text;
        int sort;
        const char* left;
        const char* right;
        bool stripe;
    };
    const Case cases[] = {
        {"Build queue:+1", 1, "Build queue", "+1", true},
        {"Free speed-up", 2, "Free speed-up：", "Yes", false},
        {"Marches:", 3, "Marches", "", true},
        {"Gold:5", 0, "Gold", "5", false},
    };
    for (const auto& c : cases) {
        StarTextCellParam p;
        p.text = c.text;
        p.sort = c.sort;
        auto cell = StarTextWidgetCell::create(p);
        EXPECT_EQ(cell->leftLabel()->getString(), c.left) << c.text;
        EXPECT_EQ(cell->rightLabel()->getString(), c.right) << c.text;
        EXPECT_EQ(cell->stripe()->isVisible(), c.stripe) << c.text;
        EXPECT_EQ(cell->getContentSize(), plat::Size(640, 40)) << c.text;
    }
}

// The wrapped left label sets the height of the row, and both labels move to the middle of the new
// height.
TEST_F(TextWidgetsTest, ATallLeftPartMakesTheRowTallerAndCentresEverything) {
    StarTextCellParam p;
    // 40 characters at size 22 are 440 wide: two lines in the 380-wide area.
    p.text = "Resource gathering speed for every march:+20%";
    p.sort = 1;
    auto cell = StarTextWidgetCell::create(p);
    kit.show(cell);
    const float one = lineHeight(22);
    // rowHeight stays the height of one line of the font even though the label now has two; the
    // sums below rely on that.
    EXPECT_FLOAT_EQ(cell->rowHeight(), one);
    const float label = cell->leftLabel()->getContentSize().height;
    ASSERT_FLOAT_EQ(label, 2 * one);
    // With two lines this comes to one + 60. A row with a single line does not follow the sum but
    // stays 40 high, as the end of this test shows.
    const float height = label + 60 - one;
    EXPECT_EQ(cell->getContentSize(), plat::Size(640, height));
    EXPECT_FLOAT_EQ(cell->leftLabel()->getPositionY(), height / 2);
    EXPECT_FLOAT_EQ(cell->rightLabel()->getPositionY(), height / 2);
    // With a label of two lines the scale comes to (one + 40) / 20 - 1, so the stripe grows
    // together with the row.
    EXPECT_FLOAT_EQ(cell->stripe()->getScaleY(), (label + 40 - one) / 20 - 1);
    // Font and colour given to the row reach both labels.
    cell->refreshView("Speed:1", 18, macros::COLOR_RED);
    EXPECT_FLOAT_EQ(cell->rightLabel()->getFontSize(), 18);
    EXPECT_EQ(cell->leftLabel()->getTextColor(), macros::COLOR_RED);
    EXPECT_EQ(cell->getContentSize(), plat::Size(640, 40));
}

// A property left as nullopt, here the first, does not stop the size and colour after it from
// being applied. The font size of 30 also decides rowHeight.
TEST_F(TextWidgetsTest, TheLeftLabelTakesItsPropertiesAndTheRowItsSize) {
    StarTextCellParam p;
    p.text = "Name:Value";
    p.labProperty = StarTextLabelProperty{std::nullopt, 30.0f, macros::COLOR_BLUE};
    p.size = plat::Size{500, 0};
    auto cell = StarTextWidgetCell::create(p);
    EXPECT_FLOAT_EQ(cell->leftLabel()->getFontSize(), 30);
    EXPECT_EQ(cell->leftLabel()->getTextColor(), macros::COLOR_BLUE);
    EXPECT_FLOAT_EQ(cell->rowHeight(), lineHeight(30));
    // The height of 0 in the given size is filled from the row: {500, 0} becomes 500 by the height
    // of one line at size 30.
    cell->updateSize();
    EXPECT_EQ(cell->getContentSize(), plat::Size(500, lineHeight(30)));
    cell->setLableAreaSize({100, 0});
    EXPECT_FLOAT_EQ(cell->leftLabel()->label().getDimensions().width, 100);
}

// The list: one numbered row per text, odd rows striped, the label
// properties on every row; a refresh with a non-list keeps the rows.
TEST_F(TextWidgetsTest, AStarListNumbersItsRowsAndKeepsThemOnANonList) {
    StarTextWidgetParam p;
    p.viewSize = {600, 300};
    p.textList = {"Build queue:+1", "Free speed-up", "Marches:2"};
    p.fontSize = 26;
    auto widget = StarTextWidget::create(p);
    kit.show(widget);
    ASSERT_TRUE(widget->list());
    EXPECT_EQ(widget->list()->getViewRect().size, plat::Size(600, 300));
    auto rows = widget->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(widget->list()->getItems().size(), 3u);
    // Rows are numbered from 1, so the row at index 0 has sort 1, is odd and carries the stripe.
    const bool striped[] = {true, false, true};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->sort(), int(i) + 1);
        EXPECT_EQ(rows[i]->stripe()->isVisible(), striped[i]) << i;
        EXPECT_FLOAT_EQ(rows[i]->leftLabel()->getFontSize(), 26) << i;
    }
    EXPECT_EQ(rows[1]->rightLabel()->getString(), "Yes");

    // A record that is not an array is ignored; the three rows stay instead of being cleared.
    widget->refreshView(plat::Record("not a list"));
    EXPECT_EQ(widget->rows().size(), 3u);
    // A list replaces the rows rather than adding to them, so three become two. The number 7 is
    // taken as the text "7", which has no colon and therefore reads "7：".
    widget->refreshView(plat::Record::array({"Gold:5", 7}));
    // rows is a copy taken before the refresh, so it has to be fetched again to see the new rows.
    rows = widget->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->leftLabel()->getString(), "Gold");
    EXPECT_EQ(rows[1]->leftLabel()->getString(), "7：");
    EXPECT_EQ(widget->list()->getItems().size(), 2u);
}

// The height is that of the text plus the height margin, the label's width is the widget's width
// less the width margin. Both margins start at 20: 500 wide leaves 480 for the text, and five
// lines give five + 20.
TEST_F(TextWidgetsTest, TheDescriptionFollowsItsTextAndKeepsItsMargins) {
    auto empty = DescriptionWidget::create();
    EXPECT_EQ(empty->getContentSize(), empty->defaultSize());
    EXPECT_EQ(empty->label()->getString(), "");

    DescriptionWidgetParam p;
    p.text = "one\ntwo\nthree\nfour\nfive";
    p.width = 500;
    auto widget = DescriptionWidget::create(p);
    kit.show(widget);
    const float five = 5 * lineHeight(22);
    EXPECT_EQ(widget->getContentSize(), plat::Size(500, five + 20));
    EXPECT_FLOAT_EQ(widget->label()->label().getDimensions().width, 480);
    EXPECT_EQ(widget->background()->getContentSize(), plat::Size(500, five + 20));
    EXPECT_EQ(widget->label()->getPosition(), plat::Vec2(250, (five + 20) / 2));
    // Builds a parameter with only the margins in it; a nullopt leaves the margin set earlier as
    // it is.
    auto margins = [](std::optional<float> w, std::optional<float> h) {
        DescriptionLabelParam m;
        m.wMargin = w;
        m.hMargin = h;
        return m;
    };
    widget->setLabel(margins(std::nullopt, 50));
    EXPECT_FLOAT_EQ(widget->getContentSize().height, five + 50);
    DescriptionLabelParam left;
    left.hAlign = plat::TextHAlignment::Left;
    // This parameter names only the alignment, so the height margin of 50 from the call before
    // must survive it.
    widget->setLabel(left);
    EXPECT_FLOAT_EQ(widget->getContentSize().height, five + 50);
    EXPECT_EQ(widget->label()->label().getHorizontalAlignment(), plat::TextHAlignment::Left);
    // A new background is stretched by later sizing.
    widget->setImgBkTexture("btm_frame.png");
    auto* bg = widget->background();
    EXPECT_EQ(bg->getContentSize(), plat::Size(500, five + 50));
    // The width margin of 100 leaves 500 - 100 = 400 for the label. The background must be the
    // same node as before, resized to the new height and not built again.
    widget->setLabel(margins(100, 20));
    EXPECT_EQ(widget->background(), bg);
    EXPECT_EQ(bg->getContentSize(), plat::Size(500, five + 20));
    EXPECT_FLOAT_EQ(widget->label()->label().getDimensions().width, 400);
    // No texture name means no change: the background set before stays, it is not removed.
    widget->setImgBkTexture(std::nullopt);
    EXPECT_EQ(widget->background(), bg);
}

// Without a title the widget builds no children at all, so line() and title() are only asked of
// widgets made with one. A number is accepted as a title and shown as text.
TEST_F(TextWidgetsTest, TheSubtitleStandsOnItsLineAcrossTheScreen) {
    EXPECT_TRUE(SubTitleWidget::create(std::nullopt)->getChildren().empty());
    auto widget = SubTitleWidget::create("Rewards");
    const float centre = plat::Director::shared().getWinSize().width / 2;
    EXPECT_EQ(widget->line()->getPosition(), plat::Vec2(centre, 0));
    // The title's anchor is at its bottom middle, so placing it at the line's height rests it on
    // top of the line. The widget is then as high as both together.
    EXPECT_EQ(widget->title()->getPosition(), plat::Vec2(centre, widget->line()->getContentSize().height));
    EXPECT_EQ(widget->title()->getAnchorPoint(), plat::Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(widget->getContentSize().height, lineHeight(30) + widget->line()->getContentSize().height);
    widget->setTitleText("Gifts");
    EXPECT_EQ(widget->title()->getString(), "Gifts");
    // A missing title keeps the present one; it does not empty the label.
    widget->setTitleText(std::nullopt);
    EXPECT_EQ(widget->title()->getString(), "Gifts");
    EXPECT_EQ(SubTitleWidget::create(12)->title()->getString(), "12");
}

// Both a missing parameter and one with an empty list give a row the size of the window, without
// the height of a label to go by.
TEST_F(TextWidgetsTest, LabelRowsPlaceTheirLabelsByFractionsAndGrowToTheTallest) {
    auto nothing = LabelsView::create(std::nullopt);
    EXPECT_EQ(nothing->getContentSize(), plat::Director::shared().getWinSize());
    EXPECT_TRUE(nothing->getChildren().empty());
    EXPECT_EQ(LabelsView::create(LabelsViewParam{})->getContentSize(), plat::Director::shared().getWinSize());

    LabelsViewParam p;
    p.list = {{"Aldric", "", 24, std::nullopt, std::nullopt, 0.2f},
              {"Brenna", "", 24, std::nullopt, std::nullopt, 0.5f}};
    auto row = LabelsView::create(p);
    ASSERT_EQ(row->labels().size(), 2u);
    // The fraction is of the row's width, 600 by default: 0.2 gives 120 and 0.5 gives 300.
    EXPECT_FLOAT_EQ(row->labels()[0]->getPositionX(), 120);
    EXPECT_FLOAT_EQ(row->labels()[1]->getPositionX(), 300);
    EXPECT_EQ(row->getContentSize(), plat::Size(600, lineHeight(24)));
    EXPECT_EQ(row->labels()[0]->getTextColor(), LabelsView::kTextColor);

    // The fifth value limits the label to a width of 100, so the text wraps and the row, which has
    // no height of its own here, grows past two lines.
    LabelsViewLabel wrapped{"A name much longer than a hundred", "", 24, std::nullopt, 100.0f, std::nullopt};
    p.list = {wrapped};
    auto tall = LabelsView::create(p);
    EXPECT_GT(tall->getContentSize().height, 2 * lineHeight(24));
    EXPECT_FLOAT_EQ(tall->labels()[0]->getPositionX(), 600);  // no scale: the right edge

    LabelsViewLabel cato;
    cato.text = "Cato";
    p.list = {cato};
    // A given height replaces the one taken from the tallest label, and the selection frame is
    // stretched to the same 600 by 40.
    p.height = 40;
    p.bkVisible = p.selected = true;
    auto framed = LabelsView::create(p);
    EXPECT_EQ(framed->getContentSize(), plat::Size(600, 40));
    ASSERT_TRUE(framed->background() && framed->selection());
    EXPECT_EQ(framed->selection()->getContentSize(), plat::Size(600, 40));
    const auto& children = framed->getChildren();
    // Gives a node's place among the children. Later children are drawn over earlier ones, so the
    // background has to come first, then the selection, then the labels, or a frame would cover
    // the text.
    auto at = [&](plat::Node* n) {
        return std::find_if(children.begin(), children.end(), [n](auto& c) { return c.get() == n; }) - children.begin();
    };
    EXPECT_LT(at(framed->background()), at(framed->selection()));
    EXPECT_LT(at(framed->selection()), at(framed->labels()[0]));

    // A title row is a label row of fixed height 40 with its background on and one label in the
    // middle, 300 of 600. A missing title gives an empty label, not a row without labels.
    auto title = LabelsTitleView::create("Marked by");
    EXPECT_EQ(title->getContentSize(), plat::Size(600, 40));
    EXPECT_FLOAT_EQ(title->labels()[0]->getPositionX(), 300);
    EXPECT_TRUE(title->background());
    EXPECT_EQ(LabelsTitleView::create(std::nullopt)->labels()[0]->getString(), "");
    EXPECT_TRUE(BuildingFormView::create({"t", "s", {}, true})->getChildren().empty());
}

}  // namespace
