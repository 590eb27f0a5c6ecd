// Gray buttons, gray trees and filtered sprites drawn headless with the SDL
// renderer, read back pixel by pixel; the frame is also written to
// build/test-screens/toolkit_images.png for a person to look at.
#include <gtest/gtest.h>

#include "app/controllers/SpriteHelpers.h"
#include "app/widgets/ToolkitFixture.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Filter.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/Snapshot.h"

using namespace varo;
namespace fc = varo::functionCommon;
using namespace plat::render::testing;
using toolkit_test::ToolkitTest;

namespace {

// Neither colour has equal channels, so a pixel that still shows one of them fails isGray, and an
// unfiltered sprite can't pass for a gray one.
const plat::Color kRed{220, 40, 40}, kGreen{40, 200, 60};

// The constructor writes the three pictures before a test body runs, because the tests load them
// by bare file name. The tests draw into the one offscreen target and read it back in design
// coordinates.
class ImagesScreenshotTest : public ToolkitTest {
protected:
    ImagesScreenshotTest() {
        plat::render::installSnapshots();
        files.writePng("red.png", 120, 60, [](int, int) { return kRed; });
        files.writePng("green9.png", 30, 30, [](int x, int y) {
            // A white frame 5 pixels wide surrounds a green square that runs from 5 to 24. The
            // frame matches the insets {5, 5, 5, 5} given to the nine-slice sprite below, so the
            // centre of a stretched copy is plain green.
            return x < 5 || y < 5 || x >= 25 || y >= 25 ? plat::Color{255, 255, 255} : kGreen;
        });
        // One white point on black.
        files.writePng("dot.png", 41, 41, [](int x, int y) {
            // The odd size gives a true centre: pixel 20 has 20 black pixels on either side.
            return x == 20 && y == 20 ? plat::Color{255, 255, 255} : plat::Color{0, 0, 0};
        });
    }
    // Black passes as well, so a check that must also rule out an empty pixel asks for r > 0
    // besides.
    static bool isGray(plat::Color c) { return c.r == c.g && c.g == c.b; }

    AssetFolder files;
    plat::render::OffscreenTarget target;
};

// Nine objects stand in three columns at x 110, 320 and 530. None is much wider than 120 and the
// columns are 210 apart, so a sample at a column's centre can't hit a neighbour.
TEST_F(ImagesScreenshotTest, GrayButtonsFilteredSpritesAndGrayTrees) {
    ASSERT_TRUE(target.ok());
    // Row 1: a button in colour, a gray one (both its states) and a gray
    // nine-slice one, which stays in colour.
    auto colour = UIPushButton::create("red.png");
    colour->setPosition(110, 860);
    auto gray = UIPushButton::create("red.png");
    gray->setPosition(320, 860);
    // Gray is given state by state, so the pressed state is listed too; the touch further down
    // draws it.
    gray->setButtonGray({{UIPushButton::NORMAL, true}, {UIPushButton::PRESSED, true}});
    UIButton::Options nine;
    nine.scale9 = true;
    auto gray9 = UIPushButton::create("green9.png", nine);
    gray9->setButtonSize(120, 60);
    gray9->setPosition(530, 860);
    gray9->setButtonGray({{UIPushButton::NORMAL, true}});
    for (auto& b : {colour, gray, gray9}) kit.show(b);

    // Row 2: a sprite, its gray copy and a gray tree with a nine-slice inside.
    auto red = plat::Sprite::create("red.png");
    red->setPosition(110, 700);
    auto grayCopy = fc::createGraySprite(*red);
    grayCopy->setPosition(320, 700);
    auto tree = plat::Node::create();
    tree->setPosition(530, 700);
    auto inTree = plat::Sprite::create("red.png");
    inTree->setPosition(0, 40);
    // In the tree at y 700 this one covers 650 to 690, while the plain sprite, centred at 740,
    // covers 710 to 770. The samples at 670 and 740 therefore each meet a single child.
    auto nineInTree = plat::Scale9Sprite::create("green9.png", {5, 5, 5, 5}, {120, 40});
    nineInTree->setPosition(0, -30);
    tree->addChild(inTree);
    tree->addChild(nineInTree);
    // Only the root is passed in. The gray pixel read at y 740 belongs to a child, which shows
    // that the call reaches down the tree.
    fc::setNodeGray(*tree);
    for (auto& n : std::vector<plat::Node::Ptr>{red, grayCopy, tree}) kit.show(n);

    // Row 3: a point, blurred both ways; a filtered sprite cleared again.
    auto dot = plat::Sprite::create("dot.png");
    dot->setPosition(110, 450);
    auto blurred = fc::createBlurSprite(*dot);
    blurred->setPosition(320, 450);
    blurred->setScale(3);
    auto cleared = fc::newOneFilteredSprite();
    cleared->setImage("red.png");
    // Without a filter set first, the sprite would be red anyway and the last check of this test
    // would prove nothing about clearing.
    fc::setFilterForOneFilteredSprite("GRAY", *cleared);
    fc::setFilterForOneFilteredSprite("", *cleared);
    cleared->setPosition(530, 450);
    for (auto& n : std::vector<plat::Node::Ptr>{dot, blurred, cleared}) kit.show(n);

    // The pixel checks read the frame drawn here, so a change to the scene, such as the press
    // below, needs another drawFrame before it can be seen.
    target.drawFrame();
    saveForReview(target, "toolkit_images.png");

    EXPECT_EQ(rgb(target.pixelAtDesign({110, 860})), rgb(kRed));
    const plat::Color g = target.pixelAtDesign({320, 860});
    EXPECT_TRUE(isGray(g)) << str(g);
    EXPECT_EQ(rgb(target.pixelAtDesign({530, 860})), rgb(kGreen)) << "a nine-slice button stays in colour";

    // Pressed, the gray button stays gray.
    plat::Director::shared().touchBegan(0, {320, 860});
    target.drawFrame();
    EXPECT_TRUE(isGray(target.pixelAtDesign({320, 860})));
    // Lifts touch 0 again, so that the shared Director isn't left with a finger down on the
    // button.
    plat::Director::shared().touchEnded(0, {320, 860});

    EXPECT_EQ(rgb(target.pixelAtDesign({110, 700})), rgb(kRed));
    const plat::Color copy = target.pixelAtDesign({320, 700});
    EXPECT_TRUE(isGray(copy) && copy.r > 0) << str(copy);
    // There is no tolerance here: the drawn gray must equal what grayLevel computes for the same
    // red, to the unit.
    EXPECT_EQ(copy.r, plat::grayLevel(kRed));
    EXPECT_TRUE(isGray(target.pixelAtDesign({530, 740}))) << "the plain sprite of the gray tree";
    EXPECT_EQ(rgb(target.pixelAtDesign({530, 670})), rgb(kGreen)) << "its nine-slice keeps its colour";

    // The point spreads: beside it the blurred copy is lit, the plain one is not.
    const plat::Vec2 beside{3 * 3, 0};
    const plat::Color plainSide = target.pixelAtDesign(plat::Vec2{110, 450} + plat::Vec2{3, 0});
    const plat::Color blurSide = target.pixelAtDesign(plat::Vec2{320, 450} + beside);
    EXPECT_EQ(plainSide.r, 0);
    EXPECT_GT(blurSide.r, 0) << str(blurSide);
    EXPECT_LT(target.pixelAtDesign({320, 450}).r, 255) << "and its centre dims";
    EXPECT_EQ(rgb(target.pixelAtDesign({530, 450})), rgb(kRed)) << "an empty name clears the filter";
}

TEST_F(ImagesScreenshotTest, ASnapshotOfANodeComesBackGrayAndTheNodeStaysWhereItWas) {
    auto red = plat::Sprite::create("red.png");
    // Anchor and position are set to known values away from the middle, so a snapshot that moved
    // the node and didn't put it back would fail the two checks after it.
    red->setAnchorPoint({0, 0});
    red->setPosition(10, 20);
    kit.show(red);
    auto gray = fc::createGraySpriteFormatCenter(*red);
    EXPECT_EQ(red->getPosition(), plat::Vec2(10, 20));
    EXPECT_EQ(red->getAnchorPoint(), plat::Vec2(0, 0));
    // The picture is one solid colour and looks the same either way up, so the flip can be checked
    // on the flag but not in the pixels.
    EXPECT_TRUE(gray->isFlippedY());
    gray->setPosition(320, 480);
    kit.show(gray);
    target.drawFrame();
    // The original covers x 10 to 130 and y 20 to 80, so this point can only show the gray copy.
    const plat::Color c = target.pixelAtDesign({320, 480});
    EXPECT_TRUE(isGray(c) && c.r > 0) << str(c);

    // The canvas takes the size of the sprite, 120 x 60, and not that of the screen.
    auto texture = fc::getRenderSpr(*red);
    EXPECT_EQ(texture->getCanvas().width, 120);
    EXPECT_EQ(texture->getCanvas().height, 60);
}

TEST_F(ImagesScreenshotTest, AnArmatureComesFromItsFileOncePlayingItsAnimationCentred) {
    // The armature name, the file name and the argument of createArmature are the same word. The
    // movement has no tracks, so the one bone stays at its rest position and the red picture
    // remains under the sampled centre while "wave" plays.
    writeAsset("FxFlag.json", R"({"armature": 1, "armatures": [{"name": "FxFlag", "fps": 10,
        "bones": [{"name": "pole", "parent": "", "displays": [{"image": "red.png", "size": [120, 60]}],
                   "position": [0, 0]}],
        "movements": [{"name": "wave", "duration": 4, "loop": true, "tracks": {}, "events": []}]}]})");
    auto flag = fc::createArmature("FxFlag", "wave");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->getAnchorPoint(), plat::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(flag->isTouchEnabled());
    EXPECT_EQ(flag->getAnimation().getCurrentMovementID(), "wave");
    auto second = fc::createArmature("FxFlag");
    EXPECT_FALSE(second->getAnimation().isPlaying()) << "no animation named: none plays";
    flag->setPosition(320, 480);
    kit.show(flag);
    kit.stepFrames(2);
    target.drawFrame();
    EXPECT_EQ(rgb(target.pixelAtDesign({320, 480})), rgb(kRed));
}

}  // namespace
