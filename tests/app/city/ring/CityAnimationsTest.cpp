// The city's frame animations: the free-standing one made on the ground by
// the creation timer, the building rows as a table of cases (frames, times,
// pauses, the forward-and-back pass, scale, the farm's frames for the ore
// mine), placeholders without a row, refilling a placeholder, and the
// animations as they run on the manual clock.
#include <gtest/gtest.h>

#include "app/city/ring/CityViewsFixture.h"
#include "app/views/city/anim/MainAnimations.h"
#include "platform/engine/Sprite.h"

namespace {

using varo::MainAnimations;

// Tests here look at sprites through their tags, frame names and opacity, so nothing has to be
// drawn.
class CityAnimationsTest : public citywidgets::CityViewsTest {
protected:
    // Makes a tagged 120 by 90 sprite and puts it on the kit. The tag is half of a row's key,
    // since `buildingRow` takes type and tag, and the size fixes where the animation must sit: its
    // centre, {60, 45}.
    plat::Node::Ptr placeholder(int tag) {
        auto p = plat::Sprite::create("ani_placeholder.png", {120, 90});
        p->setTag(tag);
        kit.show(p);
        return p;
    }
    // The cast is unchecked, so pass a node known to be a `Sprite`; `getChildByTag` hands back a
    // plain `Node`.
    static std::string frameOf(const plat::Node* sprite) {
        return static_cast<const plat::Sprite*>(sprite)->getSpriteFrameName();
    }
};

TEST_F(CityAnimationsTest, TheGroundAnimationIsMadeOnTheFirstTickAndTheTimerEndsOnTheNext) {
    MainAnimations animations;
    auto ground = kit.show(plat::Node::create());
    animations.beginLoadAnimations(*ground);
    EXPECT_NE(plat::SpriteFrameCache::shared().getSpriteFrameByName("man1010.png"), nullptr)
        << "the ground animation's sheet is loaded";
    // Half a tick of 0.1 s, so the child must not exist yet.
    kit.advance(0.05);
    EXPECT_EQ(ground->getChildByTag(MainAnimations::kGroundTag), nullptr);
    double waited = 0.05;
    // Steps single frames to find the moment of creation. `waited` starts at the 0.05 s already
    // spent, and the 0.2 s limit ends the loop if the child never comes, leaving the failure to
    // the assertions below.
    while (!ground->getChildByTag(MainAnimations::kGroundTag) && waited < 0.2) {
        kit.stepFrames(1);
        waited += 1.0 / 60;
    }
    EXPECT_NEAR(waited, 0.1, 0.02) << "made on the first tick";
    auto* man = ground->getChildByTag(MainAnimations::kGroundTag);
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->getPosition(), (plat::Vec2{340, 1670}));
    EXPECT_EQ(man->getLocalZOrder(), 3);
    EXPECT_EQ(man->getAnchorPoint(), (plat::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(frameOf(man), "man1000.png");
    EXPECT_TRUE(animations.loading());
    // A little over one tick, so the second tick falls inside it; `loading()` was still true after
    // the first.
    kit.advance(0.11);
    EXPECT_FALSE(animations.loading()) << "the first tick without a row stops the timer";
    EXPECT_EQ(ground->getChildrenCount(), 1u);
    // Each pass: a pause of 1.5 s, then the 11 frames of 0.1 s.
    kit.advance(1.5 - 0.11 + 0.55);
    // The 0.11 s spent above is taken off, which puts the clock at about 2.05 s after creation:
    // 1.5 s of pause and 0.55 s of frames. 0.55 / 0.1 is 5.5, the middle of the frame with index
    // 5.
    EXPECT_EQ(frameOf(man), "man1005.png");
    kit.advance(0.5);
    // Now 1.05 s into the frames, the middle of index 10, the last of the 11.
    EXPECT_EQ(frameOf(man), "man1010.png");
}

TEST_F(CityAnimationsTest, CleanupStopsTheCreationTimer) {
    MainAnimations animations;
    auto ground = kit.show(plat::Node::create());
    animations.beginLoadAnimations(*ground);
    // Called before the first tick; the 0.5 s that follow would hold several ticks if the timer
    // still ran.
    animations.onCleanup();
    kit.advance(0.5);
    EXPECT_EQ(ground->getChildrenCount(), 0u);
    EXPECT_FALSE(animations.loading());
}

struct RowCase {
    int64_t type;
    int tag;
    std::string first;  // the first frame
    // Counts frames shown in one pass, not distinct images: a row of 5 played forward and back has
    // 10.
    size_t passFrames;
    // Seconds. `delay0` comes before the frames of each pass and `delay` after them.
    double frameTime, delay0, delay;
    float scale;
};

// Joins the city fixture with gtest's parameter interface, so one test body has both `kit` and
// `GetParam()`.
class BuildingRows : public CityAnimationsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BuildingRows, APlaceholderPlaysItsRowForever) {
    const RowCase& c = GetParam();
    MainAnimations animations;
    auto p = placeholder(c.tag);
    ASSERT_TRUE(animations.addBuildingAnimationSprite(c.type, *p));
    EXPECT_TRUE(p->isVisible());
    // A filled placeholder stays visible with opacity 0, while one without a row is made
    // invisible; the two states must not be mixed up.
    EXPECT_EQ(p->getOpacity(), 0) << "the placeholder's own image is not drawn";
    auto* sprite = p->getChildByTag(MainAnimations::kSpriteTag);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(frameOf(sprite), c.first);
    EXPECT_FLOAT_EQ(sprite->getScale(), c.scale);
    EXPECT_EQ(sprite->getPosition(), (plat::Vec2{60, 45}));
    const MainAnimations::BuildingRow* row = animations.buildingRow(c.type, c.tag);
    ASSERT_NE(row, nullptr);
    const auto frames = MainAnimations::passFrames(*row);
    // An assertion that stops the test, because `front()` and the index `passFrames / 2` below
    // need this many frames.
    ASSERT_EQ(frames.size(), c.passFrames);
    EXPECT_EQ(frames.front(), c.first);
    EXPECT_NEAR(row->frameTime, c.frameTime, 1e-9);
    EXPECT_NEAR(row->delay0, c.delay0, 1e-9);
    EXPECT_NEAR(row->delay, c.delay, 1e-9);
    // Two passes on the clock: the frame shown halfway through the frames of
    // the second pass is the same as in the first.
    const double pass = c.delay0 + double(c.passFrames) * c.frameTime + c.delay;
    // The extra half frame samples the middle of a frame, away from a change where rounding could
    // decide. For 20002 with tag 1002: 17 / 2 is 8, so 0.8 + 8.5 * 0.1 = 1.65 s, in a pass of 0.8
    // + 1.7 + 0.5 = 3.0 s.
    const double middle = c.delay0 + (double(c.passFrames / 2) + 0.5) * c.frameTime;
    kit.advance(middle);
    const std::string first = frameOf(sprite);
    EXPECT_EQ(first, frames[c.passFrames / 2]);
    // Exactly one pass later the same frame must show. A pause played only once would shift the
    // second pass and show another frame in rows that have pauses.
    kit.advance(pass);
    EXPECT_EQ(frameOf(sprite), first) << "the row loops with its pauses in every pass";
}

// In each case the digit after `ani_` is the tag less 1000, and the last two digits number the
// frame from 00.
INSTANTIATE_TEST_SUITE_P(Table, BuildingRows,
                         ::testing::Values(RowCase{20000, 1000, "20000_ani_0_00.png", 8, 0.15, 0, 0, 1},
                                           RowCase{20002, 1001, "20002_ani_1_00.png", 4, 0.2, 0, 2.2, 1},
                                           RowCase{20002, 1002, "20002_ani_2_00.png", 17, 0.1, 0.8, 0.5, 1},
                                           RowCase{20004, 1002, "20004_ani_2_00.png", 36, 0.15, 0, 0, 1},
                                           RowCase{20019, 1001, "20019_ani_1_00.png", 14, 7.0 / 30.0, 0, 0, 1},
                                           // 5 frames forward and back: 10 of 0.3 s, then 10 s of rest
                                           RowCase{20019, 1002, "20019_ani_2_00.png", 10, 0.3, 0, 10, 1},
                                           RowCase{21000, 1000, "21000_ani_0_00.png", 14, 0.15, 0, 0, 0.7f},
                                           // the ore mine plays the farm's frames at the farm's scale
                                           RowCase{21003, 1000, "21000_ani_0_00.png", 14, 0.15, 0, 0, 0.7f},
                                           RowCase{21004, 1002, "21004_ani_2_00.png", 13, 0.15, 0, 0, 1}));

TEST_F(CityAnimationsTest, TheTitansRestingRowTurnsAtBothEnds) {
    MainAnimations animations;
    // Five images give ten frames because the turning frame 04 is shown twice in a row and the way
    // back ends on 00, the frame the next pass starts with.
    const auto frames = MainAnimations::passFrames(*animations.buildingRow(20019, 1002));
    const std::vector<std::string> expected{
        "20019_ani_2_00.png", "20019_ani_2_01.png", "20019_ani_2_02.png", "20019_ani_2_03.png", "20019_ani_2_04.png",
        "20019_ani_2_04.png", "20019_ani_2_03.png", "20019_ani_2_02.png", "20019_ani_2_01.png", "20019_ani_2_00.png"};
    EXPECT_EQ(frames, expected);
}

TEST_F(CityAnimationsTest, TypesAndTagsWithoutARowStayHidden) {
    MainAnimations animations;
    // Both halves of the key must match: 20000 has a row for tag 1000 but none for 1001, and 20002
    // has rows for 1001 and 1002 but none for 999.
    for (auto [type, tag] : std::vector<std::pair<int64_t, int>>{
             {20007, 1000}, {20007, 1001}, {20007, 1002}, {20000, 1001}, {20017, 1002}, {20002, 999}}) {
        auto p = placeholder(tag);
        EXPECT_FALSE(animations.addBuildingAnimationSprite(type, *p)) << type << " " << tag;
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(p->getChildrenCount(), 0u);
    }
}

TEST_F(CityAnimationsTest, FillingAPlaceholderTwiceLeavesOneAnimation) {
    auto p = placeholder(1000);
    // Each call uses its own temporary object, so the second one can't rely on members of the
    // first to know that the placeholder is filled. The sprite also has to outlive the object that
    // made it.
    MainAnimations{}.addBuildingAnimationSprite(20017, *p);
    MainAnimations{}.addBuildingAnimationSprite(20017, *p);
    EXPECT_EQ(p->getChildrenCount(), 1u);
    EXPECT_TRUE(p->isVisible());
}

}  // namespace
