#include "platform/render/TextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/engine/Utf8.h"

namespace plat::render {

namespace {
// Lines unused for this many frames are dropped; past the soft limit, every
// line unused in the last frame is.
constexpr uint64_t kKeepFrames = 600;
constexpr size_t kSoftLimit = 4000;

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// The script of a letter; empty for characters common to all scripts
// (digits, spaces, punctuation), which join the run around them.
std::string scriptOf(char32_t c) {
    if (in(c, 0x0600, 0x06FF) || in(c, 0x0750, 0x077F) || in(c, 0x08A0, 0x08FF) || in(c, 0xFB50, 0xFDFF) ||
        in(c, 0xFE70, 0xFEFF))
        return "Arab";
    if (in(c, 0x0590, 0x05FF)) return "Hebr";
    if (in(c, 0x0400, 0x052F)) return "Cyrl";
    if (in(c, 0xAC00, 0xD7AF) || in(c, 0x1100, 0x11FF)) return "Hang";
    if (in(c, 0x3040, 0x30FF)) return "Kana";
    if (in(c, 0x2E80, 0x2FFF) || in(c, 0x3400, 0x9FFF) || in(c, 0xF900, 0xFAFF) || c >= 0x20000) return "Hani";
    if (in(c, 'A', 'Z') || in(c, 'a', 'z') || in(c, 0x00C0, 0x024F)) return "Latn";
    return {};
}

// Reverses, from the highest level down to the lowest odd one, every
// stretch of runs at that level or above (rule L2 of the bidi algorithm).
void reorderVisually(std::vector<BidiRun>& runs) {
    if (runs.empty()) return;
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
}
}  // namespace

std::vector<BidiRun> bidiRuns(std::u32string_view line) {
    std::vector<BidiRun> runs;
    if (line.empty()) return runs;
    const FriBidiStrIndex n = FriBidiStrIndex(line.size());
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data())) {
        runs.push_back({0, line.size(), 0});
        return runs;
    }
    for (size_t i = 0; i < line.size(); ++i) {
        if (!runs.empty() && runs.back().level == levels[i]) {
            ++runs.back().length;
        } else {
            runs.push_back({i, 1, int(levels[i])});
        }
    }
    reorderVisually(runs);
    return runs;
}

std::vector<ShapedRun> shapedRuns(std::u32string_view line, const FontFace& preferred, FontLibrary& fonts) {
    std::vector<ShapedRun> out;
    for (const BidiRun& b : bidiRuns(line)) {
        std::vector<ShapedRun> pieces;
        for (size_t i = b.start; i < b.start + b.length; ++i) {
            const char32_t c = line[i];
            const std::string script = scriptOf(c);
            const bool common = script.empty();
            // A common character stays in the run it follows when that run's font has it.
            if (!pieces.empty() && common) {
                ShapedRun& last = pieces.back();
                if (fonts.faceWithGlyph(last.face, c) == last.face) {
                    last.text.push_back(c);
                    continue;
                }
            }
            const FontFace& face = fonts.faceWithGlyph(preferred, c);
            if (!pieces.empty() && pieces.back().face == face &&
                (common || pieces.back().script.empty() || pieces.back().script == script)) {
                if (pieces.back().script.empty()) pieces.back().script = script;
                pieces.back().text.push_back(c);
                continue;
            }
            pieces.push_back({std::u32string(1, c), b.rightToLeft(), script, face});
        }
        // The pieces of a right-to-left run stand right to left as well.
        if (b.rightToLeft()) std::reverse(pieces.begin(), pieces.end());
        for (auto& p : pieces) {
            if (p.script.empty()) p.script = b.rightToLeft() ? "Arab" : "Latn";
            out.push_back(std::move(p));
        }
    }
    return out;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache_)
        if (e.image.texture) SDL_DestroyTexture(e.image.texture);
}

SDL_Surface* TextRenderer::renderLine(const FontFace& face, std::string_view utf8, int pixelSize, int outline) {
    const std::u32string cps = utf8ToCodePoints(utf8);
    struct Piece {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, descent = 0;
    for (const ShapedRun& run : shapedRuns(cps, face, fonts_)) {
        TTF_Font* font = fonts_.open(run.face, pixelSize, outline);
        if (!font) continue;
        TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, run.script.c_str());
        const std::string text = codePointsToUtf8(run.text);
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        const int a = TTF_FontAscent(font) + outline;
        pieces.push_back({s, a});
        width += s->w;
        ascent = std::max(ascent, a);
        descent = std::max(descent, s->h - a);
    }
    if (pieces.empty() || width <= 0) {
        for (auto& p : pieces) SDL_FreeSurface(p.surface);
        return nullptr;
    }
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888);
    if (line) SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
    int x = 0;
    for (auto& p : pieces) {
        if (line) {
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, ascent - p.ascent, p.surface->w, p.surface->h};
            SDL_BlitSurface(p.surface, nullptr, line, &dst);
        }
        x += p.surface->w;
        SDL_FreeSurface(p.surface);
    }
    return line;
}

const LineImage& TextRenderer::line(const FontFace& face, std::string_view utf8, int pixelSize, int outline) {
    // Every label line asks each frame: the key is built in a reused buffer
    // so that a hit allocates nothing.
    std::string& key = keyBuffer_;
    key.assign(face.path);
    for (long n : {face.index, long(pixelSize), long(outline)}) {
        key += '|';
        char digits[24];
        key.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    }
    key += '|';
    key += utf8;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Entry e;
        if (SDL_Surface* s = renderLine(face, utf8, pixelSize, outline)) {
            e.image.texture = SDL_CreateTextureFromSurface(renderer_, s);
            if (e.image.texture) SDL_SetTextureBlendMode(e.image.texture, SDL_BLENDMODE_BLEND);
            e.image.width = s->w;
            e.image.height = s->h;
            SDL_FreeSurface(s);
        }
        it = cache_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.image;
}

void TextRenderer::endFrame() {
    const bool crowded = cache_.size() > kSoftLimit;
    for (auto it = cache_.begin(); it != cache_.end();) {
        const uint64_t idle = frame_ - it->second.lastUsed;
        if (idle > kKeepFrames || (crowded && idle > 0)) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace plat::render
