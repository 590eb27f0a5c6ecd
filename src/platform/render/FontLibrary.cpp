#include "platform/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"

namespace plat::render {

namespace {
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string kNotoArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
const std::string kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const std::string kNotoCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Faces of NotoSansCJK*.ttc: 0 Japanese, 1 Korean, 2 Simplified Chinese.
constexpr long kCjkSimplifiedChinese = 2;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Chinese system font names of the game's texts ("黑体" is its default).
bool isChineseFontName(const std::string& name) {
    static const char* kNames[] = {"黑体",   "宋体",  "微软雅黑", "楷体", "simhei",
                                   "simsun", "yahei", "pingfang", "heiti"};
    const std::string l = lower(name);
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return contains(l, n); });
}

FontFace systemFace(const std::string& name) {
    const std::string l = lower(name);
    const bool bold = contains(l, "bold");
    if (isChineseFontName(name)) return {bold ? kNotoCjkBold : kNotoCjk, kCjkSimplifiedChinese};
    return {bold ? kDejaVuBold : kDejaVu, 0};
}
}  // namespace

FontFace faceFor(const FontSpec& font) {
    if (font.kind == FontKind::TTF && !font.name.empty()) {
        std::string path = FileUtils::shared().fullPathForFilename(font.name);
        if (!path.empty()) return {path, 0};
        // A font file named after a system font ("Arial.ttf") gets that font.
        return systemFace(std::filesystem::path(font.name).stem().string());
    }
    return systemFace(font.name);
}

const std::vector<FontFace>& fallbackFaces() {
    static const std::vector<FontFace> faces = [] {
        std::vector<FontFace> f{{kDejaVu, 0}};
        if (std::filesystem::exists(kNotoArabic)) f.push_back({kNotoArabic, 0});
        f.push_back({kNotoCjk, kCjkSimplifiedChinese});
        return f;
    }();
    return faces;
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) logErrorf("render: SDL_ttf cannot start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* FontLibrary::open(const FontFace& face, int pixelSize, int outline) {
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
    fonts_.emplace(key, font);
    return font;
}

const FontFace& FontLibrary::resolve(const FontSpec& font) {
    auto key = std::make_pair(font.kind, font.name);
    auto it = faces_.find(key);
    if (it == faces_.end()) it = faces_.emplace(key, faceFor(font)).first;
    return it->second;
}

const FontFace& FontLibrary::faceWithGlyph(const FontFace& preferred, char32_t cp) {
    // Coverage does not depend on the size: one size serves every probe.
    constexpr int kProbeSize = 16;
    if (TTF_Font* f = open(preferred, kProbeSize); f && TTF_GlyphIsProvided32(f, cp)) return preferred;
    for (const auto& face : fallbackFaces())
        if (TTF_Font* f = open(face, kProbeSize); f && TTF_GlyphIsProvided32(f, cp)) return face;
    return preferred;
}

}  // namespace plat::render
