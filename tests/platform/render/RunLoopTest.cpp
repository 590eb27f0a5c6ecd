// The client's render options and the screenshot run on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#if defined(__SANITIZE_ADDRESS__)
#define RUNLOOP_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUNLOOP_UNDER_ASAN 1
#endif
#endif

#include "platform/core/Log.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/render/RenderLoop.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/TextureBytes.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;
using namespace plat::render;
using namespace plat::render::testing;

namespace {

struct Parsed {
    bool mine = false;
    std::string error;
    RunOptions options;
};

Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "prog");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    Parsed p;
    int i = 1;
    p.mine = parseRunOption(int(argv.size()), argv.data(), i, p.options, p.error);
    return p;
}

TEST(RunOptions, ParsesEachOptionAndRejectsBadValues) {
    struct Case {
        std::vector<std::string> args;
        bool mine;
        bool error;
    } cases[] = {
        {{"--headless"}, true, false},  {{"--bounds"}, true, false},        {{"--screenshot", "out.png"}, true, false},
        {{"--at", "2.5"}, true, false}, {{"--at", "0"}, true, false},       {{"--screenshot"}, true, true},
        {{"--at"}, true, true},         {{"--at", "soon"}, true, true},     {{"--at", "-1"}, true, true},
        {{"--at", "nan"}, true, true},  {{"--seconds", "3"}, false, false},
    };
    for (const auto& c : cases) {
        const Parsed p = parse(c.args);
        EXPECT_EQ(p.mine, c.mine) << c.args[0];
        EXPECT_EQ(!p.error.empty(), c.error) << c.args[0] << " " << p.error;
    }
    EXPECT_TRUE(parse({"--headless"}).options.headless);
    EXPECT_EQ(parse({"--screenshot", "out.png"}).options.screenshot, "out.png");
    EXPECT_DOUBLE_EQ(parse({"--at", "2.5"}).options.at, 2.5);
}

TEST(RunOptions, AtNeedsAScreenshot) {
    RunOptions o;
    o.at = 2;
    EXPECT_FALSE(validateRunOptions(o).empty());
    o.screenshot = "x.png";
    EXPECT_TRUE(validateRunOptions(o).empty());
}

// A drawn run draws every frame itself: it takes no headless run and no
// single picture.
TEST(RunOptions, DrawnTakesNeitherHeadlessNorAScreenshot) {
    EXPECT_TRUE(parse({"--drawn"}).options.drawn);
    RunOptions o;
    o.drawn = true;
    EXPECT_TRUE(validateRunOptions(o).empty());
    o.headless = true;
    EXPECT_FALSE(validateRunOptions(o).empty());
    o.headless = false;
    o.screenshot = "x.png";
    EXPECT_FALSE(validateRunOptions(o).empty());
}

// On the offscreen driver, with no display: every frame is drawn and
// timed, a stretch at a time as the program names them, and every texture
// the renderer handed the driver is counted, and counted gone with it.
TEST(RunLoop, ADrawnRunReportsItsStretchesAndTheDriversPixels) {
#if defined(RUNLOOP_UNDER_ASAN)
    // A real window loads the system's video libraries, whose allocations
    // outlive their unloading in modules the leak checker cannot name.
    GTEST_SKIP() << "a window of the system's video stack, not under the leak checker";
#endif
    testkit::ScreenKit kit;
    AssetFolder assets;
    assets.writePng("square.png", 64, 32, [](int, int) { return Color{0, 200, 0, 255}; });
    auto square = Sprite::create("square.png");
    square->setPosition(100, 100);
    kit.show(square);
    LogCapture log;
    RunOptions o;
    o.drawn = true;
    int frames = 0;
    auto counting = kit.scene().scheduleUpdate([&](double) { ++frames; });
    size_t drawnBytes = 0;
    // Files are decoded on a worker: the run goes on until the square is
    // handed over (a condition, however long the worker takes).
    o.keepGoing = [&] { return frames < 5 || drawnBytes == 0; };
    // Asked as each frame is drawn, after its updates: the first frame is "loading".
    o.stretch = [&] { return std::string(frames < 2 ? "loading" : "playing"); };
    auto peek = kit.scene().scheduleUpdate([&](double) { drawnBytes = std::max(drawnBytes, textureBytes::live()); });
    float scale = 1;  // the window's pixels a unit, as the run drew
    auto scaled = kit.scene().scheduleUpdate([&](double) { scale = Director::shared().getScaleX(); });
    ASSERT_EQ(runRenderLoop(o), 0);
    // Uploaded at the size the window shows it (the offscreen display may
    // be smaller than the design).
    const size_t shown = size_t(64 * std::min(scale, 1.0f)) * size_t(32 * std::min(scale, 1.0f)) * 4;
    EXPECT_GE(drawnBytes, shown) << "the square's pixels were handed over, at scale " << scale;
    EXPECT_EQ(textureBytes::live(), 0u) << "and went with the renderer";
    std::string line;
    for (const auto& l : log.lines())
        if (l.find("drawn:") != std::string::npos) line = l;
    ASSERT_FALSE(line.empty());
    EXPECT_TRUE(std::regex_search(
        line, std::regex("loading from [0-9.]+ s: 1 frames.* \\| playing from [0-9.]+ s: [0-9]+ frames")))
        << line;
    EXPECT_NE(line.find("peak memory "), std::string::npos) << line;
    EXPECT_NE(line.find("pixels handed to the driver at most "), std::string::npos) << line;
}

TEST(RunLoop, ScreenshotShowsTheSceneAtTheGivenTimeOfTheManualClock) {
    testkit::ScreenKit kit;
    AssetFolder assets;
    auto mover = LayerColor::create({255, 0, 0, 255}, {40, 40});
    mover->setPosition(0, 0);
    mover->runAction(MoveTo::create(1.0, {300, 300}));
    kit.show(mover);
    RunOptions o;
    o.screenshot = assets.path("at.png");
    o.at = 1.5;
    ASSERT_EQ(runRenderLoop(o), 0);
    SDL_Surface* raw = IMG_Load(o.screenshot.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    auto px = [s](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return Color{p[0], p[1], p[2], p[3]};
    };
    EXPECT_PRED2(near, px(320, 960 - 320), (Color{255, 0, 0, 255})) << "moved to its end";
    EXPECT_PRED2(near, px(20, 960 - 20), (Color{0, 0, 0, 255})) << "no longer at the start";
    SDL_FreeSurface(s);
}

TEST(RunLoop, HeadlessRunLastsUntilItIsToldToStop) {
    testkit::ScreenKit kit;
    RunOptions o;
    o.headless = true;
    int frames = 0;
    auto counting = kit.scene().scheduleUpdate([&](double) { ++frames; });
    o.keepGoing = [&] { return frames < 3; };
    EXPECT_EQ(runRenderLoop(o), 0);
    EXPECT_EQ(frames, 3);
}

TEST(RunLoop, UnwritableScreenshotFails) {
    testkit::ScreenKit kit;
    RunOptions o;
    o.screenshot = "/nonexistent-folder/x.png";
    EXPECT_EQ(runRenderLoop(o), 1);
}

}  // namespace
