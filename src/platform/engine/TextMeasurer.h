#pragma once
// The one text-measuring interface of the engine. Labels size themselves
// through it; the program uses the FreeType measurer with real fonts, tests
// the fixed measurer, whose widths are known in advance.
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

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line of text.
    virtual float lineWidth(const FontSpec& font, std::u32string_view text) const = 0;
    virtual float lineHeight(const FontSpec& font) const = 0;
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
    float lineWidth(const FontSpec& font, std::u32string_view text) const override;
    float lineHeight(const FontSpec& font) const override { return font.size * 1.25f; }
};

// Text laid out in lines: wrapped at spaces when a wrap width is given (a
// word longer than the width breaks between characters; wide characters
// break anywhere); "\n" always breaks.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> widths;
    float lineHeight = 0;
    Size size;  // widest line by all lines
};
TextLayout layoutText(const TextMeasurer& m, const FontSpec& font, std::string_view text, float wrapWidth);

}  // namespace plat
