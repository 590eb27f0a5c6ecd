/*
 * Opens and caches SDL_ttf fonts by face, size and outline, and picks a face that can draw a given
 * character. The library owns the fonts it hands out, so callers must not close them or use them
 * after it is gone.
 */
#include "platform/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace plat::render {

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) logErrorf("render: SDL_ttf cannot start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before `TTF_Quit`; null entries stand for failed opens.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* FontLibrary::open(const FontFace& face, int pixelSize, int outline) {
    // Clamped before the key is made, so sizes 600 and 512 share one font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_tuple(face, pixelSize, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (!unreadable_.count(face.path)) {
        font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
        if (!font) {
            unreadable_.insert(face.path);
            logErrorf("render: font \"{}\" cannot be opened: {}", face.path, TTF_GetError());
        } else {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (outline > 0) TTF_SetFontOutline(font, outline);
        }
    }
    // Failures are cached as null too, while `unreadable_` stops other sizes of the same file from
    // trying again.
    fonts_.emplace(key, font);
    return font;
}

const FontFace& FontLibrary::resolve(const FontSpec& font) {
    auto it = faces_.find(std::pair<FontKind, std::string_view>(font.kind, font.name));
    // The name is copied into a key only on a miss. Map nodes do not move, so the returned
    // reference survives later insertions.
    if (it == faces_.end()) it = faces_.emplace(std::make_pair(font.kind, font.name), faceFor(font)).first;
    return it->second;
}

// May return `preferred` itself, so the argument must outlive the result.
const FontFace& FontLibrary::faceWithGlyph(const FontFace& preferred, char32_t cp) {
    // Coverage does not depend on the size: one size serves every probe.
    constexpr int kProbeSize = 16;
    if (TTF_Font* f = open(preferred, kProbeSize); f && TTF_GlyphIsProvided32(f, cp)) return preferred;
    for (const auto& face : fallbackFaces())
        if (TTF_Font* f = open(face, kProbeSize); f && TTF_GlyphIsProvided32(f, cp)) return face;
    return preferred;
}

}  // namespace plat::render
