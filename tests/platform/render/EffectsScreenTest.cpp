// Headless pictures of the engine's effects: filters, render textures,
// grey trees, draw-node circles, stencils, progress timers, particles and
// tile maps. Each frame is also written to build/test-screens/ for a look.
#include <gtest/gtest.h>

#include <zlib.h>

#include "platform/engine/ClippingNode.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/Filter.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/TMXTiledMap.h"
#include "platform/render/PlainColors.h"
#include "platform/render/RenderSupport.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;
using namespace plat::render::testing;
using namespace rendertest;

namespace {

// Each test puts nodes on show through kit, calls draw, and then reads colours back with at. The
// pixels are those of the last drawn frame, so a change to a node is not seen until draw is called
// again. Positions are in design units with y going up.
class EffectsScreenTest : public ::testing::Test {
protected:
    Color at(float x, float y) const { return target.pixelAtDesign({x, y}); }
    void draw(const char* review) {
        target.drawFrame();
        saveForReview(target, review);
    }
    Sprite::Ptr scaled(const std::string& image, float scale, Vec2 at) {
        auto s = Sprite::create(image);
        s->setScale(scale);
        s->setPosition(at);
        return s;
    }

    testkit::ScreenKit kit;
    AssetFolder assets;
    render::OffscreenTarget target;
};

// Asks for exactly equal channels, which black and white satisfy too, so a test that needs a
// certain shade checks that as well.
bool grey(Color c) { return c.r == c.g && c.g == c.b; }

// The circle is centred on the node's own origin with a radius of 80. The stencil tests rely on
// this when they probe 70 units out as inside and 95 as outside.
Node::Ptr disc() {
    auto d = DrawNode::create();
    d->drawSolidCircle({0, 0}, 80, kWhite);
    return d;
}

// A square of `colour` seen only through `stencil`, placed at `at`.
ClippingNode::Ptr clipped(Node::Ptr stencil, Color colour, Vec2 at) {
    auto clip = ClippingNode::create(std::move(stencil));
    clip->setPosition(at);
    auto square = LayerColor::create(colour, {400, 400});
    // A layer is placed by its lower left corner, so this centres the square on the clip's origin.
    // It reaches 200 units each way, well past the disc, and what is cut off is cut by the
    // stencil.
    square->setPosition(-200, -200);
    clip->addChild(square);
    return clip;
}
}  // namespace

TEST_F(EffectsScreenTest, TheGrayFilterDrawsRedWithEqualChannels) {
    assets.writePng("red.png", 8, 8, [](int, int) { return kRed; });
    auto plain = kit.show(scaled("red.png", 10, {160, 480}));
    // The new sprite shares the image; its scale and position are set separately below.
    auto filtered = FilteredSprite::createWithImageOf(*plain);
    ASSERT_TRUE(filtered->setFilter("GRAY"));
    filtered->setScale(10);
    filtered->setPosition(480, 480);
    kit.show(filtered);
    draw("filter_gray.png");
    EXPECT_PRED2(near, at(160, 480), kRed);
    const Color g = at(480, 480);
    EXPECT_TRUE(grey(g)) << str(g);
    EXPECT_EQ(g.r, grayLevel(kRed));
    // An empty name clears the filter, an unknown one too (and says so).
    filtered->setFilter("");
    draw("filter_cleared.png");
    EXPECT_PRED2(near, at(480, 480), kRed);
    // The filter is put back first, so that the unknown name has one to clear.
    ASSERT_TRUE(filtered->setFilter("GRAY"));
    EXPECT_FALSE(filtered->setFilter("SEPIA"));
    draw("filter_unknown.png");
    EXPECT_PRED2(near, at(480, 480), kRed);
}

// Each blur works along one axis. The vertical one is checked alone, then chained with the
// horizontal one, where light must also reach the corners, which neither pass could reach from the
// middle by itself.
TEST_F(EffectsScreenTest, ABlurSpreadsAPointBothWaysWhenChained) {
    // One white pixel in the middle of a black 17 x 17 image, drawn 10 times.
    assets.writePng("point.png", 17, 17, [](int x, int y) { return x == 8 && y == 8 ? kWhite : kBlack; });
    // At ten units to a pixel the image is 170 wide, and the white pixel covers 165 to 175 across.
    // A probe 20 units away thus reads the second pixel from the point.
    auto sharp = kit.show(scaled("point.png", 10, {170, 480}));
    auto vertical = FilteredSprite::create("point.png");
    vertical->setFilter("GAUSSIAN_VBLUR");
    vertical->setScale(10);
    vertical->setPosition(470, 700);
    kit.show(vertical);
    auto both = FilteredSprite::create("point.png");
    ASSERT_TRUE(both->setFilters({"GAUSSIAN_VBLUR", "GAUSSIAN_HBLUR"}));
    both->setScale(10);
    both->setPosition(470, 300);
    kit.show(both);
    draw("filter_blur.png");
    // Sharp: the neighbours of the point stay black.
    EXPECT_PRED2(near, at(170, 480), kWhite);
    EXPECT_PRED2(near, at(190, 480), kBlack);
    // Vertical: the point runs up and down, not sideways.
    const Color centre = at(470, 700), above = at(470, 720), beside = at(490, 700);
    // The light is shared out among the neighbours, so the point itself must be darker than full
    // white.
    EXPECT_LT(centre.r, 255);
    EXPECT_GT(above.r, 10) << str(above);
    EXPECT_LT(beside.r, 3) << str(beside);
    // Both: a soft spot, brightest in the middle, spread to every side.
    const Color middle = at(470, 300), side = at(490, 300), up = at(470, 320), corner = at(490, 320);
    EXPECT_GT(side.r, 0);
    EXPECT_GT(up.r, 0);
    EXPECT_GT(corner.r, 0);
    EXPECT_GT(middle.r, side.r);
    EXPECT_GT(side.r, corner.r);
    EXPECT_EQ(at(470 + 60, 300).r, 0) << "five pixels out lies past the nine taps";
}

TEST_F(EffectsScreenTest, ARenderTextureSnapshotsANodeUpsideDownAsTargetsDo) {
    // A node: red above, blue below.
    auto node = Node::create();
    node->setContentSize({100, 100});
    auto top = LayerColor::create(kRed, {100, 50});
    // Red fills the upper half, from 50 to 100; the blue layer stays at the origin and fills the
    // lower half.
    top->setPosition(0, 50);
    node->addChild(top);
    node->addChild(LayerColor::create(kBlue, {100, 50}));
    auto rt = RenderTexture::create(100, 100);
    rt->drawNode(*node);
    // Row 10 is near the top of the canvas, where rows count down, and that is the red half.
    EXPECT_EQ(rt->getCanvas().at(50, 10), kRed) << "the canvas is top down";
    // The render texture's own sprite shows it the right way up; a sprite
    // of its texture flipped vertically too; a grey one as well.
    rt->setPosition(100, 500);
    kit.show(rt);
    auto copy = FilteredSprite::createWithImageOf(rt->getSprite());
    copy->setFilter("GRAY");
    // The texture is stored bottom up, so a sprite that uses it directly needs this flip. The
    // third sprite goes without it and shows blue on top.
    copy->setFlippedY(true);
    copy->setPosition(300, 500);
    kit.show(copy);
    auto unflipped = Sprite::create();
    unflipped->setTexture(rt->getTexture());
    unflipped->setPosition(500, 500);
    kit.show(unflipped);
    draw("render_texture.png");
    EXPECT_PRED2(near, at(100, 530), kRed);
    EXPECT_PRED2(near, at(100, 470), kBlue);
    EXPECT_TRUE(grey(at(300, 530)));
    EXPECT_GT(at(300, 530).r, at(300, 470).r) << "red is lighter than blue in grey";
    EXPECT_PRED2(near, at(500, 530), kBlue) << "unflipped, the picture stands on its head";
    // The running scene, snapshot whole.
    auto scene = RenderTexture::create(640, 960);
    scene->drawScene();
    // The canvas counts rows from the top and the screen from the bottom, so height 530 is row 960
    // - 530 = 430.
    EXPECT_EQ(scene->getCanvas().at(100, 960 - 530), rgb(at(100, 530)));
}

// The icon, its child and the nine-slice frame all start from the same red image, so a difference
// in colour afterwards comes from how setNodeGray treats each kind of node.
TEST_F(EffectsScreenTest, AGreyTreeKeepsItsNineSliceImagesInColour) {
    assets.writePng("red.png", 8, 8, [](int, int) { return kRed; });
    auto panel = Node::create();
    auto icon = scaled("red.png", 8, {150, 480});
    auto child = scaled("red.png", 4, {0, 0});
    child->setPosition(40, -20);
    icon->addChild(child);
    panel->addChild(icon);
    auto frame = Scale9Sprite::create("red.png", {2, 2, 2, 2}, {120, 80});
    frame->setPosition(450, 480);
    panel->addChild(frame);
    kit.show(panel);
    // Called on the panel once the tree is complete; the nodes below it are expected to be reached
    // from there.
    setNodeGray(*panel);
    draw("gray_tree.png");
    EXPECT_TRUE(grey(at(150, 480))) << str(at(150, 480));
    EXPECT_TRUE(grey(at(150 + 160, 480 - 80))) << "a descendant";
    EXPECT_PRED2(near, at(450, 480), kRed) << "nine-slice stays in colour";
}

// The probes sit close to both sides of each edge, so a wrong radius, a filled outline or a
// missing cap changes at least one of them.
TEST_F(EffectsScreenTest, DrawNodeCirclesFilledAndOutlined) {
    auto d = DrawNode::create();
    d->drawSolidCircle({160, 480}, 100, kRed);
    d->drawCircle({480, 480}, 100, kGreen, 6);
    d->drawPoly({{400, 200}, {560, 200}, {480, 320}}, true, kBlue, 4);
    d->drawSegment({60, 150}, {260, 150}, 10, kWhite);
    kit.show(d);
    draw("draw_node.png");
    // Some points by numbers: (250, 560) is 90 and 80 from the filled circle's centre, about 120
    // away, so outside the radius of 100 though within its bounding square. (578, 470) is about
    // 98.5 from the outlined centre, on the ring. (55, 150) lies 5 units before the segment's
    // start, where only a round end can cover it.
    struct Case {
        Vec2 p;
        Color c;
        const char* what;
    } cases[] = {
        {{160, 480}, kRed, "the filled circle's centre"},
        {{160, 575}, kRed, "inside its edge"},
        {{160, 590}, kBlack, "outside its edge"},
        {{250, 560}, kBlack, "outside, on the diagonal"},
        {{480, 480}, kBlack, "the outlined circle's inside"},
        {{578, 470}, kGreen, "its outline"},
        {{470, 382}, kGreen, "its outline below"},
        {{480, 200}, kBlue, "the triangle's base"},
        {{480, 250}, kBlack, "inside the open triangle"},
        {{55, 150}, kWhite, "the segment's round end"},
    };
    for (const Case& c : cases) EXPECT_PRED2(near, at(c.p.x, c.p.y), c.c) << c.what << " " << str(at(c.p.x, c.p.y));
}

TEST_F(EffectsScreenTest, AStencilClipsAndAnInvertedOneCutsAHole) {
    // Inverted: a dark cover with a round hole over a green ground.
    kit.show(LayerColor::create(kGreen, {640, 480}));
    auto cover = ClippingNode::create(disc());
    cover->setInverted(true);
    cover->setPosition(320, 240);
    auto dark = LayerColor::create({20, 20, 60, 255}, {640, 480});
    // The layer is a child of the cover, whose origin is at (320, 240), so this offset moves it
    // back over the lower half of the screen.
    dark->setPosition(-320, -240);
    cover->addChild(dark);
    kit.show(cover);
    // Plain: a red layer seen only through a circle.
    kit.show(clipped(disc(), kRed, {320, 720}));
    // The inverted and the plain stencil are drawn in the same frame, so the state of the first
    // must not leak into the second.
    draw("stencil.png");
    EXPECT_PRED2(near, at(320, 240), kGreen) << "the hole shows the ground";
    EXPECT_PRED2(near, at(320, 240 + 70), kGreen) << "inside the hole's edge";
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_PRED2(near, at(320, 240 + 95), (Color{20, 20, 60, 255})) << "the cover around the hole";
    EXPECT_PRED2(near, at(20, 20), (Color{20, 20, 60, 255}));
    EXPECT_PRED2(near, at(320, 720), kRed) << "inside the lens";
    EXPECT_PRED2(near, at(320 + 95, 720), kBlack) << "outside the lens";
    // The point is inside the red square, which reaches 200 each way, but about 212 from the
    // circle's centre, so the stencil alone turns it black.
    EXPECT_PRED2(near, at(320 - 150, 720 + 150), kBlack) << "the red layer's corner, clipped away";
}

// The renderer keeps its stencil pixels from one stencil to the next: a
// stencil that is itself clipped must not draw over the outer one's.
TEST_F(EffectsScreenTest, AStencilThatIsItselfClippedStillMasksItsChildren) {
    // The inner call is the stencil of the outer one: a white square of 400 cut down to the disc.
    // If its own clipping were lost, the whole red square would show and the probe at 95 would be
    // red.
    kit.show(clipped(clipped(disc(), kWhite, {0, 0}), kRed, {320, 480}));
    // The second frame starts with the stencil pixels the first one left behind, so a fault that
    // depends on them may show only then.
    for (int frame = 0; frame < 2; ++frame) {
        draw("stencil-clipped.png");
        EXPECT_PRED2(near, at(320, 480), kRed) << "frame " << frame << ": inside the lens";
        EXPECT_PRED2(near, at(320 + 60, 480), kRed) << "frame " << frame;
        EXPECT_PRED2(near, at(320 + 95, 480), kBlack) << "frame " << frame << ": outside the lens";
        EXPECT_PRED2(near, at(320 - 150, 480 + 150), kBlack) << "frame " << frame;
    }
}

TEST_F(EffectsScreenTest, ProgressTimersShowABarAndARadialSweep) {
    assets.writePng("fill.png", 10, 10, [](int, int) { return kGreen; });
    auto bar = ProgressTimer::create(scaled("fill.png", 1, {}));
    bar->setType(ProgressTimer::Type::Bar);
    // The bar grows from the left edge, and the change rate below lets the width follow the
    // percentage while the height stays full.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    // The bar spans 60 to 260, so 30 percent ends at 60 + 0.3 * 200 = 120; the probes at 115 and
    // 125 sit on either side.
    bar->setPercentage(30);
    bar->setScale(20);  // 200 x 200, centred at (160, 480)
    bar->setPosition(160, 480);
    kit.show(bar);
    auto radial = ProgressTimer::create(scaled("fill.png", 1, {}));
    // No type is set on this one, so it also checks that a timer sweeps radially by default,
    // starting at the top and turning right.
    radial->setPercentage(25);  // the upper-right quarter
    radial->setScale(20);
    radial->setPosition(480, 480);
    kit.show(radial);
    draw("progress.png");
    EXPECT_PRED2(near, at(70, 480), kGreen);
    EXPECT_PRED2(near, at(115, 480), kGreen) << "within 30 percent of the bar";
    EXPECT_PRED2(near, at(125, 480), kBlack) << "past 30 percent of the bar";
    EXPECT_PRED2(near, at(530, 530), kGreen) << "upper right";
    EXPECT_PRED2(near, at(430, 530), kBlack) << "upper left";
    EXPECT_PRED2(near, at(530, 430), kBlack) << "lower right";
}

TEST_F(EffectsScreenTest, ParticlesDrawAsDotsInTheirColour) {
    ParticleDefinition d;
    // A duration of -1 keeps the emitter running without an end.
    d.duration = -1;
    d.maxParticles = 200;
    // 400 a second for the half second advanced below makes 200 particles, just the maximum, and a
    // life of 2 seconds lets them last until the frame is drawn.
    d.emissionRate = 400;
    d.life = 2;
    // Without speed the dots stay near where they are born, up to 40 units to either side. With a
    // size of 12 they can span about 40 + 40 + 12 = 92, which is under the limit of 100.
    d.speed = 0;
    d.positionVariance = {40, 40};
    d.startSize = 12;
    d.startColor = d.endColor = {255, 128, 0, 255};
    auto p = ParticleSystem::createWithDefinition(d);
    p->setPosition(320, 480);
    kit.show(p);
    kit.advance(0.5);
    draw("particles.png");
    const render::testing::InkBox box = inkBox(target, 0, 0, 640, 960, 60);
    EXPECT_GT(box.width(), 60);
    EXPECT_LT(box.width(), 100) << "within the emitter's spread";
    bool orange = false;
    // Looks for one clearly orange pixel and then leaves both loops. The ranges are wide because
    // dots may overlap or blend at their edges.
    for (int x = box.x0; x < box.x1 && !orange; ++x)
        for (int y = box.y0; y < box.y1 && !orange; ++y) {
            const Color c = target.pixel(x, y);
            orange = c.r > 200 && c.g > 80 && c.g < 180 && c.b < 40;
        }
    EXPECT_TRUE(orange);
}

TEST_F(EffectsScreenTest, ATmxMapIsDrawnFromItsTwoTilesets) {
    // Tileset a: two 16 x 16 tiles, red then green; tileset b: one blue tile.
    assets.writePng("ground.png", 32, 16, [](int x, int) { return x < 16 ? kRed : kGreen; });
    assets.writePng("water.png", 16, 16, [](int, int) { return kBlue; });
    // Three by two tiles: top row red, green, blue; bottom row blue, empty, red.
    const std::string csv = "1,2,3,\n3,0,1";
    // Tile numbers run on across the tilesets: the first starts at 1 and holds 1 and 2, the second
    // starts at 3, and 0 leaves the cell empty. The images must be written before the map is
    // created from this file.
    assets.writeText("small.tmx", R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="3" height="2" tilewidth="16" tileheight="16" infinite="0">
 <tileset firstgid="1" name="ground" tilewidth="16" tileheight="16" tilecount="2" columns="2">
  <image source="ground.png" width="32" height="16"/>
 </tileset>
 <tileset firstgid="3" name="water" tilewidth="16" tileheight="16">
  <image source="water.png" width="16" height="16"/>
 </tileset>
 <layer id="1" name="ground" width="3" height="2">
  <data encoding="csv">)" + csv + R"(</data>
 </layer>
</map>)");
    auto map = TMXTiledMap::create("small.tmx");
    ASSERT_FALSE(map->isEmpty());
    map->setScale(4);  // 192 x 128 from (100, 100)
    map->setPosition(100, 100);
    kit.show(map);
    draw("tmx_map.png");
    struct Case {
        int col, row;  // from the top left
        Color c;
    } cases[] = {{0, 0, kRed}, {1, 0, kGreen}, {2, 0, kBlue}, {0, 1, kBlue}, {1, 1, kBlack}, {2, 1, kRed}};
    for (const Case& c : cases) {
        // A tile is 16 * 4 = 64 units wide, and adding 32 aims at its middle. Rows count from the
        // top while y goes up, so row 0 is read at 100 + 128 - 32 = 196 and row 1 at 132.
        const float x = 100 + 64 * c.col + 32, y = 100 + 128 - 64 * c.row - 32;
        EXPECT_PRED2(near, at(x, y), c.c) << "tile " << c.col << "," << c.row << " " << str(at(x, y));
    }
}
