#pragma once
// Debian's fonts for the font names that layouts and screens use ("Arial",
// "Arial-BoldMT", "黑体", a .ttf file on the search path), opened through
// SDL2_ttf at pixel sizes, with a fallback list for characters a font lacks.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/TextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

namespace plat::render {

struct FontFace {
    std::string path;
    long index = 0;  // face within a .ttc collection
    bool operator==(const FontFace&) const = default;
    auto operator<=>(const FontFace&) const = default;
};

// The file that stands for a font of a label. System names map to Debian's
// fonts; a TTF label's own file is looked up on the search path first.
FontFace faceFor(const FontSpec& font);
// Tried in order for characters the label's own font lacks: Latin, Cyrillic
// and Arabic, then Chinese.
const std::vector<FontFace>& fallbackFaces();

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face opened at a pixel size (and outline width); null when the file
    // cannot be opened, which is logged once per file.
    TTF_Font* open(const FontFace& face, int pixelSize, int outline = 0);
    // faceFor, remembered: a TTF label's file is looked up once.
    const FontFace& resolve(const FontSpec& font);
    // The first of the label's face and the fallbacks that has the character;
    // the label's face when none has it.
    const FontFace& faceWithGlyph(const FontFace& preferred, char32_t cp);

private:
    std::map<std::tuple<FontFace, int, int>, TTF_Font*> fonts_;
    std::set<std::string> unreadable_;
    std::map<std::pair<FontKind, std::string>, FontFace> faces_;
};

}  // namespace plat::render
