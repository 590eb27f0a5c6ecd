#pragma once
// The faces the engine picks for labels' fonts (platform/engine/FontFaces.h),
// opened through SDL2_ttf at pixel sizes, with the fallback list for
// characters a font lacks.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/FontFaces.h"
#include "platform/engine/TextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

namespace plat::render {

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
    // Every label asks each frame: a lookup borrows the label's font name
    // instead of copying it into a key.
    struct FaceKeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<FontKind, std::string_view>(a.first, a.second) <
                   std::pair<FontKind, std::string_view>(b.first, b.second);
        }
    };
    std::map<std::pair<FontKind, std::string>, FontFace, FaceKeyLess> faces_;
};

}  // namespace plat::render
