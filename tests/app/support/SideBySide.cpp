/*
 * Measures widgets by the boxes they are drawn in and holds those boxes to layout rules. drawnBox
 * and drawnPicture turn local sizes into screen rectangles, which the expect functions compare
 * with each other or with a wanted size. The texture sheet, the text measurer, the language and
 * the screen size are shared state: two holders change the first two for their life, and two
 * runners change the others around a check and set them again after it.
 */
#include "app/support/SideBySide.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"

namespace testutil {

namespace {
constexpr const char* kConfirmSheetFile = "fortressTP.plist";  // holds button_confirm_normal_1.png

void playIn(int language) {
    varo::functionCommon::setGameLanguage(language);
    varo::functionCommon::setMultiLanguagePostfix();
}
}  // namespace

plat::Rect drawnBox(const plat::Node& node) {
    const plat::Size size = node.getContentSize();
    // The transform brings in the position and scale of the node and its ancestors: a node 100
    // wide at scale 2, under unscaled parents, gives a box 200 wide.
    return node.nodeToWorldTransform().applyToRect(plat::Rect(0, 0, size.width, size.height));
}

plat::Rect drawnPicture(const varo::UIPushButton& button) {
    // The first sprite stands for the button's picture; a button with no sprites is measured by
    // its own box.
    return button.sprites().empty() ? drawnBox(button) : drawnBox(*button.sprites().front());
}

bool apart(const plat::Rect& a, const plat::Rect& b) {
    // Touching edges count as apart: a box ending at x 50 and one starting at 50 share no area.
    return a.maxX() <= b.minX() || b.maxX() <= a.minX() || a.maxY() <= b.minY() || b.maxY() <= a.minY();
}

bool within(const plat::Rect& outer, const plat::Rect& inner) {
    // The half point is allowed on each side, so an outer box from 0 to 100 takes an inner one
    // from -0.5 to 100.5.
    return inner.minX() >= outer.minX() - 0.5f && inner.maxX() <= outer.maxX() + 0.5f &&
           inner.minY() >= outer.minY() - 0.5f && inner.maxY() <= outer.maxY() + 0.5f;
}

// The load's result is kept, and the destructor removes the sheet only if it was true.
ConfirmSheet::ConfirmSheet() : loaded_(plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kConfirmSheetFile)) {}

ConfirmSheet::~ConfirmSheet() {
    if (loaded_) plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(kConfirmSheetFile);
}

DrawnFonts::DrawnFonts() { plat::setTextMeasurer(std::make_shared<plat::FreeTypeTextMeasurer>()); }

// Sets a fresh fixed measurer, not the one in place before, so holders must not be nested: the end
// of an inner one would take the drawn fonts from the outer one.
DrawnFonts::~DrawnFonts() { plat::setTextMeasurer(std::make_shared<plat::FixedTextMeasurer>()); }

void expectButtonWithin(const plat::Rect& box, const varo::UIPushButton& button, float leastWidth) {
    const plat::Rect drawn = drawnPicture(button);
    EXPECT_GT(drawn.size.width, leastWidth) << button.getName() << " is drawn with its picture";
    EXPECT_TRUE(within(box, drawn)) << button.getName() << " runs past its row: " << drawn.minX() << ".."
                                    << drawn.maxX() << " on " << box.minX() << ".." << box.maxX();
    // A missing or empty title has nothing to fit, so only the picture is checked then.
    const auto* title = button.getButtonLabel();
    if (title && !title->getString().empty()) {
        EXPECT_TRUE(within(drawn, drawnBox(*title))) << title->getString();
    }
}

void expectBarDrawnAt(const varo::LoadingBarBase& bar, float width, float percent) {
    const plat::Rect box = drawnBox(bar);
    EXPECT_NEAR(box.size.width, width, 0.5f) << bar.getName();
    ASSERT_NE(bar.progressbar(), nullptr);
    const plat::ui::LoadingBar& fill = *bar.progressbar();
    ASSERT_NE(fill.image(), nullptr);
    const plat::Rect full = drawnBox(fill), picture = drawnBox(*fill.image());
    // For a bar 200 wide the fill's picture must be at least 160 wide, which a small picture left
    // unstretched would not reach.
    EXPECT_GE(picture.size.width, width * 0.8f) << bar.getName() << ": the fill's picture at its own size";
    EXPECT_TRUE(within(box, picture)) << bar.getName();
    // Measured against the fill's own box, which may be narrower than the bar: a fill drawn 190
    // wide at 50 percent must show 95, give or take 1.
    const plat::Rect shown = fill.nodeToWorldTransform().applyToRect(fill.shownRect());
    EXPECT_NEAR(shown.size.width, full.size.width * percent / 100, 1) << bar.getName();
}

void expectNineSlicedAt(const plat::Node& widget, plat::Size size) {
    // An image view and a button hold their picture in an inner sprite; any other node is taken as
    // the picture itself. A button without sprites gives null, which stops at the assertion below.
    const plat::Node* picture = &widget;
    if (auto* view = dynamic_cast<const plat::ui::ImageView*>(&widget)) picture = view->imageSprite();
    if (auto* button = dynamic_cast<const varo::UIPushButton*>(&widget))
        picture = button->sprites().empty() ? nullptr : button->sprites().front().get();
    ASSERT_NE(picture, nullptr) << widget.getName() << " has no picture";
    EXPECT_NE(dynamic_cast<const plat::Scale9Sprite*>(picture), nullptr)
        << widget.getName() << "'s picture is not nine-sliced";
    // Size and scale are checked apart, because a picture 40 wide at scale 5 looks 200 wide too.
    // Its content size stays 40 and its scale is not 1, so it fails on both.
    EXPECT_NEAR(picture->getContentSize().width, size.width, 0.5f) << widget.getName();
    EXPECT_NEAR(picture->getContentSize().height, size.height, 0.5f) << widget.getName();
    EXPECT_FLOAT_EQ(picture->getScaleX(), 1) << widget.getName() << "'s picture is scaled";
    EXPECT_FLOAT_EQ(picture->getScaleY(), 1) << widget.getName() << "'s picture is scaled";
}

void expectTabTitlesAtFullSize(const varo::TabBarThreeBtnLayer& bar, const std::string& what) {
    // A new bar with no titles set here gives the layout's font sizes to compare with; a title
    // shrunk to fit would have a smaller one.
    const auto bare = varo::TabBarThreeBtnLayer::create();
    for (int i = 0; i < 3; ++i) {
        plat::ui::Button* tab = bar.tab(i);
        ASSERT_TRUE(tab && tab->getTitleLabel()) << what << " " << i;
        EXPECT_FLOAT_EQ(tab->getTitleFontSize(), bare->tab(i)->getTitleFontSize())
            << what << ": " << tab->getTitleText();
        EXPECT_TRUE(within(drawnBox(*tab), drawnBox(*tab->getTitleLabel()))) << what << ": " << tab->getTitleText();
    }
}

void inEachPlayedLanguage(const std::function<void(const std::string& code)>& check) {
    const std::pair<const char*, int> languages[] = {{"en", varo::LanguageType::ENGLISH},
                                                     {"zh", varo::LanguageType::CHINESE},
                                                     {"ar", varo::LanguageType::ARABIC},
                                                     {"ru", varo::LanguageType::RUSSIAN}};
    for (const auto& [code, language] : languages) {
        SCOPED_TRACE(code);
        playIn(language);
        // A fatal assertion inside `check` leaves only `check`, so the other languages still run
        // and English is set again at the end.
        check(code);
    }
    playIn(varo::LanguageType::ENGLISH);
}

void atScreenHeight(float height, const std::function<void()>& check) {
    auto& director = plat::Director::shared();
    // The design size and the frame size are read before either is changed, and each is put back
    // from its own copy, since they need not be equal.
    const plat::Size before = director.getWinSize(), frame = director.getFrameSize();
    SCOPED_TRACE(height);
    director.setFrameSize({640, height});
    director.setDesignResolutionSize(640, height, director.getResolutionPolicy());
    check();
    director.setFrameSize(frame);
    director.setDesignResolutionSize(before.width, before.height, director.getResolutionPolicy());
}

void expectSideBySide(const plat::Node& content, const varo::UIPushButton& left, const varo::UIPushButton& right) {
    ASSERT_FALSE(left.sprites().empty());
    ASSERT_FALSE(right.sprites().empty());
    const plat::Rect a = drawnPicture(left), b = drawnPicture(right);
    // Checked first because buttons drawn without their picture could be small enough to pass the
    // checks below for the wrong reason.
    EXPECT_GT(a.size.width, 100.f) << left.getName() << " is drawn with its picture";
    // Stricter than `apart`: the left picture must end before the right one starts, so touching
    // fails. The caller passes the button that stands on the left first, whatever the language.
    EXPECT_LT(a.maxX(), b.minX()) << left.getName() << " runs over " << right.getName();
    const plat::Size size = content.getContentSize();
    const plat::Rect box = content.nodeToWorldTransform().applyToRect(plat::Rect(0, 0, size.width, size.height));
    // Two outer edges are enough: with the left picture ending before the right one begins, the
    // inner edges lie between them.
    EXPECT_GE(a.minX(), box.minX()) << left.getName() << " stands out of the window";
    EXPECT_LE(b.maxX(), box.maxX()) << right.getName() << " stands out of the window";
    for (const auto* button : {&left, &right}) {
        const auto* title = button->getButtonLabel();
        ASSERT_NE(title, nullptr);
        // The title's own scale counts, so a title 300 wide at scale 0.5 is taken as 150. This
        // compares widths only, not where the title stands.
        EXPECT_LE(title->getContentSize().width * title->getScaleX(), drawnPicture(*button).size.width)
            << title->getString();
    }
}

}  // namespace testutil
