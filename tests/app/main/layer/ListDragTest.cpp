// A journey's drags of a list as a finger makes them: a row far down a list
// that glides on after a lift comes to the view's middle and stays there
// (the finger stops before it lifts), and a list pulled past its end again
// and again until what it loads there has come, or a failure that names
// the list and the drags. The city's ground is dragged in the same way to
// bring a building into view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "platform/engine/Director.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollNode.h"
#include "platform/ui/ScrollView.h"

namespace {

class ListDrag : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        const plat::Size screen = plat::Director::shared().getVisibleSize();
        list = plat::ui::ScrollView::create(screen);
        list->setName("long_list");
        list->setDirection(plat::ui::ScrollView::Direction::Vertical);
        // As the game's lists: past the ends and on after a lift.
        list->setBounceEnabled(true);
        list->setInertiaScrollEnabled(true);
        // The view shows the container's top third.
        list->setInnerContainerSize({screen.width, screen.height * 3});
        plat::Director::shared().getRunningScene()->addChild(list, 100000);
    }
    void TearDown() override {
        if (list) list->removeFromParent();
    }
    float middleY() const {
        const plat::Rect view = list->nodeToWorldTransform().applyToRect(list->getViewRect());
        return view.minY() + view.size.height / 2;
    }
    plat::ui::ScrollView::Ptr list;
};

TEST_F(ListDrag, ARowFarDownComesToTheMiddleAndStaysWhereTheFingerLeftIt) {
    const plat::Size screen = plat::Director::shared().getVisibleSize();
    auto row = plat::ui::Button::create();
    row->setName("far_row");
    row->ignoreContentAdaptWithSize(false);
    row->setContentSize({200, 80});
    // Two thirds of a screen below the view's bottom.
    row->setPosition({screen.width / 2, screen.height * 0.7f});
    list->getInnerContainer().addChild(row);
    int taps = 0;
    row->addClickEventListener([&taps](plat::ui::Widget&) { ++taps; });
    ASSERT_FALSE(testutil::touchPointOf(*row)) << "out of the view at the start";

    plat::Node* shown = dragIntoView([&]() -> plat::Node* { return row.get(); });
    ASSERT_EQ(shown, row.get());
    const float at = plat::testkit::ScreenKit::centreOf(*row).y;
    EXPECT_NEAR(at, middleY(), 1) << "a glide after the lift would have carried it on";
    settle(1);
    EXPECT_FLOAT_EQ(plat::testkit::ScreenKit::centreOf(*row).y, at) << "at rest";
    tapNode(row.get());
    EXPECT_EQ(taps, 1);

    EXPECT_EQ(dragIntoView([]() -> plat::Node* { return nullptr; }), nullptr);
}

TEST_F(ListDrag, APullPastTheTopIsDraggedAgainUntilWhatItLoadsHasComeOrFailsNamingTheList) {
    int pulls = 0;
    list->setEventListener([&pulls](plat::ui::ScrollView&, const plat::ui::ScrollView::Event& e) {
        if (e.type == plat::ui::ScrollView::EventType::BouncedTop) ++pulls;
    });
    EXPECT_TRUE(dragUntil(list.get(), {0, -400}, [&] { return pulls == 3; }));
    EXPECT_EQ(pulls, 3) << "no drag after it came";

    const auto never = dragUntil(
        list.get(), {0, -400}, [] { return false; }, 2);
    ASSERT_FALSE(never);
    EXPECT_THAT(never.message(), testing::HasSubstr("2 drags over \"long_list\""));
    EXPECT_EQ(pulls, 5);
}

class CityDrag : public testutil::MainSceneJourney {};

float cityDragDistance(plat::Vec2 a, plat::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A building out of the city's view is brought to the middle by drags of the
// ground (the offset set by no code), stays there once the finger has
// lifted, is not dragged again when asked for once more, and opens its ring
// on a tap.
TEST_F(CityDrag, ABuildingOutOfViewIsDraggedToTheMiddleWhereItStays) {
    enterMainScene();
    closeTips();
    auto& ground = mainLayer().layerMainCity()->scrollView();
    const plat::Rect view =
        ground.nodeToWorldTransform().applyToRect({0, 0, ground.getViewSize().width, ground.getViewSize().height});
    const plat::Vec2 middle{view.minX() + view.size.width / 2, view.minY() + view.size.height / 2};
    // The built slot farthest out of view that the ground can bring to the
    // middle (not one at the city's edge).
    const plat::Vec2 low = ground.minContainerOffset(), high = ground.maxContainerOffset();
    int64_t far = 0;
    float farthest = 0;
    for (auto& [tag, slot] : mainLayer().layerMainCity()->slots().byTagMap()) {
        if (slot.isEmpty()) continue;
        const plat::Vec2 at = plat::testkit::ScreenKit::centreOf(*slot.button);
        const plat::Vec2 needed = ground.getContentOffset() + (middle - at);
        const bool reachable = needed.x >= low.x && needed.x <= high.x && needed.y >= low.y && needed.y <= high.y;
        if (reachable && !view.containsPoint(at) && cityDragDistance(at, middle) > farthest)
            far = tag, farthest = cityDragDistance(at, middle);
    }
    ASSERT_NE(far, 0) << "a building out of view";

    const plat::Vec2 before = ground.getContentOffset();
    plat::Node* building = cityBuilding(far)();
    ASSERT_NE(building, nullptr);
    EXPECT_NE(ground.getContentOffset(), before);
    const plat::Vec2 at = plat::testkit::ScreenKit::centreOf(*building);
    EXPECT_LT(cityDragDistance(at, middle), 13) << "from " << farthest << " away";
    settle(1);
    EXPECT_EQ(plat::testkit::ScreenKit::centreOf(*building), at) << "no glide after the lift";
    const plat::Vec2 resting = ground.getContentOffset();
    EXPECT_EQ(cityBuilding(far)(), building);
    EXPECT_EQ(ground.getContentOffset(), resting) << "in the middle already: not dragged again";

    tapNode(building);
    settle(0.6);
    EXPECT_NE(testutil::firstOf<varo::SlideSplitButton>(plat::Director::shared().getRunningScene()), nullptr)
        << "the tap after the drags opens the building's ring";
}

}  // namespace
