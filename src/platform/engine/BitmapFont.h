#pragma once
// Bitmap fonts from the text form of .fnt files: the line height, the page,
// each character's place on the page with its offsets and advance, and the
// kerning pairs. Measuring and drawing read the same parsed font. A missing
// or unreadable file is logged once and measured by the fixed rule instead.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/TextMeasurer.h"

namespace plat {

struct BitmapGlyph {
    float x = 0, y = 0, width = 0, height = 0;  // on the page, origin top left
    float xoffset = 0, yoffset = 0, xadvance = 0;
    bool operator==(const BitmapGlyph&) const = default;
};

struct BitmapFontConfig {
    float lineHeight = 0;
    std::string page;  // the texture file as the .fnt names it
    std::map<char32_t, BitmapGlyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;

    // Zero for a character the font lacks.
    float advance(char32_t cp) const;
    // The kerning amount between two characters; zero when none is given.
    float kerningBetween(char32_t first, char32_t second) const;
};

// Parses .fnt text; false when it holds no "common" line.
bool parseBitmapFont(const std::string& text, BitmapFontConfig& out);

class BitmapFontMeasurer : public TextMeasurer {
public:
    static BitmapFontMeasurer& shared();
    void runAdvances(const FontSpec& font, std::u32string_view run, bool rightToLeft, float* advances) const override;
    float lineHeight(const FontSpec& font) const override;
    // The font of a .fnt file, loaded on first use; nullptr when missing.
    const BitmapFontConfig* config(const std::string& fntFile) const;
    void clear() { fonts_.clear(); }

private:
    mutable std::map<std::string, std::shared_ptr<BitmapFontConfig>> fonts_;
    FixedTextMeasurer fallback_;
};

}  // namespace plat
