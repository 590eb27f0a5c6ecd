// One frame over a big tree, building a big layout with the fixed and the
// real (FreeType and HarfBuzz) measurer, and laying out long labels.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/core/FrameLoop.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/FontEngine.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/LayoutReader.h"

using namespace plat;

namespace {
class CountingVisitor : public NodeVisitor {
public:
    void drawNode(const Node&, const AffineTransform& t, uint8_t) override {
        ++drawn;
        sum += t.tx;
    }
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
            panel->addChild(s, i % 5 - 2);
            if ((p * 99 + i) % 10 == 0 && actions < 500) {
                s->runAction(RepeatForever::create(
                    Sequence::create({MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {-10, 0})})));
                ++actions;
            }
        }
    }
    return scene;
}

void BM_FrameOf5000NodesWith500Actions(benchmark::State& state) {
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
        std::snprintf(buf, sizeof buf, kinds[i % 4], i, i * 4, i);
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
    std::ofstream(dir / "bench_200.json") << layoutOf200Widgets();
    // No art ships: the images are placeholders, the frame comes from a sheet.
    std::ofstream(dir / "bench_sheet.plist") << R"({"frames": {"icon.png": [0, 0, 64, 64]}})";
    FileUtils::shared().addSearchPath(dir.string(), true);
    setTextMeasurer(measurer);
    for (auto _ : state) {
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
        lines = l->getLineCount();
        benchmark::DoNotOptimize(l);
    }
    state.counters["characters"] = double(utf8ToCodePoints(text).size());
    state.counters["lines"] = double(lines);
    setTextMeasurer(nullptr);
}
BENCHMARK(BM_Arabic100CharacterLabel)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
