// The client's screens on demand: the options and what is wrong with them,
// the list of registered names, and the open that waits for the game data
// and the main scene, runs once, and says when the screen was shown.
#include "app/scenes/launcher/ScreenOnDemand.h"

#include <sstream>

#include "app/ScreenName.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenHost.h"
#include "app/util/I18n.h"
#include "app/views/main/startup/StartupChain.h"

using namespace varo;
using launcher::ScreenOnDemand;
using views_test::ViewsTest;

namespace {

// A registration whose factory fails, as a broken screen's would.
const ScreenRegistration VARO_UNIQUE_NAME(broken){
    "BrokenTestWindow", ScreenKind::Window, [](const plat::Record&) -> std::shared_ptr<plat::Node> { return nullptr; }};

// A screen that only reads what its opener asked for: the ask runs once,
// with the arguments, when the main scene is up; the open waits the delay.
std::vector<plat::Record> asked;
const ScreenRegistration VARO_UNIQUE_NAME(asking){"AskingTestWindow", ScreenKind::Window,
                                                  [](const plat::Record&) { return plat::Node::create(); },
                                                  ScreenOptions()
                                                      .demo(R"({"playerID": 77})")
                                                      .before([](const plat::Record& args) { asked.push_back(args); })
                                                      .delay(2)};

struct ParseCase {
    std::vector<std::string> args;
    std::string error;    // of the option itself
    std::string invalid;  // of the request as a whole
};

class ScreenOnDemandParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ScreenOnDemandParse, ReadsItsOptionsAndRefusesWhatCannotBeOpened) {
    const ParseCase& c = GetParam();
    std::vector<std::string> words = {"client"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    ScreenOnDemand screens;
    std::string error;
    for (int i = 1; i < static_cast<int>(argv.size()); ++i) {
        ASSERT_TRUE(screens.parseOption(static_cast<int>(argv.size()), argv.data(), i, error)) << argv[i];
        if (!error.empty()) break;
    }
    EXPECT_EQ(error, c.error);
    if (error.empty()) {
        EXPECT_EQ(screens.validate(), c.invalid);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, ScreenOnDemandParse,
    ::testing::Values(
        ParseCase{{"--list-screens"}, "", ""}, ParseCase{{"--open", "SimpleWindow"}, "", ""},
        ParseCase{{"--open", "SimpleWindow", "--args", R"({"content": "Hi"})"}, "", ""},
        ParseCase{{"--open"}, "--open needs a screen name", ""},
        ParseCase{{"--open", "SimpleWindow", "--args", "[1, 2]"}, "--args needs a JSON object, not \"[1, 2]\"", ""},
        ParseCase{{"--args", "{}"}, "", "--args needs --open"}, ParseCase{{"--list-screens", "--missing"}, "", ""},
        ParseCase{{"--missing"}, "", "--missing needs --list-screens"},
        ParseCase{{"--open", "NoSuchScreen"}, "", "no screen named \"NoSuchScreen\" (--list-screens lists them)"}));

TEST(ScreenOnDemandList, PrintsEveryRegisteredNameWithItsKindInOrder) {
    std::ostringstream out;
    ScreenOnDemand::listScreens(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("MainScene scene\n"), std::string::npos);
    EXPECT_NE(text.find("SimpleWindow window\n"), std::string::npos);
    EXPECT_NE(text.find("CloudLayer overlay\n"), std::string::npos);
    EXPECT_LT(text.find("CloudLayer"), text.find("SimpleWindow"));
    // Other options are not ours.
    ScreenOnDemand screens;
    std::string arg0 = "client", arg1 = "--seconds", error;
    char* argv[] = {arg0.data(), arg1.data()};
    int i = 1;
    EXPECT_FALSE(screens.parseOption(2, argv, i, error));
}

// The names the game's code asks for that nothing registers, each with its
// places; a name this test asks for (and nothing registers) stands in for
// one, as the game's code leaves none today.
TEST(ScreenOnDemandList, MissingPrintsTheNamesAskedForAndNotRegisteredWithTheirPlaces) {
    static const bool asked = screenask::declare("ScreenThisTestAsksFor", __FILE__, __LINE__);
    ASSERT_TRUE(asked);
    std::ostringstream out;
    ScreenOnDemand::listMissing(out);
    std::istringstream lines(out.str());
    std::string line, previous;
    bool ours = false;
    while (std::getline(lines, line)) {
        const auto at = line.find(" asked by ");
        ASSERT_NE(at, std::string::npos) << line;
        const std::string name = line.substr(0, at);
        EXPECT_EQ(ScreenRegistry::global().find(name), nullptr) << name << " is registered";
        EXPECT_LT(previous, name) << "sorted, one line a name";
        previous = name;
        if (name == "ScreenThisTestAsksFor") {
            ours = true;
            EXPECT_NE(line.find("tests/app/launcher/ScreenOnDemandTest.cpp:", at), std::string::npos) << line;
        } else {
            EXPECT_NE(line.find("src/app/", at), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(ours) << out.str();
}

class ScreenOnDemandOpen : public ViewsTest {
protected:
    ScreenOnDemand screens;

    ScreenOnDemandOpen() {
        installScreenHost();
        // The window's sample reads its texts from the string tables.
        TextCatalogue::shared().registerLocale(
            "en_us", {{"de_title", "Demolish"}, {"de_desc_deconstruct", "Demolish this building"}});
    }
    ~ScreenOnDemandOpen() override {
        TextCatalogue::shared().reset();
        ScreenRegistry::global().setHost({});
        StartupChain::holdPopUps(false);
    }
    void request(const std::string& name) {
        std::string arg0 = "client", arg1 = "--open", arg2 = name, error;
        char* argv[] = {arg0.data(), arg1.data(), arg2.data()};
        int i = 1;
        ASSERT_TRUE(screens.parseOption(3, argv, i, error));
    }
};

TEST_F(ScreenOnDemandOpen, AWindowOpensOnceTheDataIsInAndTheMainSceneRuns) {
    request("SimpleWindow");
    enter("LoginScene");
    EXPECT_TRUE(screens.poll(false, 10));
    // The data is in, but the login screen has not entered the main scene.
    EXPECT_TRUE(screens.poll(true, 11));
    EXPECT_FALSE(screens.shownAt());
    EXPECT_FALSE(kit.find("SimpleWindow"));

    enter("MainScene");
    EXPECT_TRUE(screens.poll(true, 13));
    ASSERT_TRUE(screens.shownAt());
    EXPECT_EQ(*screens.shownAt(), 13);
    auto* window = kit.find("SimpleWindow");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getParent(), running());
    // Made with its registration's sample.
    EXPECT_FALSE(kit.text("lab_tip").empty());
    EXPECT_TRUE(screens.poll(true, 14));
    EXPECT_EQ(*screens.shownAt(), 13);
    EXPECT_EQ(ScreenRegistry::global().opened().size(), 1u);
    ScreenRegistry::global().clearOpened();
}

// The main layer's start-up pop-ups (here a game notice that wants to pop)
// would come over the screen asked for; the stored receipts still go.
TEST_F(ScreenOnDemandOpen, TheStartUpPopUpsStayAwayFromTheOpenedScreen) {
    request("SimpleWindow");
    enter("MainScene");
    auto& chain = kit.as<MainLayer>("MainLayer").startupChain();
    int notices = 0, resent = 0;
    chain.noticeWanted = [] { return true; };
    chain.showNotice = [&] { ++notices; };
    chain.resendReceipts = [&] { ++resent; };
    EXPECT_TRUE(screens.poll(true, 1));
    ASSERT_TRUE(screens.shownAt());
    kit.advance(MainLayer::kStartupDelay + 0.5);
    EXPECT_EQ(resent, 1);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(kit.as<MainLayer>("MainLayer").startupShown(), "");
    ScreenRegistry::global().clearOpened();
}

TEST_F(ScreenOnDemandOpen, AFactoryThatMakesNothingEndsTheRunWithALogLine) {
    request("BrokenTestWindow");
    enter("MainScene");
    EXPECT_FALSE(screens.poll(true, 1));
    EXPECT_TRUE(screens.failed());
    EXPECT_FALSE(screens.shownAt());
    EXPECT_TRUE(log.contains("client: \"BrokenTestWindow\" could not be opened"));
    ScreenRegistry::global().clearOpened();
}

TEST_F(ScreenOnDemandOpen, TheOpenersAskRunsOnceBeforeTheDelayWithTheArguments) {
    asked.clear();
    request("AskingTestWindow");
    EXPECT_TRUE(screens.poll(true, 1));
    EXPECT_TRUE(asked.empty()) << "asked before the main scene";
    enter("MainScene");
    for (double now : {5.0, 6.0, 6.5}) {
        EXPECT_TRUE(screens.poll(true, now));
        EXPECT_FALSE(screens.shownAt()) << now;
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(plat::field<int64_t>(asked[0], "playerID", 0), 77);
    EXPECT_TRUE(screens.poll(true, 7));
    ASSERT_TRUE(screens.shownAt());
    EXPECT_EQ(asked.size(), 1u);
    ScreenRegistry::global().clearOpened();
}

}  // namespace
