#pragma once
// Where each character of a bitmap font sits on its page: the "char" lines
// of a text .fnt file. (The engine's font config keeps only the advances,
// which is all that measuring needs; drawing needs the rectangles too.)
#include <map>
#include <string>

namespace plat::render {

struct BitmapGlyph {
    float x = 0, y = 0, width = 0, height = 0;  // on the page, origin top left
    float xoffset = 0, yoffset = 0, xadvance = 0;
};

struct BitmapGlyphs {
    std::map<char32_t, BitmapGlyph> glyphs;
    std::string page;  // the page file as the .fnt names it
    float base = 0;
};

// False when the text holds no char line.
bool parseBitmapGlyphs(const std::string& fntText, BitmapGlyphs& out);

}  // namespace plat::render
