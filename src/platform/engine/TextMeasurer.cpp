#include "platform/engine/TextMeasurer.h"

#include <algorithm>

#include "platform/engine/BitmapFont.h"
#include "platform/engine/Utf8.h"

namespace plat {

namespace {
std::shared_ptr<TextMeasurer>& current() {
    static std::shared_ptr<TextMeasurer> m = std::make_shared<FixedTextMeasurer>();
    return m;
}

bool breaksAnywhere(char32_t cp) { return isWideCodePoint(cp); }

// Splits a paragraph into pieces that may not be broken: words with their
// trailing spaces, and single wide characters.
std::vector<std::u32string> pieces(const std::u32string& para) {
    std::vector<std::u32string> out;
    std::u32string cur;
    for (size_t i = 0; i < para.size(); ++i) {
        char32_t cp = para[i];
        if (breaksAnywhere(cp)) {
            if (!cur.empty()) out.push_back(std::move(cur)), cur.clear();
            out.push_back(std::u32string(1, cp));
            continue;
        }
        cur.push_back(cp);
        if (cp == U' ' && (i + 1 == para.size() || para[i + 1] != U' ')) out.push_back(std::move(cur)), cur.clear();
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

std::u32string trimRight(std::u32string s) {
    while (!s.empty() && s.back() == U' ') s.pop_back();
    return s;
}
}  // namespace

TextMeasurer& textMeasurer() { return *current(); }
void setTextMeasurer(std::shared_ptr<TextMeasurer> m) {
    current() = m ? std::move(m) : std::make_shared<FixedTextMeasurer>();
}

const TextMeasurer& measurerFor(const FontSpec& font) {
    if (font.kind == FontKind::Bitmap) return BitmapFontMeasurer::shared();
    return textMeasurer();
}

float FixedTextMeasurer::lineWidth(const FontSpec& font, std::u32string_view text) const {
    float w = 0;
    for (char32_t cp : text) w += isWideCodePoint(cp) ? font.size : font.size * 0.5f;
    return w;
}

TextLayout layoutText(const TextMeasurer& m, const FontSpec& font, std::string_view text, float wrapWidth) {
    TextLayout out;
    out.lineHeight = m.lineHeight(font);
    std::vector<std::u32string> lines;
    std::u32string all = utf8ToCodePoints(text);
    size_t start = 0;
    while (true) {
        size_t nl = all.find(U'\n', start);
        std::u32string para = all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (wrapWidth <= 0) {
            lines.push_back(para);
        } else {
            std::u32string line;
            for (auto& piece : pieces(para)) {
                std::u32string candidate = line + piece;
                if (line.empty() || m.lineWidth(font, trimRight(candidate)) <= wrapWidth) {
                    line = std::move(candidate);
                } else {
                    lines.push_back(trimRight(line));
                    line = piece;
                }
                // A piece wider than the line breaks between its characters.
                while (m.lineWidth(font, trimRight(line)) > wrapWidth && line.size() > 1) {
                    size_t fit = 1;
                    while (fit < line.size() && m.lineWidth(font, line.substr(0, fit + 1)) <= wrapWidth) ++fit;
                    lines.push_back(line.substr(0, fit));
                    line = line.substr(fit);
                }
            }
            lines.push_back(trimRight(line));
        }
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    for (auto& l : lines) {
        out.lines.push_back(codePointsToUtf8(l));
        out.widths.push_back(m.lineWidth(font, l));
        out.size.width = std::max(out.size.width, out.widths.back());
    }
    out.size.height = out.lineHeight * lines.size();
    return out;
}

}  // namespace plat
