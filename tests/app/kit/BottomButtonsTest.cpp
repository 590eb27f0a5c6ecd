// The bottom button bars through the screen kit: callbacks kept or replaced,
// titles, images, enable switches, the push buttons' delayed click and the
// three-button bar that swallows taps between its buttons.
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/buttons/BottomButtonOne.h"
#include "app/kit/buttons/BottomButtonThree.h"
#include "app/kit/buttons/BottomButtonTwo.h"
#include "platform/engine/Director.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

class BottomButtonsTest : public CommonViewsTest {
protected:
    std::vector<std::string> calls;
    std::function<void()> record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    // The push buttons click 0.2 s after the finger lifts.
    void tapPush(const std::string& name) {
        kit.tap(name);
        kit.advance(UIPushButton::kClickDelay + 0.02);
    }
};

TEST_F(BottomButtonsTest, TheOneButtonBarHidesItsMailPartsAndCallsOnlyAStoredCallback) {
    auto bar = BottomButtonOne::create();
    kit.show(bar);
    EXPECT_EQ(kit.text("lab_receive"), "");
    EXPECT_FALSE(kit.isShown("img_trash"));
    EXPECT_EQ(bar->getContentSize(), plat::Size(640, 100));
    kit.tap("btn_receive");  // no callback yet
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sounds(), std::vector<std::string>{"button_common.mp3"});
    bar->setBtnCallBack(record("sure"));
    bar->setBtnCallBack({});  // keeps it
    bar->setBtnLabelString("Select");
    bar->setBtnLabelString(std::nullopt);
    EXPECT_EQ(kit.text("btn_receive"), "Select");
    kit.tap("btn_receive");
    EXPECT_EQ(calls, std::vector<std::string>{"sure"});
    bar->setButtonEnabled(false);
    kit.tap("btn_receive");
    EXPECT_EQ(calls.size(), 1u);
    bar->setButtonEnabled(true);
    kit.tap("btn_receive");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(BottomButtonsTest, TheTwoButtonBarKeepsACallbackThatIsNotGivenAndClicksLate) {
    auto bar = BottomButtonTwo::create();
    kit.show(bar);
    bar->setBtnCallBack(record("left"), record("right"));
    bar->setBtnCallBack(record("left 2"));  // right kept
    bar->setBtnLabelString("More Info", "Help All");
    EXPECT_EQ(bar->leftButton()->getButtonLabel()->getString(), "More Info");
    EXPECT_EQ(bar->rightButton()->getButtonLabel()->getString(), "Help All");
    kit.tap("btn_right");
    EXPECT_TRUE(calls.empty());  // not before 0.2 s
    kit.advance(UIPushButton::kClickDelay + 0.02);
    tapPush("btn_left");
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "left 2"}));
}

TEST_F(BottomButtonsTest, TheTwoButtonBarsImagesAndSwitch) {
    auto bar = BottomButtonTwo::create();
    kit.show(bar);
    bar->setBtnCallBack({}, record("right"));
    auto shown = [](UIPushButton* b) { return b->sprites().empty() ? std::string() : b->sprites()[0]->getImageName(); };
    // Only a pressed image: it serves both looks of the right button.
    bar->setLeftBtnTexture(false, std::nullopt, "#btn_buy_pressed.png");
    EXPECT_EQ(shown(bar->rightButton()), "#btn_buy_pressed.png");
    kit.press("btn_right");
    EXPECT_EQ(shown(bar->rightButton()), "#btn_buy_pressed.png");
    plat::Director::shared().touchCancelled(0, {0, 0});
    const std::string leftBefore = shown(bar->leftButton());
    bar->setLeftBtnTexture(true, std::nullopt, std::nullopt);  // nothing given: nothing changes
    EXPECT_EQ(shown(bar->leftButton()), leftBefore);
    bar->setLeftBtnTexture(true, "#btn_help.png", "#btn_help_down.png");
    EXPECT_EQ(shown(bar->leftButton()), "#btn_help.png");
    kit.press("btn_left");
    EXPECT_EQ(shown(bar->leftButton()), "#btn_help_down.png");
    plat::Director::shared().touchCancelled(0, {0, 0});

    bar->setBtnHide(false, false);
    EXPECT_TRUE(kit.isShown("btn_right"));
    EXPECT_FALSE(bar->rightButton()->isButtonEnabled());
    tapPush("btn_right");
    EXPECT_TRUE(calls.empty());
    bar->setBtnHide(false, true);
    tapPush("btn_right");
    EXPECT_EQ(calls, std::vector<std::string>{"right"});
}

TEST_F(BottomButtonsTest, TheThreeButtonBarRetitlesWhatItIsGivenAndSwallowsTapsBetweenItsButtons) {
    // Something beneath the bar that would hear a tap.
    auto under = plat::Node::create();
    under->setContentSize({640, 200});
    under->setTouchEnabled(true);
    int reached = 0;
    under->setTouchHandler([&](const plat::Touch&, plat::TouchPhase p) {
        if (p == plat::TouchPhase::Began) ++reached;
        return true;
    });
    kit.show(under);
    auto bar = BottomButtonThree::create();
    kit.show(bar, 1);
    bar->setBtnLabelString("Strengthen", "Combine", "Convert");
    bar->setBtnLabelString("Boost");
    EXPECT_EQ(kit.text("btn_one"), "Boost");
    EXPECT_EQ(kit.text("btn_two"), "Combine");
    EXPECT_EQ(kit.text("btn_three"), "Convert");
    kit.tap("btn_two");  // no callbacks yet
    bar->setBtnCallBack(record("one"), record("two"), record("three"));
    bar->setBtnCallBack({}, {}, record("three 2"));
    for (const char* b : {"btn_one", "btn_two", "btn_three"}) kit.tap(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two", "three 2"}));
    // Between the first two buttons: the bar takes it, nothing beneath does.
    EXPECT_TRUE(kit.tapAt(bar->convertToWorldSpace({216, 50})));
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(calls.size(), 3u);
    // Above the bar the node beneath is reached.
    kit.tapAt(bar->convertToWorldSpace({216, 150}));
    EXPECT_EQ(reached, 1);
}

}  // namespace
