#pragma once
// Text widths from real fonts through FreeType. A TTF label uses its own font
// file (found on the search path); system fonts and characters a font lacks
// fall back through a list of font files, by default Debian's DejaVu Sans
// (Latin, Cyrillic, Arabic) and Noto Sans CJK. Widths are the sum of glyph
// advances; no shaping or kerning is applied.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/TextMeasurer.h"

namespace plat {

class FreeTypeTextMeasurer : public TextMeasurer {
public:
    explicit FreeTypeTextMeasurer(std::vector<std::string> fallbackFonts = defaultFonts());
    ~FreeTypeTextMeasurer() override;
    static std::vector<std::string> defaultFonts();
    // False when not one fallback font could be opened.
    bool ok() const;

    float lineWidth(const FontSpec& font, std::u32string_view text) const override;
    float lineHeight(const FontSpec& font) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
