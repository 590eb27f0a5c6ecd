#include "platform/engine/TextMeasurer.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <numeric>

#include "platform/engine/BitmapFont.h"
#include "platform/engine/Utf8.h"

namespace plat {

namespace {
std::shared_ptr<TextMeasurer>& current() {
    static std::shared_ptr<TextMeasurer> m = std::make_shared<FixedTextMeasurer>();
    return m;
}

// Below the Hebrew block nothing is right to left and nothing steers the
// direction, so such a text needs no bidi pass in a left-to-right paragraph.
bool mayNeedBidi(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= 0x0590; });
}

// The advances of a paragraph, one level run at a time.
std::vector<float> paragraphAdvances(const TextMeasurer& m, const FontSpec& font, std::u32string_view para,
                                     const std::vector<uint8_t>& levels) {
    std::vector<float> adv(para.size(), 0.0f);
    for (size_t i = 0; i < para.size();) {
        size_t j = i + 1;
        while (j < para.size() && levels[j] == levels[i]) ++j;
        m.runAdvances(font, para.substr(i, j - i), levels[i] % 2 == 1, adv.data() + i);
        i = j;
    }
    return adv;
}

// A line is [start, end) of its paragraph; `brokeInWord` when it ends inside
// a piece that could not be kept whole.
struct LineSpan {
    size_t start, end;
    bool brokeInWord;
};

bool isSpace(char32_t c) { return c == U' '; }

// A word broken between its characters never separates a mark (an accent, a
// vowel sign, a joiner) from the letter it belongs to.
bool mayBreakBefore(char32_t c) {
    if (c == 0x200D) return false;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return false;
        default:
            return true;
    }
}

// Break opportunities: after a run of spaces, and on both sides of a wide
// character. Lines are filled greedily; a piece wider than the line breaks
// between its characters.
std::vector<LineSpan> breakLines(std::u32string_view para, const std::vector<float>& adv, float wrapWidth) {
    std::vector<LineSpan> lines;
    if (wrapWidth <= 0 || para.empty()) {
        lines.push_back({0, para.size(), false});
        return lines;
    }
    std::vector<double> sum(para.size() + 1, 0.0);
    for (size_t i = 0; i < para.size(); ++i) sum[i + 1] = sum[i] + adv[i];
    // Width of [a, b) without its trailing spaces.
    auto width = [&](size_t a, size_t b) {
        while (b > a && isSpace(para[b - 1])) --b;
        return sum[b] - sum[a];
    };
    // The end of the piece that starts at i.
    auto pieceEnd = [&](size_t i) {
        if (isWideCodePoint(para[i])) return i + 1;
        size_t j = i;
        while (j < para.size() && !isWideCodePoint(para[j]) && !isSpace(para[j])) ++j;
        while (j < para.size() && isSpace(para[j])) ++j;
        return std::max(j, i + 1);
    };
    size_t start = 0, end = 0;
    while (end < para.size()) {
        const size_t next = pieceEnd(end);
        if (end == start || width(start, next) <= wrapWidth) {
            end = next;
            // A piece wider than the line breaks between its characters.
            while (width(start, end) > wrapWidth && end - start > 1) {
                size_t fit = start + 1;
                while (fit < end && !mayBreakBefore(para[fit])) ++fit;
                for (size_t next = fit + 1; next < end && width(start, next) <= wrapWidth; ++next)
                    if (mayBreakBefore(para[next])) fit = next;
                if (fit >= end) break;
                lines.push_back({start, fit, true});
                start = fit;
            }
            continue;
        }
        lines.push_back({start, end, false});
        start = end;
    }
    lines.push_back({start, end, false});
    return lines;
}
}  // namespace

float TextMeasurer::lineWidth(const FontSpec& font, std::u32string_view text) const {
    const bool rtl = isRightToLeftText(text);
    const std::vector<uint8_t> levels = embeddingLevels(text, rtl);
    const std::vector<float> adv = paragraphAdvances(*this, font, text, levels);
    return std::accumulate(adv.begin(), adv.end(), 0.0f);
}

TextMeasurer& textMeasurer() { return *current(); }
void setTextMeasurer(std::shared_ptr<TextMeasurer> m) {
    current() = m ? std::move(m) : std::make_shared<FixedTextMeasurer>();
}

const TextMeasurer& measurerFor(const FontSpec& font) {
    if (font.kind == FontKind::Bitmap) return BitmapFontMeasurer::shared();
    return textMeasurer();
}

void FixedTextMeasurer::runAdvances(const FontSpec& font, std::u32string_view run, bool, float* advances) const {
    for (size_t i = 0; i < run.size(); ++i) advances[i] = isWideCodePoint(run[i]) ? font.size : font.size * 0.5f;
}

// --- direction ---

bool isRightToLeftText(std::u32string_view text) {
    if (!mayNeedBidi(text)) return false;
    long ltr = 0, rtl = 0;
    int first = 0;  // +1 left to right, -1 right to left
    for (char32_t c : text) {
        const FriBidiCharType t = fribidi_get_bidi_type(FriBidiChar(c));
        if (t == FRIBIDI_TYPE_LTR) {
            ++ltr;
            if (!first) first = 1;
        } else if (t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL) {
            ++rtl;
            if (!first) first = -1;
        }
    }
    return rtl != ltr ? rtl > ltr : first < 0;
}

std::vector<uint8_t> embeddingLevels(std::u32string_view para, bool rightToLeft) {
    std::vector<uint8_t> levels(para.size(), rightToLeft ? 1 : 0);
    if (para.empty() || (!rightToLeft && !mayNeedBidi(para))) return levels;
    const FriBidiStrIndex n = FriBidiStrIndex(para.size());
    std::vector<FriBidiChar> chars(para.begin(), para.end());
    std::vector<FriBidiCharType> types(para.size());
    std::vector<FriBidiBracketType> brackets(para.size());
    std::vector<FriBidiLevel> out(para.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, out.data())) return levels;
    for (size_t i = 0; i < para.size(); ++i) levels[i] = uint8_t(out[i]);
    return levels;
}

std::vector<TextRun> visualRuns(const uint8_t* levels, size_t n) {
    std::vector<TextRun> runs;
    for (size_t i = 0; i < n; ++i) {
        if (!runs.empty() && runs.back().level == levels[i])
            ++runs.back().length;
        else
            runs.push_back({i, 1, int(levels[i])});
    }
    // From the highest level down to the lowest odd one, every stretch of
    // runs at that level or above is reversed.
    int highest = 0, lowestOdd = 1000;
    for (auto& r : runs) {
        highest = std::max(highest, r.level);
        if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
    }
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runs[j].level >= level) ++j;
            std::reverse(runs.begin() + long(i), runs.begin() + long(j));
            i = j;
        }
    }
    return runs;
}

TextLine singleLine(std::string_view utf8, TextDirection direction) {
    const std::u32string cps = utf8ToCodePoints(utf8);
    const bool rtl =
        direction == TextDirection::Auto ? isRightToLeftText(cps) : direction == TextDirection::RightToLeft;
    const std::vector<uint8_t> levels = embeddingLevels(cps, rtl);
    return {std::string(utf8), visualRuns(levels.data(), levels.size()), 0};
}

// --- layout ---

TextLayout layoutText(const TextMeasurer& m, const FontSpec& font, std::string_view text, float wrapWidth,
                      TextDirection direction) {
    TextLayout out;
    out.lineHeight = m.lineHeight(font);
    const std::u32string all = utf8ToCodePoints(text);
    out.rightToLeft =
        direction == TextDirection::Auto ? isRightToLeftText(all) : direction == TextDirection::RightToLeft;
    size_t start = 0;
    while (true) {
        const size_t nl = all.find(U'\n', start);
        const std::u32string_view para =
            std::u32string_view(all).substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        const std::vector<uint8_t> levels = embeddingLevels(para, out.rightToLeft);
        const std::vector<float> adv = paragraphAdvances(m, font, para, levels);
        for (const LineSpan& span : breakLines(para, adv, wrapWidth)) {
            size_t end = span.end;
            if (wrapWidth > 0)
                while (end > span.start && isSpace(para[end - 1])) --end;
            TextLine line;
            line.text = codePointsToUtf8(para.substr(span.start, end - span.start));
            line.runs = visualRuns(levels.data() + span.start, end - span.start);
            for (TextRun& r : line.runs) {
                const size_t from = span.start + r.start;
                if (span.brokeInWord) {
                    // The word's letters take their forms at the break, as drawn.
                    std::vector<float> own(r.length);
                    m.runAdvances(font, para.substr(from, r.length), r.rightToLeft(), own.data());
                    r.width = std::accumulate(own.begin(), own.end(), 0.0f);
                } else {
                    r.width = std::accumulate(adv.begin() + long(from), adv.begin() + long(from + r.length), 0.0f);
                }
                line.width += r.width;
            }
            out.size.width = std::max(out.size.width, line.width);
            out.lines.push_back(std::move(line));
        }
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    out.size.height = out.lineHeight * float(out.lines.size());
    return out;
}

}  // namespace plat
