// The renderer drawing small trees headless, checked pixel by pixel.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/Filter.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "platform/render/Placeholder.h"
#include "platform/render/PlainColors.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureBytes.h"
#include "platform/render/TextureStore.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"

using namespace plat;
using namespace plat::render;
using namespace plat::render::testing;
using namespace rendertest;

namespace {

// Stand-ins drawn in one form for a test, the build's own after it.
struct NamedStandIns {
    explicit NamedStandIns(bool shown) { setPlaceholderNamesShown(shown); }
    ~NamedStandIns() { setPlaceholderNamesShown(placeholderNamesShownByDefault()); }
};

// A software renderer on a surface of its own, for the texture store alone.
struct SoftwareSurface {
    SoftwareSurface(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareSurface() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareSurface(const SoftwareSurface&) = delete;
    SoftwareSurface& operator=(const SoftwareSurface&) = delete;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

class RendererTest : public ::testing::Test {
protected:
    LayerColor::Ptr box(Color c, Size s, Vec2 at) {
        auto l = LayerColor::create(c, s);
        l->setPosition(at);
        return l;
    }
    Color at(float x, float y) const { return target.pixelAtDesign({x, y}); }
    void draw() { target.drawFrame(); }

    testkit::ScreenKit kit;
    AssetFolder assets;
    OffscreenTarget target;
};

TEST_F(RendererTest, MissingImageDrawsItsPlaceholderColourInsideItsBoundsOnly) {
    auto s = Sprite::create("art/missing_box.png", {100, 80});
    s->setPosition(200, 300);  // anchor at the centre: x 150..250, y 260..340
    kit.show(s);
    draw();
    const Color expected = rgb(placeholderColor("art/missing_box.png"));
    EXPECT_PRED2(near, at(160, 268), expected) << str(at(160, 268));
    EXPECT_PRED2(near, at(240, 300), expected) << str(at(240, 300));
    EXPECT_PRED2(near, at(145, 300), kBlack) << "left of the sprite";
    EXPECT_PRED2(near, at(200, 345), kBlack) << "above the sprite";
    // A dark box with a light frame, as light texts made for dark art read on it.
    const Color frame = at(150.5f, 300);
    EXPECT_GT(frame.r + frame.g + frame.b, expected.r + expected.g + expected.b) << str(frame);
}

TEST_F(RendererTest, AGreyedSpriteWithoutItsImageDrawsItsPlaceholderGrey) {
    const Color colour = rgb(placeholderColor("art/missing_medal.png"));
    const uint8_t level = grayLevel(colour);
    struct Case {
        bool gray;
        Color expected;
    };
    for (const auto& c : {Case{false, colour}, Case{true, Color{level, level, level, 255}}}) {
        auto s = Sprite::create("art/missing_medal.png", {100, 80});
        s->setPosition(200, 300);
        s->setGray(c.gray);
        kit.show(s);
        draw();
        EXPECT_PRED2(near, at(200, 300), c.expected) << c.gray << " " << str(at(200, 300));
        const Color frame = at(150.5f, 300);
        EXPECT_EQ(frame.r == frame.g && frame.g == frame.b, c.gray) << "the frame too: " << str(frame);
        s->removeFromParent();
    }
}

TEST_F(RendererTest, PlaceholderColoursDifferByNameAndStayTheSame) {
    const NamedStandIns named(true);
    EXPECT_EQ(placeholderColor("a.png"), placeholderColor("a.png"));
    EXPECT_EQ(placeholderColor("#a.png"), placeholderColor("a.png")) << "a frame and a file of one name";
    EXPECT_NE(placeholderColor("btn_ok.png"), placeholderColor("btn_close.png"));
    EXPECT_EQ(placeholderTitle("#icon_food.png"), "icon_food.png");
}

TEST_F(RendererTest, ClippingRectangleKeepsItsSubtreeInside) {
    auto clip = ClippingRectangleNode::create(Rect(0, 0, 100, 100));
    clip->setPosition(100, 100);
    clip->addChild(box(kRed, {300, 300}, {0, 0}));
    kit.show(clip);
    // A panel that clips, inside the clipping node: the intersection remains.
    auto panel = ui::Layout::create();
    panel->setContentSize({60, 200});
    panel->setPosition(70, 0);
    panel->setClippingEnabled(true);
    panel->addChild(box(kBlue, {300, 300}, {0, 0}));
    clip->addChild(panel);
    draw();
    struct Case {
        Vec2 p;
        Color c;
        const char* what;
    } cases[] = {
        {{150, 150}, kRed, "inside the clip"},    {{250, 150}, kBlack, "right of the clip"},
        {{150, 250}, kBlack, "above the clip"},   {{95, 150}, kBlack, "left of the clip"},
        {{185, 150}, kBlue, "inside both clips"}, {{185, 210}, kBlack, "inside the panel, outside the outer clip"},
    };
    for (const auto& c : cases) EXPECT_PRED2(near, at(c.p.x, c.p.y), c.c) << c.what << " " << str(at(c.p.x, c.p.y));
}

TEST_F(RendererTest, FullTransformRotatesAndScalesQuads) {
    auto bar = box(kGreen, {200, 20}, {300, 300});
    bar->setRotation(90);  // clockwise about its lower-left corner: it now hangs down
    kit.show(bar);
    auto scaled = box(kBlue, {10, 10}, {50, 50});
    scaled->setScale(4);  // 50..90
    kit.show(scaled);
    draw();
    EXPECT_PRED2(near, at(310, 200), kGreen) << str(at(310, 200));
    EXPECT_PRED2(near, at(310, 110), kGreen);
    EXPECT_PRED2(near, at(400, 310), kBlack) << "where it stood before rotating";
    EXPECT_PRED2(near, at(85, 85), kBlue);
    EXPECT_PRED2(near, at(95, 85), kBlack);
}

TEST_F(RendererTest, OpacityCascadesAndColourTints) {
    auto parent = Node::create();
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(true);
    parent->addChild(box({255, 255, 255, 255}, {50, 50}, {0, 0}));
    parent->setPosition(100, 100);
    kit.show(parent);
    auto tinted = box({255, 255, 255, 255}, {50, 50}, {300, 100});
    tinted->setColor({255, 0, 0});
    kit.show(tinted);
    draw();
    const Color half = at(125, 125);
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.g, 128, 3);
    EXPECT_PRED2(near, at(325, 125), kRed);
}

TEST_F(RendererTest, ImageFilesDrawTheirPixelsFlippedAndGrey) {
    // Left half red, right half blue.
    assets.writePng("halves.png", 4, 4, [](int x, int) { return x < 2 ? kRed : kBlue; });
    auto plain = Sprite::create("halves.png");
    plain->setScale(20);  // 80 x 80
    plain->setPosition(100, 100);
    auto flipped = Sprite::create("halves.png");
    flipped->setScale(20);
    flipped->setFlippedX(true);
    flipped->setPosition(300, 100);
    auto grey = Sprite::create("halves.png");
    grey->setScale(20);
    grey->setGray(true);
    grey->setPosition(500, 100);
    kit.show(plain), kit.show(flipped), kit.show(grey);
    draw();
    EXPECT_PRED2(near, at(75, 100), kRed);
    EXPECT_PRED2(near, at(125, 100), kBlue);
    EXPECT_PRED2(near, at(275, 100), kBlue);
    EXPECT_PRED2(near, at(325, 100), kRed);
    const Color g = at(475, 100);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    EXPECT_GT(g.r, 40);
}

TEST_F(RendererTest, AScreenSizedImageMirroredDrawsItsPixelsMirrored) {
    // Top half red, bottom half blue, as large as the screen: the size of a
    // snapshot of the whole scene.
    assets.writePng("screen.png", 640, 960, [](int, int y) { return y < 480 ? kRed : kBlue; });
    auto upright = Sprite::create("screen.png");
    upright->setPosition(320, 480);
    kit.show(upright);
    draw();
    EXPECT_PRED2(near, at(320, 700), kRed);
    auto mirrored = Sprite::create("screen.png");
    mirrored->setFlippedY(true);
    mirrored->setFlippedX(true);
    mirrored->setPosition(320, 480);
    kit.show(mirrored);
    draw();
    EXPECT_PRED2(near, at(320, 700), kBlue);
    EXPECT_PRED2(near, at(320, 200), kRed);
}

TEST_F(RendererTest, NineSliceKeepsItsCornersAndStretchesTheCentre) {
    // 30 x 30: a red border 10 wide around a green centre.
    assets.writePng("frame.png", 30, 30,
                    [](int x, int y) { return (x < 10 || y < 10 || x >= 20 || y >= 20) ? kRed : kGreen; });
    auto nine = Scale9Sprite::create("frame.png", CapInsets{10, 10, 10, 10}, Size(200, 100));
    nine->setPosition(320, 480);  // x 220..420, y 430..530
    kit.show(nine);
    draw();
    EXPECT_PRED2(near, at(225, 435), kRed) << "corner";
    EXPECT_PRED2(near, at(235, 480), kGreen) << "a plain stretch would be red 66 wide";
    EXPECT_PRED2(near, at(405, 515), kGreen);
    EXPECT_PRED2(near, at(415, 480), kRed) << "right edge";
    EXPECT_PRED2(near, at(320, 526), kRed) << "top edge";
}

TEST_F(RendererTest, NineSliceWithoutInsetsOrWithInsetsPastThePictureKeepsItsOuterThirds) {
    // The same 30 x 30 frame with no insets, or with insets laid for a far
    // larger picture (a row's 310 and 70 for its slate): its thirds are the
    // insets, not one corner stretched over the box.
    assets.writePng("frame.png", 30, 30,
                    [](int x, int y) { return (x < 10 || y < 10 || x >= 20 || y >= 20) ? kRed : kGreen; });
    for (const CapInsets insets : {CapInsets{}, CapInsets{310, 70, 1, 1}}) {
        SCOPED_TRACE(insets.left);
        auto nine = Scale9Sprite::create("frame.png", insets, Size(200, 100));
        nine->setPosition(320, 480);  // x 220..420, y 430..530
        kit.show(nine);
        draw();
        EXPECT_PRED2(near, at(225, 435), kRed) << "corner";
        EXPECT_PRED2(near, at(235, 480), kGreen) << "the whole picture stretched would be red 66 wide";
        EXPECT_PRED2(near, at(415, 480), kRed) << "right edge";
        EXPECT_PRED2(near, at(320, 526), kRed) << "top edge";
        EXPECT_PRED2(near, at(320, 480), kGreen) << "centre";
        nine->removeFromParent();
    }
}

// Slices meet at fractional pixels whenever the box's size or place is not
// whole (a third of a 50 high button, a row at a fractional y): a slice that
// stopped short of where the next begins left a line of the background
// across the picture. Each case is drawn plain and turned over, on a red
// ground, and every pixel wholly inside the box must be the picture's.
TEST_F(RendererTest, NineSliceSlicesMeetWithoutAGapAtFractionalEdges) {
    assets.writePng("plain.png", 30, 30, [](int, int) { return kGreen; });
    struct Case {
        Vec2 at;
        Size size;
        CapInsets insets;
    };
    const Case cases[] = {
        {{320.6f, 480.6f}, {112, 50}, CapInsets{}},             // thirds of 50: 16.67
        {{320.3f, 480.7f}, {100.6f, 60.6f}, {10, 10, 10, 10}},  // whole insets, fractional box
        {{320.5f, 480.5f}, {90.5f, 45.5f}, {7.5f, 7.5f, 12.5f, 12.5f}},
        {{320.9f, 480.2f}, {121.3f, 33.3f}, {9.7f, 9.7f, 9.7f, 9.7f}},
    };
    for (const bool turned : {false, true}) {
        for (const auto& c : cases) {
            auto ground = box(kRed, {640, 960}, {0, 0});
            auto nine = Scale9Sprite::create("plain.png", c.insets, c.size);
            nine->setPosition(c.at);
            nine->setFlippedX(turned);
            nine->setFlippedY(turned);
            kit.show(ground), kit.show(nine);
            draw();
            const float x0 = std::ceil(c.at.x - c.size.width / 2), x1 = std::floor(c.at.x + c.size.width / 2);
            const float y0 = std::ceil(c.at.y - c.size.height / 2), y1 = std::floor(c.at.y + c.size.height / 2);
            int gaps = 0;
            for (float y = y0 + 0.5f; y < y1; y += 1)
                for (float x = x0 + 0.5f; x < x1; x += 1)
                    if (!near(at(x, y), kGreen)) ++gaps;
            EXPECT_EQ(gaps, 0) << "at (" << c.at.x << ", " << c.at.y << ") size " << c.size.width << " x "
                               << c.size.height << (turned ? ", turned over" : "");
            ground->removeFromParent();
            nine->removeFromParent();
        }
    }
}

TEST_F(RendererTest, AFlippedNineSliceDrawsTurnedOverWithItsCapsSwapped) {
    // 30 wide: a red left cap 10 wide, a green middle, a blue right cap 5
    // wide; unequal caps, so that a flip that kept each slice's width at its
    // own side shows.
    assets.writePng("caps.png", 30, 30, [](int x, int) { return x < 10 ? kRed : x >= 25 ? kBlue : kGreen; });
    auto plain = Scale9Sprite::create("caps.png", CapInsets{10, 10, 5, 10}, Size(200, 100));
    plain->setPosition(320, 700);  // x 220..420
    auto turned = Scale9Sprite::create("caps.png", CapInsets{10, 10, 5, 10}, Size(200, 100));
    turned->setFlippedX(true);
    turned->setPosition(320, 300);
    kit.show(plain), kit.show(turned);
    draw();
    EXPECT_PRED2(near, at(222, 700), kRed);
    EXPECT_PRED2(near, at(412, 700), kGreen);
    EXPECT_PRED2(near, at(418, 700), kBlue);
    EXPECT_PRED2(near, at(222, 300), kBlue) << "the right cap now at the left";
    EXPECT_PRED2(near, at(227, 300), kGreen) << "five wide, as it is at the right";
    EXPECT_PRED2(near, at(412, 300), kRed) << "the left cap, ten wide, at the right";
    EXPECT_PRED2(near, at(320, 300), kGreen);
}

TEST_F(RendererTest, UndecodableImageIsLoggedOnceAndShownAsPlaceholder) {
    assets.writeText("broken.png", "this is not an image");
    LogCapture log;
    auto s = Sprite::create("broken.png", {60, 60});
    s->setContentSize({60, 60});
    s->setPosition(100, 100);
    kit.show(s);
    draw();
    draw();
    EXPECT_EQ(log.count("cannot be decoded"), 1u);
    EXPECT_PRED2(near, at(75, 75), rgb(placeholderColor("broken.png")));
}

TEST_F(RendererTest, LoadingBarShowsItsImageUpToThePercent) {
    assets.writePng("fill.png", 10, 10, [](int, int) { return kGreen; });
    auto bar = ui::LoadingBar::create("fill.png", 25);
    bar->setPosition(320, 480);
    bar->setScaleX(40);  // 400 wide: x 120..520
    kit.show(bar);
    draw();
    EXPECT_PRED2(near, at(150, 480), kGreen);
    EXPECT_PRED2(near, at(250, 480), kBlack) << "past 25 %";
    bar->setPercent(0);
    draw();
    EXPECT_PRED2(near, at(150, 480), kBlack) << "an empty clip draws nothing";
}

TEST_F(RendererTest, MissingLoadingBarImageFillsTheBarUpToThePercent) {
    auto bar = ui::LoadingBar::create("art/missing_fill.png", 50);
    bar->setContentSize({400, 40});
    bar->setPosition(320, 480);  // x 120..520, y 460..500
    kit.show(bar);
    draw();
    const Color fillColour = rgb(placeholderColor("art/missing_fill.png"));
    EXPECT_PRED2(near, at(200, 480), fillColour) << str(at(200, 480));
    EXPECT_PRED2(near, at(400, 480), kBlack) << "past 50 %";
    EXPECT_PRED2(near, at(200, 505), kBlack) << "above the bar";
}

TEST_F(RendererTest, BitmapFontDrawsGlyphsFromItsPage) {
    assets.writePng("digits.png", 32, 16, [](int, int) { return Color{255, 255, 255, 255}; });
    assets.writeText("digits.fnt",
                     "info face=\"digits\" size=16\n"
                     "common lineHeight=16 base=14 scaleW=32 scaleH=16 pages=1\n"
                     "page id=0 file=\"digits.png\"\n"
                     "chars count=1\n"
                     "char id=49 x=0 y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=20 page=0\n");
    auto l = Label::createWithBMFont("digits.fnt", "11");
    l->setAnchorPoint({0, 0});
    l->setPosition(100, 100);
    l->setTextColor({255, 0, 0, 255});
    kit.show(l);
    draw();
    EXPECT_PRED2(near, at(105, 108), kRed) << "first glyph";
    EXPECT_PRED2(near, at(115, 108), kBlack) << "between the glyphs";
    EXPECT_PRED2(near, at(125, 108), kRed) << "second glyph";
}

TEST_F(RendererTest, BitmapGlyphsComeFromTheirRectangleAtTheirOffsets) {
    // Left half of the page green, right half blue; "2" is the blue half.
    assets.writePng("halves.png", 32, 16, [](int x, int) { return x < 16 ? kGreen : kBlue; });
    assets.writeText("halves.fnt",
                     "common lineHeight=20 base=16 scaleW=32 scaleH=16 pages=1\n"
                     "page id=0 file=\"halves.png\"\n"
                     "char id=50 x=16 y=0 width=16 height=16 xoffset=6 yoffset=3 xadvance=24 page=0\n");
    auto l = Label::createWithBMFont("halves.fnt", "2");
    l->setAnchorPoint({0, 0});
    l->setPosition(100, 100);  // the line's top at y 120
    kit.show(l);
    draw();
    // The glyph spans x 106..122 and y 101..117.
    EXPECT_PRED2(near, at(114, 109), kBlue) << str(at(114, 109));
    EXPECT_PRED2(near, at(103, 109), kBlack) << "left of the x offset";
    EXPECT_PRED2(near, at(114, 119), kBlack) << "above the y offset";
}

TEST_F(RendererTest, BitmapFontWithoutItsFileFallsBackToTheSystemFont) {
    LogCapture log;
    auto l = Label::createWithBMFont("font/absent.fnt", "123");
    l->setAnchorPoint({0, 0});
    l->setPosition(100, 100);
    kit.show(l);
    draw();
    draw();
    EXPECT_EQ(log.count("bitmap font \"font/absent.fnt\" is missing"), 1u);
    const auto ink = inkColumns(target, 100, 200, 960 - 100 - 30, 960 - 100 + 30);
    EXPECT_NE(std::find(ink.begin(), ink.end(), true), ink.end()) << "the text still shows";
}

TEST_F(RendererTest, BoundsOverlayOutlinesNamedNodes) {
    auto n = box({40, 40, 40, 255}, {100, 100}, {200, 200});
    n->setName("panel_demo");
    kit.show(n);
    target.renderer().setShowBounds(true);
    draw();
    // The overlay draws in green at alpha 200.
    EXPECT_PRED2(near, at(250, 199.5f), (Color{0, 200, 0, 255})) << str(at(250, 199.5f));
    EXPECT_PRED2(near, at(250, 250), (Color{40, 40, 40, 255}));
}

TEST_F(RendererTest, ScreenshotWritesAPngOfTheFrameSize) {
    kit.show(box(kRed, {640, 960}, {0, 0}));
    const std::string file = assets.path("shot.png");
    ASSERT_TRUE(saveScreenshot(file));
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 960);
    SDL_FreeSurface(s);
}

TEST_F(RendererTest, SpriteWithoutAnImageDrawsNothingButItsChildren) {
    auto holder = Sprite::create();
    holder->setContentSize({100, 100});
    holder->setPosition(100, 100);
    holder->addChild(box(kRed, {10, 10}, {0, 0}));
    kit.show(holder);
    draw();
    EXPECT_PRED2(near, at(100, 100), kBlack);
    EXPECT_PRED2(near, at(55, 55), kRed) << "the child, at the holder's lower-left corner";
}

TEST_F(RendererTest, ImagesOfTexturesTheEngineDroppedAreFreed) {
    assets.writePng("kept.png", 4, 4, [](int, int) { return kBlue; });
    assets.writePng("dropped.png", 4, 4, [](int, int) { return kRed; });
    SoftwareSurface soft(8, 8);
    SDL_Renderer* sdl = soft.renderer;
    {
        TextureStore store(sdl);
        TexturePtr kept = TextureCache::shared().addImage("kept.png");
        TexturePtr dropped = TextureCache::shared().addImage("dropped.png");
        EXPECT_NE(store.image(kept).texture, nullptr);
        EXPECT_NE(store.image(dropped).texture, nullptr);
        EXPECT_NE(store.image(dropped, true).texture, nullptr);
        EXPECT_EQ(store.size(), 2u);
        dropped.reset();
        TextureCache::shared().removeTextureForKey("dropped.png");
        store.prune();
        EXPECT_EQ(store.size(), 1u);
    }
}

// A run of many short-lived renderers over the same art keeps each file
// decoded once while the room lasts: a later decode is given the pixels read
// first (the file changed meanwhile, which a run's files do not), a file
// beyond the room is read afresh each time, and with no room nothing is kept.
TEST_F(RendererTest, DecodedFilesAreKeptForLaterStoresWhileTheyFit) {
    assets.writePng("kept.png", 4, 4, [](int, int) { return kBlue; });
    assets.writePng("large.png", 8, 8, [](int, int) { return kBlue; });
    TextureStore::keepDecodedFiles(4 * 4 * 4);
    TexturePtr kept = TextureCache::shared().addImage("kept.png");
    TexturePtr large = TextureCache::shared().addImage("large.png");
    const auto firstPixel = [](const TexturePtr& texture) {
        Image image;
        if (!TextureStore::decode(*texture, image) || image.rgba.size() < 4) return Color{};
        return Color{image.rgba[0], image.rgba[1], image.rgba[2], image.rgba[3]};
    };
    EXPECT_PRED2(near, firstPixel(kept), kBlue);
    EXPECT_PRED2(near, firstPixel(large), kBlue);
    assets.writePng("kept.png", 4, 4, [](int, int) { return kRed; });
    assets.writePng("large.png", 8, 8, [](int, int) { return kRed; });
    EXPECT_PRED2(near, firstPixel(kept), kBlue) << "kept as first decoded";
    EXPECT_PRED2(near, firstPixel(large), kRed) << "beyond the room: read afresh";
    TextureStore::keepDecodedFiles(0);
    EXPECT_PRED2(near, firstPixel(kept), kRed) << "no room: none kept";
}

}  // namespace

TEST_F(RendererTest, DrawNodesDrawTheirShapes) {
    auto d = DrawNode::create();
    d->setPosition(100, 100);
    d->drawSolidRect({0, 0}, {40, 40}, kRed);
    d->drawLine({100, 0}, {200, 0}, kGreen, 6);
    d->drawDot({300, 20}, 15, kBlue);
    d->drawPolygon({{0, 200}, {80, 200}, {80, 280}, {0, 280}}, kGreen, 4, kRed);
    d->drawRect({200, 200}, {280, 280}, kBlue);
    kit.show(d);
    draw();
    struct Probe {
        Vec2 at;
        Color want;
    } probes[] = {
        {{120, 120}, kRed},   {{250, 100}, kGreen}, {{250, 106}, kBlack}, {{400, 120}, kBlue}, {{420, 120}, kBlack},
        {{140, 340}, kGreen}, {{100, 340}, kRed},   {{340, 340}, kBlack}, {{340, 300}, kBlue},
    };
    for (const auto& p : probes)
        EXPECT_PRED2(near, at(p.at.x, p.at.y), p.want) << p.at.x << "," << p.at.y << ": " << str(at(p.at.x, p.at.y));
}

TEST_F(RendererTest, APanelsBackgroundIsAFillTintedByThePanel) {
    auto panel = ui::Layout::create();
    panel->setContentSize({100, 100});
    panel->setPosition(100, 100);
    panel->setBackGroundColor({255, 255, 255}, 255);
    panel->setColor({0, 0, 255});
    kit.show(panel);
    auto plain = ui::Layout::create();  // no background: nothing drawn
    plain->setContentSize({100, 100});
    plain->setPosition(300, 100);
    kit.show(plain);
    draw();
    EXPECT_PRED2(near, at(150, 150), kBlue);
    EXPECT_PRED2(near, at(350, 150), kBlack);
}

TEST_F(RendererTest, AStandInShowsItsNameOnlyWhereDevelopersLookAtIt) {
    // Pixels of the box's inside that are neither its fill nor its frame:
    // the name's ink.
    auto inkInside = [this](Color fill) {
        int ink = 0;
        for (float x = 160; x < 440; x += 2)
            for (float y = 440; y < 520; y += 2)
                if (!near(at(x, y), fill)) ++ink;
        return ink;
    };
    for (const bool named : {true, false}) {
        const NamedStandIns form(named);
        const Color a = rgb(placeholderColor("art/first_missing.png"));
        const Color b = rgb(placeholderColor("art/second_missing.png"));
        EXPECT_EQ(a == b, !named) << "a colour per name only for developers";
        auto s = Sprite::create("art/first_missing.png", {300, 100});
        s->setPosition(300, 480);  // x 150..450, y 430..530
        kit.show(s);
        draw();
        EXPECT_PRED2(near, at(156, 436), a) << named << " " << str(at(156, 436));
        EXPECT_EQ(inkInside(a) > 0, named) << "named " << named << ": " << inkInside(a) << " pixels of ink";
        const Color frame = at(150.5f, 480);
        EXPECT_GT(frame.r + frame.g + frame.b, a.r + a.g + a.b) << "a lighter frame: " << str(frame);
        s->removeFromParent();
    }
#ifdef NDEBUG
    EXPECT_FALSE(placeholderNamesShownByDefault()) << "a release build: players see no names";
#else
    EXPECT_TRUE(placeholderNamesShownByDefault()) << "a debug build: developers see the names";
#endif
}

namespace {

// A renderer that draws every frame decodes pictures within a frame's
// budget: a picture past it is drawn from a later frame on, never as a
// stand-in, and what the loading steps bring in is handed to the driver
// ahead of its first drawing.
TEST_F(RendererTest, PicturesPastTheFramesBudgetComeOnALaterFrameAndLoadedOnesAhead) {
    const auto square = [&](const std::string& name, Color c, Vec2 at) {
        assets.writePng(name, 40, 40, [c](int, int) { return c; });
        auto s = Sprite::create(name);
        s->setPosition(at);
        kit.show(s);
    };
    square("budget_red.png", {255, 0, 0, 255}, {100, 100});
    square("budget_green.png", {0, 255, 0, 255}, {300, 100});
    target.renderer().setLoadBudget(1e-9);  // one decode a frame
    draw();
    const bool redFirst = near(at(100, 100), {255, 0, 0, 255});
    const Color later = redFirst ? at(300, 100) : at(100, 100);
    EXPECT_TRUE(redFirst || near(at(300, 100), {0, 255, 0, 255})) << "one of them is drawn at once";
    EXPECT_PRED2(near, later, kBlack) << "the other waits, with no stand-in: " << str(later);
    draw();
    EXPECT_PRED2(near, at(100, 100), (Color{255, 0, 0, 255}));
    EXPECT_PRED2(near, at(300, 100), (Color{0, 255, 0, 255}));

    // A picture a loading step brings in is handed over before anything shows it.
    assets.writePng("budget_ahead.png", 64, 64, [](int, int) { return Color{0, 0, 255, 255}; });
    target.renderer().setLoadBudget(1);
    bool loaded = false;
    TextureCache::shared().addImageAsync("budget_ahead.png", [&](TexturePtr) { loaded = true; });
    kit.stepFrames(2);
    ASSERT_TRUE(loaded);
    const size_t before = textureBytes::live();
    draw();
    EXPECT_EQ(textureBytes::live() - before, size_t(64 * 64 * 4));
    target.renderer().setLoadBudget(0);
}

}  // namespace

namespace {

// What a drawing renderer holds: only what frames draw. A picture no frame
// has drawn for the idle frames goes back to the driver at the next prune,
// the engine's texture still held (a screen closed, its sheet still cached);
// one drawn again meanwhile stays; one drawn later comes back.
TEST_F(RendererTest, PicturesNoFrameDrawsAreGivenBackAfterTheIdleFrames) {
    assets.writePng("idle_sheet.png", 32, 16, [](int, int) { return kBlue; });
    assets.writePng("idle_shown.png", 8, 8, [](int, int) { return kRed; });
    SoftwareSurface soft(8, 8);
    SDL_Renderer* sdl = soft.renderer;
    {
        TextureStore store(sdl);
        store.setIdleFrames(3);
        TexturePtr sheet = TextureCache::shared().addImage("idle_sheet.png");
        TexturePtr shown = TextureCache::shared().addImage("idle_shown.png");
        const size_t before = textureBytes::live();
        store.beginFrame();
        EXPECT_NE(store.image(sheet).texture, nullptr);
        EXPECT_NE(store.image(shown).texture, nullptr);
        EXPECT_EQ(textureBytes::live() - before, size_t(32 * 16 * 4 + 8 * 8 * 4));
        for (int frame = 0; frame < 3; ++frame) {
            store.beginFrame();
            store.image(shown);
            store.prune();
            EXPECT_EQ(store.size(), 2u) << "within the idle frames: kept, frame " << frame;
        }
        store.beginFrame();
        store.image(shown);
        store.prune();
        EXPECT_EQ(store.size(), 1u);
        EXPECT_EQ(textureBytes::live() - before, size_t(8 * 8 * 4)) << "the sheet's pixels are given back";
        ASSERT_NE(store.image(sheet).texture, nullptr) << "drawn again, it comes back";
        EXPECT_EQ(textureBytes::live() - before, size_t(32 * 16 * 4 + 8 * 8 * 4));
    }
}

// The same through the renderer: a sheet whose screen closed is given back
// by the prunes of the frames after, while the texture cache still holds
// it; with no idle frames set (a renderer of single pictures) it stays.
TEST_F(RendererTest, ASheetsPicturesGoBackAfterItsScreenCloses) {
    assets.writePng("closed_screen.png", 64, 64, [](int, int) { return kBlue; });
    TexturePtr cached = TextureCache::shared().addImage("closed_screen.png");
    const auto bytesAfterClosing = [&](uint64_t idle) {
        target.renderer().setIdleFrames(idle);
        auto s = Sprite::create("closed_screen.png");
        s->setPosition(100, 100);
        kit.show(s);
        draw();
        const size_t shown = textureBytes::live();
        s->removeFromParent();
        for (int frame = 0; frame < 250; ++frame) draw();
        return shown - textureBytes::live();
    };
    EXPECT_EQ(bytesAfterClosing(0), 0u) << "no idle frames: kept";
    EXPECT_EQ(bytesAfterClosing(10), size_t(64 * 64 * 4)) << "given back";
    target.renderer().setIdleFrames(0);
}

// Sized to the screen, a picture is uploaded at the size it is drawn (in
// eighths of its own), its texture coordinates unchanged; drawn larger
// later it is uploaded again at that size. Shrunk, each pixel is the
// average of what it covers, transparent pixels lending no colour: a red
// edge against transparency stays red, half covered.
TEST_F(RendererTest, PicturesShownSmallAreUploadedAtTheSizeShown) {
    assets.writePng("shown_small.png", 64, 32, [](int x, int) {
        return x % 2 ? Color{255, 0, 0, 255} : Color{0, 0, 0, 0};
    });
    SoftwareSurface soft(32, 16);
    SDL_Renderer* sdl = soft.renderer;
    {
        TextureStore store(sdl);
        store.setSizedToScreen(true);
        store.setScreenScale(0.25f);
        TexturePtr texture = TextureCache::shared().addImage("shown_small.png");
        const size_t before = textureBytes::live();
        const GpuImage& half = store.image(texture, false, 0.45f);
        EXPECT_EQ(half.width, 64);
        EXPECT_EQ(half.height, 32);
        EXPECT_EQ(half.storedWidth, 32);
        EXPECT_EQ(half.storedHeight, 16);
        EXPECT_EQ(textureBytes::live() - before, size_t(32 * 16 * 4));
        int w = 0, h = 0;
        SDL_QueryTexture(half.texture, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 32);
        EXPECT_EQ(h, 16);
        // Laid 1:1 over opaque black: red at half cover, not a darker red.
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderCopy(sdl, half.texture, nullptr, nullptr);
        SDL_RenderPresent(sdl);
        const auto* p = static_cast<const uint8_t*>(soft.surface->pixels) + 5 * soft.surface->pitch + 7 * 4;
        EXPECT_PRED2(near, (Color{p[0], p[1], p[2], 255}), (Color{128, 0, 0, 255}))
            << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);

        store.image(texture, false, 0.4f);
        EXPECT_EQ(textureBytes::live() - before, size_t(32 * 16 * 4)) << "drawn smaller: the same upload";
        const GpuImage& full = store.image(texture, false, 1.5f);
        EXPECT_EQ(full.storedWidth, 64);
        EXPECT_EQ(textureBytes::live() - before, size_t(64 * 32 * 4))
            << "drawn larger: uploaded again, the smaller gone";
        assets.writePng("floor.png", 64, 32, [](int, int) { return kBlue; });
        TexturePtr floor = TextureCache::shared().addImage("floor.png");
        store.setScreenScale(0.75f);
        EXPECT_EQ(store.image(floor, false, 0.2f).storedWidth, 48) << "never below the screen's scale";
        store.setSizedToScreen(false);
        EXPECT_EQ(store.image(floor, true, 0.2f).storedWidth, 64) << "not sized to the screen: always whole";
    }
}

// Loading ahead holds no more than its room of pictures not drawn yet: the
// rest wait until a drawing takes one out of the room.
TEST_F(RendererTest, PicturesLoadedAheadKeepWithinTheirRoom) {
    SoftwareSurface soft(8, 8);
    SDL_Renderer* sdl = soft.renderer;
    {
        TextureStore store(sdl);
        store.setAheadRoom(2 * 16 * 16 * 4);
        std::vector<TexturePtr> held;
        std::vector<std::weak_ptr<Texture>> pending;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "ahead_" + std::to_string(i) + ".png";
            assets.writePng(name, 16, 16, [](int, int) { return kBlue; });
            held.push_back(TextureCache::shared().addImage(name));
            pending.push_back(held.back());
        }
        const size_t before = textureBytes::live();
        store.loadAhead(pending);
        EXPECT_EQ(textureBytes::live() - before, size_t(2 * 16 * 16 * 4));
        EXPECT_EQ(pending.size(), 2u);
        store.loadAhead(pending);
        EXPECT_EQ(pending.size(), 2u) << "the room is full";
        store.image(held[0]);  // drawn: out of the room
        store.loadAhead(pending);
        EXPECT_EQ(pending.size(), 1u);
        EXPECT_EQ(textureBytes::live() - before, size_t(3 * 16 * 16 * 4));
    }
}

// A gate the decoding worker waits at before each file, opened by the test.
class DecodeGate {
public:
    std::function<void()> wait() {
        return [this] {
            std::unique_lock lock(mutex_);
            opened_.wait(lock, [this] { return open_; });
        };
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    ~DecodeGate() { open(); }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// Decoded aside, no frame waits for a file: while the worker is held, the
// frames go on with the pictures left out (no stand-in); once the decodes
// are done the next frame hands them over and draws them, the grey twin
// grey, a broken file as its placeholder with one log line.
TEST_F(RendererTest, FilesDecodedAsideAreDrawnOnceDoneAndNoFrameWaitsForThem) {
    assets.writePng("aside_red.png", 40, 40, [](int, int) { return Color{255, 0, 0, 255}; });
    assets.writeText("aside_broken.png", "not a picture");
    auto red = Sprite::create("aside_red.png");
    red->setPosition(100, 100);
    kit.show(red);
    auto grey = Sprite::create("aside_red.png");
    grey->setGray(true);
    grey->setPosition(300, 100);
    kit.show(grey);
    auto broken = Sprite::create("aside_broken.png", {40, 40});
    broken->setPosition(500, 100);
    kit.show(broken);
    auto bar = ProgressTimer::create(Sprite::create("aside_red.png"));
    bar->setPercentage(100);
    bar->setPosition(100, 300);
    kit.show(bar);
    LogCapture log;
    {
        DecodeGate gate;
        target.renderer().textures().setDecodeAside(true, gate.wait());
        for (int frame = 0; frame < 3; ++frame) {
            draw();
            EXPECT_PRED2(near, at(100, 100), kBlack) << "left out while its decode waits, frame " << frame;
            EXPECT_PRED2(near, at(500, 100), kBlack) << "no stand-in before its decode either";
            EXPECT_PRED2(near, at(100, 300), kBlack) << "nor for a progress timer's picture";
        }
        EXPECT_TRUE(target.renderer().textures().decodesPending());
        gate.open();
        target.renderer().textures().waitForDecodes();
        EXPECT_FALSE(target.renderer().textures().decodesPending());
        draw();
        EXPECT_PRED2(near, at(100, 100), (Color{255, 0, 0, 255})) << str(at(100, 100));
        const uint8_t level = grayLevel({255, 0, 0, 255});
        EXPECT_PRED2(near, at(300, 100), (Color{level, level, level, 255})) << str(at(300, 100));
        EXPECT_PRED2(near, at(500, 100), rgb(placeholderColor("aside_broken.png"))) << str(at(500, 100));
        EXPECT_PRED2(near, at(100, 300), (Color{255, 0, 0, 255})) << str(at(100, 300));
        draw();
        target.renderer().textures().setDecodeAside(false);
    }
    const std::vector<std::string> logged = log.lines();
    const auto lines = std::count_if(logged.begin(), logged.end(), [](const std::string& l) {
        return l.find("aside_broken.png") != std::string::npos && l.find("cannot be decoded") != std::string::npos;
    });
    EXPECT_EQ(lines, 1);
}

// Loading ahead through the worker keeps within its room too, each picture
// counted by the size it will have until its pixels are handed over.
TEST_F(RendererTest, PicturesLoadedAheadAsideKeepWithinTheirRoom) {
    SoftwareSurface soft(8, 8);
    SDL_Renderer* sdl = soft.renderer;
    {
        TextureStore store(sdl);
        store.setDecodeAside(true);
        store.setAheadRoom(2 * 16 * 16 * 4);
        std::vector<TexturePtr> held;
        std::vector<std::weak_ptr<Texture>> pending;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "aside_ahead_" + std::to_string(i) + ".png";
            assets.writePng(name, 16, 16, [](int, int) { return kBlue; });
            held.push_back(TextureCache::shared().addImage(name));
            pending.push_back(held.back());
        }
        const size_t before = textureBytes::live();
        store.loadAhead(pending);
        EXPECT_EQ(pending.size(), 2u) << "two asked for, the room full";
        EXPECT_EQ(textureBytes::live(), before) << "nothing handed over within the call";
        store.waitForDecodes();
        store.beginFrame();
        EXPECT_EQ(textureBytes::live() - before, size_t(2 * 16 * 16 * 4));
        EXPECT_NE(store.image(held[0]).texture, nullptr) << "drawn from its upload ahead, and out of the room";
        store.loadAhead(pending);
        EXPECT_EQ(pending.size(), 1u);
        store.waitForDecodes();
        store.beginFrame();
        EXPECT_EQ(textureBytes::live() - before, size_t(3 * 16 * 16 * 4));
    }
}

// A large decode goes to the driver a band of rows a frame (the budget
// allows one): into one texture made at its first band, drawn only once
// whole, its rows all there. A picture asked for larger while half handed
// over, or let go by the engine, takes its half texture with it.
TEST_F(RendererTest, LargePicturesGoToTheDriverInBandsAndWholeOnly) {
    assets.writePng("bands.png", 32, 32, [](int, int y) { return y < 16 ? kRed : kBlue; });
    SoftwareSurface soft(32, 32);
    SDL_Renderer* sdl = soft.renderer;
    const auto pixel = [&](const GpuImage& img, int x, int y) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderCopy(sdl, img.texture, nullptr, nullptr);
        SDL_RenderPresent(sdl);
        const auto* p = static_cast<const uint8_t*>(soft.surface->pixels) + y * soft.surface->pitch + x * 4;
        return Color{p[0], p[1], p[2], 255};
    };
    {
        TextureStore store(sdl);
        store.setDecodeAside(true);
        store.setLoadBudget(1e-9);
        store.setUploadBand(32 * 4 * 4);  // 4 rows of the whole picture, 8 of the half
        store.setSizedToScreen(true);
        store.setScreenScale(0.125f);
        TexturePtr texture = TextureCache::shared().addImage("bands.png");
        const size_t before = textureBytes::live();
        const auto frameDrawing = [&](float shown) {
            store.waitForDecodes();
            store.beginFrame();
            return store.image(texture, false, shown).texture;
        };

        // Whole: eight bands over eight frames.
        EXPECT_EQ(frameDrawing(1), nullptr) << "asked";
        for (int band = 1; band < 8; ++band) {
            EXPECT_EQ(frameDrawing(1), nullptr) << "half handed over, band " << band;
            EXPECT_TRUE(store.deferred(texture));
            EXPECT_EQ(textureBytes::live() - before, size_t(32 * 32 * 4)) << "one texture, made once";
        }
        ASSERT_NE(frameDrawing(1), nullptr) << "whole";
        const GpuImage whole = store.image(texture);
        EXPECT_PRED2(near, pixel(whole, 16, 2), kRed);
        EXPECT_PRED2(near, pixel(whole, 16, 30), kBlue) << "the last band's rows are there";
        EXPECT_EQ(textureBytes::live() - before, size_t(32 * 32 * 4));
        store.clear();
        EXPECT_EQ(textureBytes::live(), before);

        // Asked for larger while half handed over: the half goes, the larger
        // one comes in bands.
        EXPECT_EQ(frameDrawing(0.5f), nullptr);
        EXPECT_EQ(frameDrawing(0.5f), nullptr) << "the first of two bands";
        EXPECT_EQ(textureBytes::live() - before, size_t(16 * 16 * 4));
        EXPECT_EQ(store.image(texture, false, 1).texture, nullptr) << "asked larger";
        EXPECT_EQ(frameDrawing(1), nullptr);
        EXPECT_EQ(textureBytes::live() - before, size_t(32 * 32 * 4)) << "the half texture gone, the larger begun";
        for (int band = 2; band < 8; ++band) EXPECT_EQ(frameDrawing(1), nullptr) << "band " << band;
        ASSERT_NE(frameDrawing(1), nullptr);
        EXPECT_EQ(store.image(texture).storedWidth, 32);
        store.clear();

        // Let go while half handed over: nothing of it stays with the driver.
        EXPECT_EQ(frameDrawing(1), nullptr);
        EXPECT_EQ(frameDrawing(1), nullptr);
        EXPECT_EQ(textureBytes::live() - before, size_t(32 * 32 * 4));
        TextureCache::shared().removeTextureForKey("bands.png");
        texture.reset();
        store.beginFrame();
        EXPECT_EQ(textureBytes::live(), before);
        EXPECT_EQ(store.decodesPending(), false);
    }
}

// No decoded copy of a picture stays on the CPU once the driver has it:
// outside a run that asks for the decoded files to be kept, a file changed
// on disk is read afresh by the next store.
// A large sheet of which a few frames are drawn goes to the driver as those
// frames alone, each drawn as the whole sheet at the same scale draws it (a
// texel of its neighbours around it, its grid the whole's); frames covering
// more than a quarter of it send it whole. It is not loaded ahead.
TEST_F(RendererTest, AFewFramesOfALargeSheetGoToTheDriverAloneDrawnAsTheWholeDrawsThem) {
    assets.writePng("parts_sheet.png", 256, 192, [](int x, int y) {
        return Color{uint8_t(x * 37 % 251), uint8_t(y * 53 % 241), uint8_t((x * y) % 239), uint8_t(128 + x % 128)};
    });
    TexturePtr sheet = TextureCache::shared().addImage("parts_sheet.png");
    SoftwareSurface soft(320, 240);
    SDL_Renderer* sdl = soft.renderer;
    // Texels `from` of an image laid 1:1 onto black, read back.
    const auto texels = [&](const GpuImage& img, SDL_Rect from) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        const SDL_Rect to{0, 0, from.w, from.h};
        SDL_RenderCopy(sdl, img.texture, &from, &to);
        std::vector<uint8_t> out;
        for (int y = 0; y < from.h; ++y) {
            const auto* row = static_cast<const uint8_t*>(soft.surface->pixels) + y * soft.surface->pitch;
            out.insert(out.end(), row, row + from.w * 4);
        }
        return out;
    };
    struct Case {
        Rect frame;
        float scale;
    };
    const Case cases[] = {
        {{37, 21, 40, 30}, 1.0f}, {{130, 90, 33, 47}, 0.75f}, {{0, 0, 50, 20}, 0.45f}, {{201, 151, 55, 41}, 0.6f}};
    for (const Case& c : cases) {
        TextureStore whole(sdl), parts(sdl);
        for (TextureStore* store : {&whole, &parts}) {
            store->setSizedToScreen(true);
            store->setScreenScale(0.25f);
        }
        parts.setPartsFrom(1);
        const GpuImage& all = whole.part(sheet, c.frame, false, c.scale);
        const GpuImage& one = parts.part(sheet, c.frame, false, c.scale);
        ASSERT_NE(all.texture, nullptr);
        ASSERT_NE(one.texture, nullptr);
        EXPECT_EQ(all.storedWidth, int(std::ceil(256 * std::ceil(c.scale * 8) / 8)))
            << "without parts: the whole sheet";
        EXPECT_LT(one.storedWidth * one.storedHeight * 4, all.storedWidth * all.storedHeight)
            << "the frame alone, at " << c.scale;
        // The part's texels are the whole's from where it lies, in whole texels.
        const float step = all.spanWidth() / float(all.storedWidth);
        const float x0 = one.originX / step, y0 = one.originY / step;
        EXPECT_NEAR(x0, std::round(x0), 1e-3) << "on the whole's grid";
        EXPECT_NEAR(one.spanX / step, float(one.storedWidth), 1e-3);
        EXPECT_LE(one.originX, c.frame.minX() - (c.frame.minX() > 0 ? step : 0)) << "a texel of neighbours";
        EXPECT_GE(one.originX + one.spanX, std::min(256.0f, c.frame.maxX() + step));
        const SDL_Rect at{int(std::round(x0)), int(std::round(y0)), one.storedWidth, one.storedHeight};
        EXPECT_EQ(texels(all, at), texels(one, {0, 0, one.storedWidth, one.storedHeight}))
            << "frame at " << c.frame.minX() << "," << c.frame.minY() << ", scale " << c.scale;
    }
    TextureStore store(sdl);
    store.setSizedToScreen(true);
    store.setPartsFrom(1);
    const size_t before = textureBytes::live();
    std::vector<std::weak_ptr<Texture>> pending{sheet};
    store.loadAhead(pending);
    EXPECT_EQ(textureBytes::live() - before, size_t(256 * 192 * 4)) << "a large picture, not a sheet: loaded ahead";
    store.clear();
    sheet->sheet = true;
    pending = {sheet};
    store.loadAhead(pending);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(textureBytes::live(), before) << "a sheet that goes by parts is not loaded ahead";
    EXPECT_NE(store.part(sheet, {0, 0, 128, 90}, false, 1).spanX, 0.0f) << "under a quarter: a part";
    const GpuImage& many = store.part(sheet, {128, 96, 128, 96}, false, 1);
    EXPECT_EQ(many.spanX, 0.0f) << "past a quarter: whole";
    EXPECT_EQ(many.storedWidth, 256);

    // Whole at half its size, a small frame shown at its own: that frame
    // alone goes up at its size, the sheet stays as it was.
    TextureStore halves(sdl);
    halves.setSizedToScreen(true);
    halves.setScreenScale(0.25f);
    halves.setPartsFrom(1);
    const GpuImage& half = halves.part(sheet, {0, 0, 256, 192}, false, 0.5f);
    ASSERT_EQ(half.storedWidth, 128);
    SDL_Texture* sheetTexture = half.texture;
    const GpuImage& sharp = halves.part(sheet, {40, 40, 16, 12}, false, 1);
    EXPECT_NE(sharp.spanX, 0.0f) << "a part";
    EXPECT_EQ(sharp.storedWidth, 18) << "at its own size, a texel each side";
    EXPECT_EQ(halves.part(sheet, {0, 0, 256, 192}, false, 0.5f).texture, sheetTexture) << "the sheet as it was";
    EXPECT_EQ(halves.part(sheet, {100, 100, 80, 60}, false, 1).storedWidth, 256)
        << "a large frame shown larger takes the sheet up";

    // The small frame that sends the sheet whole asks for it at the
    // screen's scale only.
    TextureStore quarters(sdl);
    quarters.setSizedToScreen(true);
    quarters.setScreenScale(0.25f);
    quarters.setPartsFrom(1);
    for (int i = 0; i < 4; ++i) EXPECT_NE(quarters.part(sheet, {64.0f * i, 0, 64, 48}, false, 0.25f).spanX, 0.0f);
    EXPECT_EQ(quarters.part(sheet, {0, 96, 64, 48}, false, 1).storedWidth, 64) << "whole, at the screen's scale";
    EXPECT_EQ(quarters.part(sheet, {0, 96, 64, 48}, false, 1).storedWidth, 65) << "then the frame alone";
}

// Drawn by the renderer, frames of a sheet that goes by parts (decoded on
// the worker, one decode for the frames asked in one frame, plain, grey and
// nine-sliced) look as they do drawn from the whole sheet, and the driver
// holds the frames alone.
TEST_F(RendererTest, SpritesDrawnFromPartsOfASheetLookAsFromTheWholeSheet) {
    assets.writePng("parts_drawn.png", 200, 160, [](int x, int y) {
        return Color{uint8_t(x * 9), uint8_t(y * 7), uint8_t(255 - x), uint8_t(x < 100 ? 255 : 160)};
    });
    TexturePtr sheet = TextureCache::shared().addImage("parts_drawn.png");
    auto plain = Sprite::create();
    plain->setTexture(sheet, {2, 2, 13, 14});
    plain->setPosition(100, 100);
    auto grey = Sprite::create();
    grey->setTexture(sheet, {121, 10, 30, 29});
    grey->setGray(true);
    grey->setPosition(200, 100);
    auto sliced = Scale9Sprite::create();
    sliced->setTexture(sheet, {61, 101, 30, 30});
    sliced->setContentSize({90, 50});
    sliced->setPosition(320, 100);
    for (Node* n : std::initializer_list<Node*>{plain.get(), grey.get(), sliced.get()}) kit.show(n->shared_from_this());
    // At the design size, and in a window of three quarters of it (frames'
    // edges on half texels of the sheet, parts' origins fractions).
    for (const Size frameSize : {Size(640, 960), Size(480, 720)}) {
        Director::shared().setFrameSize(frameSize);
        OffscreenTarget shown;
        const auto frame = [&](bool parts) {
            shown.renderer().setPartsFrom(parts ? 1 : 0);
            shown.renderer().setSizedToScreen(true);
            shown.renderer().textures().setDecodeAside(true);
            shown.drawFrame();
            shown.renderer().textures().waitForDecodes();
            shown.drawFrame();
            std::vector<Color> out;
            for (float y = 70; y < 130; y += 1)
                for (float x = 60; x < 380; x += 1) out.push_back(shown.pixelAtDesign({x, y}));
            const size_t bytes = textureBytes::live();
            shown.renderer().textures().setDecodeAside(false);
            shown.renderer().textures().clear();
            return std::make_pair(out, bytes);
        };
        const size_t before = textureBytes::live();
        const auto [whole, wholeBytes] = frame(false);
        const auto [parts, partBytes] = frame(true);
        ASSERT_EQ(whole.size(), parts.size());
        size_t differing = 0;
        for (size_t i = 0; i < whole.size(); ++i)
            if (!(whole[i] == parts[i])) ++differing;
        EXPECT_EQ(differing, 0u) << "at " << frameSize.width;
        EXPECT_NE(parts[size_t(30 * 320 + 40)], kBlack) << "drawn at all";
        EXPECT_LT(partBytes - before, (wholeBytes - before) / 4) << "the frames alone";
    }
    Director::shared().setFrameSize({Director::kDesignWidth, Director::kDesignHeight});
}

TEST_F(RendererTest, NoDecodedCopyIsKeptOnceUploaded) {
    assets.writePng("uploaded.png", 4, 4, [](int, int) { return kBlue; });
    TexturePtr texture = TextureCache::shared().addImage("uploaded.png");
    const auto firstPixel = [&] {
        Image image;
        if (!TextureStore::decode(*texture, image) || image.rgba.size() < 4) return Color{};
        return Color{image.rgba[0], image.rgba[1], image.rgba[2], image.rgba[3]};
    };
    EXPECT_EQ(TextureStore::keptBytes(), 0u);
    {
        SoftwareSurface soft(8, 8);
        SDL_Renderer* sdl = soft.renderer;
        {
            TextureStore store(sdl);
            EXPECT_NE(store.image(texture).texture, nullptr);
            EXPECT_NE(store.image(texture, true).texture, nullptr);
            EXPECT_EQ(TextureStore::keptBytes(), 0u) << "nothing kept beside the driver's";
        }
    }
    assets.writePng("uploaded.png", 4, 4, [](int, int) { return kRed; });
    EXPECT_PRED2(near, firstPixel(), kRed);
}

}  // namespace

namespace {

class BoxedHolder : public Node {
public:
    const Rect* visitBox() const override { return &box_; }

private:
    Rect box_{0, 0, 100, 100};
};

// The renderer's view is its target: a subtree whose box lies wholly off it
// is not visited (no quads); one partly on it is drawn; without a box a
// subtree off the target is still visited.
TEST_F(RendererTest, SubtreesOffTheTargetAreNotVisited) {
    auto boxed = std::make_shared<BoxedHolder>();
    boxed->addChild(box(kRed, {100, 100}, {0, 0}));
    auto plain = Node::create();
    plain->addChild(box(kBlue, {100, 100}, {0, 0}));
    auto root = Node::create();
    root->addChild(boxed);
    root->addChild(plain);
    kit.show(root);
    const auto quadsWith = [&](Vec2 boxedAt, Vec2 plainAt) {
        boxed->setPosition(boxedAt);
        plain->setPosition(plainAt);
        draw();
        return target.renderer().lastFrame().quads;
    };
    const size_t both = quadsWith({100, 100}, {300, 100});
    EXPECT_EQ(quadsWith({-50, 100}, {300, 100}), both) << "partly on the target: drawn";
    EXPECT_PRED2(near, at(25, 150), kRed);
    EXPECT_EQ(quadsWith({-500, 100}, {300, 100}), both - 1) << "off the target: skipped";
    EXPECT_EQ(quadsWith({-500, 100}, {-500, 300}), both - 1) << "no box: visited off the target too";
    EXPECT_EQ(quadsWith({100, 5000}, {300, 100}), both - 1) << "above the target: skipped";
}

}  // namespace
