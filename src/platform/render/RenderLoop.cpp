#include "platform/render/RenderLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fmt/format.h>

#include "platform/audio/AudioEngine.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlAudioEngine.h"
#include "platform/render/SdlKeyboard.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureBytes.h"
#include "platform/render/TextureStore.h"
#include "platform/render/Window.h"

namespace plat::render {

namespace {
// Drawing comes after every other per-frame update; a drawn run's frame
// starts before every other.
constexpr int kDrawPriority = INT_MAX;
constexpr int kFrameStartPriority = INT_MIN;
// A frame's share of decoding pictures and handing them to the driver.
constexpr double kLoadBudgetSeconds = 0.006;
// Three seconds at sixty frames a second: a picture shown again soon (a
// screen closed and opened again) is not decoded again.
constexpr uint64_t kIdleFrames = 180;
// Loading steps bring in whole groups, of which the next screen's first
// frames show a few sheets; the rest load as they are drawn.
constexpr size_t kAheadBytes = size_t(16) << 20;
// A screen shows a few frames of most large sheets: those go to the driver
// alone until they cover a quarter of their sheet.
constexpr size_t kPartsFromBytes = size_t(2) << 20;

bool parseSeconds(const char* text, double& out) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(v >= 0) || v > 1e7) return false;
    out = v;
    return true;
}

// The game thread's processor time so far, in seconds.
double threadSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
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

// A picture's pixels (the driver's, a decode's) are blocks of their own,
// which go back to the system when freed: with the C library's sliding
// threshold they come from the heap once one has been freed, and a heap
// holed by pictures given back keeps its peak.
void picturesApartFromTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

int runWindowed(const RunOptions& o) {
    picturesApartFromTheHeap();
    auto window = Window::open(o.title);
    if (!window) {
        logInfo("render: no window; running headless");
        return runHeadless(o);
    }
    Renderer renderer(window->renderer());
    renderer.setShowBounds(o.bounds);
    // Decoding and handing pictures to the driver is spread over frames:
    // never all of a new scene's in the one frame that first shows it.
    renderer.setLoadBudget(kLoadBudgetSeconds);
    // Only what the screens show is held: pictures at the size drawn, given
    // back once off the screens for a while.
    renderer.setIdleFrames(kIdleFrames);
    renderer.setSizedToScreen(true);
    renderer.setAheadRoom(kAheadBytes);
    renderer.setPartsFrom(kPartsFromBytes);
    // No frame waits for a decode: files are decoded on a worker, and the
    // frame only hands the driver what is done.
    renderer.setDecodeAside(true);
    // Nor does it run the animations of map blocks out of view.
    renderer.setHoldsOutOfView(true);
    auto sound = std::make_shared<SdlAudioEngine>();
    if (sound->ok()) audio::setAudioEngine(sound);
    auto keyboard = std::make_shared<SdlKeyboard>();
    ui::setKeyboardInput(keyboard);
    window->input().setKeyboard(keyboard);
    using clock = std::chrono::steady_clock;
    const auto began = clock::now();
    auto frameStart = began;
    DrawnFrames frames;
    DrawnFrames::FrameParts parts;
    double processorStart = 0;
    Subscription start;
    if (o.drawn)
        start = sharedScheduler().scheduleUpdate(
            [&](double) {
                frameStart = clock::now();
                processorStart = threadSeconds();
            },
            kFrameStartPriority);
    Subscription draw = sharedScheduler().scheduleUpdate(
        [&](double) {
            const auto drawing = clock::now();
            renderer.drawFrame();
            const auto presenting = clock::now();
            window->present();
            if (!o.drawn) return;
            const auto end = clock::now();
            parts.pictures = renderer.textures().spent();
            parts.texts = renderer.texts().madeSeconds();
            parts.lines = renderer.texts().madeLines();
            parts.drawing = std::chrono::duration<double>(presenting - drawing).count();
            parts.presenting = std::chrono::duration<double>(end - presenting).count();
            parts.processor = threadSeconds() - processorStart;
            std::string name;
            if (o.stretch) {
                name = o.stretch();
            } else if (const Scene* scene = Director::shared().getRunningScene()) {
                name = scene->getName();
            }
            frames.frame(name, std::chrono::duration<double>(end - frameStart).count(),
                         std::chrono::duration<double>(end - began).count(), parts);
        },
        kDrawPriority);
    const double seconds = o.seconds > 0 ? o.seconds : kForever;
    FrameLoop::shared().runRealTime(seconds, [&] { return window->pump() && (!o.keepGoing || o.keepGoing()); });
    draw.cancel();
    start.cancel();
    if (o.drawn) {
        frames.close();
        logInfo(frames.line());
    }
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
    } else if (a == "--drawn") {
        o.drawn = true;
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
    if (o.drawn && (o.headless || !o.screenshot.empty()))
        return "--drawn draws every frame: no --headless or --screenshot";
    return {};
}

const char* runOptionsUsage() { return "[--headless] [--screenshot FILE [--at SECONDS]] [--bounds] [--drawn]"; }

void DrawnFrames::frame(const std::string& name, double work, double at, const FrameParts& parts) {
    if (stretches.empty() || stretches.back().name != name) {
        close();
        // Each stretch's peaks are its own.
        restartPeakResident();
        textureBytes::resetPeak();
        stretches.push_back({name, {}, {}, at, 0, 0});
    }
    stretches.back().work.push_back(work);
    stretches.back().parts.push_back(parts);
}

void DrawnFrames::close() {
    if (stretches.empty()) return;
    stretches.back().peakMegabytes = std::max(stretches.back().peakMegabytes, peakResidentMegabytes());
    stretches.back().driverPeakBytes = std::max(stretches.back().driverPeakBytes, textureBytes::peak());
}

std::string DrawnFrames::line() const {
    constexpr double kMB = 1024.0 * 1024.0;
    std::string out = "drawn:";
    for (size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& s = stretches[i];
        out += fmt::format("{} {} from {:.2f} s: {} frames", i ? " |" : "", s.name.empty() ? "(no scene)" : s.name,
                           s.beganAt, s.work.size());
        if (!s.work.empty()) {
            std::vector<double> sorted = s.work;
            std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
            const auto longest = std::max_element(s.work.begin(), s.work.end());
            const auto over = [&](double ms) {
                return std::count_if(s.work.begin(), s.work.end(), [ms](double w) { return w * 1000 > ms; });
            };
            const auto partsOf = [&](size_t at) {
                const FrameParts& p = s.parts[at];
                return fmt::format(
                    "pictures {:.1f}, texts {:.1f} for {} new lines, drawing {:.1f}, presenting {:.1f}, processor "
                    "{:.1f} ms",
                    p.pictures * 1000, p.texts * 1000, p.lines, p.drawing * 1000, p.presenting * 1000,
                    p.processor * 1000);
            };
            const size_t at = size_t(longest - s.work.begin());
            out += fmt::format(
                ", the first {:.1f} ms ({}), the work median {:.1f} ms, the longest {:.1f} ms (frame {}, {}), {} over "
                "16.7 ms and {} over 8.3 ms",
                s.work.front() * 1000, partsOf(0), sorted[sorted.size() / 2] * 1000, *longest * 1000, at + 1,
                partsOf(at), over(16.7), over(8.3));
        }
        out += fmt::format("; peak memory {:.1f} MB; pixels handed to the driver at most {:.1f} MB", s.peakMegabytes,
                           double(s.driverPeakBytes) / kMB);
    }
    return out;
}

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            double kilobytes = 0;
            fields >> kilobytes;
            return kilobytes / 1024.0;
        }
    return 0;
}

void restartPeakResident() {
    // "5" starts the kernel's peak of resident memory again from now.
    std::ofstream clear("/proc/self/clear_refs");
    if (clear) clear << "5";
}

int runRenderLoop(const RunOptions& o) {
    if (!o.screenshot.empty() && o.screenshotOnSystemClock) {
        runHeadless(o);
        return saveScreenshot(o.screenshot, o.bounds) ? 0 : 1;
    }
    if (!o.screenshot.empty()) return runScreenshot(o);
    if (o.drawn) {
        // The offscreen driver draws as a window would, with no display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return runWindowed(o);
    }
    if (o.headless || !displayAvailable()) return runHeadless(o);
    return runWindowed(o);
}

}  // namespace plat::render
