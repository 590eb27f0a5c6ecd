// Frame time of the headless renderer: 2,000 sprites and 200 labels on the
// 640 x 960 design, drawn by SDL's software renderer.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/engine/FileUtils.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Renderer.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {
// Both counts are per frame; fillScene adds all of them to one scene before timing starts.
constexpr int kSprites = 2000;
constexpr int kLabels = 200;

// A 32 x 32 icon in a temporary folder on the search path.
std::string writeIcon() {
    const auto folder = std::filesystem::temp_directory_path() / "varo-bench-render";
    std::filesystem::create_directories(folder);
    // RGBA32 means bytes in the order R, G, B, A on any endianness, which the writes to p[0] to
    // p[3] rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond 32 *
            // 4. Every seventh diagonal gets alpha 0, so the icon has transparent holes.
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = uint8_t(x * 8), p[1] = uint8_t(y * 8), p[2] = 160, p[3] = (x + y) % 7 ? 255 : 0;
        }
    IMG_SavePNG(s, (folder / "bench_icon.png").string().c_str());
    SDL_FreeSurface(s);
    FileUtils::shared().addSearchPath(folder.string(), true);
    return "bench_icon.png";
}

void fillScene(Scene& scene, bool placeholders) {
    const std::string icon = placeholders ? std::string() : writeIcon();
    for (int i = 0; i < kSprites; ++i) {
        // The 2,000 placeholders share 50 names, 40 sprites to each.
        auto s = placeholders ? Sprite::create("art/missing_" + std::to_string(i % 50) + ".png", {32, 32})
                              : Sprite::create(icon);
        // Fixed strides scatter the sprites identically on every run: sprite 20 lands at x = 740 %
        // 640 = 100, y = 1060 % 960 = 100.
        s->setPosition(float((i * 37) % 640), float((i * 53) % 960));
        if (i % 4 == 0) s->setRotation(float(i % 360));
        if (i % 5 == 0) s->setScale(1.5f);
        // Sprites take z 0 to 2 in turn, below the labels at 5.
        scene.addChild(s, i % 3);
    }
    static const char* kTexts[] = {"Barracks Lv.12", "升级完成", "العربية 123", "Русский текст", "Power 12,480"};
    for (int i = 0; i < kLabels; ++i) {
        // The appended index makes all 200 strings distinct, although they come from five texts.
        auto l = Label::createWithSystemFont(std::string(kTexts[i % 5]) + " " + std::to_string(i), "Arial", 18);
        l->setPosition(float((i * 71) % 560 + 40), float((i * 29) % 920 + 20));
        scene.addChild(l, 5);
    }
}

void drawFrames(benchmark::State& state, bool placeholders) {
    testkit::ScreenKit kit;
    // Labels measured as the program measures them, with the real fonts.
    setTextMeasurer(std::make_shared<FreeTypeTextMeasurer>());
    // Must follow setTextMeasurer, so that the labels are created with the real measurer in place.
    fillScene(kit.scene(), placeholders);
    render::OffscreenTarget target;
    target.drawFrame();  // fonts, glyph images and textures made once
    for (auto _ : state) {
        target.drawFrame();
        benchmark::DoNotOptimize(target.pixel(0, 0));
    }
    // Figures of the last frame alone; nothing in the loop changes the scene.
    const auto& f = target.renderer().lastFrame();
    state.counters["quads"] = double(f.quads);
    state.counters["text_lines"] = double(f.lines);
    state.counters["batches"] = double(f.batches);
    // A rate counter is divided by the measured time: 100 iterations in 2 seconds give 50.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    setTextMeasurer(nullptr);
}

void BM_Frame2000Sprites200Labels(benchmark::State& state) { drawFrames(state, false); }
// No art ships yet: every sprite is a placeholder with its name in it.
void BM_Frame2000Placeholders200Labels(benchmark::State& state) { drawFrames(state, true); }
}  // namespace

// The unit affects the printed times, not the fps counter.
BENCHMARK(BM_Frame2000Sprites200Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame2000Placeholders200Labels)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
