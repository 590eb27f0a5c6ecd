// A journey's drags of a list as a finger makes them: a row far down a list
// that glides on after a lift comes to the view's middle and stays there
// (the finger stops before it lifts), and a list pulled past its end again
// and again until what it loads there has come, or a failure that names
// the list and the drags.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/support/MainSceneJourney.h"
#include "platform/engine/Director.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Button.h"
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

}  // namespace
