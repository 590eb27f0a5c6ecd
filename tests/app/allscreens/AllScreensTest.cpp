// Every registered scene, screen, window and overlay, opened headless through
// its own registration as `client --open NAME` opens it (with its sample
// arguments): none may crash, log an error or leave the picture unchanged.
// The placeholders that stand in for art the tree does not ship are not
// errors of the screen.
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/config/multiLanguage/Localize.h"
#include "app/controllers/ScreenHost.h"
#include "app/controllers/UINavigationController.h"
#include "app/support/DemoCipherKey.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/CloudLayer.h"
#include "app/views/LoadingIndicatorLayer.h"
#include "app/views/ScreenRegistry.h"
#include "app/views/ViewsFixture.h"
#include "platform/render/Offscreen.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

// The tree ships no images, sheets or sounds: what stands in for them is
// logged, and is no fault of a screen.
bool artMissing(std::string_view line) {
    for (std::string_view prefix : {"TextureCache: image ", "Sprite: sprite frame ", "SpriteFrameCache: sheet "})
        if (line.substr(0, prefix.size()) == prefix && line.find(" is missing") != std::string_view::npos) return true;
    return false;
}

// Known faults of other screens, each to go when its cause is mended: the
// login scene plays an armature that res/armature does not hold yet.
const std::set<std::string> kKnownLines = {"Armature: file \"login_animation.json\" is missing"};

// No game server runs here: the request a screen sends when it opens is
// dropped by the network centre, which is no fault of the screen.
bool noServer(std::string_view line) {
    constexpr std::string_view prefix = "LNetCenter: not connected, command ";
    return line.substr(0, prefix.size()) == prefix;
}

class ErrorLines : public plat::LogSink {
public:
    void write(plat::LogLevel level, std::string_view line) override {
        if (level < plat::LogLevel::Error) return;
        if (artMissing(line) || noServer(line) || kKnownLines.count(std::string(line))) return;
        lines.emplace_back(line);
    }
    std::vector<std::string> lines;
};

// The running scene's pixels; with VARO_SCREEN_PICTURES set, also written
// to NAME.png in that folder, to look at.
// What their flows fill, not their factories: the login flow fills the
// login scene, the update check the launcher scene; the main scene's city
// and world views are not built yet, and the queue panel shows running
// queues, of which the client has none yet.
const std::set<std::string> kFilledLater = {"AllTimeQueueView", "LauncherScene", "LoginScene", "MainScene"};

std::vector<uint32_t> picture(const std::string& name = {}) {
    plat::render::OffscreenTarget target;
    std::vector<uint32_t> pixels;
    if (!target.ok()) return pixels;
    target.drawFrame();
    if (const char* folder = std::getenv("VARO_SCREEN_PICTURES"); folder && !name.empty())
        target.savePng(std::string(folder) + "/" + name + ".png");
    pixels.reserve(static_cast<size_t>(target.width()) * target.height());
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            const auto c = target.pixel(x, y);
            pixels.push_back(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
        }
    return pixels;
}

class AllScreensTest : public ViewsTest, public ::testing::WithParamInterface<std::string> {
protected:
    std::shared_ptr<ErrorLines> errors = std::make_shared<ErrorLines>();

    AllScreensTest() {
        // The game's own texts and tables in the player's language, as the
        // client sets them before its registry starts.
        TextCatalogue::shared().reset();
        localize::registerStringTables();
        functionCommon::setGameLanguage();
        functionCommon::setMultiLanguagePostfix();
        // Every core object, as the client has them (the role window reads
        // the login record).
        gModuleMgr().init();
        installScreenHost();
        testutil::useDemoCipherKey();
    }
    ~AllScreensTest() override {
        plat::removeLogSink(errors);
        ScreenRegistry::global().setHost({});
        ScreenRegistry::global().clearOpened();
        CloudLayer::hide();
        LoadingIndicatorLayer::stop();
    }
};

TEST_P(AllScreensTest, OpensDrawsAndLogsNoError) {
    const std::string& name = GetParam();
    const ScreenEntry* entry = ScreenRegistry::global().find(name);
    ASSERT_NE(entry, nullptr);
    // Screens, windows and overlays go over the main scene, as in the client.
    if (entry->kind != ScreenKind::Scene) enter("MainScene");
    kit.advance(0.5);
    const auto before = picture();
    ASSERT_FALSE(before.empty()) << "no offscreen renderer";

    plat::addLogSink(errors);
    ASSERT_TRUE(ScreenRegistry::global().open(name, entry->demoArgs())) << name;
    kit.stepFrames(1);
    // Past the pop-ins and the first steps of the entrances.
    kit.advance(0.4);
    const auto after = picture(name);
    EXPECT_TRUE(errors->lines.empty()) << name << " logged: " << errors->lines.front();
    if (!kFilledLater.count(name)) {
        EXPECT_NE(before, after) << name << " drew nothing";
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Registered, AllScreensTest, ::testing::ValuesIn(ScreenRegistry::global().names()), testName);

}  // namespace
