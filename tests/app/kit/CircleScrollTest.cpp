// The wheel list through the screen kit: item geometry, the fade and scale
// by distance, drags that turn the wheel, snaps on release, taps on scaled
// and turned items, and the numbers the owner hears (each once).
#include <cmath>
#include <numbers>

#include "app/kit/CommonViewsFixture.h"
#include "app/kit/lists/CircleScroll.h"
#include "platform/engine/Director.h"
#include "platform/ui/Layout.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

constexpr float kWidth = 265, kHeight = 445;
const plat::Vec2 kOrigin{390, 405};

class CircleScrollTest : public CommonViewsTest {
protected:
    std::vector<int> chosen;
    std::shared_ptr<CircleScroll> wheel;

    void build(int count, int first = 1) {
        wheel = CircleScroll::create({0, 0, kWidth, kHeight});
        wheel->setPosition(kOrigin.x, kOrigin.y);
        wheel->setSelectIndex(first);
        wheel->setSelectCallBack([this](int i) { chosen.push_back(i); });
        for (int i = 1; i <= count; ++i) {
            auto item = plat::ui::Layout::create();
            item->setContentSize({100, 60});
            item->setName("item_" + std::to_string(i));
            wheel->pushItem(item);
        }
        wheel->pushItem(nullptr);  // ignored
        kit.show(wheel);
        wheel->refreshView();
    }
    // The selection point on the screen.
    static plat::Vec2 selectionPoint() { return kOrigin + plat::Vec2(150, kHeight / 2); }
    plat::Node& item(int i) const { return *wheel->items()[size_t(i - 1)]; }
    void settle() { kit.advance(0.5); }
    void touch(plat::Vec2 at, std::vector<float> moves = {}) {
        auto& d = plat::Director::shared();
        d.touchBegan(0, at);
        for (float dy : moves) {
            at.y += dy;
            d.touchMoved(0, at);
        }
        d.touchEnded(0, at);
    }
};

TEST_F(CircleScrollTest, ItemsStandOnTheRimAndTheChosenOneAtTheSelectionPoint) {
    build(5);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_FLOAT_EQ(wheel->angleMax(), 4 * 14.4f);
    settle();
    // Item 1 at the selection point at full size and opacity, upright.
    const plat::Vec2 at = plat::testkit::ScreenKit::centreOf(item(1));
    EXPECT_NEAR(at.x, selectionPoint().x, 0.01);
    EXPECT_NEAR(at.y, selectionPoint().y, 0.01);
    EXPECT_EQ(item(1).getOpacity(), 255);
    EXPECT_FLOAT_EQ(item(1).getScale(), 1);
    // One slot away: about 108 and 0.82; from 25 degrees away, invisible.
    EXPECT_NEAR(item(2).getOpacity(), 108, 1);
    EXPECT_NEAR(item(2).getScale(), 0.82, 0.001);
    EXPECT_EQ(item(3).getOpacity(), 0);
    // The second item stands 14.4 degrees up the rim.
    const double theta = 14.4 * std::numbers::pi / 180;
    const plat::Vec2 second = plat::testkit::ScreenKit::centreOf(item(2));
    EXPECT_NEAR(second.x, kOrigin.x - 500 + 650 * std::cos(theta), 0.05);
    EXPECT_NEAR(second.y, kOrigin.y + kHeight / 2 + 650 * std::sin(theta), 0.05);
}

TEST_F(CircleScrollTest, AnOwnersFirstChoiceIsTurnedToAtTheFirstRefresh) {
    build(6, 4);
    EXPECT_EQ(chosen, std::vector<int>{4});
    settle();
    EXPECT_NEAR(wheel->rotation(), 3 * 14.4, 1e-3);
    EXPECT_EQ(item(4).getOpacity(), 255);
    // Each item is turned back so that it stands upright on the screen.
    EXPECT_NEAR(item(4).getRotation(), -3 * 14.4, 1e-3);
    const auto corner = item(4).convertToWorldSpace({100, 0}) - item(4).convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.y, 0, 1e-3);
}

struct SnapCase {
    const char* name;
    float rotation;
    int index;
};

TEST_F(CircleScrollTest, TheSnapKeepsTheNearestItemWithinTheFirstAndTheLast) {
    const SnapCase cases[] = {
        {"exactly half a slot rounds up", 7.2f, 2},
        {"just under half a slot", 7.1f, 1},
        {"before the first item", -20, 1},
        {"beyond the last", 100, 5},
        {"on the third", 28.8f, 3},
        {"between the fourth and the last", 50, 4},
    };
    for (const auto& c : cases) {
        chosen.clear();
        build(5);
        wheel->circleNode()->setRotation(c.rotation);
        wheel->AdjusPos();
        EXPECT_EQ(wheel->selectIndex(), c.index) << c.name;
        kit.advance(CircleScroll::kSnapTime + 0.02);
        EXPECT_NEAR(wheel->rotation(), (c.index - 1) * 14.4, 1e-3) << c.name;
        EXPECT_EQ(item(c.index).getOpacity(), 255) << c.name;
        wheel->removeFromParent();
    }
}

TEST_F(CircleScrollTest, ADragTurnsTheWheelUnderTheFingerAndTheReleaseSnaps) {
    build(5);
    settle();
    chosen.clear();
    // Down by 100 in ten steps: 10 x 0.88 degrees clockwise, then the snap
    // to the second item.
    touch(selectionPoint(), std::vector<float>(10, -10));
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(sounds(), std::vector<std::string>{"buttonslider.mp3"});
    settle();
    EXPECT_NEAR(wheel->rotation(), 14.4, 1e-3);
    // Up by 10: about 0.88 degrees back while the finger is down.
    auto& d = plat::Director::shared();
    d.touchBegan(0, selectionPoint());
    d.touchMoved(0, selectionPoint() + plat::Vec2(0, 10));
    EXPECT_NEAR(wheel->rotation(), 14.4 - std::asin(10.0 / 650) * 180 / std::numbers::pi, 1e-3);
    // The items follow at once.
    EXPECT_LT(item(2).getOpacity(), 255);
    d.touchEnded(0, selectionPoint() + plat::Vec2(0, 10));
    // Back to the same item: not heard again.
    EXPECT_EQ(chosen, std::vector<int>{2});
}

TEST_F(CircleScrollTest, OneMoveOfAThousandCountsAsTheRadius) {
    build(30);
    settle();
    wheel->rotationBy(-1000);
    EXPECT_NEAR(wheel->rotation(), 90, 1e-3);
    wheel->rotationBy(2000);
    EXPECT_NEAR(wheel->rotation(), 0, 1e-3);
}

TEST_F(CircleScrollTest, ATapTurnsTheTappedItemScaledAndTurnedToTheSelectionPointAndIsHeardOnce) {
    build(5, 3);
    settle();
    chosen.clear();
    // Item 4 stands one slot up at 0.82, turned with the wheel; a tap near
    // its edge still hits it, one beyond its scaled edge does not.
    const plat::Vec2 inside = item(4).convertToWorldSpace({95, 30});
    const plat::Vec2 beyond = item(4).convertToWorldSpace({104, 30});
    EXPECT_TRUE(kit.tapAt(beyond));
    EXPECT_TRUE(chosen.empty());  // the snap keeps item 3, already heard
    EXPECT_TRUE(kit.tapAt(inside));
    EXPECT_EQ(chosen, std::vector<int>{4});
    EXPECT_EQ(wheel->selectIndex(), 4);
    kit.advance(CircleScroll::kTurnTime + 0.02);
    EXPECT_NEAR(wheel->rotation(), 3 * 14.4, 1e-3);
    EXPECT_EQ(item(4).getOpacity(), 255);
    EXPECT_NEAR(item(3).getScale(), 0.82, 0.001);
}

TEST_F(CircleScrollTest, AWheelOfOneItemAlwaysTurnsBackToIt) {
    build(1);
    for (float dy : {-200.0f, 200.0f}) {
        touch(selectionPoint(), {dy / 2, dy / 2});
        settle();
        EXPECT_EQ(wheel->selectIndex(), 1);
        EXPECT_NEAR(wheel->rotation(), 0, 1e-3);
    }
    EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(CircleScrollTest, PastAFullTurnThePlacesRepeatButOnlyTheNearItemShows) {
    build(27, 26);
    settle();
    EXPECT_NEAR(plat::testkit::ScreenKit::centreOf(item(26)).x, plat::testkit::ScreenKit::centreOf(item(1)).x, 0.05);
    EXPECT_NEAR(plat::testkit::ScreenKit::centreOf(item(26)).y, plat::testkit::ScreenKit::centreOf(item(1)).y, 0.05);
    EXPECT_EQ(item(26).getOpacity(), 255);
    EXPECT_EQ(item(1).getOpacity(), 0);
}

TEST_F(CircleScrollTest, ATouchBeginningOutsideTheViewNeitherTurnsNorChooses) {
    build(5);
    settle();
    chosen.clear();
    const plat::Vec2 outside = kOrigin + plat::Vec2(kWidth + 20, kHeight / 2);
    EXPECT_FALSE(kit.tapAt(outside));
    touch(outside, {-50, -50});
    EXPECT_NEAR(wheel->rotation(), 0, 1e-3);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(CircleScrollTest, AWheelWithoutItemsDoesNothing) {
    wheel = CircleScroll::create({0, 0, kWidth, kHeight});
    kit.show(wheel);
    wheel->refreshView();
    EXPECT_FALSE(wheel->circleNode());
    EXPECT_FALSE(kit.tapAt({100, 100}));
}

}  // namespace
