// The screen registry with the game's own registrations: scenes made by
// name, windows handed to a host with their arguments, overlays that show
// themselves, and what goes wrong said in the log.
#include "app/controllers/ScreenRegistry.h"

#include "app/kit/ViewsFixture.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/scenes/SceneBuilders.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

class ScreenRegistryTest : public ViewsTest {
protected:
    // Other screens' tests may leave their opens recorded.
    ScreenRegistryTest() { registry().clearOpened(); }
    ~ScreenRegistryTest() override {
        registry().setHost({});
        registry().clearOpened();
        CloudLayer::hide();
    }
    ScreenRegistry& registry() { return ScreenRegistry::global(); }
};

TEST_F(ScreenRegistryTest, OpensAreRecordedAndNeedAHostExceptForOverlays) {
    registry().setHost({});
    EXPECT_FALSE(registry().open("SimpleTipWindow", {{"content", "Hello"}}));
    EXPECT_TRUE(log.contains("ScreenRegistry: open \"SimpleTipWindow\" (no screen host yet)"));
    EXPECT_FALSE(registry().open("NoSuchWindow"));
    EXPECT_TRUE(log.contains("ScreenRegistry: no screen named \"NoSuchWindow\""));

    enter("LoginScene");
    EXPECT_TRUE(registry().open("CloudLayer"));
    ASSERT_NE(CloudLayer::current(), nullptr);
    EXPECT_EQ(CloudLayer::current()->getParent(), running());

    ASSERT_EQ(registry().opened().size(), 3u);
    EXPECT_EQ(registry().opened()[0].name, "SimpleTipWindow");
    EXPECT_EQ(registry().opened()[0].args, (plat::Record{{"content", "Hello"}}));
}

TEST_F(ScreenRegistryTest, AWindowIsMadeFromItsArgumentsAndHandedToTheHost) {
    std::shared_ptr<plat::Node> shown;
    registry().setHost([&](const ScreenEntry& entry, const std::shared_ptr<plat::Node>& node, const plat::Record&) {
        EXPECT_EQ(entry.kind, ScreenKind::Window);
        shown = kit.show(node);
        return true;
    });
    ASSERT_TRUE(registry().open("SimpleTipWindow", {{"title", "Mail"}, {"content", "You have mail"}}));
    ASSERT_TRUE(shown);
    EXPECT_EQ(kit.text("lab_title"), "Mail");
    EXPECT_EQ(kit.text("lab_tip"), "You have mail");
    EXPECT_EQ(text("btn_sure"), "OK");

    // A host that refuses is reported.
    registry().setHost(
        [](const ScreenEntry&, const std::shared_ptr<plat::Node>&, const plat::Record&) { return false; });
    EXPECT_FALSE(registry().open("SimpleWindow", {{"content", "Sure?"}}));
    EXPECT_TRUE(log.contains("ScreenRegistry: \"SimpleWindow\" could not be shown"));
}

TEST_F(ScreenRegistryTest, ScenesAreMadeByNameAndOnlyScenesAreScenes) {
    auto scene = makeScene("MainScene");
    ASSERT_TRUE(scene);
    EXPECT_EQ(makeScene("SimpleTipWindow"), nullptr);
    EXPECT_TRUE(log.contains("app:enterScene: no scene named SimpleTipWindow"));
}

TEST_F(ScreenRegistryTest, ASecondRegistrationUnderATakenNameIsRefused) {
    const auto* first = registry().find("SimpleWindow");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(registry().add(
        {"SimpleWindow", ScreenKind::Screen, [](const plat::Record&) { return std::make_shared<plat::Node>(); }}));
    EXPECT_TRUE(log.contains("ScreenRegistry: \"SimpleWindow\" is registered twice; the first one stays"));
    EXPECT_EQ(registry().find("SimpleWindow")->kind, ScreenKind::Window);
}

}  // namespace
