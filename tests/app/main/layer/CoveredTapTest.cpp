// A journey's tap lands where a finger would: a widget drawn over the
// target takes the touch, and the tap fails naming both rather than
// reaching the covered button as if nothing were over it; and a wait that
// runs out names what the player sees, a screen test's wait what it found.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "app/support/MainSceneJourney.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {

class CoveredTap : public testutil::MainSceneJourney {
protected:
    // The first button of the main scene that a finger reaches.
    plat::Node* reachableButton() {
        std::function<plat::Node*(plat::Node*)> look = [&](plat::Node* node) -> plat::Node* {
            for (const auto& child : node->getChildren()) {
                if (!child->isVisible()) continue;
                if (dynamic_cast<plat::ui::Button*>(child.get()) && testutil::touchPointOf(*child)) return child.get();
                if (auto* found = look(child.get())) return found;
            }
            return nullptr;
        };
        return look(plat::Director::shared().getRunningScene());
    }
};

TEST_F(CoveredTap, AWidgetOverTheTargetFailsTheTapNamingBoth) {
    enterMainScene();
    plat::Node* target = reachableButton();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(testutil::coveredTapFault(*target), "");

    // A button as large as the screen, over everything.
    auto cover = plat::ui::Button::create();
    cover->setName("cover");
    cover->ignoreContentAdaptWithSize(false);
    cover->setContentSize(plat::Director::shared().getVisibleSize());
    cover->setAnchorPoint({0, 0});
    cover->setPosition({0, 0});
    plat::Director::shared().getRunningScene()->addChild(cover, 100000);

    const std::string fault = testutil::coveredTapFault(*target);
    EXPECT_THAT(fault, testing::HasSubstr("is covered"));
    EXPECT_THAT(fault, testing::HasSubstr("\"cover\""));
    if (!target->getName().empty()) {
        EXPECT_THAT(fault, testing::HasSubstr("\"" + target->getName() + "\""));
    }

    // A cover that lets touches through (hidden) leaves the tap to its target.
    cover->setVisible(false);
    EXPECT_EQ(testutil::coveredTapFault(*target), "");
    cover->removeFromParent();
}

// The journeys' main scene holds the client's sheets: a picture of one of
// them, sized by its frame, lies over the button where the player sees it
// and takes the tap, as a finger meets it (a stand-in of no size took none).
TEST_F(CoveredTap, APictureOfTheClientsSheetsOverAButtonTakesTheTap) {
    enterMainScene();
    plat::Node* target = reachableButton();
    ASSERT_NE(target, nullptr);
    // The mini map's ground, 640 by 960 in the sheet of the general group.
    auto picture = plat::ui::ImageView::create("#minimap_ground.png");
    picture->setName("ground");
    picture->setTouchEnabled(true);
    const plat::Size screen = plat::Director::shared().getVisibleSize();
    picture->setPosition({screen.width / 2, screen.height / 2});
    plat::Director::shared().getRunningScene()->addChild(picture, 100000);
    EXPECT_EQ(picture->getContentSize(), plat::Size(640, 960));
    EXPECT_THAT(testutil::coveredTapFault(*target), testing::HasSubstr("\"ground\""));
    picture->removeFromParent();
}

// A picture that takes no touch lies in a scroll view, which takes the
// touch for it: the tap reaches the picture while nothing over it takes the
// touch first, and fails naming both once a button of the view lies over
// it, even one that lets the view take the touch as well; the view's own
// drag still starts on the picture.
TEST_F(CoveredTap, ATouchTheHolderTakesReachesThePictureOnlyWhereNothingLiesOverIt) {
    enterMainScene();
    const plat::Size screen = plat::Director::shared().getVisibleSize();
    auto view = plat::ui::ScrollView::create(screen);
    view->setName("holder");
    view->setDirection(plat::ui::ScrollView::Direction::Vertical);
    view->setInnerContainerSize({screen.width, screen.height * 2});
    plat::Director::shared().getRunningScene()->addChild(view, 100000);
    auto picture = plat::ui::ImageView::create();
    picture->setName("picture");
    picture->ignoreContentAdaptWithSize(false);
    picture->setContentSize({200, 200});
    // In the view at the start: the view shows the container's upper half.
    picture->setPosition({screen.width / 2, screen.height * 1.5f});
    view->getInnerContainer().addChild(picture);
    ASSERT_FALSE(picture->isTouchEnabled());
    EXPECT_EQ(testutil::coveredTapFault(*picture), "");

    const float before = view->getInnerContainerPosition().y;
    dragOver(picture.get(), {0, 150});
    EXPECT_NE(view->getInnerContainerPosition().y, before) << "the view's drag starts on the picture";

    auto over = plat::ui::Button::create();
    over->setName("over");
    over->ignoreContentAdaptWithSize(false);
    over->setContentSize({400, 400});
    over->setPosition(picture->getPosition());
    // It lets the touch on to the view beneath, which takes it too.
    over->setSwallowTouches(false);
    view->getInnerContainer().addChild(over);
    const std::string fault = testutil::coveredTapFault(*picture);
    EXPECT_THAT(fault, testing::HasSubstr("\"picture\" (")) << fault;
    EXPECT_THAT(fault, testing::HasSubstr("touches \"over\"")) << fault;
    view->removeFromParent();
}

}  // namespace

namespace {

// A wait that runs out says what the player sees instead of what it waited
// for: the screens, the windows and the texts on the front.
TEST_F(CoveredTap, AWaitThatRunsOutSaysWhatThePlayerSees) {
    enterMainScene();
    EXPECT_TRUE(settleUntil([] { return true; }));
    const auto waited = settleUntil([] { return false; }, 0.2);
    ASSERT_FALSE(waited);
    const std::string said = waited.message();
    EXPECT_THAT(said, testing::HasSubstr("not there after 0.2 s of the clock"));
    EXPECT_THAT(said, testing::HasSubstr("the screens []"));
    const auto texts = textsShown();
    ASSERT_FALSE(texts.empty()) << "the main scene shows texts";
    EXPECT_THAT(said, testing::HasSubstr("\"" + texts.front() + "\""));

    // A text widget and a titled button are named once each, not again for
    // the label that draws their text.
    auto panel = plat::Node::create();
    auto caption = plat::ui::Text::create("Chat", "", 24);
    auto send = plat::ui::Button::create();
    send->setTitleText("Send");
    panel->addChild(caption);
    panel->addChild(send);
    plat::Director::shared().getRunningScene()->addChild(panel, 100000);
    EXPECT_THAT(whatIsShown(), testing::HasSubstr("the texts [\"Chat\", \"Send\"]"));
    panel->removeFromParent();
}

}  // namespace

namespace {

// A command group the client never sends.
constexpr int kNeverSent = 9999;

// A screen test's one-line wait that runs out says what it found: the
// connection, the server's books and the texts shown.
TEST_F(CoveredTap, AScreenWaitThatRunsOutSaysWhatItFound) {
    enterMainScene();
    const auto waited = stepUntil([] { return false; }, std::chrono::milliseconds(50));
    ASSERT_FALSE(waited);
    const std::string said = waited.message();
    EXPECT_THAT(said, testing::HasSubstr("not there after 50 ms"));
    EXPECT_THAT(said, testing::HasSubstr("the connection is connected"));
    EXPECT_THAT(said, testing::ContainsRegex("the server got [1-9][0-9]* commands"));
    const auto texts = textsShown();
    ASSERT_FALSE(texts.empty());
    EXPECT_THAT(said, testing::HasSubstr("\"" + texts.front() + "\""));
    // A wait for requests says how many of them came.
    const auto asked = stepUntilRequests(kNeverSent, 1, 2, std::chrono::milliseconds(50));
    ASSERT_FALSE(asked);
    EXPECT_THAT(asked.message(), testing::HasSubstr("the server got 0 of the 2 requests 9999/1 waited for"));
}

}  // namespace
