// Pop-ups on the running scene by the z table, the keys of the open screens,
// and the motion helpers on the manual clock: the slide in and out over the
// dark background, the clouds, the move and back, the bounce, tree-wide
// actions, frame lists and the random pick.
#include <gtest/gtest.h>

#include <random>

#include "app/controllers/NodeActions.h"
#include "app/util/functionCommon/GameRules.h"
#include "app/widgets/NodeEx.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/ToolkitFixture.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"

using namespace varo;
namespace fc = varo::functionCommon;
using toolkit_test::ToolkitTest;

namespace {

// Puts a recorder in place of the waiting layer: the first function logs each show, the second
// each hide, both with the clock time. Tests compare this log with node positions taken from the
// same manual clock.
class PopupTest : public ToolkitTest {
protected:
    PopupTest() {
        fc::setWaitingLayer(
            {[this] { waiting.push_back("show " + time()); }, [this] { waiting.push_back("hide " + time()); }});
    }
    // The installed functions capture this fixture and are held outside it, so they have to be
    // taken out before it dies; a later show or hide would otherwise call into a dead object.
    ~PopupTest() override { fc::setWaitingLayer({}); }
    // Time in whole hundredths of a second, so 0.5 s gives "50". It rounds, because a sum of frame
    // steps may end at 0.4999 and plain truncation would give "49".
    std::string time() { return std::to_string(int(std::lround(kit.clock().now() * 100))); }
    // Steps to the time (seconds since the clock started) and returns the
    // node's position then.
    plat::Vec2 at(plat::Node& n, double t) {
        // The argument is a point in time and the clock takes a step, hence the difference:
        // at(0.3) followed by at(0.4) advances by 0.1. Calls must go forward in time.
        kit.advance(t - kit.clock().now());
        return n.getPosition();
    }
    // Tests may add entries of their own, as the slide up does with "finished", to check their
    // order against the show and the hide.
    std::vector<std::string> waiting;
};

// Half a unit of slack absorbs the rounding of interpolated positions and is far smaller than the
// distances the motions cover.
void expectNear(plat::Vec2 got, plat::Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 0.5) << "x";
    EXPECT_NEAR(got.y, want.y, 0.5) << "y";
}

TEST_F(PopupTest, PopUpsStackOnTheRunningSceneByTheZTable) {
    using namespace fc::PopupZ;
    // The two arrays run in parallel and ascend. A new constant needs its value at the same place
    // in the other array, and the fixed insert position further down relies on kWindow being
    // second.
    const int table[] = {kUnlockBuilding, kWindow,         kOverMapPopup, kSecretary,     kTip,
                         kRedPackDetail,  kOverWarWindows, kTutorial,     kLoading,       kWaiting,
                         kTutorialRename, kBattleResult,   kCloud,        kDisconnectTip, kOverRepair,
                         kTutorialShade};
    const int expected[] = {10, 99, 100, 102, 150, 199, 222, 253, 255, 999, 1000, 1024, 2048, 2049, 3000, 4096};
    // Added in reverse, they still stand in the table's order.
    std::vector<plat::Node*> added;
    // The size is cast to int because an unsigned index would wrap at zero and i >= 0 would stay
    // true.
    for (int i = int(std::size(table)) - 1; i >= 0; --i) {
        EXPECT_EQ(table[i], expected[i]);
        auto n = plat::Node::create();
        ASSERT_TRUE(fc::addWidgetToCurWindow(n, table[i]));
        // Inserting at the front undoes the reverse loop, so added[0] is the entry with the lowest
        // z.
        added.insert(added.begin(), n.get());
    }
    // A second node at 99 covers the tie: nodes of equal z stand in the order in which they were
    // added.
    auto later = plat::Node::create();
    fc::addWidgetToCurWindow(later, kWindow);
    std::vector<plat::Node*> order;
    for (auto& c : kit.scene().getChildren()) order.push_back(c.get());
    std::vector<plat::Node*> want = added;
    want.insert(want.begin() + 2, later.get());  // after the earlier window at 99, before 100
    EXPECT_EQ(order, want);

    // The dark layer of a sliding pop-up goes one below it.
    auto popup = plat::Node::create();
    fc::addWidgetToCurWindow(popup, kTip);
    fc::addBlackBackground(*popup);
    // The pop-up's data holds its shade weakly, so lock() gives null if there is none. The pointer
    // taken here keeps the shade alive for the check: kTip is 150, so it must stand at 149.
    auto shade = NodeEx::data(*popup).blackBackground.lock();
    ASSERT_TRUE(shade);
    EXPECT_EQ(shade->getLocalZOrder(), kTip - 1);
}

TEST_F(PopupTest, WithoutASceneAPopUpIsRefused) {
    // After the reset the Director has no running scene, so the pop-up has nothing to be added to
    // and the call reports false.
    plat::Director::shared().reset();
    EXPECT_FALSE(fc::addWidgetToCurWindow(plat::Node::create(), fc::PopupZ::kWindow));
    EXPECT_FALSE(fc::runningScene());
}

TEST_F(PopupTest, TheSlideDownFallsOvershootsReboundsAndSettlesOverTheShade) {
    auto popup = plat::Node::create();
    popup->setPosition(320, 480);
    fc::addWidgetToCurWindow(popup, fc::PopupZ::kWindow);
    // The target is the position the pop-up has at the call, y 480. It jumps 960 up to 1440, falls
    // past the target to 380 by 0.3 s, rebounds to 530 by 0.4 s and is back at 480 by 0.5 s.
    fc::runSlideDownAction(*popup);
    EXPECT_EQ(popup->getPosition(), plat::Vec2(320, 480 + 960));
    EXPECT_EQ(waiting, std::vector<std::string>{"show 0"});
    expectNear(at(*popup, 0.3), {320, 380});
    expectNear(at(*popup, 0.4), {320, 530});
    expectNear(at(*popup, 0.5), {320, 480});
    // One more frame makes sure the end of the motion has been passed before the log is read; the
    // entry "hide 50" still ties the hide to 0.5 s.
    kit.stepFrames(1);
    EXPECT_EQ(waiting, (std::vector<std::string>{"show 0", "hide 50"}));

    auto shade = NodeEx::data(*popup).blackBackground.lock();
    ASSERT_TRUE(shade);
    EXPECT_EQ(shade->getOpacity(), 150);
    EXPECT_EQ(shade->getContentSize(), plat::Size(640, 960));
    // A touchable node of full screen size at z 0 lies under the shade, which stands at 98. The
    // tap in the corner falls on both, so a true result with the counter still at 0 means the
    // touch was taken higher up.
    auto below = plat::Node::create();
    below->setContentSize({640, 960});
    int belowTouches = 0;
    NodeEx::setTouchEnabled(*below, true);
    NodeEx::addTouchEventListener(*below, [&](plat::Node&, const std::string&) { ++belowTouches; });
    fc::addWidgetToCurWindow(below, 0);
    EXPECT_TRUE(kit.tapAt({10, 10}));
    EXPECT_EQ(belowTouches, 0) << "the shade takes every touch";
}

TEST_F(PopupTest, TheSlideUpDipsLeavesThenCallsBackBeforeTheWaitingLayerGoes) {
    auto popup = plat::Node::create();
    popup->setPosition(320, 480);
    fc::addWidgetToCurWindow(popup, fc::PopupZ::kWindow);
    // No slide down ran here, so the shade is added by hand and gets half a second before the
    // slide up starts.
    fc::addBlackBackground(*popup);
    kit.advance(0.5);
    // Keeps the shade alive after it leaves the scene, so that its missing parent can still be
    // checked at the end.
    auto shade = NodeEx::data(*popup).blackBackground.lock();
    waiting.clear();
    // The clock already stands half a second on, so the times of this motion are counted from here
    // and not from zero.
    const double start = kit.clock().now();
    fc::runSlideUpAction(*popup, [&] { waiting.push_back("finished " + time()); });
    // The pop-up first dips 100 units, from 480 to 380, in 0.1 s and then needs 0.3 s to reach
    // 1440, above the screen.
    expectNear(at(*popup, start + 0.1), {320, 380});
    expectNear(at(*popup, start + 0.4), {320, 480 + 960});
    kit.stepFrames(1);
    ASSERT_EQ(waiting.size(), 3u);
    // rfind with position 0 can match only at the start of the string, so this tests the prefix
    // and leaves the time out of the comparison.
    EXPECT_EQ(waiting[0].rfind("show", 0), 0u);
    EXPECT_EQ(waiting[1].rfind("finished", 0), 0u);
    EXPECT_EQ(waiting[2].rfind("hide", 0), 0u);
    EXPECT_EQ(shade->getParent(), nullptr) << "the shade faded out in 0.2 s and went";
}

TEST_F(PopupTest, TheCloudsCloseOverTheScreenPauseAndOpen) {
    std::vector<std::string> middle;
    fc::runChangeSenceAction([&] { middle.push_back(time()); });
    // The clouds are found among the scene's children by type. The first is the upper one and the
    // second the lower one, so the checks depend on the order in which they were added.
    std::vector<plat::ui::ImageView*> clouds;
    for (auto& c : kit.scene().getChildren())
        if (auto* v = dynamic_cast<plat::ui::ImageView*>(c.get())) clouds.push_back(v);
    ASSERT_EQ(clouds.size(), 2u);
    auto& top = *clouds[0];
    auto& bottom = *clouds[1];
    EXPECT_EQ(top.getImage(), "cloud.png");
    EXPECT_EQ(top.getLocalZOrder(), fc::kCloudZ);
    // With the anchor on its top edge, the upper cloud at y 960 hangs from the top of the screen.
    // It starts and ends 982 higher, at 1942; the lower one mirrors this from -982 to 0.
    EXPECT_EQ(top.getAnchorPoint(), plat::Vec2(0.5f, 1));
    EXPECT_EQ(bottom.getScaleY(), -1);
    EXPECT_EQ(top.getPosition(), plat::Vec2(320, 960 + 982));
    EXPECT_EQ(bottom.getPosition(), plat::Vec2(320, -982));
    expectNear(at(top, 0.3), {320, 960});
    expectNear(bottom.getPosition(), {320, 0});
    // The pause runs from 0.3 to 0.7 s, so its middle is at 0.5 s. The clock goes to 0.49, where
    // nothing may have been called, and then to 0.51, just past it.
    kit.advance(0.19);
    EXPECT_TRUE(middle.empty());
    kit.advance(0.02);
    EXPECT_EQ(middle, std::vector<std::string>{"50"}) << "halfway through the pause";
    expectNear(at(top, 0.7), {320, 960});
    expectNear(at(top, 1.0), {320, 960 + 982});
    expectNear(bottom.getPosition(), {320, -982});
    EXPECT_TRUE(top.getParent()) << "the clouds stay, off screen";
}

TEST_F(PopupTest, MoveAndBackCallsHalfwayThroughThePause) {
    auto n = plat::Node::create();
    kit.show(n);
    std::vector<std::string> calls;
    // A move of 0.5 s and a pause of 0.4 s put the call at 0.5 + 0.2 = 0.7 s. The way back starts
    // at 0.9 s and takes another 0.5 s, to 1.4 s.
    fc::runMoveAndBackAction(*n, {100, 0}, 0.5, 0.4, [&] { calls.push_back(time()); });
    expectNear(at(*n, 0.5), {100, 0});
    kit.advance(0.21);
    EXPECT_EQ(calls, std::vector<std::string>{"70"});
    expectNear(at(*n, 0.9), {100, 0});
    expectNear(at(*n, 1.4), {0, 0});
}

TEST_F(PopupTest, TheBounceStepsItsScaleAndStaysAtATenthMore) {
    auto n = plat::Node::create();
    n->setScale(2);
    kit.show(n);
    fc::runScaleAndBackAction(*n);
    // The steps are added to the starting scale and not multiplied by it: from 2 the node goes to
    // 2.15, 2.05 and 2.1, where a tenth of the scale itself would end at 2.2. The entry at 1.0 s
    // shows that it stays there.
    const std::pair<double, float> steps[] = {{0.1, 2.15f}, {0.2, 2.05f}, {0.3, 2.1f}, {1.0, 2.1f}};
    for (const auto& [t, scale] : steps) {
        kit.advance(t - kit.clock().now());
        EXPECT_NEAR(n->getScale(), scale, 1e-3) << t;
    }
}

TEST_F(PopupTest, TreeWideActionsTakeTheChildrenFirstAndAFreshActionEach) {
    auto root = plat::Node::create();
    auto a = plat::Node::create(), b = plat::Node::create(), a1 = plat::Node::create();
    root->addChild(a);
    root->addChild(b);
    a->addChild(a1);
    kit.show(root);
    std::vector<plat::Node*> order;
    std::vector<plat::Action*> made;
    // The function is called once for each of the four nodes, because a running action keeps the
    // progress of its one target and can't be shared.
    fc::runObjAction(*root, [&]() -> plat::ActionPtr {
        auto act = plat::FadeTo::create(0.1, 100);
        made.push_back(act.get());
        return act;
    });
    EXPECT_EQ(made.size(), 4u);
    // Comparing addresses works only while the actions still run and are kept alive by it; after
    // the fades end, a freed address could be used again. This check therefore comes before the
    // clock moves.
    EXPECT_EQ(std::set<plat::Action*>(made.begin(), made.end()).size(), 4u);
    EXPECT_EQ(a1->getNumberOfRunningActions(), 1u);
    kit.advance(0.2);
    for (auto* n : {root.get(), a.get(), b.get(), a1.get()}) EXPECT_EQ(n->getOpacity(), 100);
    fc::setObjOpacity(*root, 30);
    EXPECT_EQ(a1->getOpacity(), 30);
    // A new fade of a full second is started and the clock stays still, so a count of zero
    // afterwards comes from the stop and not from actions that ran out.
    fc::runObjAction(*root, [] { return plat::FadeTo::create(1, 0); });
    fc::stopObjActions(*root);
    for (auto* n : {root.get(), a.get(), b.get(), a1.get()}) EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    int fired = 0;
    fc::delayrunAction(*b, 0.3, [&] { ++fired; });
    b->stopAllActions();
    kit.advance(0.5);
    EXPECT_EQ(fired, 0) << "stopping the node's actions cancels the delayed call";
}

TEST_F(PopupTest, FrameListsWrapAndStopAtAMissingFrame) {
    // Loads fx_00.png to fx_06.png. Frame 0 and the gap after 6 both matter below: the random list
    // counts from 1, and a list that needs 7 or 8 must fail.
    for (int i = 0; i <= 6; ++i) {
        auto f = std::make_shared<plat::SpriteFrame>();
        f->name = plat::numberedFrames("fx_%02d.png", i, 1).at(0);
        plat::SpriteFrameCache::shared().addSpriteFrame(f);
    }
    EXPECT_FALSE(fc::randomFrames("fx_%s%02d.png", 1, 3)) << "a pattern is read for one number only";

    auto names = [](std::initializer_list<int> numbers) {
        std::vector<std::string> v;
        for (int n : numbers) v.push_back(plat::numberedFrames("fx_%02d.png", n, 1).at(0));
        return v;
    };
    // The arguments are the first frame and the number of frames. From 4 with 6 frames the list
    // runs 4, 5, 6, then wraps to 1 and not to 0, and ends at 3.
    EXPECT_EQ(fc::randomFrames("fx_%02d.png", 4, 6), names({4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(fc::randomFrames("fx_%02d.png", 1, 6), names({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(fc::randomFrames("fx_%02d.png", 6, 6), names({6, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(fc::randomFrames("fx_%02d.png", 1, 8)) << "frame 7 and 8 are not loaded";
    // Here the numbers are a start and a count, so 0 and 7 give frames 0 to 6; the first flag
    // turns the list round.
    EXPECT_EQ(fc::newFrames("fx_%02d.png", 0, 7), names({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(fc::newFrames("fx_%02d.png", 0, 7, true), names({6, 5, 4, 3, 2, 1, 0}));
    auto rotated = fc::newFrames("fx_%02d.png", 0, 7, false, true);
    ASSERT_TRUE(rotated);
    // The starting frame can't be foreseen, so only the contents are checked: seven different
    // names mean that none is missing or repeated.
    EXPECT_EQ(std::set<std::string>(rotated->begin(), rotated->end()).size(), 7u) << "every frame, from a random one";
}

TEST_F(PopupTest, AFrameEffectLoopsFromARandomFrameAndIsRemovedFromItsLayer) {
    std::string frames;
    // Numbers below 10 get a leading zero, so the names run from qizilanc01.png to qizilanc13.png,
    // and every entry but the first is preceded by a comma to keep the JSON valid.
    for (int i = 1; i <= 13; ++i)
        frames += (i > 1 ? ", " : "") + std::string("\"qizilanc") + (i < 10 ? "0" : "") + std::to_string(i) +
                  ".png\": [0, 0, 10, 10]";
    writeAsset("qizi.plist", R"({"texture": "qizi.png", "frames": {)" + frames + "}}");
    auto layer = plat::Node::create();
    // The layer starts hidden so that the test can see addEffect show it and removeEffect hide it
    // again.
    layer->setVisible(false);
    kit.show(layer);
    std::vector<plat::Sprite::Ptr> effects;
    fc::EffectParams p;
    p.strRes = "qizi";
    p.imgName = "qizilanc";
    p.imgNum = 13;
    p.pos = {50, 60};
    // The layer and the list are passed as plain pointers, so both must outlive the calls that use
    // them.
    p.effectLayer = layer.get();
    p.effectTable = &effects;
    p.scale = plat::Vec2(2, 3);
    auto flag = fc::addEffect(p);
    ASSERT_TRUE(flag);
    EXPECT_TRUE(layer->isVisible());
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(flag->getParent(), layer.get());
    EXPECT_EQ(flag->getPosition(), plat::Vec2(50, 60));
    EXPECT_EQ(flag->getScaleY(), 3);
    // The loop starts at a random frame, so the test remembers the name it finds instead of
    // expecting a certain one.
    const std::string first = flag->getSpriteFrameName();
    kit.advance(0.1);
    EXPECT_NE(flag->getSpriteFrameName(), first) << "a frame every 0.1 s";
    // This brings the effect to 1.4 s, past the 1.3 s that 13 frames of 0.1 s take, so an action
    // that played only once would be gone by now.
    kit.advance(1.3);
    EXPECT_EQ(flag->getNumberOfRunningActions(), 1u) << "it loops";
    fc::removeEffect(layer.get(), &effects);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(flag->getParent(), nullptr);
    EXPECT_EQ(effects.size(), 1u) << "the caller empties the list";
    p.imgName = "missing";
    EXPECT_EQ(fc::addEffect(p), nullptr);
}

TEST_F(PopupTest, GeometryAndTheRandomPick) {
    EXPECT_EQ(fc::getPosDistance({0, 0}, {3, 4}), 5);
    // The true distance is about 1.414; the result is a whole number.
    EXPECT_EQ(fc::getPosDistance({0, 0}, {1, 1}), 1);
    EXPECT_EQ(fc::getMidpoint({0, 0}, {10, -4}), plat::Vec2(5, -2));

    // The pick draws from the one generator and reseeds nothing: it draws
    // what a copy of the generator draws.
    fc::randomGenerator().seed(12345);
    // The copy has to be taken after the seeding and before the first pick, so that both
    // generators start from the same state.
    std::mt19937 copy = fc::randomGenerator();
    const auto all = fc::randomIndex(5);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{1, 2, 3, 4, 5}));
    std::vector<int> left{1, 2, 3, 4, 5}, expected;
    for (int i = 1; i <= 5; ++i) {
        // Draw i chooses among the 6 - i numbers left, from 1..5 down to 1..1, and r counts from
        // 1. If the first r is 2, the number 2 is taken and 1, 3, 4, 5 remain, so nothing can be
        // picked twice.
        const int r = std::uniform_int_distribution<int>(1, 6 - i)(copy);
        expected.push_back(left[size_t(r - 1)]);
        left.erase(left.begin() + (r - 1));
    }
    EXPECT_EQ(all, expected);
    // Equal states also mean that the pick made just these draws, no more and no fewer.
    EXPECT_EQ(fc::randomGenerator(), copy) << "nothing reseeded the generator";
    const auto two = fc::randomIndex(5, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
}

TEST_F(PopupTest, TheOpenScreenKeysFollowTheStack) {
    for (int i = 0; i < 3; ++i) fc::setOpendLayer();
    fc::setOpendLayer();
    // A key made without a name is numbered from 0 in the order of opening. The whole list is
    // compared, so it must be empty when the test starts.
    EXPECT_EQ(fc::curOpendLayers(), (std::vector<std::string>{"keys0", "keys1", "keys2", "keys3"}));
    EXPECT_TRUE(fc::getLayerIsOpend("keys3"));
    fc::setOpendLayer("FirstPayLayer");
    fc::layerClosed(9);  // beyond the list: nothing
    // Positions count from 1: with four numbered keys before it, "FirstPayLayer" is the fifth.
    // Closing 1 then removes "keys0" and "keys1" moves to the front.
    fc::layerClosed(5);
    EXPECT_FALSE(fc::getLayerIsOpend("FirstPayLayer"));
    fc::layerClosed(1);
    EXPECT_EQ(fc::curOpendLayers().front(), "keys1");
    fc::clearLayers();
    EXPECT_TRUE(fc::curOpendLayers().empty());

    int pops = 0;
    fc::popToMain();  // no screen stack: nothing
    fc::setPopToRoot([&] { ++pops; });
    fc::popToMain();
    // The function captures a local counter, so it is taken out before the test returns.
    fc::setPopToRoot({});
    EXPECT_EQ(pops, 1);
}

}  // namespace
