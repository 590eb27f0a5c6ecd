#pragma once
// Text layout and the one text-measuring interface of the engine. A label's
// text is laid out once: paragraphs (split at "\n") get their embedding
// levels (FriBidi) in the base direction of the whole text, each paragraph is
// measured run by run as it will be drawn (shaped), wrapped into lines, and
// each line's runs are put in visual order. The renderer draws exactly these
// lines and runs. The program measures with the FreeType measurer (HarfBuzz
// shaping, real fonts), tests with the fixed measurer, whose widths are
// known in advance.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Geometry.h"

namespace plat {

enum class FontKind { System, TTF, Bitmap };

struct FontSpec {
    std::string name;  // system font name, TTF file or .fnt file
    float size = 24;
    FontKind kind = FontKind::System;
};

// The base direction of a text's paragraphs. Auto: right to left when the
// text holds more right-to-left letters than left-to-right ones (so an
// Arabic sentence that starts with a Latin name or a placeholder still reads
// right to left); on a tie, the first strong letter decides.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The advance of each code point of one run of one direction, as it is
    // drawn: shaped, so that a letter's width depends on its neighbours. A
    // code point drawn in one glyph with the one before it advances 0.
    virtual void runAdvances(const FontSpec& font, std::u32string_view run, bool rightToLeft,
                             float* advances) const = 0;
    virtual float lineHeight(const FontSpec& font) const = 0;
    // Width of a text laid out as one line.
    float lineWidth(const FontSpec& font, std::u32string_view text) const;
};

// The measurer for system and TTF fonts (bitmap fonts measure from their
// .fnt file). Default: the fixed measurer until the program sets FreeType.
TextMeasurer& textMeasurer();
void setTextMeasurer(std::shared_ptr<TextMeasurer> measurer);
// The measurer a label of this font uses.
const TextMeasurer& measurerFor(const FontSpec& font);

// Fixed widths for tests: a wide code point (CJK, kana, hangul, full-width)
// is 1 em, every other code point 0.5 em, whatever the font; a line is
// 1.25 em high. "abc" at size 20 is 30 wide and 25 high.
class FixedTextMeasurer : public TextMeasurer {
public:
    void runAdvances(const FontSpec& font, std::u32string_view run, bool rightToLeft, float* advances) const override;
    float lineHeight(const FontSpec& font) const override { return font.size * 1.25f; }
};

// A stretch of a line in one embedding level.
struct TextRun {
    size_t start = 0;  // code points into the line's text
    size_t length = 0;
    int level = 0;  // odd: right to left
    float width = 0;
    bool rightToLeft() const { return level % 2 == 1; }
    bool operator==(const TextRun&) const = default;
};

struct TextLine {
    std::string text;           // logical order
    std::vector<TextRun> runs;  // visual order, left to right
    float width = 0;
};

// Text laid out in lines: wrapped at spaces when a wrap width is given (a
// word longer than the width breaks between characters; wide characters
// break anywhere); "\n" always breaks. Trailing spaces of a wrapped line
// do not count.
struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    Size size;                 // widest line by all lines
    bool rightToLeft = false;  // the base direction the text was laid out in
};
TextLayout layoutText(const TextMeasurer& m, const FontSpec& font, std::string_view text, float wrapWidth,
                      TextDirection direction = TextDirection::Auto);

// --- direction (FriBidi) ---
// The base direction that Auto gives a text.
bool isRightToLeftText(std::u32string_view text);
// The embedding level of each code point of one paragraph.
std::vector<uint8_t> embeddingLevels(std::u32string_view paragraph, bool rightToLeft);
// The runs of levels[0, n) in visual order (rule L2), starts relative to 0.
std::vector<TextRun> visualRuns(const uint8_t* levels, size_t n);
// One line on its own (captions, names): its runs in visual order.
TextLine singleLine(std::string_view utf8, TextDirection direction = TextDirection::Auto);

}  // namespace plat
