// The screen registry with the game's own registrations: scenes made by
// name, windows handed to a host with their arguments, overlays that show
// themselves, and what goes wrong said in the log.
#include "app/controllers/ScreenRegistry.h"

#include "app/kit/ViewsFixture.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/scenes/SceneBuilders.h"
#include "app/widgets/TapHandling.h"
#include "platform/ui/Layout.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

// The registry is one object for the whole program, so whatever a test sets on it would reach the
// next one. The constructor drops recorded opens, and the destructor also takes the host away and
// hides the cloud overlay.
class ScreenRegistryTest : public ViewsTest {
protected:
    // Other screens' tests may leave their opens recorded.
    ScreenRegistryTest() { registry().clearOpened(); }
    ~ScreenRegistryTest() override {
        // Tests install hosts that capture their local variables by reference; such a host must
        // not stay behind once the test has returned.
        registry().setHost({});
        registry().clearOpened();
        CloudLayer::hide();
    }
    ScreenRegistry& registry() { return ScreenRegistry::global(); }
};

TEST_F(ScreenRegistryTest, OpensAreRecordedAndNeedAHostExceptForOverlays) {
    registry().setHost({});
    // The open fails for want of a host, yet it is recorded, as the count further down shows.
    EXPECT_FALSE(registry().open(VARO_SCREEN("SimpleTipWindow"), {{"content", "Hello"}}));
    EXPECT_TRUE(log.contains("ScreenRegistry: open \"SimpleTipWindow\" (no screen host yet)"));
    EXPECT_FALSE(registry().open(VARO_SCREEN("NoSuchWindow")));
    EXPECT_TRUE(log.contains("ScreenRegistry: no screen named \"NoSuchWindow\""));

    // An overlay needs no host, but it puts itself on the running scene, so there has to be one.
    enter("LoginScene");
    EXPECT_TRUE(registry().open(VARO_SCREEN("CloudLayer")));
    ASSERT_NE(CloudLayer::current(), nullptr);
    EXPECT_EQ(CloudLayer::current()->getParent(), running());

    // The refused window, the unknown name and the overlay all count: opens are recorded whatever
    // comes of them.
    ASSERT_EQ(registry().opened().size(), 3u);
    EXPECT_EQ(registry().opened()[0].name, "SimpleTipWindow");
    EXPECT_EQ(registry().opened()[0].args, (plat::Record{{"content", "Hello"}}));
}

TEST_F(ScreenRegistryTest, AFloodOfOpensKeepsTheLatestAndCountsThemAll) {
    registry().setHost({});
    // With a limit of 10, for example, there would be 35 opens, numbered 0 to 34, and those kept
    // would be 25 to 34. The front is then opens - kept = 25 and the back opens - 1 = 34.
    const size_t kept = ScreenRegistry::kOpensKept, opens = 3 * kept + 5;
    // There is no host, so every one of these opens is refused; they are counted and kept all the
    // same.
    for (size_t n = 0; n < opens; ++n) registry().open(VARO_SCREEN("SimpleTipWindow"), {{"n", n}});
    EXPECT_EQ(registry().openCount(), opens);
    ASSERT_EQ(registry().opened().size(), kept);
    EXPECT_EQ(registry().opened().front().args["n"], opens - kept);
    EXPECT_EQ(registry().opened().back().args["n"], opens - 1);
    registry().clearOpened();
    // Clearing sets the running count back as well as emptying the list.
    EXPECT_EQ(registry().openCount(), 0u);
    EXPECT_TRUE(registry().opened().empty());
}

TEST_F(ScreenRegistryTest, AWindowIsMadeFromItsArgumentsAndHandedToTheHost) {
    std::shared_ptr<plat::Node> shown;
    // The host receives a node that is already made and decides how to show it. What it returns
    // becomes the result of open.
    registry().setHost([&](const ScreenEntry& entry, const std::shared_ptr<plat::Node>& node, const plat::Record&) {
        EXPECT_EQ(entry.kind, ScreenKind::Window);
        shown = kit.show(node);
        return true;
    });
    ASSERT_TRUE(registry().open(VARO_SCREEN("SimpleTipWindow"), {{"title", "Mail"}, {"content", "You have mail"}}));
    ASSERT_TRUE(shown);
    EXPECT_EQ(kit.text("lab_title"), "Mail");
    EXPECT_EQ(kit.text("lab_tip"), "You have mail");
    // No argument names the button's caption, so the window falls back to its default.
    EXPECT_EQ(text("btn_sure"), "OK");

    // A host that refuses is reported.
    registry().setHost(
        [](const ScreenEntry&, const std::shared_ptr<plat::Node>&, const plat::Record&) { return false; });
    EXPECT_FALSE(registry().open(VARO_SCREEN("SimpleWindow"), {{"content", "Sure?"}}));
    EXPECT_TRUE(log.contains("ScreenRegistry: \"SimpleWindow\" could not be shown"));
}

TEST_F(ScreenRegistryTest, ScenesAreMadeByNameAndOnlyScenesAreScenes) {
    // Makes the scene without entering it; the running scene is not touched.
    auto scene = makeScene("MainScene");
    ASSERT_TRUE(scene);
    // This name is registered, but as a window, and it is refused in the same words as a name
    // nobody knows.
    EXPECT_EQ(makeScene("SimpleTipWindow"), nullptr);
    EXPECT_TRUE(log.contains("app:enterScene: no scene named SimpleTipWindow"));
}

// A screen shown once at a time (the chat, which answers its openers'
// events itself): opened again while shown, nothing new is made and no
// error is logged, as a player's second way to it is no fault.
TEST_F(ScreenRegistryTest, AScreenShownOnceAtATimeOpenedAgainStaysAsItIs) {
    // The once predicate below reads this variable through a reference each time it is asked, so
    // the host can switch it between two opens.
    bool shown = false;
    int made = 0;
    ASSERT_TRUE(registry().add({"OnceShownScreen", ScreenKind::Window,
                                [&](const plat::Record&) {
                                    ++made;
                                    return std::make_shared<plat::Node>();
                                },
                                ScreenOptions().once([&] { return shown; })}));
    int handed = 0;
    registry().setHost([&](const ScreenEntry&, const std::shared_ptr<plat::Node>&, const plat::Record&) {
        ++handed;
        shown = true;
        return true;
    });
    // The name is built from a string at run time rather than with VARO_SCREEN, so it is not
    // declared as one the code asks for.
    EXPECT_TRUE(registry().open(ScreenName(std::string("OnceShownScreen"))));
    // The second open reports success although nothing is made or handed over, so a caller cannot
    // tell the two cases apart by the result.
    EXPECT_TRUE(registry().open(ScreenName(std::string("OnceShownScreen"))));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(handed, 1);
    EXPECT_FALSE(log.contains("made nothing"));
    EXPECT_TRUE(log.contains("ScreenRegistry: \"OnceShownScreen\" is shown already"));
    // The entry's functions refer to this test's local variables, so it must leave the global
    // registry before they go out of scope.
    registry().remove("OnceShownScreen");
}

TEST_F(ScreenRegistryTest, ASecondRegistrationUnderATakenNameIsRefused) {
    const auto* first = registry().find("SimpleWindow");
    ASSERT_NE(first, nullptr);
    // Registered with another kind than the first, so that the kind read at the end tells which of
    // the two entries has stayed.
    EXPECT_FALSE(registry().add(
        {"SimpleWindow", ScreenKind::Screen, [](const plat::Record&) { return std::make_shared<plat::Node>(); }}));
    EXPECT_TRUE(log.contains("ScreenRegistry: \"SimpleWindow\" is registered twice; the first one stays"));
    EXPECT_EQ(registry().find("SimpleWindow")->kind, ScreenKind::Window);
}

}  // namespace

namespace {

// Gives the recorded askers of a missing name. An empty result also stands for a name that is not
// missing at all, which is how the tests use it for registered screens.
std::vector<std::string> askersOf(const std::string& name) {
    for (const auto& m : ScreenRegistry::global().missing())
        if (m.name == name) return m.askers;
    return {};
}

TEST_F(ScreenRegistryTest, ANameTheCodeAsksForThatNothingRegistersIsMissingWithItsPlace) {
    // Declared when the program loaded, though nothing has asked yet.
    const int line = __LINE__ + 1;
    const ScreenName absent = VARO_SCREEN("NoScreenOfThisTest");
    const ScreenName present = VARO_SCREEN("SimpleWindow");
    EXPECT_EQ(absent.site(), "tests/app/kit/ScreenRegistryTest.cpp:" + std::to_string(line));
    EXPECT_EQ(askersOf("NoScreenOfThisTest"),
              std::vector<std::string>{"tests/app/kit/ScreenRegistryTest.cpp:" + std::to_string(line)});
    // This name is asked for as well, but it is registered, so it does not show up as missing.
    EXPECT_TRUE(askersOf("SimpleWindow").empty());
    // Goes over the names declared in the whole test program, not just those of this test.
    for (const auto& m : registry().missing()) EXPECT_EQ(registry().find(m.name), nullptr) << m.name;
    EXPECT_TRUE(present.site().find("ScreenRegistryTest.cpp") != std::string::npos);
}

TEST_F(ScreenRegistryTest, AMissingScreenAskedByATapNamesTheWidgetAndThePlace) {
    // Names asked for by earlier tests would break the count of one below.
    registry().clearAsked();
    // The names given to the screen and the button form the path the registry is expected to
    // report, ProbeScreen/btn_probe.
    auto screen = plat::ui::Layout::create();
    screen->setName("ProbeScreen");
    screen->setContentSize({200, 200});
    auto button = plat::ui::Layout::create();
    button->setName("btn_probe");
    button->setContentSize({100, 100});
    screen->addChild(button);
    kit.show(screen);
    // Starts as true, so a false afterwards proves that the tap reached the handler and that open
    // refused.
    bool opened = true;
    // The screen name stands two lines further down, inside the handler. The offset has to change
    // with any line added or removed between them.
    const int line = __LINE__ + 2;
    functionCommon::registerWidgetTouchEventListener(
        button.get(), [&](plat::ui::Widget&) { opened = registry().open(VARO_SCREEN("NoScreenForTheTap")); });
    ASSERT_TRUE(kit.tap("btn_probe"));
    EXPECT_FALSE(opened);
    const std::string place = "tests/app/kit/ScreenRegistryTest.cpp:" + std::to_string(line);
    ASSERT_EQ(registry().askedWhileRunning().size(), 1u);
    const std::string asker = registry().askedWhileRunning()[0].askers.at(0);
    // Searches instead of comparing whole strings, so the path may have more nodes in front of it.
    EXPECT_NE(asker.find("ProbeScreen/btn_probe (" + place + ")"), std::string::npos) << asker;
    EXPECT_EQ(log.count("ScreenRegistry: no screen named \"NoScreenForTheTap\" (asked by "), 1u);
    EXPECT_TRUE(log.contains(asker));

    // A name the code took from elsewhere is known once asked; outside a tap
    // nothing names who asked.
    EXPECT_EQ(registry().make(std::string("NoScreenFromData")), nullptr);
    EXPECT_EQ(askersOf("NoScreenFromData"), std::vector<std::string>{"the code"});
    // Forgets what was asked while running. The name known only from that disappears, while the
    // one declared with VARO_SCREEN remains with its place, though without the widget's path.
    registry().clearAsked();
    EXPECT_TRUE(askersOf("NoScreenFromData").empty());
    EXPECT_EQ(askersOf("NoScreenForTheTap"), std::vector<std::string>{place}) << "the declared place stays";
}

TEST_F(ScreenRegistryTest, AStandInTakenBackIsNoLongerFound) {
    ASSERT_TRUE(registry().add(
        {"StandInOfThisTest", ScreenKind::Window, [](const plat::Record&) { return std::make_shared<plat::Node>(); }}));
    EXPECT_NE(registry().find("StandInOfThisTest"), nullptr);
    EXPECT_TRUE(registry().remove("StandInOfThisTest"));
    EXPECT_EQ(registry().find("StandInOfThisTest"), nullptr);
    // Removing a name that is no longer there does no harm and answers false.
    EXPECT_FALSE(registry().remove("StandInOfThisTest"));
}

}  // namespace
