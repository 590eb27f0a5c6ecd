#pragma once
// Text widths from real fonts, through FontEngine: HarfBuzz shaping over the
// faces that FreeType draws, so the widths are those of the glyphs exactly as
// the renderer draws them. A label is measured with the face it is drawn with
// (faceFor: "Arial-BoldMT" in bold, Chinese font names in Noto Sans CJK SC, a
// TTF label's own file); characters that face lacks fall back through
// fallbackFaces().
#include "platform/engine/TextMeasurer.h"

namespace plat {

class FreeTypeTextMeasurer : public TextMeasurer {
public:
    // False when not one fallback face could be opened.
    bool ok() const;
    void runAdvances(const FontSpec& font, std::u32string_view run, bool rightToLeft, float* advances) const override;
    float lineHeight(const FontSpec& font) const override;
};

}  // namespace plat
