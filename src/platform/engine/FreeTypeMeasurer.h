#pragma once
// Text widths from real fonts through FreeType. A label is measured with the
// face it is drawn with (faceFor: "Arial-BoldMT" in bold, Chinese font names
// in Noto Sans CJK SC, a TTF label's own file); characters that face lacks
// fall back through a list of faces, by default the renderer's. Widths are
// the sum of glyph advances; no shaping or kerning is applied.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FontFaces.h"
#include "platform/engine/TextMeasurer.h"

namespace plat {

class FreeTypeTextMeasurer : public TextMeasurer {
public:
    explicit FreeTypeTextMeasurer(std::vector<FontFace> fallbacks = fallbackFaces());
    ~FreeTypeTextMeasurer() override;
    // False when not one fallback face could be opened.
    bool ok() const;

    float lineWidth(const FontSpec& font, std::u32string_view text) const override;
    float lineHeight(const FontSpec& font) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
