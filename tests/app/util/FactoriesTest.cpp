// The factories of widgets in code and the image helpers: labels, buttons,
// title strips, text blocks, the item icon and its marks, digit images, a
// text on a background, the troop-pieces icon and the vignette.
#include <gtest/gtest.h>

#include "app/config/ltable/Quality.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/text/TextBlocks.h"
#include "app/kit/text/TitleStrips.h"
#include "app/util/I18n.h"
#include "app/views/items/exchange/ExchangeDetailWindow.h"
#include "app/widgets/ToolkitFixture.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollView.h"

using namespace varo;
namespace fc = varo::functionCommon;
using toolkit_test::ToolkitTest;

namespace {

// Each test builds widgets through the factory functions and reads back what a player would see of
// them: size, anchor, colour, font size, position and visibility. Pictures are written with chosen
// sizes before the factory call that loads them, so the expected numbers follow from the test
// itself. Text widths come from a fixed measurer and not from a real font. Most widgets are
// inspected without being shown; the item icon is put in the scene because its test taps it. Tests
// of reading direction set the language before they build, since alignment and anchors depend on
// it.
class FactoriesTest : public ToolkitTest {};

// Gathers the sprites of the whole subtree in the order of the walk, which the digit test relies
// on for left to right. Returning true keeps the walk going. The pointers are borrowed, so the
// tree must outlive the result.
std::vector<plat::Sprite*> spritesOf(plat::Node& n) {
    std::vector<plat::Sprite*> v;
    n.enumerate([&](plat::Node& c) {
        if (auto* s = dynamic_cast<plat::Sprite*>(&c)) v.push_back(s);
        return true;
    });
    return v;
}

TEST_F(FactoriesTest, BasicNodesLabelsImagesAndScrollViews) {
    auto layer = factory::newLayer();
    EXPECT_EQ(layer->getContentSize(), plat::Size(0, 0));
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_FALSE(layer->isSwallowTouches());

    factory::LabelParams p;
    // Both sizes are set so that the test can tell which one wins: three letters at 30 are 3 x 15
    // = 45 wide, while at 20 they would be 30.
    p.text = "abc";
    p.size = 20;
    p.color = macros::COLOR_GREEN;
    p.fontSize = 30;
    auto label = factory::newLabel(p);
    EXPECT_EQ(label->getSystemFontSize(), 30) << "fontSize replaces size";
    EXPECT_EQ(label->getTextColor(), macros::COLOR_GREEN);
    EXPECT_EQ(label->getAnchorPoint(), plat::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getContentSize().width, 45);  // the fixed measurer: half an em a letter
    EXPECT_EQ(factory::newLabel("x", 20, std::nullopt, "fonts/a.ttf")->getFont().name, "fonts/a.ttf");

    writeImage("pic.png", 40, 30);
    auto image = factory::newImageView("pic.png");
    EXPECT_EQ(image->getContentSize(), plat::Size(40, 30));
    EXPECT_EQ(image->getAnchorPoint(), plat::Vec2(0.5f, 0.5f));

    factory::ScrollParams sp;
    sp.viewSize = {200, 300};
    // The inner area is three times as high as the view. No direction is given, so the vertical
    // one checked below is the default.
    sp.innerSize = plat::Size(200, 900);
    auto scroll = factory::newScrollView(sp);
    EXPECT_EQ(scroll->getDirection(), plat::ui::ScrollView::Direction::Vertical);
    EXPECT_EQ(scroll->getInnerContainerSize(), plat::Size(200, 900));
}

TEST_F(FactoriesTest, AnObjectsMissingPictureStandsInAtTheCellsSizeAndAFoundOneKeepsItsOwn) {
    writeImage("found.png", 40, 30);
    struct Case {
        const char* image;
        plat::Size size;
        bool missing;
    };
    // The cell is 90 x 90 in every case. A found picture keeps its own 40 x 30 and is not
    // stretched to the cell, while a missing file and a missing sprite frame (the name with `#`)
    // both take the cell's size.
    const Case cases[] = {
        {"found.png", {40, 30}, false},
        {"never_shipped.png", {90, 90}, true},
        {"#never_a_frame.png", {90, 90}, true},
    };
    for (const Case& c : cases) {
        auto view = factory::newObjectImage(c.image, {90, 90});
        EXPECT_EQ(view->getContentSize(), c.size) << c.image;
        EXPECT_EQ(view->showsMissingPicture(), c.missing) << c.image;
        ASSERT_NE(view->imageSprite(), nullptr) << c.image;
        EXPECT_FALSE(view->imageSprite()->getContentSize().empty()) << c.image << " is hidden at 0 x 0";
    }
}

TEST_F(FactoriesTest, ANewButtonShowsANumberAsItsTextInTheDefaultSize) {
    factory::ButtonParams p;
    p.normal = "btn.png";
    p.text = std::to_string(5);
    auto b = factory::newButton(p);
    ASSERT_TRUE(b->getButtonLabel());
    EXPECT_EQ(b->getButtonLabel()->getString(), "5");
    EXPECT_EQ(b->getButtonLabel()->getSystemFontSize(), 24);
    // Without a text there is no label at all, not an empty one, so callers must check for null
    // before they use it.
    factory::ButtonParams plain;
    EXPECT_EQ(factory::newButton(plain)->getButtonLabel(), nullptr);
}

// A button given a size shows its picture at that size, larger or smaller
// than the picture is drawn, and its title keeps within it.
TEST_F(FactoriesTest, ANewButtonGivenASizeShowsItsPictureAtItAndShrinksItsTitle) {
    // One picture is larger than the button and one smaller, so both directions are covered: 280 x
    // 80 shrinks to 150 x 56, and 60 x 20 grows by 2.5 across and 2.8 up.
    writeImage("wide.png", 280, 80);
    writeImage("narrow.png", 60, 20);
    for (const char* image : {"wide.png", "narrow.png"}) {
        SCOPED_TRACE(image);
        factory::ButtonParams p;
        p.normal = image;
        p.text = "A title far too long for its button";
        p.size = plat::Size(150, 56);
        auto b = factory::newButton(p);
        const auto& picture = *b->sprites().at(0);
        // Content size times scale is the size as drawn, so the check holds whichever of the two
        // the button changes.
        EXPECT_NEAR(picture.getContentSize().width * picture.getScaleX(), 150, 0.01);
        EXPECT_NEAR(picture.getContentSize().height * picture.getScaleY(), 56, 0.01);
        const auto* title = b->getButtonLabel();
        ASSERT_TRUE(title);
        // The title may be narrower than the button but never wider, hence an upper bound and not
        // an exact width.
        EXPECT_LE(title->getContentSize().width * title->getScaleX(), 150);
    }
}

TEST_F(FactoriesTest, TitleStripsAreTenOrTwentyTallerThanTheirSprite) {
    // The strip is 640 wide whatever the sprite's width. Its height follows the flag: 70 + 10 = 80
    // with true, 70 + 20 = 90 with false.
    auto with = titlestrips::createTitle("Shop", true, plat::Size(635, 70));
    auto without = titlestrips::createTitle("Shop", false, plat::Size(600, 70));
    EXPECT_EQ(with.strip->getContentSize(), plat::Size(640, 80));
    EXPECT_EQ(without.strip->getContentSize(), plat::Size(640, 90));
    EXPECT_EQ(with.imgBg->getContentSize(), plat::Size(635, 70));
    EXPECT_EQ(with.label->getTextColor(), macros::COLOR_YELLOW);
    EXPECT_EQ(with.label->getSystemFontSize(), 30);
    // This variant gives a height of 80 although its flag is false, so the rule of the two strips
    // above does not carry over to it.
    auto fresh = titlestrips::newCreateTitle("Shop", false, 26);
    EXPECT_EQ(fresh.strip->getContentSize(), plat::Size(640, 80));
    EXPECT_EQ(fresh.label->getTextColor(), macros::COLOR_SOIL_YELLOW);
    EXPECT_EQ(fresh.label->getSystemFontSize(), 26);

    int taps = 0;
    auto icon = titlestrips::createTitleIcon("Members", false, "icon.png", [&] { ++taps; });
    kit.show(icon.wrapper);
    EXPECT_EQ(icon.label->getAnchorPoint(), plat::Vec2(0, 0.5f));
    EXPECT_EQ(icon.label->getPositionX(), 195);
    EXPECT_EQ(icon.button->getPositionX(), 554);
    // The button does not swallow touches, so what lies beneath it, such as a list being dragged,
    // can still receive them.
    EXPECT_FALSE(icon.button->isSwallowTouches());
}

TEST_F(FactoriesTest, TextBlocksWrapAtTheirWidthInTheReadingDirection) {
    textblocks::TextParams p;
    p.text = "a long line of words that wraps";
    p.width = 100;
    // With a label of height h the block is h + 10 high, and the label stands at (h + 10) / 2 + 3,
    // that is 3 points above the middle.
    p.heightSpace = 10;
    p.correctSpace = 3;
    auto block = textblocks::createTextLayer(p);
    plat::Label* label = nullptr;
    // Each pass overwrites `label`, so it ends up non-null only if the block's last child is a
    // label.
    for (auto& c : block->getChildren()) label = dynamic_cast<plat::Label*>(c.get());
    ASSERT_TRUE(label);
    EXPECT_GT(label->getLineCount(), 1u);
    EXPECT_EQ(block->getContentSize().height, label->getContentSize().height + 10);
    EXPECT_EQ(label->getPositionY(), block->getContentSize().height / 2 + 3);
    EXPECT_EQ(label->getHorizontalAlignment(), plat::TextHAlignment::Left);
    EXPECT_EQ(label->getLocalZOrder(), 10);

    // Alignment is fixed when the text is built, so the language changes before the second block
    // is made from the same parameters.
    playLanguage(LanguageType::ARABIC);
    auto parent = factory::newLayer();
    // The scrolling form adds a list to the parent instead of returning a block; the whole text is
    // one item, with the label as that item's first child.
    textblocks::crateScrollText(p, *parent);
    auto* list = dynamic_cast<plat::ui::ListView*>(parent->getChildren().at(0).get());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getItems().size(), 1u);
    auto* inside = dynamic_cast<plat::Label*>(list->getItem(0)->getChildren().at(0).get());
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->getHorizontalAlignment(), plat::TextHAlignment::Right);
}

TEST_F(FactoriesTest, ALabelAtTheTailStandsAfterTheLabelOrBeforeItInArabic) {
    for (int language : {LanguageType::ENGLISH, LanguageType::ARABIC}) {
        playLanguage(language);
        const bool arabic = language == LanguageType::ARABIC;
        auto parent = factory::newLayer();
        auto label = factory::newLabel("abcd", 20);  // 40 wide
        // The anchor sits at the side where reading begins. In English the label covers 200 to 240
        // and the tail starts at 240; in Arabic it covers 160 to 200 and the tail ends at 160.
        label->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
        label->setPosition(200, 50);
        parent->addChild(label);
        auto tail = textblocks::addLabelToTail(*label, "+5");
        EXPECT_EQ(tail->getParent(), parent.get());
        EXPECT_EQ(tail->getTextColor(), macros::COLOR_GREEN);
        EXPECT_EQ(tail->getPosition(), plat::Vec2(arabic ? 160 : 240, 50));
        EXPECT_EQ(tail->getAnchorPoint().x, arabic ? 1 : 0);
    }
}

TEST_F(FactoriesTest, TheItemIconShowsACountBadgeAboveOneAndOpensItsDetailWhenTapped) {
    const int64_t item = 120110;
    auto one = itemicon::createItemLayer(item, 1);
    auto two = itemicon::createItemLayer(item, 2);
    // The badge is recognised by its picture's name, so renaming that frame would make the check
    // for two items fail.
    auto badge = [](plat::Node& layer) {
        for (auto* s : spritesOf(layer))
            if (s->getImageName() == "#icon_red_circle.png") return true;
        return false;
    };
    EXPECT_FALSE(badge(*one.layer));
    EXPECT_TRUE(badge(*two.layer));
    EXPECT_TRUE(one.itemBg && one.itemIcon);
    EXPECT_FLOAT_EQ(one.itemBg->getScale(), 1.2f);

    // The icon and the count are placed for a frame of 100 points: a frame
    // picture of another size is shown as one of 100 points would be.
    for (const float side : {48.0f, 110.0f}) {
        // The frame is registered under the name the icon looks up for this item's quality, so the
        // next call draws with it. To be shown 120 wide, a 48-point frame needs a scale of 2.5 and
        // a 110-point one about 1.09.
        auto frame = std::make_shared<plat::SpriteFrame>();
        frame->name = fc::getQualityFrame1(item);
        frame->rect = plat::Rect(0, 0, side, side);
        plat::SpriteFrameCache::shared().addSpriteFrame(frame);
        auto drawn = itemicon::createItemLayer(item, 2);
        // Taken out of the shared cache straight after the build, before any check, so that the
        // next round and later tests do not find it.
        plat::SpriteFrameCache::shared().removeSpriteFrameByName(frame->name);
        EXPECT_EQ(drawn.layer->getContentSize(), plat::Size(100, 100)) << side;
        // 120 is the 100-point frame at the scale of 1.2 checked above.
        EXPECT_FLOAT_EQ(drawn.itemBg->getContentSize().width * drawn.itemBg->getScale(), 120) << side;
        EXPECT_EQ(drawn.itemBg->getPosition(), plat::Vec2(50, 50)) << side;
    }

    auto tappable = itemicon::createItemLayer(item, 3, true);
    // Sized so that the tap at (50, 50) lands in its middle.
    tappable.layer->setContentSize({100, 100});
    kit.show(tappable.layer);
    kit.tapAt({50, 50});
    // The item's information window, titled with the text of "items_lab_info".
    auto* detail = dynamic_cast<varo::ExchangeDetailWindow*>(kit.scene().getChildren().back().get());
    // The window is looked for as the scene's last child, so the tap must have opened it on top of
    // the rest.
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->goalKey(), item);
    EXPECT_TRUE(detail->informationOnly());
    EXPECT_EQ(detail->param().title, varo::i18nText("items_lab_info"));
    EXPECT_EQ(detail->getLocalZOrder(), fc::PopupZ::kWindow);
}

TEST_F(FactoriesTest, MonsterIconsHaveTheirVisualCentre) {
    // Covers only the fallback: an id without an icon gets the plain middle and not a centre of
    // its own.
    EXPECT_EQ(itemicon::imageCenterAnchorPoint(-1), plat::Vec2(0.5f, 0.5f)) << "no icon: the centre";
}

TEST_F(FactoriesTest, DigitImagesStandSideBySideLeftToRight) {
    // The three widths differ so that a wrong order or a fixed step would show. The digits start
    // at 0, 10 and 10 + 12 = 22, and the total is 36.
    writeImage("sec_1.png", 10, 20);
    writeImage("sec_0.png", 12, 20);
    writeImage("sec_5.png", 14, 20);
    auto number = fc::createNumByImg(105, 30);
    auto sprites = spritesOf(*number);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0]->getImageName(), "sec_1.png");
    EXPECT_EQ(sprites[1]->getImageName(), "sec_0.png");
    EXPECT_EQ(sprites[2]->getImageName(), "sec_5.png");
    // The y of 15 is half of the height of 30 passed in; the pictures are only 20 high and do not
    // set it.
    EXPECT_EQ(sprites[1]->getPosition(), plat::Vec2(10, 15));
    EXPECT_EQ(sprites[2]->getPosition(), plat::Vec2(22, 15));
    EXPECT_EQ(number->getContentSize(), plat::Size(36, 30));
}

TEST_F(FactoriesTest, ATextWithoutItsBackgroundKeepsTheSizeAndASmallerLabel) {
    writeImage("bg.png", 200, 40);
    auto with = fc::createTextWithBg("bg.png", "hello");
    // The last argument hides the background but keeps its sprite in the tree, so the layer still
    // has the picture's 200 x 40 and layouts around it do not shift. The label drops from 22 to
    // 18.
    auto without = fc::createTextWithBg("bg.png", "hello", "Arial-BoldMT", true);
    for (auto* layer : {with.get(), without.get()}) EXPECT_EQ(layer->getContentSize(), plat::Size(200, 40));
    auto* small = dynamic_cast<plat::Label*>(without->getChildByTag(fc::kTextWithBgLabelTag));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->getSystemFontSize(), 18);
    EXPECT_FALSE(spritesOf(*without)[0]->isVisible());
    EXPECT_EQ(dynamic_cast<plat::Label*>(with->getChildByTag(1))->getSystemFontSize(), 22);
}

TEST_F(FactoriesTest, TheTroopPiecesMarkShowsOnlyWithoutACount) {
    // The count alone decides here: with none the pieces mark is visible, with 3 it is hidden.
    auto marked = fc::crateTroopPieces(std::nullopt, false, std::nullopt);
    auto counted = fc::crateTroopPieces(std::nullopt, false, int64_t(3));
    EXPECT_TRUE(marked.piecesImg->isVisible());
    EXPECT_FALSE(counted.piecesImg->isVisible());
    EXPECT_EQ(marked.layer->getContentSize(), plat::Size(100, 110));
    auto framed = fc::crateTroopPieces(std::nullopt, true, std::nullopt);
    // With a frame the returned layer is one level further out, so code that wants the mark's own
    // parent must not take `layer` for it.
    EXPECT_NE(framed.layer.get(), framed.piecesImg->getParent()) << "an outer layer holds the frame";
    // Nothing is checked afterwards; the step only requires that the setter can be called on a
    // framed icon.
    framed.setTroopImgae(42);
}

TEST_F(FactoriesTest, TheVignetteHasFourBandsDarkAtTheEdges) {
    auto v = fc::createGradient();
    std::vector<plat::LayerGradient*> bands;
    // Only gradient children are collected, in the order they were added, and the indexes below
    // depend on that order.
    for (auto& c : v->getChildren())
        if (auto* g = dynamic_cast<plat::LayerGradient*>(c.get())) bands.push_back(g);
    ASSERT_EQ(bands.size(), 4u);
    // The bands cover two fifths of a 640 x 960 area. The first reaches from 576 to 576 + 384 =
    // 960, the top edge; the third from 384 to 384 + 256 = 640, the right edge.
    EXPECT_EQ(bands[0]->getContentSize(), plat::Size(640, 384));
    EXPECT_EQ(bands[0]->getPosition(), plat::Vec2(0, 576));
    EXPECT_EQ(bands[2]->getContentSize(), plat::Size(256, 960));
    EXPECT_EQ(bands[2]->getPosition(), plat::Vec2(384, 0));
    for (auto* b : bands) {
        // Both ends are black and only the opacity falls, from 200 to 0, so the middle of the
        // picture is not tinted.
        EXPECT_EQ(b->getStartColor(), plat::Color(0, 0, 0, 200));
        EXPECT_EQ(b->getEndColor(), plat::Color(0, 0, 0, 0));
    }
}

}  // namespace
