#pragma once
// Bitmap fonts from the text form of .fnt files: the line height, each
// character's advance and the kerning pairs. A missing or unreadable file is
// logged once and measured by the fixed rule instead.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/TextMeasurer.h"

namespace plat {

struct BitmapFontConfig {
    float lineHeight = 0;
    std::string page;  // the texture file
    std::map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

// Parses .fnt text; false when it holds no "common" line.
bool parseBitmapFont(const std::string& text, BitmapFontConfig& out);

class BitmapFontMeasurer : public TextMeasurer {
public:
    static BitmapFontMeasurer& shared();
    float lineWidth(const FontSpec& font, std::u32string_view text) const override;
    float lineHeight(const FontSpec& font) const override;
    // The font of a .fnt file, loaded on first use; nullptr when missing.
    const BitmapFontConfig* config(const std::string& fntFile) const;
    void clear() { fonts_.clear(); }

private:
    mutable std::map<std::string, std::shared_ptr<BitmapFontConfig>> fonts_;
    FixedTextMeasurer fallback_;
};

}  // namespace plat
