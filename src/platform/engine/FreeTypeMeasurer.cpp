#include "platform/engine/FreeTypeMeasurer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"

namespace plat {

struct FreeTypeTextMeasurer::Impl {
    FT_Library library = nullptr;
    std::vector<FT_Face> fallbacks;
    std::map<FontFace, FT_Face> opened;  // null when unreadable
    std::map<std::pair<FontKind, std::string>, FT_Face> byFont;

    // Each file once, whether a label's face or a fallback; a failure is logged once.
    FT_Face open(const FontFace& face) {
        auto it = opened.find(face);
        if (it != opened.end()) return it->second;
        FT_Face f = nullptr;
        if (FT_New_Face(library, face.path.c_str(), face.index, &f) != 0) {
            f = nullptr;
            logErrorf("FreeType: font \"{}\" (face {}) cannot be opened", face.path, face.index);
        }
        return opened.emplace(face, f).first->second;
    }
    FT_Face primary(const FontSpec& font) {
        const auto key = std::make_pair(font.kind, font.name);
        auto it = byFont.find(key);
        if (it == byFont.end()) {
            if (font.kind == FontKind::TTF && !font.name.empty() &&
                FileUtils::shared().fullPathForFilename(font.name).empty())
                logErrorf("FreeType: font \"{}\" is not on the search path; a system font stands in", font.name);
            it = byFont.emplace(key, open(faceFor(font))).first;
        }
        if (it->second) return it->second;
        return fallbacks.empty() ? nullptr : fallbacks.front();
    }
    FT_Face faceWithGlyph(const FontSpec& font, char32_t cp) {
        FT_Face first = primary(font);
        if (first && FT_Get_Char_Index(first, cp) != 0) return first;
        for (FT_Face f : fallbacks)
            if (FT_Get_Char_Index(f, cp) != 0) return f;
        return first;
    }
    static void setSize(FT_Face face, float size) { FT_Set_Char_Size(face, 0, FT_F26Dot6(size * 64), 72, 72); }
};

FreeTypeTextMeasurer::FreeTypeTextMeasurer(std::vector<FontFace> faces) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        logError("FreeType: the library cannot start");
        impl_->library = nullptr;
        return;
    }
    for (const FontFace& face : faces)
        if (FT_Face f = impl_->open(face)) impl_->fallbacks.push_back(f);
}

FreeTypeTextMeasurer::~FreeTypeTextMeasurer() {
    if (!impl_->library) return;
    for (auto& [face, f] : impl_->opened)
        if (f) FT_Done_Face(f);
    FT_Done_FreeType(impl_->library);
}

bool FreeTypeTextMeasurer::ok() const { return impl_->library && !impl_->fallbacks.empty(); }

float FreeTypeTextMeasurer::lineWidth(const FontSpec& font, std::u32string_view text) const {
    if (!ok()) return 0;
    long width = 0;
    for (char32_t cp : text) {
        FT_Face face = impl_->faceWithGlyph(font, cp);
        if (!face) continue;
        Impl::setSize(face, font.size);
        if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0) width += face->glyph->advance.x;
    }
    return width / 64.0f;
}

float FreeTypeTextMeasurer::lineHeight(const FontSpec& font) const {
    if (!ok()) return font.size;
    FT_Face face = impl_->primary(font);
    Impl::setSize(face, font.size);
    return face->size->metrics.height / 64.0f;
}

}  // namespace plat
