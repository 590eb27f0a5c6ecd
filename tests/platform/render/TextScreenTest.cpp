// Labels and screens drawn headless with real fonts and measured with the
// program's measurer: what is measured is what is drawn, in every script.
#include <gtest/gtest.h>

#include "platform/engine/FileUtils.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/Label.h"
#include "platform/engine/Utf8.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/Renderer.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MembersLayout.h"
#include "platform/ui/Text.h"

using namespace plat;
using namespace plat::render;
using namespace plat::render::testing;

namespace {
class TextScreen : public ::testing::Test {
protected:
    // The measurer is shared by the whole program, so it is installed before any label is made and
    // cleared again in TearDown. A skip here keeps the test body from running, but TearDown still
    // runs, so it has to work even when no measurer was set.
    void SetUp() override {
        auto measurer = std::make_shared<FreeTypeTextMeasurer>();
        if (!measurer->ok()) GTEST_SKIP() << "Debian fonts are not installed";
        setTextMeasurer(measurer);
    }
    void TearDown() override { setTextMeasurer(nullptr); }

    // A label with its lower-left corner at (x, y) design = pixels.
    Label::Ptr place(const std::string& text, float x, float y, float size = 28) {
        auto l = Label::createWithSystemFont(text, "Arial", size);
        l->setAnchorPoint({0, 0});
        l->setPosition(x, y);
        kit.show(l);
        return l;
    }
    // The ink of a label's row, over the whole width.
    InkBox inkOf(const Label& l) const {
        const Size s = l.getContentSize();
        // Design y counts up from the bottom of a 960-high screen and pixel rows count down, so
        // the box is flipped. A label at y 400 and 33 high covers rows 527 to 560. The 4 extra
        // rows on each side let ink that strays out of the box be seen.
        const int top = 960 - int(l.getPositionY() + s.height), bottom = 960 - int(l.getPositionY());
        return inkBox(target, 0, top - 4, 640, bottom + 4);
    }

    testkit::ScreenKit kit;
    OffscreenTarget target;
};
}  // namespace

TEST_F(TextScreen, AMeasuredBoxMatchesItsDrawnInkInEveryScript) {
    const char* texts[] = {"مرحبا بكم في التحالف", "سعر الترقية 1250 ذهب", "Ali انضم إلى التحالف اليوم",
                           "Barracks Lv.12 (max)", "Русский текст",        "升级完成 城市"};
    for (const char* text : texts) {
        auto l = place(text, 40, 400);
        target.drawFrame();
        const InkBox ink = inkOf(*l);
        const Size box = l->getContentSize();
        ASSERT_GT(ink.width(), 0) << text;
        // Ink stops short of the box by the glyphs' side bearings only.
        EXPECT_NEAR(ink.x0, 40, 4) << text;
        // The right edge ties drawing to measuring: a box 200 wide must have its last ink between
        // 236 and 244. The left edge alone would pass whatever width was measured.
        EXPECT_NEAR(ink.x1, 40 + box.width, 4) << text << ": measured " << box.width << ", drawn " << ink.width();
        EXPECT_GE(ink.y0, 960 - 400 - int(box.height) - 1) << text;
        EXPECT_LE(ink.y1, 960 - 400 + 1) << text;
        // Compares pointers, not characters: the loop variable is a copy of the array's own
        // pointer, so this holds for the first text alone.
        if (text == texts[0]) saveForReview(target, "arabic_label.png");
        // Every text is placed at the same spot, so the old label has to go before the next frame
        // or their inks would mix.
        l->removeFromParent();
    }
}

// Screens lay rows of text widgets out by their boxes, anchored on either
// side (the Arabic version flips the anchors): each widget's ink stays in its
// own box, so a count and its limit placed side by side read as placed.
TEST_F(TextScreen, ATextWidgetsInkStaysInItsBoxOnEitherAnchor) {
    const char* texts[] = {"0", "/20k", "القوات المحمية", "سعر 123", "Ali انضم"};
    for (const char* text : texts)
        for (float anchorX : {0.0f, 1.0f}) {
            auto t = ui::Text::create(text, "Arial", 24);
            t->setAnchorPoint({anchorX, 0.5f});
            t->setPosition(320, 480);
            kit.show(t);
            target.drawFrame();
            const Size size = t->getContentSize();
            // With a width of 50 the box is 320 to 370 at anchor 0, and 270 to 320 at anchor 1.
            const float left = 320 - anchorX * size.width;
            // The widget is centred on y 480, which is also pixel row 480 on a 960-high screen, so
            // no flip is needed. The band is twice the box's height, so ink above or below the box
            // counts too.
            const InkBox ink = inkBox(target, 0, 480 - int(size.height), 640, 480 + int(size.height));
            t->removeFromParent();
            ASSERT_GT(ink.width(), 0) << text;
            EXPECT_GE(float(ink.x0), left - 2) << text << " anchored at " << anchorX;
            EXPECT_LE(float(ink.x1), left + size.width + 2) << text << " anchored at " << anchorX;
            // The two checks before this one would accept a box far wider than its text. This one
            // sets a floor: a box 50 wide needs more than 30 columns from first to last ink.
            EXPECT_GT(float(ink.width()), 0.6f * size.width) << text << " fills its box";
        }
}

TEST_F(TextScreen, AnArabicTextThatStartsWithALatinNameIsLaidOutRightToLeft) {
    // The name's ink, drawn alone, right-aligned at the same edge as the sentence.
    auto sentence = place("Ali انضم إلى التحالف اليوم", 40, 600);
    auto name = place("Ali", 0, 300);
    // The name can be placed only once both widths are measured. With a sentence 300 wide and a
    // name 40 wide it goes to x 300, so both end at 340.
    name->setPosition(40 + sentence->getContentSize().width - name->getContentSize().width, 300);
    target.drawFrame();
    saveForReview(target, "arabic_latin_name.png");
    const int nameRow0 = 960 - 300 - int(name->getContentSize().height),
              sentenceRow0 = 960 - 600 - int(sentence->getContentSize().height);
    const int rows = int(name->getContentSize().height);
    // Gives the share of the name's inked pixels that are inked at the same place in the sentence:
    // 95 of 100 gives 0.95. Extra ink in the sentence is not counted against it. A name without
    // ink gives 0, so a blank drawing fails instead of passing.
    auto sameInk = [&](int x0, int x1) {
        int same = 0, inked = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < rows; ++y) {
                const bool a = target.pixel(x, nameRow0 + y).r > 120, b = target.pixel(x, sentenceRow0 + y).r > 120;
                inked += a;
                same += a && b;
            }
        return inked ? double(same) / inked : 0.0;
    };
    const int nameX0 = int(name->getPositionX()), nameX1 = nameX0 + int(name->getContentSize().width);
    EXPECT_GT(sameInk(nameX0, nameX1), 0.9) << "the name stands at the right end, where the sentence starts";
    // Runs are stored from left to right as drawn, so the last one is the rightmost: the Latin
    // name. It reads left to right itself, although the layout around it is right to left.
    EXPECT_EQ(sentence->getTextLayout().lines[0].runs.back().rightToLeft(), false);
    EXPECT_TRUE(sentence->getTextLayout().rightToLeft);
}

TEST_F(TextScreen, AWrappedArabicParagraphBreaksWhereItIsDrawnAndReadsFromTheRight) {
    auto l = Label::createWithSystemFont("Ali انضم إلى التحالف اليوم وساعد أعضاءه في بناء المدينة", "Arial", 26,
                                         Size(300, 0), TextHAlignment::Right);
    l->setAnchorPoint({0, 0});
    l->setPosition(170, 500);
    kit.show(l);
    target.drawFrame();
    saveForReview(target, "arabic_wrapped.png");
    const TextLayout& layout = l->getTextLayout();
    ASSERT_GE(layout.lines.size(), 2u);
    // A search that may only match at position 0 is a prefix test. The line's text is kept in
    // reading order, so it begins with the name even though the name is drawn at the right.
    EXPECT_EQ(layout.lines[0].text.rfind("Ali ", 0), 0u) << "the paragraph's first line holds its start";
    const float lh = layout.lineHeight;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const int top = 960 - 500 - int(l->getContentSize().height) + int(float(i) * lh);
        // Two rows are left off at the top and bottom so that ink from the neighbouring lines does
        // not widen this line's box.
        const InkBox ink = inkBox(target, 0, top + 2, 640, top + int(lh) - 2);
        ASSERT_GT(ink.width(), 0) << i;
        // The right edge is the label's x of 170 plus the wrap width of 300.
        EXPECT_NEAR(ink.x1, 470, 4) << "line " << i << " is flush right";
        EXPECT_NEAR(ink.width(), layout.lines[i].width, 5) << "line " << i;
        EXPECT_LE(ink.x1 - 170, 300 + 2) << "line " << i << " stays inside the wrap width";
    }
}

TEST_F(TextScreen, ALongEditBoxTextIsClippedToTheBox) {
    auto box = ui::EditBox::create({240, 48}, "edit_bg.png");
    box->setPosition(320, 480);
    box->setFontColor({255, 40, 40});
    box->setText("A name far too long for the box it is typed into");
    kit.show(box);
    target.drawFrame();
    saveForReview(target, "editbox_clipped.png");
    // Red text only between the box's padded edges; none spills out.
    auto redColumns = [&](int x0, int x1) {
        // Counts columns, not pixels: the first red pixel ends the search of its column. The rows
        // are the box's own, 24 either side of its centre.
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 480 - 24; y < 480 + 24; ++y) {
                const Color c = target.pixel(x, y);
                if (c.r > 150 && c.g < 90 && c.b < 90) {
                    ++n;
                    break;
                }
            }
        return n;
    };
    EXPECT_GT(redColumns(200, 440), 150) << "the text shows inside the box";
    // The box covers columns 200 to 440. The range's end is not included and one more column is
    // left as slack, so the last column checked is 198 plus the padding. The right side mirrors
    // this.
    EXPECT_EQ(redColumns(0, 200 + int(ui::EditBox::kPadding) - 1), 0);
    EXPECT_EQ(redColumns(440 - int(ui::EditBox::kPadding) + 1, 640), 0);
    const Color bg = target.pixelAtDesign({205, 500});
    EXPECT_GT(bg.r + bg.g + bg.b, 60) << "the box's background is drawn";
}

TEST_F(TextScreen, TheMembersScreenDrawsHeadless) {
    plat::testing::writeMembersLayout(kit.writableFolder(), 50);
    FileUtils::shared().addSearchPath(kit.writableFolder(), true);
    auto layout = ui::LayoutReader::shared().load("members.json");
    ASSERT_TRUE(layout.ok);
    kit.show(layout.root);
    kit.drag("btn_join_1", {0, 120}, 6);
    target.drawFrame();
    saveForReview(target, "members_screen.png");
    auto& list = kit.as<ui::ListView>("list_members");
    // Fifty rows of 80 with 49 gaps of 4 make 4196. In a view 700 high, a list at its top has its
    // inner container at -3496, and the drag of 120 brings it to -3376. The drag starts on a
    // button inside a row, so this also shows that the button does not keep the list from
    // scrolling.
    EXPECT_FLOAT_EQ(list.getInnerContainerPosition().y, 700 - (50 * 80 + 49 * 4) + 120);
    // No row is drawn above the list's top edge (it clips).
    EXPECT_EQ(target.pixelAtDesign({300, 745}), target.pixelAtDesign({300, 755}));
}
