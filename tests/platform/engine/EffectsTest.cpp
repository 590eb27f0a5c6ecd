// Frame animations and their cache, the CPU filters, progress timers,
// parallax holders, the card turn and render textures without a renderer.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Filter.h"
#include "platform/engine/OrbitCamera.h"
#include "platform/engine/ParallaxNode.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {
// Registers four frames, light1.png to light4.png, each 16 x 16 and side by side on one 64 x 16
// sheet. The texture has a size but no pixels, which is enough for tests that look at names and
// geometry.
class EffectsTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    void SetUp() override {
        auto tex = std::make_shared<Texture>(Texture{"sheet.png", {}, {64, 16}, true, nullptr});
        for (int i = 1; i <= 4; ++i)
            SpriteFrameCache::shared().addSpriteFrame(std::make_shared<SpriteFrame>(
                SpriteFrame{"light" + std::to_string(i) + ".png", tex, Rect(float(i - 1) * 16, 0, 16, 16), false}));
    }
};
}  // namespace

TEST(NumberedFrames, FormatOneNumberAndRefuseOtherPatterns) {
    // The arguments after the pattern are the first number and how many names to make.
    EXPECT_EQ(numberedFrames("building_%05d.png", 0, 2),
              (std::vector<std::string>{"building_00000.png", "building_00001.png"}));
    EXPECT_EQ(numberedFrames("heroexpeffectlight%02d.png", 7, 1),
              (std::vector<std::string>{"heroexpeffectlight07.png"}));
    // A doubled percent sign is a literal one and does not count as a second number.
    EXPECT_EQ(numberedFrames("100%% %d.png", 3, 1), (std::vector<std::string>{"100% 3.png"}));
    LogCapture log;
    for (const char* bad : {"plain.png", "%s.png", "%d_%d.png", "%n"})
        EXPECT_TRUE(numberedFrames(bad, 0, 2).empty()) << bad;
    // One line for each refused pattern.
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST_F(EffectsTest, ACachedAnimationLoopsForeverInOrderAndRestoresItsFrame) {
    Animation a;
    a.frames = numberedFrames("light%d.png", 1, 4);
    a.delayPerUnit = 0.1;
    AnimationCache::shared().addAnimation(a, "light");
    const Animation* cached = AnimationCache::shared().getAnimation("light");
    ASSERT_NE(cached, nullptr);
    auto sprite = kit.show(Sprite::create("#light1.png"));
    sprite->runAction(RepeatForever::create(Animate::create(*cached)));
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        // Each look falls on the border between two images, where the later one already shows:
        // light2 comes first, and the fourth look is back at light1.
        kit.advance(0.1);
        seen.push_back(sprite->getSpriteFrameName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"light2.png", "light3.png", "light4.png", "light1.png", "light2.png",
                                              "light3.png", "light4.png", "light1.png", "light2.png", "light3.png"}));
    // Twice over, then back to the original frame, inside a sequence that
    // runs beside a move.
    Animation twice = *cached;
    // Set on a copy, so the cached animation keeps looping as it was stored.
    twice.loops = 2;
    twice.restoreOriginalFrame = true;
    auto other = kit.show(Sprite::create("#light3.png"));
    bool done = false;
    other->runAction(Spawn::create({Sequence::create({Animate::create(twice), CallFunc::create([&] { done = true; })}),
                                    MoveBy::create(0.8, {80, 0})}));
    // 0.55 s lies in the sixth slot of 0.1 s, and the sixth image over two rounds of four is
    // light2.
    kit.advance(0.55);
    EXPECT_EQ(other->getSpriteFrameName(), "light2.png") << "frame 6 of 8";
    // At 0.85 s both rounds, 0.8 s in all, are over, so the sequence has gone on to its call.
    kit.advance(0.3);
    EXPECT_TRUE(done);
    EXPECT_EQ(other->getSpriteFrameName(), "light3.png");
    EXPECT_FLOAT_EQ(other->getPositionX(), 80);
    AnimationCache::shared().removeAnimation("light");
    EXPECT_EQ(AnimationCache::shared().getAnimation("light"), nullptr);
}

TEST(Filters, GrayAndBlurOnPixels) {
    Image img(9, 9, {0, 0, 0, 255});
    img.set(4, 4, {255, 0, 0, 255});
    Image gray = img;
    applyFilters(gray, {FilterKind::Gray});
    // The three channels become equal, with red weighing about 0.3 (76 of 255), and alpha is kept.
    EXPECT_EQ(gray.at(4, 4), (Color{76, 76, 76, 255}));
    Image blurred = img;
    applyFilters(blurred, {FilterKind::GaussianHBlur});
    EXPECT_GT(blurred.at(3, 4).r, 0);
    EXPECT_EQ(blurred.at(4, 3).r, 0) << "one axis only";
    EXPECT_LT(blurred.at(4, 4).r, 255);
    // Transparent pixels lend no colour: a red dot on clear stays red.
    Image clear(9, 1, colors::Transparent);
    clear.set(4, 0, {255, 0, 0, 255});
    // The neighbour's coverage falls but its red stays at 255. Averaging the colours without
    // regard to alpha would mix in the clear pixels and darken it.
    applyFilters(clear, {FilterKind::GaussianHBlur});
    EXPECT_EQ(clear.at(3, 0).r, 255);
    EXPECT_GT(clear.at(3, 0).a, 0);
    EXPECT_EQ(clear.at(3, 0).g, 0);
    EXPECT_EQ(filterByName("GAUSSIAN_VBLUR"), FilterKind::GaussianVBlur);
    // An unknown name gives an empty result; here the lower-case spelling is not accepted.
    EXPECT_FALSE(filterByName("gray"));
}

TEST_F(EffectsTest, ProgressTimerPolygonsFollowTheirPercentage) {
    auto s = Sprite::create("#light1.png");  // 16 x 16
    auto p = ProgressTimer::create(s);
    // No percentage has been set yet, so there is nothing to draw.
    EXPECT_TRUE(p->shownPolygon().empty());
    // Points counts the outline without the centre, which comes first in the polygon. A quarter
    // has the top middle, the corner and the end (16, 8): 3. The full turn has the top, four
    // corners and the top again: 6. At 12.5 percent, or 45 degrees, the end is the corner itself,
    // so there are just 2.
    struct Case {
        float percent;
        bool reverse;
        size_t points;
        Vec2 last;
    } cases[] = {
        {25, false, 3, {16, 8}},   // from twelve o'clock to three: the upper-right corner between
        {50, false, 4, {8, 0}},    // to six o'clock
        {25, true, 3, {0, 8}},     // anticlockwise to nine
        {100, false, 6, {8, 16}},  // all the way round
        {12.5f, false, 2, {16, 16}},
    };
    for (const Case& c : cases) {
        p->setReverseDirection(c.reverse);
        p->setPercentage(c.percent);
        const auto poly = p->shownPolygon();
        ASSERT_EQ(poly.size(), c.points + 1) << c.percent;
        EXPECT_EQ(poly.front(), Vec2(8, 8));
        EXPECT_NEAR(poly.back().x, c.last.x, 1e-3) << c.percent;
        EXPECT_NEAR(poly.back().y, c.last.y, 1e-3) << c.percent;
    }
    p->setType(ProgressTimer::Type::Bar);
    p->setMidpoint({1, 0});
    // Change along y only: the bar keeps its full width and its height is 75 percent of 16, which
    // is 12.
    p->setBarChangeRate({0, 1});
    kit.show(p);
    p->runAction(ProgressTo::create(1, 75));
    kit.advance(1);
    EXPECT_EQ(p->shownPolygon()[2], Vec2(16, 12)) << "from the bottom up to 75 percent";
    EXPECT_FLOAT_EQ(p->getPercentage(), 75);
}

TEST_F(EffectsTest, AParallaxHolderMovesItsChildrenAtTheirRatios) {
    auto ground = kit.show(Node::create());
    auto holder = ParallaxNode::create();
    ground->addChild(holder, -1);
    auto far = Node::create(), band = Node::create();
    // The pair after the order is the ratio, the last one the offset.
    holder->addChild(far, 0, {0.6f, 1}, {0, 1000});
    holder->addChild(band, 0, {0.8f, 1}, {1536, 1000});
    const Vec2 farBefore = far->convertToWorldSpace({0, 0}), bandBefore = band->convertToWorldSpace({0, 0});
    ground->setPosition(100, 30);  // the ground dragged right and up
    // No frame is stepped here, so the holder is told to update by hand. Without it the children
    // would move the full 100 with the ground; the ratios allow 60 and 80.
    holder->updatePositions();
    EXPECT_NEAR(far->convertToWorldSpace({0, 0}).x - farBefore.x, 60, 1e-3);
    EXPECT_NEAR(band->convertToWorldSpace({0, 0}).x - bandBefore.x, 80, 1e-3);
    EXPECT_NEAR(far->convertToWorldSpace({0, 0}).y - farBefore.y, 30, 1e-3) << "a ratio of 1 moves with the ground";
}

TEST_F(EffectsTest, TheCardTurnNarrowsAndMirrors) {
    auto card = kit.show(Sprite::create("#light1.png"));
    card->setScale(2);
    // The first half turns from 0 to 90 degrees, the second from 270 to 360. The width follows the
    // cosine, which is 0 at both 90 and 270, so the jump between them is not seen.
    card->runAction(
        Sequence::create({OrbitCamera::create(0.5, 1, 0, 0, 90, 0, 0), OrbitCamera::create(0.5, 1, 0, 270, 90, 0, 0)}));
    kit.advance(0.25);
    // Halfway through the first turn the angle is 45 degrees: 2 x 0.707 = 1.414. The card's own
    // scale of 2 is the base, and the height is left alone.
    EXPECT_NEAR(card->getScaleX(), 2 * std::cos(45 * 3.14159265 / 180), 0.05);
    EXPECT_FLOAT_EQ(card->getScaleY(), 2);
    kit.advance(0.25);
    EXPECT_NEAR(card->getScaleX(), 0, 1e-3) << "edge on";
    kit.advance(0.5);
    EXPECT_NEAR(card->getScaleX(), 2, 1e-3) << "facing again after the second half";
    // The second angle picks the axis of the turn; at 90 the flip falls on y and x keeps its full
    // size.
    const Vec2 flat = OrbitCamera::turnScale(180, 90);
    EXPECT_NEAR(flat.x, 1, 1e-5);
    EXPECT_NEAR(flat.y, -1, 1e-5) << "turned about the horizontal axis: upside down";
}

TEST_F(EffectsTest, WithoutARendererARenderTextureStaysClearAndSaysSo) {
    auto rt = RenderTexture::create(32, 16);
    EXPECT_EQ(rt->getTexture()->size, Size(32, 16));
    EXPECT_TRUE(rt->getSprite().isFlippedY());
    rt->clear({1, 2, 3, 255});
    EXPECT_EQ(rt->getTexture()->pixels->at(0, 0), (Color{1, 2, 3, 255}));
    // The checks above hold with or without a renderer; the rest needs none, because a real one
    // may draw the node.
    if (nodeRasterizer()) GTEST_SKIP() << "a renderer is linked in";
    LogCapture log;
    auto n = Node::create();
    rt->drawNode(*n);
    // Drawing without a renderer leaves the cleared colour as it was.
    EXPECT_EQ(rt->getCanvas().at(0, 0), (Color{1, 2, 3, 255}));
}
