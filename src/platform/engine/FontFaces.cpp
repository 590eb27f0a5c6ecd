/*
 * Turns a label's font into a file path and face index. A TTF name found on the search path is
 * used as it stands, and other names go through substring matching that picks the CJK or DejaVu
 * family, regular or bold. Only the Arabic fallback is checked for existence here; the other
 * system paths are returned untested, so a caller must cope with a file that will not open.
 */
#include "platform/engine/FontFaces.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/FileUtils.h"

namespace plat {

namespace {
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string kNotoArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
const std::string kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const std::string kNotoCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Faces of NotoSansCJK*.ttc: 0 Japanese, 1 Korean, 2 Simplified Chinese.
constexpr long kCjkSimplifiedChinese = 2;

// The lambda takes unsigned char because std::tolower is undefined for the negative values that
// UTF-8 bytes have where char is signed.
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
    const bool bold = contains(lower(name), "bold");
    if (isChineseFontName(name)) return {bold ? kNotoCjkBold : kNotoCjk, kCjkSimplifiedChinese};
    return {bold ? kDejaVuBold : kDejaVu, 0};
}
}  // namespace

FontFace faceFor(const FontSpec& font) {
    if (font.kind == FontKind::TTF && !font.name.empty()) {
        std::string path = FileUtils::shared().fullPathForFilename(font.name);
        if (!path.empty()) return {path, 0};
        // The stem drops folder and extension: "fonts/Arial-Bold.ttf" becomes "Arial-Bold", which
        // contains "bold" and no Chinese name, so it gets DejaVuSans-Bold.
        return systemFace(std::filesystem::path(font.name).stem().string());
    }
    return systemFace(font.name);
}

const std::vector<FontFace>& fallbackFaces() {
    // Built once, on the first call, so an Arabic font installed later is not noticed until a
    // restart.
    static const std::vector<FontFace> faces = [] {
        std::vector<FontFace> f{{kDejaVu, 0}};
        if (std::filesystem::exists(kNotoArabic)) f.push_back({kNotoArabic, 0});
        f.push_back({kNotoCjk, kCjkSimplifiedChinese});
        return f;
    }();
    return faces;
}

}  // namespace plat
