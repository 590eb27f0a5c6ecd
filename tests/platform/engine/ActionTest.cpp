/*
 * Runs actions on nodes shown by a ScreenKit and checks the node's state after exact stretches of
 * manual time. The fixture owns the kit and one shown node; a test starts actions on it, advances
 * the clock and reads position, opacity, tags or recorded call times. The easing tests reuse that
 * fixture with a table of curves. Several tests drop their own pointers first, so that the scene
 * is the last owner and removal really destroys the node.
 */
#include <gtest/gtest.h>

#include "platform/engine/Action.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/Easing.h"
#include "platform/engine/Sprite.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {
class ActionTest : public ::testing::Test {
protected:
    // Must stay declared before node: members are initialised in order, and node's initialiser
    // calls kit.show().
    testkit::ScreenKit kit;  // 60 frames a second on the manual clock
    Node::Ptr node = kit.show(Node::create());
};
}  // namespace

TEST_F(ActionTest, IntervalActionsReachTheirEndExactlyAtTheirDuration) {
    node->runAction(MoveTo::create(1.0, {600, 0}));
    kit.advance(0.5);
    EXPECT_NEAR(node->getPositionX(), 300, 1e-3);
    kit.advance(0.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 600);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ByActionsAddToWhereTheNodeStood) {
    node->setPosition(10, 10);
    node->setScale(2);
    node->setRotation(30);
    // The three run side by side and end together: 10 + 90 = 100 and 10 - 10 = 0 for the position,
    // 2 x 1.5 = 3 for the scale, 30 + 60 = 90 for the rotation.
    node->runAction(
        Spawn::create({MoveBy::create(0.5, {90, -10}), ScaleBy::create(0.5, 1.5f), RotateBy::create(0.5, 60)}));
    kit.advance(0.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0);
    EXPECT_FLOAT_EQ(node->getScaleX(), 3);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
}

TEST_F(ActionTest, RotateToTakesTheShorterWay) {
    node->setRotation(350);
    // From 350 to 10 is 340 degrees back or 20 degrees on. Half of the 20 gives 360, which is left
    // as it is and not wrapped to 0.
    node->runAction(RotateTo::create(1, 10));
    kit.advance(0.5);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3);
}

TEST_F(ActionTest, FadesAndScaleToSetTheirTargets) {
    // The second fade starts from the 0 the first one left, so halfway through it stands at 50.
    node->runAction(Sequence::create({FadeOut::create(0.5), FadeTo::create(0.5, 100)}));
    kit.advance(0.5);
    EXPECT_EQ(node->getOpacity(), 0);
    kit.advance(0.25);
    EXPECT_EQ(node->getOpacity(), 50);
    kit.advance(0.25);
    EXPECT_EQ(node->getOpacity(), 100);
    node->runAction(Spawn::create({FadeIn::create(0.2), ScaleTo::create(0.2, 0.5f)}));
    kit.advance(0.2);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
}

TEST_F(ActionTest, ASequenceCallsItsFunctionsAtExactFrameTimes) {
    std::vector<double> calls;
    auto at = [&] { calls.push_back(kit.clock().now()); };
    node->runAction(Sequence::create(
        {DelayTime::create(0.5), CallFunc::create(at), DelayTime::create(0.25), CallFunc::create(at), Hide::create()}));
    // At 60 frames a second the first call is due on frame 30 and the second on frame 45; 0.49 s
    // stops just short of the first.
    kit.advance(0.49);
    EXPECT_TRUE(calls.empty());
    kit.advance(1.0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[0], 0.5, 1e-9);
    EXPECT_NEAR(calls[1], 0.75, 1e-9);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, AnActionStartedByACallbackCountsFromThatFrame) {
    double fired = -1;
    node->runAction(
        Sequence::create({DelayTime::create(1.0), CallFunc::create([&] {
                              // Started while the manager is stepping the outer action. If the
                              // inner delay also took in the current frame's time, it would fire a
                              // frame before 2.0.
                              node->runAction(Sequence::create(
                                  {DelayTime::create(1.0), CallFunc::create([&] { fired = kit.clock().now(); })}));
                          })}));
    kit.advance(3);
    EXPECT_NEAR(fired, 2.0, 1e-9);
}

TEST_F(ActionTest, RepeatAndRepeatForever) {
    int calls = 0;
    // One round lasts 0.25 s, so 0.5 s gives two calls and the third comes at 0.75 s. The rest of
    // the next second must add none.
    node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.25), CallFunc::create([&] { ++calls; })}), 3));
    kit.advance(0.5);
    EXPECT_EQ(calls, 2);
    kit.advance(1.0);
    EXPECT_EQ(calls, 3);

    auto spinner = kit.show(Node::create());
    spinner->runAction(RepeatForever::create(RotateBy::create(0.5, 90)));
    // 1.25 s is two and a half rounds of 90 degrees: 225. Each round has to start from the angle
    // the last one reached.
    kit.advance(1.25);
    EXPECT_NEAR(spinner->getRotation(), 225, 1e-2);
}

TEST_F(ActionTest, RemoveSelfEndsTheNodeAndItsOtherActions) {
    std::weak_ptr<Node> watch = node;
    node->runAction(MoveBy::create(5, {100, 0}));
    node->runAction(Sequence::create({DelayTime::create(0.5), RemoveSelf::create()}));
    // Leaves the scene as the owner, so that RemoveSelf destroys the node while the five second
    // move is still unfinished.
    node.reset();
    kit.advance(0.5);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(ActionManager::shared().totalRunningActions(), 0u);
    // Further frames must run without touching the destroyed node.
    kit.advance(1);
}

TEST_F(ActionTest, PauseResumeAndStop) {
    auto move = node->runAction(MoveBy::create(1, {100, 0}));
    move->setTag(3);
    kit.advance(0.5);
    node->pauseActionsAndTimers();
    // A whole second passes while paused and must not count: the move stays at 50 and goes on to
    // 75 after another 0.25 s.
    kit.advance(1);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    node->resumeActionsAndTimers();
    kit.advance(0.25);
    EXPECT_NEAR(node->getPositionX(), 75, 1e-3);
    EXPECT_EQ(node->getActionByTag(3), move);
    node->stopActionByTag(3);
    kit.advance(1);
    EXPECT_NEAR(node->getPositionX(), 75, 1e-3);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
}

TEST_F(ActionTest, ShowHideAndAnimate) {
    auto sprite = kit.show(Sprite::create());
    sprite->setVisible(false);
    Animation anim{{"walk_0.png", "walk_1.png", "walk_2.png"}, 0.1, true};
    sprite->setSpriteFrame("stand.png");
    sprite->runAction(Sequence::create({Show::create(), Animate::create(anim)}));
    // One frame is enough for the instant Show to finish and for the animation to set its first
    // image.
    kit.stepFrames(1);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getSpriteFrameName(), "walk_0.png");
    // About 0.167 s have passed by now, which lies in the second image's slot from 0.1 to 0.2 s.
    kit.advance(0.15);
    EXPECT_EQ(sprite->getSpriteFrameName(), "walk_1.png");
    kit.advance(0.5);
    EXPECT_EQ(sprite->getSpriteFrameName(), "stand.png") << "the original frame comes back";
}

struct EaseCase {
    const char* name;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    FinitePtr (*make)(FinitePtr);
    // Eased progress at half time. It may pass 1: backOut gives 1.0877, which puts the node at
    // 1087.7 on its way to 1000.
    double atHalf;
};

class EasingTest : public ActionTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EasingTest, ProgressAtHalfTimeFollowsTheCurveAndEndsAtOne) {
    const EaseCase& c = GetParam();
    node->runAction(c.make(MoveTo::create(1.0, {1000, 0})));
    kit.advance(0.5);
    EXPECT_NEAR(node->getPositionX(), 1000 * c.atHalf, 0.5) << c.name;
    kit.advance(0.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1000) << c.name;
}

// The values follow from the curves at 0.5: sineOut is sin 45 degrees, in2 is 0.5 squared, out2 is
// the square root of 0.5, and expOut is 1 - 2^-5 = 0.96875. The last argument names each test
// after its curve.
INSTANTIATE_TEST_SUITE_P(
    Curves, EasingTest,
    ::testing::Values(EaseCase{"sineOut", [](FinitePtr a) { return EaseSineOut(a); }, 0.70710678},
                      EaseCase{"sineIn", [](FinitePtr a) { return EaseSineIn(a); }, 0.29289322},
                      EaseCase{"sineInOut", [](FinitePtr a) { return EaseSineInOut(a); }, 0.5},
                      EaseCase{"in2", [](FinitePtr a) { return EaseIn(a, 2); }, 0.25},
                      EaseCase{"out2", [](FinitePtr a) { return EaseOut(a, 2); }, 0.70710678},
                      EaseCase{"backOut", [](FinitePtr a) { return EaseBackOut(a); }, 1.0876975},
                      EaseCase{"expOut", [](FinitePtr a) { return EaseExponentialOut(a); }, 0.96875},
                      EaseCase{"bounceOut", [](FinitePtr a) { return EaseBounceOut(a); }, 0.765625}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, ANodeDestroyedByAnotherNodesActionIsNotSteppedAfterwards) {
    auto child = Node::create();
    node->addChild(child);
    std::weak_ptr<Node> watchChild = child;
    // Removing the parent also ends the child, whose own move still has 1.5 s to run and would
    // come up later in the same frame.
    node->runAction(Sequence::create({DelayTime::create(0.5), RemoveSelf::create()}));
    child->runAction(MoveBy::create(2, {100, 0}));  // stepped after its parent in each frame
    child.reset();
    node.reset();
    kit.advance(0.5);
    EXPECT_TRUE(watchChild.expired());
    kit.advance(0.5);
    EXPECT_EQ(ActionManager::shared().totalRunningActions(), 0u);
}
