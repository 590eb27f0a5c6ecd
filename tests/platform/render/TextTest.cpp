// Text: font choice, bidi runs, and labels drawn with real fonts.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/Label.h"
#include "platform/engine/Utf8.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;
using namespace plat::render;
using namespace plat::render::testing;

namespace {

TEST(FontChoice, GameFontNamesMapToDebianFonts) {
    struct Case {
        FontSpec font;
        const char* file;
        long index;
    } cases[] = {
        {{"Arial", 20, FontKind::System}, "DejaVuSans.ttf", 0},
        {{"", 20, FontKind::System}, "DejaVuSans.ttf", 0},
        {{"Arial-BoldMT", 20, FontKind::System}, "DejaVuSans-Bold.ttf", 0},
        {{"黑体", 20, FontKind::System}, "NotoSansCJK-Regular.ttc", 2},
        {{"fonts/Arial.ttf", 20, FontKind::TTF}, "DejaVuSans.ttf", 0},
    };
    for (const auto& c : cases) {
        const FontFace f = faceFor(c.font);
        EXPECT_NE(f.path.find(c.file), std::string::npos) << c.font.name << " -> " << f.path;
        EXPECT_EQ(f.index, c.index) << c.font.name;
    }
}

TEST(FontChoice, CharactersTheFontLacksComeFromAFallback) {
    FontLibrary fonts;
    const FontFace latin = faceFor(FontSpec{"Arial", 20, FontKind::System});
    EXPECT_EQ(fonts.faceWithGlyph(latin, U'a'), latin);
    const FontFace& han = fonts.faceWithGlyph(latin, U'城');
    EXPECT_NE(han.path.find("CJK"), std::string::npos) << han.path;
}

TEST(FontChoice, LabelsAreMeasuredAsWideAsTheyAreDrawn) {
    FreeTypeTextMeasurer measurer;
    if (!measurer.ok()) GTEST_SKIP() << "Debian fonts are not installed";
    FontLibrary fonts;
    const std::string text = "Hello World 123";
    for (const char* name : {"Arial", "Arial-BoldMT", "黑体"}) {
        const FontSpec font{name, 32, FontKind::System};
        TTF_Font* drawn = fonts.open(faceFor(font), 32);
        ASSERT_NE(drawn, nullptr) << name;
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(drawn, text.c_str(), &w, &h), 0);
        EXPECT_NEAR(measurer.lineWidth(font, utf8ToCodePoints(text)), float(w), 0.03f * float(w)) << name;
    }
}

std::string visual(std::u32string_view line) {
    std::string out;
    for (const BidiRun& r : bidiRuns(line)) {
        out += codePointsToUtf8(line.substr(r.start, r.length));
        out += r.rightToLeft() ? "<" : ">";
        out += '|';
    }
    return out;
}

TEST(Bidi, RunsComeInVisualOrder) {
    // Right-to-left runs are marked "<"; each is still in logical order.
    EXPECT_EQ(visual(U"hello"), "hello>|");
    EXPECT_EQ(visual(U"abc مرحبا"), "abc >|مرحبا<|") << "a Latin paragraph keeps Arabic to the right";
    EXPECT_EQ(visual(U"مرحبا abc"), "abc>|مرحبا <|") << "an Arabic paragraph puts Latin on the left";
    EXPECT_EQ(visual(U"سعر 123"), "123>|سعر <|") << "numbers read left to right inside Arabic";
    EXPECT_EQ(visual(U""), "");
}

TEST(Bidi, ShapedRunsSplitByFontAndKeepRightToLeftOrder) {
    FontLibrary fonts;
    const FontFace latin = faceFor(FontSpec{"Arial", 20, FontKind::System});
    auto runs = shapedRuns(U"城 abc", latin, fonts);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NE(runs[0].face.path.find("CJK"), std::string::npos);
    EXPECT_EQ(runs[1].text, U"abc");
    auto arabic = shapedRuns(U"مرحبا", latin, fonts);
    ASSERT_EQ(arabic.size(), 1u);
    EXPECT_TRUE(arabic[0].rightToLeft);
    EXPECT_EQ(arabic[0].script, "Arab");
}

class LabelDrawing : public ::testing::Test {
protected:
    // Draws one left-aligned label and returns the inked columns of its box.
    std::vector<bool> drawLabel(const std::string& text) {
        auto l = Label::createWithSystemFont(text, "Arial", 32);
        l->setAnchorPoint({0, 0});
        l->setPosition(20, 400);
        kit.show(l);
        target.drawFrame();
        const int top = 960 - 400 - int(l->getContentSize().height), bottom = 960 - 400;
        l->removeFromParent();
        return inkColumns(target, 0, 640, top, bottom);
    }
    // Centre of the widest run of empty columns between the first and the
    // last inked one, relative to the inked span (0 left .. 1 right).
    static double widestGapPosition(const std::vector<bool>& ink) {
        const auto first = std::find(ink.begin(), ink.end(), true) - ink.begin();
        const auto last = ink.rend() - std::find(ink.rbegin(), ink.rend(), true) - 1;
        long bestStart = -1, bestLen = 0;
        for (long x = first; x <= last;) {
            if (ink[size_t(x)]) {
                ++x;
                continue;
            }
            long start = x;
            while (x <= last && !ink[size_t(x)]) ++x;
            if (x - start > bestLen) bestLen = x - start, bestStart = start;
        }
        if (bestStart < 0 || last <= first) return -1;
        return (bestStart + bestLen / 2.0 - double(first)) / double(last - first);
    }

    testkit::ScreenKit kit;
    OffscreenTarget target;
};

TEST_F(LabelDrawing, ArabicTextIsDrawnRightToLeft) {
    // A long joined word, a space, a one-letter word: right to left the
    // short word stands leftmost, so the gap is in the left part.
    const double arabicGap = widestGapPosition(drawLabel("سسسسسسسس ب"));
    const double latinGap = widestGapPosition(drawLabel("mmmmmmmm b"));
    ASSERT_GE(arabicGap, 0);
    ASSERT_GE(latinGap, 0);
    EXPECT_LT(arabicGap, 0.4) << "the Arabic label reads right to left";
    EXPECT_GT(latinGap, 0.6) << "the Latin label reads left to right";
}

TEST_F(LabelDrawing, ChineseAndLatinBothDraw) {
    const auto ink = drawLabel("城市 city");
    EXPECT_GT(std::count(ink.begin(), ink.end(), true), 60) << "no glyph is missing";
}

TEST_F(LabelDrawing, ShadowIsDrawnInTheLabelsShadowColour) {
    auto l = Label::createWithSystemFont("■■■■", "Arial", 40);
    l->setTextColor({255, 255, 255, 255});
    l->enableShadow({255, 0, 0, 255}, {0, -80});
    l->setPosition(320, 600);
    kit.show(l);
    target.drawFrame();
    int red = 0, white = 0;
    for (int x = 230; x < 410; ++x) {
        const Color4B shadow = target.pixel(x, 960 - 520), text = target.pixel(x, 960 - 600);
        red += shadow.r > 200 && shadow.g < 40 && shadow.b < 40;
        white += text.r > 200 && text.g > 200 && text.b > 200;
    }
    EXPECT_GT(red, 30) << "the shadow, 80 below the text";
    EXPECT_GT(white, 30) << "the text itself stays white";
}

TEST_F(LabelDrawing, TextTakesTheLabelColourUprightAndRotated) {
    // One line image serves both labels: the tint of one must not leak into the other.
    auto red = Label::createWithSystemFont("■■■■", "Arial", 40);
    red->setTextColor({255, 0, 0, 255});
    red->setPosition(320, 700);
    auto blue = Label::createWithSystemFont("■■■■", "Arial", 40);
    blue->setTextColor({0, 0, 255, 255});
    blue->setPosition(320, 300);
    blue->setRotation(180);
    kit.show(red), kit.show(blue);
    target.drawFrame();
    auto count = [&](int row, bool wantBlue) {
        int hits = 0, other = 0;
        for (int x = 230; x < 410; ++x) {
            const Color4B c = target.pixel(x, row);
            const bool isBlue = c.b > 200 && c.r < 40 && c.g<40, isRed = c.r> 200 && c.g < 40 && c.b < 40;
            if (wantBlue ? isBlue : isRed)
                ++hits;
            else if (c.r > 60 || c.g > 60 || c.b > 60)
                other += !(wantBlue ? c.b > c.r : c.r > c.b);
        }
        return std::make_pair(hits, other);
    };
    const auto [redHits, redOther] = count(960 - 700, false);
    const auto [blueHits, blueOther] = count(960 - 300, true);
    EXPECT_GT(redHits, 30);
    EXPECT_EQ(redOther, 0);
    EXPECT_GT(blueHits, 30);
    EXPECT_EQ(blueOther, 0);
}

}  // namespace
