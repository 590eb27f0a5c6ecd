/*
 * Drives the update scene inside a ScreenKit and checks its labels, tips, alerts and registration.
 * The platform is played by functions set on the bridge: a test stores the callback it is handed
 * and answers when it chooses, which puts late and missing answers under its control. Those
 * functions must be set before open(), since the scene asks the platform as soon as it is shown.
 * Time is moved with kit.stepFrames and kit.advance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "app/controllers/ScreenRegistry.h"
#include "app/launcher/Launcher.h"
#include "app/scenes/launcher/LauncherAlert.h"
#include "app/scenes/launcher/LauncherScene.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"
#include "platform/testkit/ScreenKit.h"

namespace {

using varo::LauncherAlert;
using varo::LauncherScene;
using State = varo::Updatemgr::State;

class LauncherSceneTest : public ::testing::Test {
protected:
    LauncherSceneTest() {
        // Nothing answers here: the updater's requests fail, which these
        // tests of the scene itself do not wait for.
        kit.settings().setString(varo::Launcher::kDefaultDomainKey, "127.0.0.1:1");
        // The current launcher is built from the settings, so the domain has to be written before
        // this call.
        varo::Launcher::setCurrent(varo::Launcher::fromSettings());
    }
    ~LauncherSceneTest() override {
        // This body runs before the members are destroyed, so requests still out are cancelled
        // while the scene and the kit exist.
        plat::HttpClient::shared().cancelAll();
        // The bridge outlives the test, and the functions set on it capture locals of the test
        // body by reference, so they are replaced by empty ones here.
        plat::bridge::setPlatformInitializer({});
        plat::bridge::setSupportFaqPresenter({});
        plat::bridge::setUrlOpener({});
    }
    LauncherScene& open() {
        // The callback counts entries into the game. The scene member shares ownership, so the
        // returned reference holds until the next open() or the end of the test.
        scene = kit.show(LauncherScene::create([this] { ++entered; }));
        kit.stepFrames(1);
        return *scene;
    }
    // Looks the alert up anew on each call and gives null when none is open. It dereferences
    // scene, so open() has to come first.
    LauncherAlert* alert() { return LauncherAlert::openOn(*scene); }

    // Declared before scene, so it is ready when the constructor writes the settings and is
    // destroyed after the scene pointer is released.
    plat::testkit::ScreenKit kit;
    std::shared_ptr<LauncherScene> scene;
    int entered = 0;
};

TEST_F(LauncherSceneTest, TheBarShowsTheBytesReceived) {
    auto& s = open();
    EXPECT_EQ(kit.text("lab_percent"), "0%");
    EXPECT_EQ(kit.text("lab_status"), "Updating the new data, please wait a moment.");
    EXPECT_EQ(kit.text("lab_size"), "");
    kit.advance(10);
    EXPECT_EQ(kit.text("lab_percent"), "0%") << "no simulated count";

    // Both labels cut instead of rounding. 40 percent of 3145728 is 1258291.2, so 1258292 is the
    // first byte count to read 40% and 1.2MB, while one byte short of the full size stays at 99%
    // and 2.99MB. A total of zero has to give 0%, and trailing zeros are dropped, as in 3MB.
    const struct {
        uint64_t done, total;
        const char* percent;
        const char* size;
    } cases[] = {
        {0, 0, "0%", "0MB/0MB"},
        {1258292, 3145728, "40%", "1.2MB/3MB"},
        {3145727, 3145728, "99%", "2.99MB/3MB"},
        {1572864, 1572864, "100%", "1.5MB/1.5MB"},
    };
    for (const auto& c : cases) {
        s.onResProgress(c.done, c.total);
        EXPECT_EQ(kit.text("lab_percent"), c.percent);
        EXPECT_EQ(kit.text("lab_size"), c.size);
    }
    // A tenth of a megabyte is 104857.6 bytes, so 104858 is the smallest whole count that shows as
    // .1 after the cut.
    EXPECT_EQ(LauncherScene::convertToPackageSize(1024 * 1024 * 10 + 104858), "10.1MB");
    EXPECT_EQ(LauncherScene::convertToPackageSize(1024 * 1024 * 2 - 1), "1.99MB") << "cut, not rounded";
}

TEST_F(LauncherSceneTest, TheTipChangesOnlyEveryFiveSecondsUntilStopped) {
    auto& s = open();
    ASSERT_FALSE(kit.text("lab_tip").empty());
    std::set<double> changes;
    std::string last = kit.text("lab_tip");
    // 240 steps of 0.25 s make one minute, which holds twelve five-second marks. A quarter is
    // exact in binary, so i * 0.25 carries no rounding error and the fmod below can be compared
    // with zero exactly.
    for (int i = 1; i <= 240; ++i) {
        kit.advance(0.25);
        if (kit.text("lab_tip") != last) changes.insert(i * 0.25);
        last = kit.text("lab_tip");
    }
    ASSERT_FALSE(changes.empty()) << "eighteen tips, twelve draws: at least one differs";
    // A draw may pick the tip already on show, so some marks can be absent from the set; what
    // counts is that no change falls between marks.
    for (double t : changes) EXPECT_EQ(std::fmod(t, 5.0), 0.0) << t;
    s.stopUpdateTips();
    EXPECT_FALSE(s.tipsRunning());
}

TEST_F(LauncherSceneTest, APlatformThatDoesNotGetReadyShowsTheAlertAndTryAgainAsksItAgain) {
    std::function<void(const std::string&)> answer;
    int asked = 0;
    plat::bridge::setPlatformInitializer([&](std::function<void(const std::string&)> done) {
        ++asked;
        // The callback is kept, not called, so the platform stays silent until the test calls
        // answer.
        answer = std::move(done);
    });
    open();
    ASSERT_EQ(asked, 1);
    answer("not ready");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "Error");
    EXPECT_EQ(alert()->buttons(), (std::vector<std::string>{"Try again", "Feedback"}));
    EXPECT_EQ(scene->updater().state(), State::Idle) << "no check without a platform";

    ASSERT_TRUE(kit.tap("btn_1"));
    kit.stepFrames(15);
    EXPECT_FALSE(alert());
    EXPECT_EQ(asked, 2);
    answer("successed");
    // The two steps lie on either side of the delay: 0.1 s is still short of 0.2 s, and 0.3 s in
    // all is past it.
    kit.advance(0.1);
    EXPECT_EQ(scene->updater().state(), State::Idle) << "the check starts 0.2 s after the answer";
    kit.advance(0.2);
    EXPECT_EQ(scene->updater().state(), State::AskingVersion);

    // A platform that never answers counts as failed after half a minute.
    std::shared_ptr<LauncherScene> second = LauncherScene::create([] {});
    kit.show(second);
    kit.advance(LauncherScene::kPlatformTimeoutSeconds + 0.1);
    EXPECT_TRUE(LauncherAlert::openOn(*second));
    answer("successed");  // too late for the first scene's attempt to matter
}

TEST_F(LauncherSceneTest, FeedbackComesBackToTheAlertAndTheStoreButtonStays) {
    std::string topic;
    std::function<void()> closeFaq;
    plat::bridge::setSupportFaqPresenter([&](const std::string& t, std::function<void()> closed) {
        topic = t;
        // Kept so that the test decides when the FAQ closes.
        closeFaq = std::move(closed);
    });
    std::vector<std::string> opened;
    plat::bridge::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    auto& s = open();

    // The capture has to exist before the alert is shown, or its log line would be missed.
    plat::LogCapture log;
    s.alertUpdateErrView();
    ASSERT_TRUE(alert());
    // What the player saw stands in the log by its text key.
    EXPECT_EQ(log.count("alert shown: UPDATE_ERR_1"), 1u);
    // Buttons count from 1, so 2 is Feedback.
    alert()->press(2);
    EXPECT_EQ(topic, "VERSION_FAILD");
    EXPECT_FALSE(alert()) << "the FAQ is on screen";
    closeFaq();
    ASSERT_TRUE(alert()) << "back from the FAQ, the choice is offered again";
    EXPECT_EQ(alert()->message(), "Version requested failed, please try again![0x01]");

    s.alertForceUpdateTip();
    // The error alert was still open when the forced one was asked for; the title and buttons
    // below show that alert() now finds the new one.
    ASSERT_TRUE(alert());
    EXPECT_EQ(log.count("alert shown: STR_LCHER_NEW_BASE_VERSION"), 1u);
    EXPECT_EQ(alert()->title(), "New update is available now!");
    EXPECT_EQ(alert()->buttons(), (std::vector<std::string>{"Update"}));
    EXPECT_FALSE(kit.isShown("btn_2"));
    ASSERT_TRUE(kit.tap("btn_1"));
    kit.stepFrames(15);
    EXPECT_EQ(opened, (std::vector<std::string>{varo::Launcher::current().downloadUrl}));
    EXPECT_TRUE(alert()) << "the store button stays";
}

TEST_F(LauncherSceneTest, TheSceneIsRegisteredByName) {
    const auto* entry = varo::ScreenRegistry::global().find(LauncherScene::kName);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->kind, varo::ScreenKind::Scene);
    // Finding the entry does not prove that its factory works, so a scene is made through it and
    // its type checked.
    auto made = varo::ScreenRegistry::global().make(std::string(LauncherScene::kName));
    EXPECT_TRUE(std::dynamic_pointer_cast<LauncherScene>(made));
}

}  // namespace
