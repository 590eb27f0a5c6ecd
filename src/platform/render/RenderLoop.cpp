#include "platform/render/RenderLoop.h"

#include <SDL2/SDL.h>

#include <climits>
#include <cstdlib>
#include <limits>
#include <memory>

#include "platform/audio/AudioEngine.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlAudioEngine.h"
#include "platform/render/SdlKeyboard.h"
#include "platform/render/Window.h"

namespace plat::render {

namespace {
// Drawing comes after every other per-frame update.
constexpr int kDrawPriority = INT_MAX;

bool parseSeconds(const char* text, double& out) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(v >= 0) || v > 1e7) return false;
    out = v;
    return true;
}

int runScreenshot(const RunOptions& o) {
    ManualClock clock;
    clock.advance(o.at);
    return saveScreenshot(o.screenshot, o.bounds) ? 0 : 1;
}

constexpr double kForever = std::numeric_limits<double>::infinity();

int runHeadless(const RunOptions& o) {
    const double seconds = o.seconds > 0 ? o.seconds : (o.keepGoing ? kForever : 0);
    FrameLoop::shared().runRealTime(seconds, o.keepGoing);
    return 0;
}

int runWindowed(const RunOptions& o) {
    auto window = Window::open(o.title);
    if (!window) {
        logInfo("render: no window; running headless");
        return runHeadless(o);
    }
    Renderer renderer(window->renderer());
    renderer.setShowBounds(o.bounds);
    auto sound = std::make_shared<SdlAudioEngine>();
    if (sound->ok()) audio::setAudioEngine(sound);
    auto keyboard = std::make_shared<SdlKeyboard>();
    ui::setKeyboardInput(keyboard);
    window->input().setKeyboard(keyboard);
    Subscription draw = sharedScheduler().scheduleUpdate(
        [&](double) {
            renderer.drawFrame();
            window->present();
        },
        kDrawPriority);
    const double seconds = o.seconds > 0 ? o.seconds : kForever;
    FrameLoop::shared().runRealTime(seconds, [&] { return window->pump() && (!o.keepGoing || o.keepGoing()); });
    draw.cancel();
    if (sound->ok()) audio::setAudioEngine(nullptr);
    ui::setKeyboardInput(nullptr);
    return 0;
}
}  // namespace

bool parseRunOption(int argc, char** argv, int& i, RunOptions& o, std::string& error) {
    const std::string a = argv[i];
    auto value = [&](const char* what) -> const char* {
        if (i + 1 >= argc) {
            error = a + " needs " + what;
            return nullptr;
        }
        return argv[++i];
    };
    if (a == "--headless") {
        o.headless = true;
    } else if (a == "--bounds") {
        o.bounds = true;
    } else if (a == "--screenshot") {
        if (const char* v = value("a file name")) o.screenshot = v;
    } else if (a == "--at") {
        const char* v = value("a number of seconds");
        if (v && !parseSeconds(v, o.at)) error = std::string("--at needs a number of seconds, not \"") + v + "\"";
    } else {
        return false;
    }
    return true;
}

std::string validateRunOptions(const RunOptions& o) {
    if (o.at > 0 && o.screenshot.empty()) return "--at needs --screenshot";
    return {};
}

const char* runOptionsUsage() { return "[--headless] [--screenshot FILE [--at SECONDS]] [--bounds]"; }

int runRenderLoop(const RunOptions& o) {
    if (!o.screenshot.empty()) return runScreenshot(o);
    if (o.headless || !displayAvailable()) return runHeadless(o);
    return runWindowed(o);
}

}  // namespace plat::render
