// One frame over a big tree, building a big layout with the fixed and the
// real (FreeType and HarfBuzz) measurer, laying out long labels, and a
// frame of armatures and particle systems against the same frame without.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/core/FrameLoop.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/FontEngine.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/Label.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/LayoutReader.h"

using namespace plat;

namespace {
// Stands in for a renderer: the tree is walked and its transforms worked out, but nothing is
// painted. Adding each node's x to a sum gives the walk a result that the benchmarks can hand to
// DoNotOptimize.
class CountingVisitor : public NodeVisitor {
public:
    void drawNode(const Node&, const AffineTransform& t, uint8_t) override {
        ++drawn;
        sum += t.tx;
    }
    // Both totals run on over all frames visited and are not cleared between them, so a benchmark
    // divides by its iterations to get a figure per frame.
    size_t drawn = 0;
    double sum = 0;
};

// 50 panels of 99 sprites each, plus the panels: 5,000 nodes under the scene.
Scene::Ptr bigScene() {
    auto scene = Scene::create();
    int actions = 0;
    for (int p = 0; p < 50; ++p) {
        auto panel = Node::create();
        panel->setPosition(p * 10.0f, p * 15.0f);
        scene->addChild(panel, p % 3);
        for (int i = 0; i < 99; ++i) {
            auto s = Sprite::create("bench_missing.png", {32, 32});
            s->setPosition(i * 5.0f, i * 7.0f);
            // The second argument cycles through -2 to 2, so the sprites of a panel are not added
            // in ascending order of it, and some values are negative.
            panel->addChild(s, i % 5 - 2);
            // p * 99 + i numbers the sprites 0 to 4949 across the panels. Every tenth one is
            // picked, which gives 495 running actions, within the cap of 500.
            if ((p * 99 + i) % 10 == 0 && actions < 500) {
                // The two moves cancel out after one second, or 60 steps, so sprites do not drift
                // however many iterations the library chooses.
                s->runAction(RepeatForever::create(
                    Sequence::create({MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {-10, 0})})));
                ++actions;
            }
        }
    }
    return scene;
}

void BM_FrameOf5000NodesWith500Actions(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count. The
    // frame loop and director are shared, so each call resets them and builds its own scene before
    // timing starts.
    FrameLoop::shared().reset();
    Director::shared().reset();
    Director::shared().runWithScene(bigScene());
    CountingVisitor v;
    for (auto _ : state) {
        FrameLoop::shared().step(1.0 / 60);
        Director::shared().visitScene(v);
    }
    benchmark::DoNotOptimize(v.sum);
    state.counters["drawn_per_frame"] = double(v.drawn) / state.iterations();
    Director::shared().reset();
}
BENCHMARK(BM_FrameOf5000NodesWith500Actions)->Unit(benchmark::kMicrosecond);

std::string layoutOf200Widgets() {
    std::string children;
    const char* kinds[] = {
        R"({"type": "Button", "name": "btn_%d", "position": [10, %d], "normal": "b.png", "size": [100, 40], "title": "Go"})",
        R"({"type": "Text", "name": "lab_%d", "position": [200, %d], "text": "Some label text %d", "fontSize": 22})",
        R"({"type": "ImageView", "name": "img_%d", "position": [300, %d], "image": "#icon.png", "size": [64, 64]})",
        R"({"type": "LoadingBar", "name": "bar_%d", "position": [400, %d], "image": "bar.png", "percent": 40})"};
    for (int i = 0; i < 200; ++i) {
        char buf[256];
        // The three arguments are passed for each kind. Only the Text format uses the third, and
        // printf ignores surplus arguments. The longest result stays well inside the 256 bytes.
        std::snprintf(buf, sizeof buf, kinds[i % 4], i, i * 4, i);
        // Starts a row at every twentieth widget, ten rows in all. At 0 there is nothing to close;
        // at 20 the previous row is ended with "]}," first. The other widgets put a comma before
        // themselves, so none follows an opening bracket. The last row is closed after the loop.
        if (i % 20 == 0)
            children +=
                std::string(i ? "]}," : "") + R"({"type": "Layout", "name": "row", "size": [640, 80], "children": [)";
        else
            children += ",";
        children += buf;
    }
    children += "]}";
    return R"({"layout": 1, "textures": ["bench_sheet.plist"], "root": {"type": "Layout", "name": "root", "size": [640, 960], "children": [)" +
           children + "]}}";
}

// Builds the layout each iteration with the measurer given; with the real
// one every shaping is made afresh (no cached run helps).
void build200WidgetLayout(benchmark::State& state, std::shared_ptr<TextMeasurer> measurer) {
    const auto dir = std::filesystem::temp_directory_path() / "varo-bench-engine";
    std::filesystem::create_directories(dir);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the reader opens it.
    std::ofstream(dir / "bench_200.json") << layoutOf200Widgets();
    // No art ships: the images are placeholders, the frame comes from a sheet.
    std::ofstream(dir / "bench_sheet.plist") << R"({"frames": {"icon.png": [0, 0, 64, 64]}})";
    FileUtils::shared().addSearchPath(dir.string(), true);
    setTextMeasurer(measurer);
    for (auto _ : state) {
        // Clearing is inside the timed loop, as is the release of the loaded result at the end of
        // each pass. Both measurers go through this same loop, so their times can be compared.
        FontEngine::shared().clearCaches();
        auto r = ui::LayoutReader::shared().load("bench_200.json");
        benchmark::DoNotOptimize(r.root);
    }
    setTextMeasurer(nullptr);
    std::filesystem::remove_all(dir);
}

void BM_Build200WidgetLayout(benchmark::State& state) {
    build200WidgetLayout(state, std::make_shared<FixedTextMeasurer>());
}
BENCHMARK(BM_Build200WidgetLayout)->Unit(benchmark::kMicrosecond);

// Goal: within 3x of the fixed measurer.
void BM_Build200WidgetLayoutFreeType(benchmark::State& state) {
    // The ratio is not checked here; it is read by comparing this time with that of
    // BM_Build200WidgetLayout.
    build200WidgetLayout(state, std::make_shared<FreeTypeTextMeasurer>());
}
BENCHMARK(BM_Build200WidgetLayoutFreeType)->Unit(benchmark::kMicrosecond);

// A label of 100 Arabic characters wrapped at 300 points, measured cold.
// Goal: under 0.5 ms.
void BM_Arabic100CharacterLabel(benchmark::State& state) {
    setTextMeasurer(std::make_shared<FreeTypeTextMeasurer>());
    const std::string text =
        "انضم اللاعب إلى التحالف اليوم وساعد أعضاءه في بناء المدينة وتدريب الجنود والدفاع عن الأسوار القديمة!";
    size_t lines = 0;
    for (auto _ : state) {
        FontEngine::shared().clearCaches();
        auto l = Label::createWithSystemFont(text, "Arial", 24, Size(300, 0), TextHAlignment::Right);
        // Asked for inside the loop, so any line breaking a label might put off until it is needed
        // is timed too.
        lines = l->getLineCount();
        benchmark::DoNotOptimize(l);
    }
    // Counts code points, not bytes: an Arabic letter takes two bytes in UTF-8, so text.size()
    // would give nearly double.
    state.counters["characters"] = double(utf8ToCodePoints(text).size());
    state.counters["lines"] = double(lines);
    setTextMeasurer(nullptr);
}
BENCHMARK(BM_Arabic100CharacterLabel)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// Walks each particle as a renderer places it, beside the node count.
class ParticleVisitor : public CountingVisitor {
public:
    void drawParticles(const ParticleSystem& p, const AffineTransform& t, uint8_t) override {
        const Vec2 ref = p.referencePoint();
        // The start is added and the reference point taken off before the transform. With pos (3,
        // 4) and both start and ref at (100, 0), the point transformed is (3, 4).
        for (const auto& q : p.particles()) sum += t.apply(q.pos + q.start - ref).x;
        particles += p.particles().size();
    }
    size_t particles = 0;
};

// A screen of 300 sprites in 10 panels; with effects, 30 armatures of 6
// bones playing a looped movement with events, and 10 emitters holding 200
// particles each.
Scene::Ptr effectsScene(bool withEffects) {
    auto scene = Scene::create();
    for (int p = 0; p < 10; ++p) {
        auto panel = Node::create();
        panel->setPosition(p * 60.0f, p * 90.0f);
        scene->addChild(panel);
        for (int i = 0; i < 30; ++i) {
            auto s = Sprite::create("bench_missing.png", {48, 48});
            s->setPosition(i * 20.0f, i * 3.0f);
            panel->addChild(s);
        }
    }
    // The plain scene leaves before any armature data is written or loaded, so the reference run
    // has just the panels and sprites that both scenes share.
    if (!withEffects) return scene;
    // A static initialiser runs once in the process, at the first scene with effects. Later scenes
    // reuse its result, including a failure.
    static const bool loaded = [] {
        const auto dir = std::filesystem::temp_directory_path() / "varo-bench-engine";
        std::filesystem::create_directories(dir);
        std::string bones, tracks;
        for (int b = 0; b < 6; ++b) {
            const std::string name = "b" + std::to_string(b);
            // The bones form a chain: b0 has no parent, b1 hangs from b0, and so on to b5.
            bones += std::string(b ? "," : "") + R"({"name": ")" + name + R"(", "parent": ")" +
                     (b ? "b" + std::to_string(b - 1) : "") +
                     R"(", "displays": [{"image": "#part.png", "size": [30, 30]}], "position": [20, 0]})";
            // The keys at 0 and 24 are equal, so the loop joins without a jump. At 24 frames a
            // second the movement lasts one second.
            tracks +=
                std::string(b ? "," : "") + "\"" + name +
                R"(": [{"frame": 0, "rotation": 0, "scale": [1, 1]}, {"frame": 12, "rotation": 20, "scale": [1.2, 1]}, {"frame": 24, "rotation": 0, "scale": [1, 1]}])";
        }
        std::ofstream(dir / "bench_armature.json")
            << R"({"armature": 1, "armatures": [{"name": "bench", "fps": 24, "bones": [)" << bones
            << R"(], "movements": [{"name": "idle", "duration": 24, "loop": true, "tracks": {)" << tracks
            << R"(}, "events": [{"frame": 6, "name": "step"}, {"frame": 18, "name": "step"}]}]}]})";
        FileUtils::shared().addSearchPath(dir.string(), true);
        return ArmatureDataManager::shared().addArmatureFileInfo("bench_armature.json");
    }();
    // Without the armature data the emitters are left out as well, so particles_per_frame then
    // reads 0.
    if (!loaded) return scene;
    for (int i = 0; i < 30; ++i) {
        auto a = Armature::create("bench");
        // Six columns by five rows. The division is done on integers before the cast: armature 7
        // lands at (100, 180).
        a->setPosition(float(i % 6) * 100, float(i / 6) * 180);
        // The callback is empty but set, so the movement's two events have a listener while its
        // own work adds next to nothing.
        a->getAnimation().setFrameEventCallFunc([](Bone*, const std::string&, int, int) {});
        a->getAnimation().play("idle");
        scene->addChild(a);
    }
    ParticleDefinition d;
    d.duration = -1;
    d.maxParticles = 200;
    // 200 a second, each living one second, settles at about 200 alive, which matches
    // maxParticles.
    d.emissionRate = 200;
    d.life = 1;
    d.speed = 60;
    d.angleVariance = 180;
    d.gravity = {0, -20};
    d.startSize = 10;
    d.endSize = 2;
    for (int i = 0; i < 10; ++i) {
        auto p = ParticleSystem::createWithDefinition(d);
        p->setPosition(float(i) * 60, 480);
        scene->addChild(p);
    }
    return scene;
}

void effectsFrame(benchmark::State& state, bool withEffects) {
    FrameLoop::shared().reset();
    Director::shared().reset();
    Director::shared().runWithScene(effectsScene(withEffects));
    // Warm up: the emitters fill to 200 each.
    for (int i = 0; i < 120; ++i) FrameLoop::shared().step(1.0 / 60);
    // Made after the warm-up, so its totals cover the timed frames alone. The 120 steps make two
    // seconds, twice a particle's life, so births and expiries have evened out by then.
    ParticleVisitor v;
    for (auto _ : state) {
        FrameLoop::shared().step(1.0 / 60);
        Director::shared().visitScene(v);
    }
    benchmark::DoNotOptimize(v.sum);
    state.counters["drawn_per_frame"] = double(v.drawn) / double(state.iterations());
    state.counters["particles_per_frame"] = double(v.particles) / double(state.iterations());
    Director::shared().reset();
}

// The reference: the same screen without the effects.
void BM_FrameWithoutEffects(benchmark::State& state) { effectsFrame(state, false); }
BENCHMARK(BM_FrameWithoutEffects)->Unit(benchmark::kMicrosecond);

// Goal: under 1 ms a frame.
void BM_FrameWith30ArmaturesAnd2000Particles(benchmark::State& state) { effectsFrame(state, true); }
// Reported in microseconds, so the goal reads as 1000. The cost of the effects themselves is this
// time less that of BM_FrameWithoutEffects.
BENCHMARK(BM_FrameWith30ArmaturesAnd2000Particles)->Unit(benchmark::kMicrosecond);
}  // namespace

// Supplies the main function, which runs the benchmarks registered by the macros above.
BENCHMARK_MAIN();
