#pragma once
// Which font file stands for a label's font: Debian's fonts for the font
// names that layouts and screens use ("Arial", "Arial-BoldMT", "黑体"), a
// TTF label's own file on the search path. Measuring and drawing both ask
// here, so a label is measured with the face it is drawn with.
#include <compare>
#include <string>
#include <vector>

#include "platform/engine/TextMeasurer.h"

namespace plat {

struct FontFace {
    std::string path;
    long index = 0;  // face within a .ttc collection
    bool operator==(const FontFace&) const = default;
    auto operator<=>(const FontFace&) const = default;
};

// The file for a label's font. A TTF file missing from the search path and
// named after a system font ("Arial.ttf") gets that font.
FontFace faceFor(const FontSpec& font);
// Tried in order for characters the label's own font lacks: Latin, Cyrillic
// and Arabic, then Chinese.
const std::vector<FontFace>& fallbackFaces();

}  // namespace plat
