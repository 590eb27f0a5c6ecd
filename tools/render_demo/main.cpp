// Renders the demo layout (res/layout/demo/demo.json), or with --effects
// the effects screen (armature, particles, filters, tile map, draw node,
// stencil, progress timers, card turn, render texture), or with --empty a
// scene that draws nothing (with --drawn: what the window and the driver
// cost alone): in a window (closed after --seconds N when given), or
// headless to a PNG with --screenshot FILE --at SECONDS.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ClippingNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Filter.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/OrbitCamera.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/TMXTiledMap.h"
#include "platform/engine/Touch.h"
#include "platform/render/RenderLoop.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Find.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {
// Finds widgets by name and hangs behaviour on them. The label lab_taps shows every result, so a
// layout without it gets no wiring at all, not even the spinner; any other missing name is just
// skipped.
void wireDemo(Node& root) {
    auto* taps = ui::find<ui::Text>(root, "lab_taps");
    if (!taps) return;
    std::vector<std::string> buttons{"btn_city", "btn_world", "btn_alliance", "btn_vip"};
    // The list's rows: a drag that starts on a row's button scrolls the list.
    for (int row = 1; row <= 8; ++row) buttons.push_back("btn_row" + std::to_string(row));
    // The handler copies the name because the loop variable is gone when a click comes. The label
    // is held as a plain pointer, so it must stay in the tree as long as these handlers can run.
    for (const std::string& name : buttons)
        if (auto* b = ui::find<ui::Button>(root, name))
            b->addClickEventListener([taps, name](ui::Widget&) { taps->setString("Tapped " + name); });
    // Both the press and the release of Back return true, but only the release writes the text, so
    // one stroke writes once. Other keys return false.
    root.setKeypadHandler([taps](int code, bool pressed) {
        if (code != KeyCode::Back) return false;
        if (!pressed) taps->setString("Back key");
        return true;
    });
    if (Node* spinner = ui::find(root, "spr_spinner"))
        spinner->runAction(RepeatForever::create(RotateBy::create(2.0, 360)));
}
// --- the effects screen ---

// The demo draws its few images itself: no art ships.
void writePng(const std::string& path, int w, int h, const std::function<Color(int, int)>& colour) {
    // RGBA32 means the bytes lie in memory as r, g, b, a on any byte order, which is what the byte
    // writes below count on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = colour(x, y);
            // A row takes pitch bytes, which may be more than w * 4, so rows are stepped by pitch.
            // With a pitch of 256, pixel (3, 2) starts at byte 2 * 256 + 12 = 524.
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// Writes the images afresh on each call into one folder under the system's temporary directory; a
// folder left by an earlier run is reused. The returned path is meant for the file search list.
std::string writeDemoImages() {
    const auto folder = std::filesystem::temp_directory_path() / "varo-render-demo";
    std::filesystem::create_directories(folder);
    const auto at = [&](const char* name) { return (folder / name).string(); };
    // A white disc of radius 8 on four quarters of different colours, so a flip, a turn or a
    // partial fill is easy to see. At (32, 39) the squared distance is 49, so white; at (32, 40)
    // it is 64, so the blue quarter.
    writePng(at("demo_swatch.png"), 64, 64, [](int x, int y) {
        const int dx = x - 32, dy = y - 32;
        if (dx * dx + dy * dy < 64) return Color{255, 255, 255};
        if (x < 32) return y < 32 ? Color{230, 60, 50} : Color{250, 200, 40};
        return y < 32 ? Color{60, 170, 80} : Color{50, 110, 220};
    });
    // Red runs from 150 at x = 0 to 234 at x = 7. A ninth column would still fit a byte with 246,
    // but a tenth would reach 258 and wrap to 2.
    writePng(at("demo_pole.png"), 8, 140, [](int x, int) { return Color{uint8_t(150 + 12 * x), 120, 90}; });
    writePng(at("demo_tiles.png"), 64, 64, [](int x, int y) {
        // Only the top row and left column of a tile count as its edge, so neighbouring tiles
        // share a line one pixel wide instead of two.
        const bool edge = x % 32 == 0 || y % 32 == 0;
        const Color tiles[4] = {{70, 150, 60}, {190, 160, 100}, {50, 110, 200}, {130, 130, 140}};
        // Picks one of four 32-pixel tiles, row first: pixel (40, 10) gives 0 * 2 + 1 = 1, and (5,
        // 50) gives 1 * 2 + 0 = 2.
        const Color c = tiles[(y / 32) * 2 + x / 32];
        return edge ? Color{uint8_t(c.r * 3 / 4), uint8_t(c.g * 3 / 4), uint8_t(c.b * 3 / 4)} : c;
    });
    writePng(at("demo_mark.png"), 32, 32, [](int x, int y) {
        // The flag covers x 10 to 25 and y 6 to 15, the pole x 8 and 9 from y 4 down. All other
        // pixels get alpha 0, so the image has no visible box around it.
        const bool flag = x >= 10 && x < 26 && y >= 6 && y < 16, pole = x >= 8 && x < 10 && y >= 4;
        return flag ? Color{230, 40, 40} : pole ? Color{60, 40, 30} : Color{0, 0, 0, 0};
    });
    return folder.string();
}

// Adds a label to the parent with child order 10, while the sections' own nodes are added without
// an order. The label is returned so a caller can change its text later, as the frame event
// counter does.
Label::Ptr caption(Node& parent, const std::string& text, Vec2 at) {
    auto l = Label::createWithSystemFont(text, "Arial", 18);
    l->setPosition(at);
    l->setTextColor({230, 230, 240, 255});
    parent.addChild(l, 10);
    return l;
}

// Fills a 640 by 960 layer in two columns centred on x = 160 and x = 480, with each section's
// caption above its nodes; y grows upwards, so the first sections have the largest y.
void buildEffects(Scene& scene) {
    // Has to come first: the sprites below are created by bare file names, which are found through
    // this folder.
    FileUtils::shared().addSearchPath(writeDemoImages(), false);
    auto root = LayerColor::create({28, 34, 46, 255}, {640, 960});
    scene.addChild(root);

    // Armature: a flag that waves and switches its display; its frame events counted.
    caption(*root, "Armature", {160, 935});
    // The armature's data is registered before anything is created from it by name; the snapshot
    // at the end uses the same entry.
    ArmatureDataManager::shared().addArmatureFileInfo("layout/demo/demo_flag.json");
    auto flag = Armature::create("demo_flag");
    flag->setPosition(120, 740);
    root->addChild(flag);
    auto waves = caption(*root, "frame events: 0", {160, 715});
    // The counter is shared with the callback because it must live on after this function returns.
    // It is raised before it is shown, so the first event reads 1.
    auto count = std::make_shared<int>(0);
    flag->getAnimation().setFrameEventCallFunc([waves, count](Bone*, const std::string&, int, int) {
        waves->setString("frame events: " + std::to_string(++*count));
    });
    flag->getAnimation().play("wave");

    // Particles: the loading trail on a moving emitter, and a glow.
    caption(*root, "Particles", {480, 935});
    auto trail = ParticleSystem::create("lizi_LOADING.plist");
    trail->setPosition(560, 820);
    // The moves go to fixed points, so the first leg runs from 560 to 380 and the later ones swing
    // between 380 and 590.
    trail->runAction(
        RepeatForever::create(Sequence::create({MoveTo::create(1.2, {380, 820}), MoveTo::create(1.2, {590, 820})})));
    root->addChild(trail);
    auto glow = ParticleSystem::create("partic_light_effect.plist");
    glow->setPosition(480, 760);
    root->addChild(glow);

    // Filters: the image, grey, and blurred both ways.
    caption(*root, "Filters: none, GRAY, blur", {160, 690});
    auto plain = Sprite::create("demo_swatch.png");
    plain->setPosition(60, 630);
    root->addChild(plain);
    auto gray = FilteredSprite::createWithImageOf(*plain);
    gray->setFilter("GRAY");
    gray->setPosition(160, 630);
    root->addChild(gray);
    auto blur = FilteredSprite::createWithImageOf(*plain);
    // A Gaussian blur splits into a vertical and a horizontal pass; either one alone would smear
    // the image along a single axis.
    blur->setFilters({"GAUSSIAN_VBLUR", "GAUSSIAN_HBLUR"});
    blur->setPosition(260, 630);
    root->addChild(blur);

    // Tile map: two tilesets, two layers.
    caption(*root, "TMX map", {480, 690});
    auto map = TMXTiledMap::create("layout/demo/demo_fields.tmx");
    map->setAnchorPoint({0.5f, 0.5f});
    map->setPosition(480, 610);
    map->setScale(1.1f);
    root->addChild(map);

    // Draw node: filled and outlined circles, a polygon, a segment.
    caption(*root, "Draw node", {160, 510});
    auto shapes = DrawNode::create();
    shapes->drawSolidCircle({70, 420}, 50, {230, 80, 60, 255});
    shapes->drawCircle({190, 420}, 50, {90, 220, 120, 255}, 4);
    shapes->drawPoly({{250, 380}, {310, 380}, {280, 470}}, true, {90, 150, 255, 255}, 3);
    shapes->drawSegment({30, 340}, {290, 340}, 6, {240, 240, 240, 255});
    root->addChild(shapes);

    // Stencil: an inverted stencil cuts a moving hole in a dark cover.
    caption(*root, "Inverted stencil", {480, 510});
    auto under = Sprite::create("demo_swatch.png");
    under->setScale(2.6f);
    under->setPosition(480, 410);
    root->addChild(under);
    auto hole = DrawNode::create();
    // Drawn around its own origin, because the clipping node's position carries the stencil to the
    // middle of the picture.
    hole->drawSolidCircle({0, 0}, 45, {255, 255, 255, 255});
    // The three steps add up to zero (70 - 140 + 70), so the hole is back at its start after 4.5
    // seconds and repeating never makes it drift.
    hole->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(1.5, {70, 0}), MoveBy::create(1.5, {-140, 0}), MoveBy::create(1.5, {70, 0})})));
    auto cover = ClippingNode::create(hole);
    // Inverted, the cover is drawn everywhere but inside the circle, and the swatch behind it
    // shows through the hole.
    cover->setInverted(true);
    cover->setPosition(480, 410);
    auto dark = LayerColor::create({10, 12, 20, 220}, {300, 170});
    // Minus half of 300 by 170, which centres the layer on the clipping node's origin.
    dark->setPosition(-150, -85);
    cover->addChild(dark);
    root->addChild(cover);

    // Progress timers: a radial sweep and a bar, filling over and over.
    caption(*root, "Progress timers", {160, 280});
    auto radial = ProgressTimer::create(Sprite::create("demo_swatch.png"));
    radial->setPosition(90, 190);
    radial->setScale(1.6f);
    radial->runAction(RepeatForever::create(ProgressFromTo::create(2.5, 0, 100)));
    root->addChild(radial);
    auto bar = ProgressTimer::create(Sprite::create("demo_swatch.png"));
    bar->setType(ProgressTimer::Type::Bar);
    // The fill starts at the left edge (x = 0) and, with a change rate of 1 across and 0 up, grows
    // in width only, at full height.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setScaleX(2.2f);
    bar->setScaleY(0.6f);
    bar->setPosition(230, 190);
    bar->runAction(RepeatForever::create(ProgressFromTo::create(2.5, 0, 100)));
    root->addChild(bar);

    // The card turn, and a grey snapshot of the flag through a render texture.
    caption(*root, "Card turn, snapshot", {480, 280});
    auto card = Sprite::create("demo_swatch.png");
    card->setScale(1.5f);
    card->setPosition(410, 180);
    // The second half turn starts at 180 degrees, where the first ended, and finishes at 360,
    // which looks the same as 0, so the loop has no jump.
    card->runAction(RepeatForever::create(Sequence::create(
        {OrbitCamera::create(0.8, 1, 0, 0, 180, 0, 0), OrbitCamera::create(0.8, 1, 0, 180, 180, 0, 0)})));
    root->addChild(card);
    auto snapshot = RenderTexture::create(140, 160);
    // A second armature, never added to the scene or played. It is drawn once into the texture, so
    // the snapshot stands still while the first flag waves.
    auto still = Armature::create("demo_flag");
    still->setPosition(40, 10);
    snapshot->drawNode(*still);
    auto grayFlag = FilteredSprite::createWithImageOf(snapshot->getSprite());
    grayFlag->setFilter("GRAY");
    // The rendered texture comes out upside down as a sprite image, so it is flipped to stand
    // upright.
    grayFlag->setFlippedY(true);
    grayFlag->setPosition(550, 180);
    root->addChild(grayFlag);
    caption(*root, "render_demo --effects", {320, 30});
}
}  // namespace

// Reads the options, builds one scene and hands it to the render loop. Exit code 2 means bad
// options and 1 a layout that failed to load; otherwise the loop's own result is returned.
int main(int argc, char** argv) {
    render::RunOptions options;
    options.title = "Varo render demo";
    bool effects = false, empty = false;
    for (int i = 1; i < argc; ++i) {
        std::string error;
        if (std::string(argv[i]) == "--effects") {
            effects = true;
            continue;
        }
        if (std::string(argv[i]) == "--empty") {
            empty = true;
            continue;
        }
        // Takes the next argument as its value. As the last argument it has none, and falls
        // through to the shared parser below.
        if (std::string(argv[i]) == "--seconds" && i + 1 < argc) {
            options.seconds = std::atof(argv[++i]);
            continue;
        }
        // An option is accepted only when the parser returns true and leaves no error. With an
        // error that text is printed; without one the option is reported as unknown.
        if (render::parseRunOption(argc, argv, i, options, error) && error.empty()) continue;
        std::cerr << (error.empty() ? "render_demo: unknown option " + std::string(argv[i]) : "render_demo: " + error)
                  << "\nusage: render_demo [--effects | --empty] [--seconds N] " << render::runOptionsUsage() << "\n";
        return 2;
    }
    if (std::string error = render::validateRunOptions(options); !error.empty()) {
        std::cerr << "render_demo: " << error << "\n";
        return 2;
    }
    // Set before any label or layout is built, so that text measured during building already goes
    // through FreeType.
    setTextMeasurer(std::make_shared<FreeTypeTextMeasurer>());
    auto scene = Scene::create();
    // --effects wins when --empty is given too.
    if (effects) {
        buildEffects(*scene);
    } else if (!empty) {
        ui::LayoutResult layout = ui::LayoutReader::shared().load("demo/demo.json");
        if (!layout.ok) return 1;
        scene->addChild(layout.root);
        wireDemo(*layout.root);
    }
    Director::shared().runWithScene(scene);
    // Only a hint for a run with no screenshot, no time limit and nowhere to show a window; the
    // loop is still started.
    if (options.screenshot.empty() && options.seconds == 0 && (options.headless || !render::displayAvailable()))
        logInfo("render_demo: no display; --screenshot FILE writes the demo to a PNG");
    const int rc = render::runRenderLoop(options);
    Director::shared().endScene();
    return rc;
}
