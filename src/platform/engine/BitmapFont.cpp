/*
 * Turns .fnt text into lookup tables and answers text measuring from them. Each line is split into
 * key=value fields, and its first word decides which part of the config they fill. The measurer
 * parses a font when it is first asked for and keeps the outcome by file name, failures included.
 * Advances and line heights come from that config, or from the fixed fallback measurer when there
 * is none.
 */
#include "platform/engine/BitmapFont.h"

#include <optional>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"

namespace plat {

namespace {
// key=value pairs of one line; quoted values keep their spaces.
std::map<std::string, std::string> fields(const std::string& line) {
    // Each pass finds the next '=', takes the word before it as the key and resumes after the
    // value. From `char id=65 x=10` come id and x; the leading tag has no '=' and drops out. A
    // repeated key keeps its last value.
    std::map<std::string, std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        size_t keyStart = line.rfind(' ', eq);
        keyStart = keyStart == std::string::npos ? 0 : keyStart + 1;
        std::string key = line.substr(keyStart, eq - keyStart);
        size_t v = eq + 1, end;
        if (v < line.size() && line[v] == '"') {
            // A quoted value ends at the next quote, not at a space, so `face="My Font"` stays
            // whole. Without a closing quote it runs to the end of the line.
            end = line.find('"', v + 1);
            if (end == std::string::npos) end = line.size();
            out[key] = line.substr(v + 1, end - v - 1);
            i = end + 1;
        } else {
            end = line.find(' ', v);
            if (end == std::string::npos) end = line.size();
            out[key] = line.substr(v, end - v);
            i = end;
        }
    }
    return out;
}

// A missing key, text that is no number and an out-of-range number all give 0, so the parser never
// throws on a bad field.
float number(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    if (it == f.end()) return 0;
    try {
        return std::stof(it->second);
    } catch (...) {
        return 0;
    }
}

// A character id: a code point, or nothing (logged) for a number that is no
// code point, which converting would make undefined.
std::optional<char32_t> codePoint(const std::map<std::string, std::string>& f, const char* key, const char* tag) {
    const float n = number(f, key);
    // A float holds every integer up to 0x10FFFF exactly, so no id is rounded on the way. The
    // comparisons also turn away NaN, and an id of -1 is left out.
    if (n >= 0 && n <= 0x10FFFF) return static_cast<char32_t>(n);
    auto it = f.find(key);
    logErrorf("BitmapFont: a {} line with {}={} is left out: not a character", tag, key,
              it == f.end() ? std::string() : it->second);
    return std::nullopt;
}
}  // namespace

// Fills `out` as it reads, so entries are there even when the result is false. A later line for
// the same character, pair or page replaces the earlier one.
bool parseBitmapFont(const std::string& text, BitmapFontConfig& out) {
    std::istringstream in(text);
    std::string line;
    bool common = false;
    while (std::getline(in, line)) {
        // Files with CRLF line ends leave a '\r' here, which would otherwise stick to the last
        // unquoted value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string tag = line.substr(0, line.find(' '));
        auto f = fields(line);
        if (tag == "common") {
            out.lineHeight = number(f, "lineHeight");
            common = true;
        } else if (tag == "page") {
            out.page = f["file"];
        } else if (tag == "char") {
            if (std::optional<char32_t> id = codePoint(f, "id", "char"))
                out.glyphs[*id] = {number(f, "x"),       number(f, "y"),       number(f, "width"),
                                   number(f, "height"),  number(f, "xoffset"), number(f, "yoffset"),
                                   number(f, "xadvance")};
        } else if (tag == "kerning") {
            std::optional<char32_t> first = codePoint(f, "first", "kerning");
            // The second id is looked at only when the first is good, so a bad line logs one fault
            // at most.
            std::optional<char32_t> second = first ? codePoint(f, "second", "kerning") : std::nullopt;
            if (second) out.kerning[{*first, *second}] = number(f, "amount");
        }
    }
    return common;
}

float BitmapFontConfig::advance(char32_t cp) const {
    auto g = glyphs.find(cp);
    return g == glyphs.end() ? 0 : g->second.xadvance;
}

float BitmapFontConfig::kerningBetween(char32_t first, char32_t second) const {
    auto k = kerning.find({first, second});
    return k == kerning.end() ? 0 : k->second;
}

BitmapFontMeasurer& BitmapFontMeasurer::shared() {
    static BitmapFontMeasurer m;
    return m;
}

// The pointer belongs to the cache and must not be kept across clear().
const BitmapFontConfig* BitmapFontMeasurer::config(const std::string& fntFile) const {
    if (fntFile.empty()) return nullptr;
    auto it = fonts_.find(fntFile);
    if (it != fonts_.end()) return it->second.get();
    std::shared_ptr<BitmapFontConfig> cfg = std::make_shared<BitmapFontConfig>();
    std::string text;
    if (!FileUtils::shared().getContents(fntFile, text)) {
        logErrorf("BitmapFont: font file \"{}\" is missing", fntFile);
        cfg = nullptr;
    } else if (!parseBitmapFont(text, *cfg)) {
        logErrorf("BitmapFont: font file \"{}\" is not a .fnt text file", fntFile);
        cfg = nullptr;
    }
    // A null entry is stored for a failed file too, so later calls return at the lookup above
    // without reading or logging again.
    fonts_[fntFile] = cfg;
    return cfg.get();
}

// Writes one advance per character, so `advances` needs room for run.size() floats. With advances
// 10 and 12 and a kerning of -1 between them, the result is 9 and 12.
void BitmapFontMeasurer::runAdvances(const FontSpec& font, std::u32string_view run, bool rightToLeft,
                                     float* advances) const {
    const BitmapFontConfig* cfg = config(font.name);
    if (!cfg) return fallback_.runAdvances(font, run, rightToLeft, advances);
    // A pair's kerning counts with the first of the two.
    for (size_t i = 0; i < run.size(); ++i)
        advances[i] = cfg->advance(run[i]) + (i + 1 < run.size() ? cfg->kerningBetween(run[i], run[i + 1]) : 0.0f);
}

float BitmapFontMeasurer::lineHeight(const FontSpec& font) const {
    const BitmapFontConfig* cfg = config(font.name);
    return cfg ? cfg->lineHeight : fallback_.lineHeight(font);
}

}  // namespace plat
