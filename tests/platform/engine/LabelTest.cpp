/*
 * Checks text layout from three sides: label sizes and line breaks under a measurer with fixed
 * widths, bitmap fonts parsed from .fnt text, and FreeType measuring with fonts installed on the
 * machine. Label tests create a ScreenKit first, then compare content sizes or laid-out lines with
 * values that can be worked out by hand from the font size. The parser tests need no kit and fill
 * a BitmapFontConfig directly. The FreeType tests share a fixture that skips them when its fonts
 * cannot be loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/engine/BitmapFont.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/Label.h"
#include "platform/engine/Utf8.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

TEST(FixedMeasurer, NarrowIsHalfAnEmWideIsOneEm) {
    testkit::ScreenKit kit;
    auto label = Label::createWithSystemFont("abc", "Arial", 20);
    // At size 20 a narrow character takes 10 and a line takes 25, so three letters give 30 by 25.
    EXPECT_EQ(label->getContentSize(), Size(30, 25));
    label->setString("中文ab");
    // Two wide characters at 20 and two narrow ones at 10 make 60.
    EXPECT_EQ(label->getContentSize(), Size(60, 25));
    label->setString("two\nlines");
    // The widest line sets the width: "lines" has five letters, so 50, and two lines of 25 make
    // the height.
    EXPECT_EQ(label->getContentSize(), Size(50, 50));
}

// One wrapping example: the text, the width it must fit at font size 20, and the lines expected
// from it.
struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

std::vector<std::string> lineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& l : layout.lines) out.push_back(l.text);
    return out;
}

TEST_P(WrapTest, WrapsAtSpacesBreaksLongWordsAndWideCharactersAnywhere) {
    testkit::ScreenKit kit;
    // A height of 0 leaves the height open, so it follows from the number of lines.
    auto label = Label::createWithSystemFont(GetParam().text, "", 20, Size(GetParam().width, 0));
    EXPECT_EQ(lineTexts(label->getTextLayout()), GetParam().lines);
    // With a wrap width given, the box keeps that width even when the lines are shorter: "ab" in
    // 100 still reports 100.
    EXPECT_EQ(label->getContentSize().width, GetParam().width);
    EXPECT_EQ(label->getContentSize().height, 25 * GetParam().lines.size());
}

// A width of 70 holds exactly seven narrow characters, so "aaa bbb" fits and the space at the
// break is dropped. An empty string still lays out as one empty line, 25 high. In the accent case
// the mark counts 10 like a letter: e, accent and the next e fill 30, the next accent would
// overflow, and so its letter moves down with it.
INSTANTIATE_TEST_SUITE_P(Cases, WrapTest,
                         ::testing::Values(WrapCase{"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
                                           WrapCase{"aaaaaaaaaa", 40, {"aaaa", "aaaa", "aa"}},
                                           WrapCase{"中文中文中", 40, {"中文", "中文", "中"}},
                                           WrapCase{"ab\n\ncd", 100, {"ab", "", "cd"}}, WrapCase{"", 100, {""}},
                                           // an accent stays with its letter (e + combining acute)
                                           WrapCase{"e\u0301e\u0301e\u0301", 30, {"e\u0301", "e\u0301", "e\u0301"}}));

TEST(LabelLook, OutlineGrowsTheBoxAndEffectsAreKept) {
    testkit::ScreenKit kit;
    auto label = Label::createWithSystemFont("abcd", "", 20);
    label->enableOutline({0, 0, 0, 255}, 2);
    // The outline of 2 is added on both sides of each axis: 40 + 4 by 25 + 4.
    EXPECT_EQ(label->getContentSize(), Size(44, 29));
    label->enableShadow({200, 10, 20, 100}, {3, -3}, 4);
    EXPECT_TRUE(label->hasShadow());
    EXPECT_EQ(label->getShadowColor(), (Color{200, 10, 20, 100}));
    EXPECT_EQ(label->getShadowOffset(), Vec2(3, -3));
    EXPECT_EQ(label->getShadowBlur(), 4);
    label->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Right);
    label->disableEffects();
    // Dropping the effects also takes back the outline's margin, so the plain 40 by 25 returns.
    EXPECT_EQ(label->getContentSize(), Size(40, 25));
}

TEST(BitmapFont, MeasuresFromTheFntFileWithKerning) {
    testkit::ScreenKit kit;
    const auto dir = std::filesystem::path(kit.writableFolder()) / "fonts";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "num.fnt") << "info face=\"num\" size=32\n"
                                      "common lineHeight=36 base=30 scaleW=256 scaleH=256 pages=1\n"
                                      "page id=0 file=\"num.png\"\n"
                                      "chars count=2\n"
                                      "char id=49 x=0 y=0 width=10 height=30 xoffset=0 yoffset=0 xadvance=12 page=0\n"
                                      "char id=50 x=10 y=0 width=14 height=30 xoffset=0 yoffset=0 xadvance=16 page=0\n"
                                      "kerning first=49 second=50 amount=-2\n";
    // The label below asks for the font by bare file name, so the folder has to be on the search
    // path before it is created.
    FileUtils::shared().addSearchPath(dir.string(), true);
    auto label = Label::createWithBMFont("num.fnt", "1212");
    // Kerning is applied to ordered pairs. "1212" has the pair 1-2 twice, giving -4, while 2-1 has
    // no entry, so the width is 56 - 4 = 52. The height is the font's lineHeight.
    EXPECT_EQ(label->getContentSize(), Size(12 + 16 + 12 + 16 - 4, 36));
    // The capture has to exist before the failing load, or the message would be missed.
    LogCapture log;
    // A font that cannot be found is logged by name, and the caller still gets a label that keeps
    // its text.
    auto missing = Label::createWithBMFont("none.fnt", "12");
    EXPECT_TRUE(log.contains("none.fnt"));
    EXPECT_EQ(missing->getString(), "12");
}

TEST(BitmapFont, ParsesEachCharactersPlaceOffsetsAndAdvanceOnce) {
    BitmapFontConfig cfg;
    // The input mixes forms the parser must accept: CRLF line ends, a space inside a quoted file
    // name, several blanks between fields, and a char line with no page field.
    ASSERT_TRUE(
        parseBitmapFont("info face=\"num\" size=32\r\n"
                        "common lineHeight=36 base=30 scaleW=256 scaleH=256 pages=1\r\n"
                        "page id=0 file=\"num page.png\"\r\n"
                        "char id=49   x=3 y=5 width=10 height=30 xoffset=-1 yoffset=2 xadvance=12 page=0\r\n"
                        "char id=20013 x=40 y=70 width=28 height=29 xoffset=1 yoffset=-3 xadvance=30\r\n",
                        cfg));
    EXPECT_EQ(cfg.page, "num page.png");
    EXPECT_EQ(cfg.lineHeight, 36);
    ASSERT_EQ(cfg.glyphs.size(), 2u);
    // The glyph fields run x, y, width, height, xoffset, yoffset, xadvance. Id 49 is the code
    // point of '1', and 20013 that of the wide character below.
    EXPECT_EQ(cfg.glyphs.at(U'1'), (BitmapGlyph{3, 5, 10, 30, -1, 2, 12}));
    EXPECT_EQ(cfg.glyphs.at(U'中'), (BitmapGlyph{40, 70, 28, 29, 1, -3, 30}));
    EXPECT_EQ(cfg.advance(U'中'), 30);
    EXPECT_EQ(cfg.advance(U'2'), 0) << "a character the font lacks";
    BitmapFontConfig none;
    EXPECT_FALSE(parseBitmapFont("char id=49 x=0 y=0\n", none)) << "no common line";
}

// Ids that are no code point are left out with a log line, never converted.
TEST(BitmapFont, CharacterIdsAndKerningPairsOutOfRangeAreLeftOut) {
    plat::LogCapture log;
    BitmapFontConfig cfg;
    // A bad line costs only itself: parsing still succeeds, and the entries for 65 ('A') survive.
    // 4294967296 is 2 to the power 32, which would wrap to 0 if it were forced into 32 bits.
    ASSERT_TRUE(
        parseBitmapFont("common lineHeight=36\n"
                        "char id=1e10 xadvance=9\n"
                        "char id=-1 xadvance=9\n"
                        "char id=nan xadvance=9\n"
                        "char id=65 xadvance=12\n"
                        "kerning first=4294967296 second=65 amount=-1\n"
                        "kerning first=65 second=-5e9 amount=-1\n"
                        "kerning first=65 second=65 amount=-2\n",
                        cfg));
    ASSERT_EQ(cfg.glyphs.size(), 1u);
    EXPECT_EQ(cfg.advance(U'A'), 12);
    ASSERT_EQ(cfg.kerning.size(), 1u);
    EXPECT_EQ(cfg.kerningBetween(U'A', U'A'), -2);
    // Each rejected line is logged once: three char lines, and two kerning lines where one id of
    // the pair is out of range.
    EXPECT_EQ(log.count("BitmapFont: a char line with id="), 3u);
    EXPECT_EQ(log.count("BitmapFont: a kerning line with"), 2u);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(utf8ToCodePoints("a\xE4\xB8\xAD"), U"a中");
    // The three-byte sequence is cut after two bytes, and each leftover byte becomes its own
    // U+FFFD.
    EXPECT_EQ(utf8ToCodePoints("a\xE4\xB8"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(codePointsToUtf8(U"Привет"), "Привет");
}

class FreeTypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests below can rely on a
        // working measurer.
        if (!measurer.ok()) GTEST_SKIP() << "Debian fonts (fonts-dejavu-core, fonts-noto-cjk) are not installed";
    }
    FreeTypeTextMeasurer measurer;
    FontSpec font{"", 20, FontKind::System};
    float width(const std::string& s) { return measurer.lineWidth(font, utf8ToCodePoints(s)); }
};

TEST_F(FreeTypeTest, MeasuresLatinCyrillicArabicAndCjkWithRealFonts) {
    for (const char* text : {"Hello", "Привет", "مرحبا", "你好"}) EXPECT_GT(width(text), 10) << text;
    EXPECT_GT(width("WWW"), width("iii")) << "proportional font";
    EXPECT_NEAR(width("你好"), 40, 2) << "CJK glyphs are one em wide";
    // Widths add up across a split, so for these letters a line's width is the sum of its
    // characters' advances.
    EXPECT_FLOAT_EQ(width("ab") + width("cd"), width("abcd"));
    EXPECT_GT(measurer.lineHeight(font), 20);
}

TEST_F(FreeTypeTest, ATtfLabelUsesItsOwnFontFile) {
    FontSpec mono{"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 20, FontKind::TTF};
    const float i = measurer.lineWidth(mono, U"iii"), w = measurer.lineWidth(mono, U"WWW");
    EXPECT_FLOAT_EQ(i, w) << "monospaced";
    // The same text in the default proportional face has another width, which shows that the path
    // in the FontSpec was really used.
    EXPECT_NE(i, width("iii"));
}

TEST_F(FreeTypeTest, SystemFontNamesMeasureWithTheFaceTheyAreDrawnWith) {
    const std::u32string text = U"Hello world";
    auto w = [&](const char* name) { return measurer.lineWidth(FontSpec{name, 20, FontKind::System}, text); };
    EXPECT_GT(w("Arial-BoldMT"), w("Arial") * 1.05f) << "bold is wider than regular";
    EXPECT_FLOAT_EQ(w("Arial"), w("")) << "Arial is the default face";
    EXPECT_NE(w("黑体"), w("Arial")) << "Chinese font names measure Latin with the CJK face";
    EXPECT_NE(measurer.lineHeight(FontSpec{"黑体", 20}), measurer.lineHeight(FontSpec{"Arial", 20}));
}

TEST_F(FreeTypeTest, LabelsMeasureThroughTheInstalledMeasurer) {
    testkit::ScreenKit kit;
    setTextMeasurer(std::make_shared<FreeTypeTextMeasurer>());
    auto label = Label::createWithSystemFont("Hello world", "", 20, Size(60, 0));
    EXPECT_EQ(label->getLineCount(), 2u);
    // The measurer is installed through a free function and not on the label, so it is taken out
    // again before the test ends.
    setTextMeasurer(nullptr);
}
