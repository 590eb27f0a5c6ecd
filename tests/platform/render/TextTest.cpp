// Text: font choice, direction, shaping, and labels drawn with real fonts.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/engine/FontEngine.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/Label.h"
#include "platform/engine/Utf8.h"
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
        // Only the file name is looked for, so the folder may differ between systems. The regular
        // and bold names do not contain each other, so one cannot pass for the other.
        EXPECT_NE(f.path.find(c.file), std::string::npos) << c.font.name << " -> " << f.path;
        // A .ttc file holds several faces, so the path alone does not settle which one is used;
        // the index has to match as well.
        EXPECT_EQ(f.index, c.index) << c.font.name;
    }
}

TEST(FontChoice, CharactersTheFontLacksComeFromAFallback) {
    FontEngine& fonts = FontEngine::shared();
    const int latin = fonts.faceOf(FontSpec{"Arial", 20, FontKind::System});
    ASSERT_GE(latin, 0);
    // A face that has the character is returned unchanged, so a fallback is used only where it is
    // needed.
    EXPECT_EQ(fonts.faceWithGlyph(latin, U'a'), latin);
    const int han = fonts.faceWithGlyph(latin, U'城');
    EXPECT_NE(fonts.face(han).path.find("CJK"), std::string::npos) << fonts.face(han).path;
    const int arabic = fonts.faceWithGlyph(latin, U'م');
    // Asks only that the Arabic letter does not come from the face chosen for the Han one: the
    // choice is made for each character, not once for all that follow.
    EXPECT_NE(arabic, han);
}

// SDL_ttf shapes with HarfBuzz on its own: an independent check that the
// measured widths are those of shaped text.
TEST(FontChoice, LabelsAreMeasuredAsWideAsAnotherShaperDrawsThem) {
    FreeTypeTextMeasurer measurer;
    if (!measurer.ok()) GTEST_SKIP() << "Debian fonts are not installed";
    ASSERT_EQ(TTF_Init(), 0);
    struct Case {
        const char* font;
        const char* text;
        TTF_Direction direction;
        const char* script;
    } cases[] = {{"Arial", "Hello World 123", TTF_DIRECTION_LTR, "Latn"},
                 {"Arial-BoldMT", "Hello World 123", TTF_DIRECTION_LTR, "Latn"},
                 {"黑体", "Hello World 123", TTF_DIRECTION_LTR, "Latn"},
                 {"Arial", "مرحبا بكم في التحالف", TTF_DIRECTION_RTL, "Arab"}};
    for (const auto& c : cases) {
        const FontSpec font{c.font, 32, FontKind::System};
        FontEngine& fonts = FontEngine::shared();
        const std::u32string text = utf8ToCodePoints(c.text);
        // The face that draws the text's letters (Arabic comes from a fallback).
        const FontFace& face = fonts.face(fonts.faceWithGlyph(fonts.faceOf(font), text[0]));
        TTF_Font* other = TTF_OpenFontIndex(face.path.c_str(), 32, face.index);
        ASSERT_NE(other, nullptr) << c.font;
        // Direction and script are set by hand so that the reference width does not depend on what
        // the library assumes when they are left out.
        TTF_SetFontDirection(other, c.direction);
        TTF_SetFontScriptName(other, c.script);
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(other, c.text, &w, &h), 0);
        // The tolerance grows with the text: a reference width of 200 allows 6 either way. The
        // reference itself comes in whole pixels.
        EXPECT_NEAR(measurer.lineWidth(font, text), float(w), 0.03f * float(w)) << c.text;
        // Fonts have to be closed before TTF_Quit shuts the library down.
        TTF_CloseFont(other);
    }
    TTF_Quit();
}

// Writes a line's runs as one string, in the order they are stored, each followed by its direction
// mark and a bar, so that order, extent and direction are checked in a single comparison.
std::string visual(const char* utf8, TextDirection direction = TextDirection::Auto) {
    const TextLine line = singleLine(utf8, direction);
    // A run's start and length count code points of the line's text. Cutting the UTF-8 bytes with
    // them would split the Arabic letters, which take two bytes each.
    const std::u32string cps = utf8ToCodePoints(line.text);
    std::string out;
    for (const TextRun& r : line.runs) {
        out += codePointsToUtf8(std::u32string_view(cps).substr(r.start, r.length));
        out += r.rightToLeft() ? "<" : ">";
        out += '|';
    }
    return out;
}

TEST(Bidi, RunsComeInVisualOrder) {
    // Right-to-left runs are marked "<"; each is still in logical order.
    constexpr auto ltr = TextDirection::LeftToRight, rtl = TextDirection::RightToLeft;
    EXPECT_EQ(visual("hello"), "hello>|");
    // The space between the words joins the run that has the paragraph's direction: the Latin run
    // here, the Arabic run in the next check.
    EXPECT_EQ(visual("abc مرحبا", ltr), "abc >|مرحبا<|") << "a Latin paragraph keeps Arabic to the right";
    EXPECT_EQ(visual("مرحبا abc"), "abc>|مرحبا <|") << "an Arabic paragraph puts Latin on the left";
    EXPECT_EQ(visual("سعر 123"), "123>|سعر <|") << "numbers read left to right inside Arabic";
    EXPECT_EQ(visual("hello", rtl), "hello>|") << "a set direction holds";
    // Each run would add a mark, so an empty result proves that an empty text has no runs at all,
    // not even an empty one.
    EXPECT_EQ(visual(""), "");
}

TEST(Bidi, TheWholeTextDecidesTheBaseDirection) {
    struct Case {
        const char* text;
        bool rightToLeft;
    } cases[] = {
        {"Ali انضم إلى التحالف", true},      // a Latin name first, an Arabic sentence
        {"%{name} انضم إلى التحالف", true},  // a placeholder first
        {"Player محمد joined the alliance", false},
        {"12345", false},
        {"ab مم", false},  // a tie: the first strong letter
    };
    // The side with more letters wins. Digits and punctuation do not count, so a text of digits
    // alone is left to right, and two letters against two fall back to the first.
    for (const auto& c : cases) EXPECT_EQ(isRightToLeftText(utf8ToCodePoints(c.text)), c.rightToLeft) << c.text;
    // Three Latin letters stand against four Arabic ones, so the paragraph is right to left. Going
    // by the first letter, or by words at one each, would have given the opposite.
    EXPECT_EQ(visual("Ali انضم"), " انضم<|Ali>|") << "the name stands at the right, where the sentence starts";
}

TEST(Shaping, RunsSplitByFontAndKeepRightToLeftOrder) {
    FontEngine& fonts = FontEngine::shared();
    const int latin = fonts.faceOf(FontSpec{"Arial", 20, FontKind::System});
    ASSERT_GE(latin, 0);
    const ShapedRun& mixed = fonts.shape(latin, U"城 abc", false);
    ASSERT_EQ(mixed.pieces.size(), 2u);
    EXPECT_NE(fonts.face(mixed.pieces[0].face).path.find("CJK"), std::string::npos);
    EXPECT_EQ(mixed.pieces[1].face, latin);
    // Exactly three glyphs for "abc": the space stayed with the Han piece before it and neither
    // began a piece of its own nor moved to the Latin one.
    EXPECT_EQ(mixed.pieces[1].glyphs.size(), 3u);
    // Arabic letters join: the shaped word is narrower than its letters alone.
    const ShapedRun& word = fonts.shape(latin, U"سسسس", true);
    ASSERT_EQ(word.pieces.size(), 1u);
    // Shaped results are held by reference. Each is read out before shape is called again, so the
    // test does not rely on one outliving the next call.
    const float joined = word.advance;
    const float alone = fonts.shape(latin, U"س", true).advance * 4;
    // If the single letter is 20 wide, four of them make 80 and the joined word must stay under
    // 72. Letters merely set side by side would fail.
    EXPECT_LT(joined, alone * 0.9f);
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
        // The frame is already drawn, so removing the label does not change the pixels read next.
        // It keeps this label out of the frame of a second call in the same test.
        l->removeFromParent();
        return inkColumns(target, 0, 640, top, bottom);
    }
    // Centre of the widest run of empty columns between the first and the
    // last inked one, relative to the inked span (0 left .. 1 right).
    static double widestGapPosition(const std::vector<bool>& ink) {
        const auto first = std::find(ink.begin(), ink.end(), true) - ink.begin();
        // Turns a search from the back into a forward index. For ink at 1, 2 and 6 of seven
        // columns, first is 1 and last is 6. With no ink at all last is -1, so the loop is
        // skipped.
        const auto last = ink.rend() - std::find(ink.rbegin(), ink.rend(), true) - 1;
        long bestStart = -1, bestLen = 0;
        for (long x = first; x <= last;) {
            if (ink[size_t(x)]) {
                ++x;
                continue;
            }
            long start = x;
            while (x <= last && !ink[size_t(x)]) ++x;
            // Only a strictly wider gap replaces the best one, so of equal gaps the leftmost is
            // kept.
            if (x - start > bestLen) bestLen = x - start, bestStart = start;
        }
        // -1 lies outside the 0 to 1 scale and means that there is no gap to place. Callers check
        // for it first, since it would otherwise pass as "far left".
        if (bestStart < 0 || last <= first) return -1;
        // With the seven columns above, the gap starts at 3 and is 3 long: (3 + 1.5 - 1) / 5 gives
        // 0.7, right of the middle.
        return (bestStart + bestLen / 2.0 - double(first)) / double(last - first);
    }

    testkit::ScreenKit kit;
    OffscreenTarget target;
};

TEST_F(LabelDrawing, ArabicTextIsDrawnRightToLeft) {
    // A long joined word, a space, a one-letter word: right to left the
    // short word stands leftmost, so the gap is in the left part.
    const double arabicGap = widestGapPosition(drawLabel("سسسسسسسس ب"));
    // The same shape of text in Latin serves as the counter-check: a gap always found on one side
    // would fail one of the two limits.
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
    // Solid squares give wide areas of full colour, so one pixel row through the middle is enough;
    // thin strokes would be mostly blended edges.
    auto l = Label::createWithSystemFont("■■■■", "Arial", 40);
    l->setTextColor({255, 255, 255, 255});
    // The offset is larger than the font size of 40, so shadow and text do not overlap and each
    // can be read on its own row: 440 for the shadow and 360 for the text.
    l->enableShadow({255, 0, 0, 255}, {0, -80});
    l->setPosition(320, 600);
    kit.show(l);
    target.drawFrame();
    int red = 0, white = 0;
    for (int x = 230; x < 410; ++x) {
        const Color shadow = target.pixel(x, 960 - 520), text = target.pixel(x, 960 - 600);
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
    // Both labels must be in the same frame, or the shared image would not be drawn in two colours
    // side by side.
    kit.show(red), kit.show(blue);
    target.drawFrame();
    // Counts pixels of the full wanted colour, and lit pixels that lean to another. In the red row
    // a blended edge of (120, 0, 0) counts as neither, while (0, 0, 120) or plain white counts as
    // other.
    auto count = [&](int row, bool wantBlue) {
        int hits = 0, other = 0;
        for (int x = 230; x < 410; ++x) {
            const Color c = target.pixel(x, row);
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
