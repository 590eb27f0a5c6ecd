/*
 * Turns FontEngine's em-based results into lengths at the label's font size, keeping no state of
 * its own.
 */
#include "platform/engine/FreeTypeMeasurer.h"

#include "platform/engine/FontEngine.h"

namespace plat {

bool FreeTypeTextMeasurer::ok() const { return FontEngine::shared().ok(); }

void FreeTypeTextMeasurer::runAdvances(const FontSpec& font, std::u32string_view run, bool rightToLeft,
                                       float* advances) const {
    FontEngine& fonts = FontEngine::shared();
    const int face = fonts.faceOf(font);
    if (face < 0) {
        std::fill(advances, advances + run.size(), 0.0f);
        return;
    }
    // The result lasts only until the next shape call, so the advances are scaled and copied out
    // at once: 0.5 em at size 24 gives 12.
    const ShapedRun& shaped = fonts.shape(face, run, rightToLeft);
    for (size_t i = 0; i < run.size(); ++i) advances[i] = shaped.advances[i] * font.size;
}

float FreeTypeTextMeasurer::lineHeight(const FontSpec& font) const {
    FontEngine& fonts = FontEngine::shared();
    const int face = fonts.faceOf(font);
    return face < 0 ? font.size : fonts.metrics(face).lineHeight * font.size;
}

}  // namespace plat
