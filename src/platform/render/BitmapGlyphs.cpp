/*
 * Reads a text .fnt file line by line, letting the first word of each line decide whether it fills
 * the page name, the base or a glyph. Lines with other tags are ignored, and values are picked out
 * by key, so their order does not matter.
 */
#include "platform/render/BitmapGlyphs.h"

#include <sstream>

namespace plat::render {

namespace {
// The value of key=value in a line of space-separated fields; quotes dropped.
bool field(const std::string& line, const std::string& key, std::string& out) {
    std::istringstream in(line);
    std::string token;
    while (in >> token) {
        // Matching from the start and including the "=" keeps "x" from finding "xoffset=4".
        if (token.rfind(key + "=", 0) != 0) continue;
        out = token.substr(key.size() + 1);
        if (out.size() >= 2 && out.front() == '"' && out.back() == '"') out = out.substr(1, out.size() - 2);
        return true;
    }
    return false;
}

// A missing or unreadable value counts as 0 rather than failing the whole font.
float number(const std::string& line, const char* key) {
    std::string v;
    if (!field(line, key, v)) return 0;
    try {
        return std::stof(v);
    } catch (...) {
        return 0;
    }
}
}  // namespace

bool parseBitmapGlyphs(const std::string& fntText, BitmapGlyphs& out) {
    std::istringstream in(fntText);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string tag = line.substr(0, line.find(' '));
        if (tag == "page") {
            field(line, "file", out.page);
        } else if (tag == "common") {
            out.base = number(line, "base");
        } else if (tag == "char") {
            BitmapGlyph g{number(line, "x"),       number(line, "y"),       number(line, "width"),
                          number(line, "height"),  number(line, "xoffset"), number(line, "yoffset"),
                          number(line, "xadvance")};
            // A repeated id replaces the earlier glyph. Passing the id through a float loses
            // nothing, since floats hold integers exactly up to 2^24, above the last Unicode code
            // point.
            out.glyphs[char32_t(number(line, "id"))] = g;
        }
    }
    return !out.glyphs.empty();
}

}  // namespace plat::render
