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
    std::map<std::string, FT_Face> byFile;  // TTF labels' own fonts; null when unreadable

    FT_Face open(const std::string& path) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
        return face;
    }
    FT_Face primary(const FontSpec& font) {
        if (font.kind == FontKind::TTF && !font.name.empty()) {
            auto it = byFile.find(font.name);
            if (it == byFile.end()) {
                std::string path = FileUtils::shared().fullPathForFilename(font.name);
                FT_Face face = path.empty() ? nullptr : open(path);
                if (!face) logErrorf("FreeType: font \"{}\" cannot be opened; the system font stands in", font.name);
                it = byFile.emplace(font.name, face).first;
            }
            if (it->second) return it->second;
        }
        return fallbacks.empty() ? nullptr : fallbacks.front();
    }
    FT_Face faceFor(const FontSpec& font, char32_t cp) {
        FT_Face first = primary(font);
        if (first && FT_Get_Char_Index(first, cp) != 0) return first;
        for (FT_Face f : fallbacks)
            if (FT_Get_Char_Index(f, cp) != 0) return f;
        return first;
    }
    static void setSize(FT_Face face, float size) { FT_Set_Char_Size(face, 0, FT_F26Dot6(size * 64), 72, 72); }
};

std::vector<std::string> FreeTypeTextMeasurer::defaultFonts() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
}

FreeTypeTextMeasurer::FreeTypeTextMeasurer(std::vector<std::string> fonts) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        logError("FreeType: the library cannot start");
        impl_->library = nullptr;
        return;
    }
    for (auto& path : fonts) {
        if (FT_Face f = impl_->open(path))
            impl_->fallbacks.push_back(f);
        else
            logErrorf("FreeType: font \"{}\" cannot be opened", path);
    }
}

FreeTypeTextMeasurer::~FreeTypeTextMeasurer() {
    if (!impl_->library) return;
    for (auto& [name, f] : impl_->byFile)
        if (f) FT_Done_Face(f);
    for (FT_Face f : impl_->fallbacks) FT_Done_Face(f);
    FT_Done_FreeType(impl_->library);
}

bool FreeTypeTextMeasurer::ok() const { return impl_->library && !impl_->fallbacks.empty(); }

float FreeTypeTextMeasurer::lineWidth(const FontSpec& font, std::u32string_view text) const {
    if (!ok()) return 0;
    long width = 0;
    for (char32_t cp : text) {
        FT_Face face = impl_->faceFor(font, cp);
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
