// One small screen built from a layout and driven through the kit, the way
// screen tests of the game will use it.
#include <gtest/gtest.h>

#include "platform/audio/AudioEngine.h"
#include "platform/store/Settings.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using namespace plat;
using namespace plat::ui;

namespace {
// A tiny counter screen: OK counts and plays a click, Close hides the panel,
// the back key closes it too and remembers that in the settings.
class CounterScreen {
public:
    // The listeners capture `this`, so the screen must stay alive and at the same address while
    // the kit sends it input.
    explicit CounterScreen(testkit::ScreenKit& kit) {
        root_ = LayoutReader::shared().load("test/kit_panel.json").root;
        kit.show(root_, 99);
        auto* ok = static_cast<Button*>(root_->findDescendantByName("btn_ok"));
        auto* close = static_cast<Button*>(root_->findDescendantByName("btn_close"));
        count_ = static_cast<Text*>(root_->findDescendantByName("lab_count"));
        ok->addClickEventListener([this](Widget&) {
            count_->setString(std::to_string(++n_));
            audio::audioEngine().playEffect("sound/click.mp3");
        });
        close->addClickEventListener([this](Widget&) { closePanel(); });
        root_->setKeypadHandler([this](int code, bool pressed) {
            // Other keys return false and stay unhandled. For the back key both press and release
            // are claimed, but only the release closes the panel, so one stroke closes it once.
            if (code != KeyCode::Back) return false;
            if (!pressed) closePanel();
            return true;
        });
    }

private:
    void closePanel() {
        root_->findDescendantByName("panel")->setVisible(false);
        Settings::shared().setBool("panel_closed", true);
    }
    Node::Ptr root_;
    // Points into the tree that root_ keeps alive.
    Text* count_ = nullptr;
    int n_ = 0;
};
}  // namespace

TEST(ScreenKit, TapsANamedButtonOfALayoutAndReadsTheResult) {
    testkit::ScreenKit kit;
    CounterScreen screen(kit);
    // This "0" comes from the layout file; the screen writes the label only after a click.
    EXPECT_EQ(kit.text("lab_count"), "0");
    EXPECT_TRUE(kit.tap("btn_ok"));
    // A bare name and a full path reach the same button, so the count becomes 2.
    EXPECT_TRUE(kit.tap("root/panel/btn_ok"));
    EXPECT_EQ(kit.text("root/panel/lab_count"), "2");
    EXPECT_EQ(kit.audio().effectFiles(), (std::vector<std::string>{"sound/click.mp3", "sound/click.mp3"}));
    EXPECT_FALSE(kit.isShown("img_hint"));
    EXPECT_TRUE(kit.isShown("btn_close"));
    kit.tap("btn_close");
    EXPECT_FALSE(kit.isShown("btn_ok")) << "hidden with its panel";
    // The kit's settings are the same store that closePanel() writes through Settings::shared().
    EXPECT_TRUE(kit.settings().getBool("panel_closed"));
}

TEST(ScreenKit, TheBackKeyReachesTheScreen) {
    testkit::ScreenKit kit;
    CounterScreen screen(kit);
    kit.backKey();
    EXPECT_FALSE(kit.isShown("panel"));
}

TEST(ScreenKit, LookupsReportWhatIsMissing) {
    testkit::ScreenKit kit;
    CounterScreen screen(kit);
    // btn_ok sits below "panel", so the path fails although the bare name would find it.
    EXPECT_EQ(kit.find("root/btn_ok"), nullptr) << "a path follows direct children only";
    EXPECT_THROW(kit.get("no_such_widget"), std::runtime_error);
    // The panel exists but has no text to read, which is an error just like a missing node.
    EXPECT_THROW(kit.text("panel"), std::runtime_error);
    EXPECT_FALSE(kit.tapAt({5, 955})) << "nothing takes a touch there";
}

TEST(ScreenKit, EachKitStartsFresh) {
    {
        // The inner scope destroys the first kit before the second is built, so the checks below
        // see what its state leaves behind.
        testkit::ScreenKit kit;
        kit.settings().setInteger("k", 1);
        kit.advance(5);
    }
    testkit::ScreenKit kit;
    EXPECT_FALSE(kit.settings().has("k"));
    EXPECT_DOUBLE_EQ(kit.clock().now(), 0);
    EXPECT_TRUE(kit.audio().effects().empty());
}
