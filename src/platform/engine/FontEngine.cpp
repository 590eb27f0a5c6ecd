/*
 * Turns text into positioned glyphs with HarfBuzz and glyphs into coverage images with FreeType. A
 * font is resolved to a face id by faceOf(), shape() splits a run over that face and the
 * fallbacks, and glyph() draws a glyph index of the face its piece names. Face ids are indexes
 * into a list that only grows, so they stay valid for the engine's life. Shapings, images and font
 * look-ups are cached. Calls share scratch buffers and caches without a lock, so they must not
 * overlap between threads.
 */
#include "platform/engine/FontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"

namespace plat {

namespace {
// Cached shapings and glyph images are dropped past these counts.
constexpr size_t kMaxRuns = 4096;
constexpr size_t kMaxGlyphs = 16384;

// Characters of these scripts can sit in a piece of any script without forcing a split.
bool joinsAnyScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// Identifies one cached image. The size is a whole number of 1/64 pixels, so equal sizes compare
// exactly: 12.5 pixels is 800.
struct GlyphKey {
    int face;
    uint32_t index;
    int32_t size64;  // pixel size in 1/64
    int outline;
    bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const {
        size_t h = std::hash<uint64_t>()((uint64_t(uint32_t(k.face)) << 32) | k.index);
        return h ^ (std::hash<uint64_t>()((uint64_t(uint32_t(k.size64)) << 16) ^ uint64_t(k.outline)) * 31);
    }
};

// Font lookups borrow the label's font name instead of copying it.
struct FontKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        // Both sides become views, so a stored string and a borrowed name sort alike and find()
        // needs no temporary string.
        return std::pair<FontKind, std::string_view>(a.first, a.second) <
               std::pair<FontKind, std::string_view>(b.first, b.second);
    }
};
}  // namespace

struct FontEngine::Impl {
    // One opened font face. The HarfBuzz side is set up by open(); the FreeType side waits until a
    // glyph is first drawn.
    struct Face {
        FontFace file;
        hb_blob_t* blob = nullptr;
        hb_face_t* hbFace = nullptr;
        hb_font_t* hbFont = nullptr;
        // Font units per em; shaping results are divided by it to give sizes in ems.
        float upem = 1000;
        FaceMetrics metrics;
        FT_Face ft = nullptr;
        // Set on the first attempt, whether it worked or not, so a failing face is neither retried
        // nor logged again.
        bool ftTried = false;
        // The size last set on `ft`, 0 before the first; render() compares it to skip needless
        // size changes.
        int32_t ftSize64 = 0;
    };

    std::vector<std::unique_ptr<Face>> faces;
    // Holds -1 for files that failed to open, so each is tried and logged once.
    std::map<FontFace, int> byFile;
    std::map<std::pair<FontKind, std::string>, int, FontKeyLess> byFont;
    std::vector<int> fallbacks;
    bool fallbacksOpened = false;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::unordered_map<std::u32string, ShapedRun> runs;
    // Scratch for shape(), kept as a member so that a cache hit can reuse its storage.
    std::u32string key;
    std::vector<uint32_t> codes;
    std::unordered_map<GlyphKey, GlyphImage, GlyphKeyHash> glyphs;
    FT_Library ft = nullptr;
    FT_Stroker stroker = nullptr;
    GlyphImage none;

    // FT_Done_FreeType also destroys the library's remaining faces, so the faces and the stroker
    // must be released before it.
    ~Impl() {
        for (auto& f : faces) {
            if (f->ft) FT_Done_Face(f->ft);
            hb_font_destroy(f->hbFont);
            hb_face_destroy(f->hbFace);
            hb_blob_destroy(f->blob);
        }
        if (stroker) FT_Stroker_Done(stroker);
        if (ft) FT_Done_FreeType(ft);
        hb_buffer_destroy(buffer);
    }

    // Returns the face's id, or -1 when it cannot be opened. The same file and index give the same
    // id each time.
    int open(const FontFace& file) {
        if (auto it = byFile.find(file); it != byFile.end()) return it->second;
        int id = -1;
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path.c_str());
        hb_face_t* face = blob ? hb_face_create(blob, unsigned(file.index)) : nullptr;
        // HarfBuzz returns an empty face rather than null for data it cannot use, so the glyph
        // count is what shows a bad file.
        if (!face || hb_face_get_glyph_count(face) == 0) {
            logErrorf("fonts: font \"{}\" (face {}) cannot be opened", file.path, file.index);
            hb_face_destroy(face);
            hb_blob_destroy(blob);
        } else {
            auto f = std::make_unique<Face>();
            f->file = file;
            f->blob = blob;
            f->hbFace = face;
            f->hbFont = hb_font_create(face);
            f->upem = float(hb_face_get_upem(face));
            // With the scale equal to the em size, HarfBuzz reports positions in font units: an
            // advance of 500 at 1000 units per em becomes 0.5 em, or 12 pixels at size 24.
            hb_font_set_scale(f->hbFont, int(f->upem), int(f->upem));
            hb_font_extents_t e{};
            if (hb_font_get_h_extents(f->hbFont, &e) && e.ascender - e.descender > 0) {
                f->metrics.ascent = float(e.ascender) / f->upem;
                // The descender lies below the baseline and is negative, hence the sign change. At
                // 1000 units per em, 800, -200 and a gap of 90 give ascent 0.8, descent 0.2 and
                // line height 1.09.
                f->metrics.descent = float(-e.descender) / f->upem;
                f->metrics.lineHeight = float(e.ascender - e.descender + e.line_gap) / f->upem;
            }
            id = int(faces.size());
            faces.push_back(std::move(f));
        }
        byFile.emplace(file, id);
        return id;
    }

    const std::vector<int>& fallbackIds() {
        if (!fallbacksOpened) {
            // Set even if no fallback opens, so the list is built once.
            fallbacksOpened = true;
            for (const FontFace& f : fallbackFaces())
                if (int id = open(f); id >= 0) fallbacks.push_back(id);
        }
        return fallbacks;
    }

    bool has(int face, char32_t cp) const {
        hb_codepoint_t g = 0;
        return face >= 0 && hb_font_get_nominal_glyph(faces[size_t(face)]->hbFont, cp, &g);
    }

    // Tries the preferred face, then the fallbacks in order. When none has the character it
    // returns `preferred`, which may be -1, so the result does not prove that the glyph exists.
    int faceWithGlyph(int preferred, char32_t cp) {
        if (has(preferred, cp)) return preferred;
        for (int f : fallbackIds())
            if (has(f, cp)) return f;
        return preferred;
    }

    struct Piece {
        size_t start, length;
        int face;
        hb_script_t script;
    };

    // Pieces of one face and one script, in logical order. A character
    // common to all scripts (digits, spaces, punctuation, marks) stays with
    // the piece before it when that piece's face has it.
    std::vector<Piece> split(int preferred, std::u32string_view run) {
        std::vector<Piece> pieces;
        for (size_t i = 0; i < run.size(); ++i) {
            const char32_t c = run[i];
            const hb_script_t script = hb_unicode_script(unicode, c);
            const bool common = joinsAnyScript(script);
            // Checked before the preferred face, so a space or digit after fallback text does not
            // break the piece in two.
            if (!pieces.empty() && common && has(pieces.back().face, c)) {
                ++pieces.back().length;
                continue;
            }
            const int face = faceWithGlyph(preferred, c);
            if (!pieces.empty() && pieces.back().face == face &&
                (common || joinsAnyScript(pieces.back().script) || pieces.back().script == script)) {
                // A piece begun by common characters takes the script of the first letter that
                // joins it: "(a" in one face starts as common and ends as a single Latin piece of
                // length 2.
                if (!common) pieces.back().script = script;
                ++pieces.back().length;
                continue;
            }
            pieces.push_back({i, 1, face, common ? HB_SCRIPT_COMMON : script});
        }
        return pieces;
    }

    // `codes` holds the run's code points.
    void shapePiece(const Piece& p, bool rtl, ShapedRun& out) {
        ShapedPiece piece;
        piece.face = p.face;
        // No face at all: a piece without glyphs and with no advance is still added.
        if (p.face < 0) {
            out.pieces.push_back(std::move(piece));
            return;
        }
        const Face& f = *faces[size_t(p.face)];
        hb_buffer_clear_contents(buffer);
        // The whole run is the context, so letters join across pieces.
        hb_buffer_add_utf32(buffer, codes.data(), int(codes.size()), unsigned(p.start), int(p.length));
        hb_buffer_set_direction(buffer, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_script_t script = p.script;
        // A piece of only common characters has no script of its own, so the direction picks one
        // for the shaper.
        if (joinsAnyScript(script)) script = rtl ? HB_SCRIPT_ARABIC : HB_SCRIPT_LATIN;
        hb_buffer_set_script(buffer, script);
        hb_buffer_set_language(buffer, hb_language_get_default());
        // Keeps clusters as fine as possible, so that marks are not merged into their base's
        // cluster and advances can be told apart by character.
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        hb_shape(f.hbFont, buffer, nullptr, 0);
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
        piece.glyphs.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            ShapedGlyph g;
            g.index = info[i].codepoint;
            g.cluster = info[i].cluster;
            g.advance = float(pos[i].x_advance) / f.upem;
            g.dx = float(pos[i].x_offset) / f.upem;
            g.dy = float(pos[i].y_offset) / f.upem;
            // Clusters are character positions in the whole run, not in the piece. A ligature's
            // advance is booked on its cluster's character: if "fi" becomes one glyph, "f" gets
            // all of it and "i" stays 0.
            if (g.cluster < out.advances.size()) out.advances[g.cluster] += g.advance;
            piece.advance += g.advance;
            piece.glyphs.push_back(g);
        }
        out.advance += piece.advance;
        out.pieces.push_back(std::move(piece));
    }

    // Opens the FreeType face on first use, so text that is only measured never needs it. Returns
    // null on failure.
    FT_Face freetype(int id) {
        Face& f = *faces[size_t(id)];
        if (f.ftTried) return f.ft;
        f.ftTried = true;
        if (!ft && FT_Init_FreeType(&ft) != 0) {
            ft = nullptr;
            logError("fonts: FreeType cannot start; no text is drawn");
            return nullptr;
        }
        if (FT_New_Face(ft, f.file.path.c_str(), f.file.index, &f.ft) != 0) {
            f.ft = nullptr;
            logErrorf("fonts: FreeType cannot open \"{}\" (face {}); its text is not drawn", f.file.path, f.file.index);
        }
        return f.ft;
    }

    // Draws one glyph, grown by `outline` pixels when that is above zero. Any failure gives an
    // image without coverage, which glyph() caches like any other.
    GlyphImage render(int id, uint32_t index, int32_t size64, int outline) {
        GlyphImage img;
        FT_Face face = freetype(id);
        if (!face) return img;
        Face& f = *faces[size_t(id)];
        if (f.ftSize64 != size64) {
            // At 72 dpi a point is a pixel, so the 1/64-point size FreeType expects is the pixel
            // size in 1/64.
            if (FT_Set_Char_Size(face, 0, size64, 72, 72) != 0) return img;
            f.ftSize64 = size64;
        }
        // Embedded bitmaps are refused because the stroker below needs an outline.
        if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return img;
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) return img;
        if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (!stroker && FT_Stroker_New(ft, &stroker) != 0) stroker = nullptr;
            if (stroker) {
                // The radius is in 1/64 pixels, hence the factor 64.
                FT_Stroker_Set(stroker, FT_Fixed(outline) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
                // Takes the outer border and replaces `glyph` with it, freeing the old one.
                // Rendered, it is the filled shape grown outwards, not a hollow ring.
                FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
            }
        }
        // On success the bitmap glyph replaces the outline and frees it; on failure `glyph` is
        // unchanged. The single FT_Done_Glyph at the end therefore fits both cases.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_LIGHT, nullptr, 1) == 0) {
            const auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
            const FT_Bitmap& b = bg->bitmap;
            img.left = bg->left;
            img.top = bg->top;
            // A space has an empty bitmap and leaves the image at its default size.
            if (b.pixel_mode == FT_PIXEL_MODE_GRAY && b.width > 0 && b.rows > 0) {
                img.width = int(b.width);
                img.height = int(b.rows);
                img.coverage.resize(size_t(img.width) * size_t(img.height));
                // Copied row by row because FreeType's rows may be padded: the pitch, not the
                // width, leads from one to the next.
                for (int y = 0; y < img.height; ++y)
                    std::memcpy(img.coverage.data() + size_t(y) * size_t(img.width), b.buffer + long(y) * b.pitch,
                                size_t(img.width));
            }
        }
        FT_Done_Glyph(glyph);
        return img;
    }
};

FontEngine& FontEngine::shared() {
    static FontEngine engine;
    return engine;
}

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
FontEngine::~FontEngine() = default;

// True when at least one fallback face opens; the first call may open them all.
bool FontEngine::ok() { return !impl_->fallbackIds().empty(); }

int FontEngine::open(const FontFace& face) { return impl_->open(face); }

const FontFace& FontEngine::face(int id) const {
    static const FontFace none;
    return id >= 0 && size_t(id) < impl_->faces.size() ? impl_->faces[size_t(id)]->file : none;
}

// The result is cached by kind and name, so a missing font is logged once until clearCaches(). If
// the chosen face cannot be opened, the first fallback takes its place, and -1 is left only when
// there is none.
int FontEngine::faceOf(const FontSpec& font) {
    auto& byFont = impl_->byFont;
    auto it = byFont.find(std::pair<FontKind, std::string_view>(font.kind, font.name));
    if (it != byFont.end()) return it->second;
    if (font.kind == FontKind::TTF && !font.name.empty() && FileUtils::shared().fullPathForFilename(font.name).empty())
        logErrorf("fonts: font \"{}\" is not on the search path; a system font stands in", font.name);
    int id = impl_->open(faceFor(font));
    if (id < 0 && !impl_->fallbackIds().empty()) id = impl_->fallbackIds().front();
    byFont.emplace(std::make_pair(font.kind, font.name), id);
    return id;
}

int FontEngine::faceWithGlyph(int preferred, char32_t cp) { return impl_->faceWithGlyph(preferred, cp); }

FaceMetrics FontEngine::metrics(int face) const {
    return face >= 0 && size_t(face) < impl_->faces.size() ? impl_->faces[size_t(face)]->metrics : FaceMetrics{};
}

const ShapedRun& FontEngine::shape(int preferred, std::u32string_view run, bool rightToLeft) {
    Impl& m = *impl_;
    // The key is the face, the direction and the text: face 2 with "ab" left to right is 3, '>',
    // 'a', 'b'. Adding 1 turns the "no face" id -1 into 0.
    m.key.assign(1, char32_t(preferred + 1));
    m.key.push_back(rightToLeft ? U'<' : U'>');
    m.key.append(run);
    if (auto it = m.runs.find(m.key); it != m.runs.end()) return it->second;
    // Clearing ends the life of runs returned earlier, so a caller must not keep the reference
    // across another shape() call.
    if (m.runs.size() >= kMaxRuns) m.runs.clear();
    ShapedRun out;
    out.advances.assign(run.size(), 0.0f);
    std::vector<Impl::Piece> pieces = m.split(preferred, run);
    // The pieces of a right-to-left run stand right to left too.
    if (rightToLeft) std::reverse(pieces.begin(), pieces.end());
    // Must be filled before shapePiece(), which reads the whole run from it. Reversing the pieces
    // does not disturb this, as each keeps its start in logical order.
    m.codes.assign(run.begin(), run.end());
    for (const auto& p : pieces) m.shapePiece(p, rightToLeft, out);
    return m.runs.emplace(m.key, std::move(out)).first->second;
}

// The reference stays valid while more glyphs are added, since map elements do not move;
// trimGlyphs() and clearCaches() can end it. Bad ids and sizes of zero or less give the shared
// empty image.
const GlyphImage& FontEngine::glyph(int face, uint32_t index, float pixelSize, int outline) {
    Impl& m = *impl_;
    if (face < 0 || size_t(face) >= m.faces.size() || pixelSize <= 0) return m.none;
    // Sizes are capped at 1024 pixels, so the stored value is at most 65536.
    const GlyphKey key{face, index, int32_t(std::lround(std::min(pixelSize, 1024.0f) * 64)), outline};
    auto it = m.glyphs.find(key);
    if (it == m.glyphs.end()) it = m.glyphs.emplace(key, m.render(face, index, key.size64, outline)).first;
    return it->second;
}

// Glyphs are dropped here and not in glyph(), so call this only when no returned image is still in
// use.
void FontEngine::trimGlyphs() {
    if (impl_->glyphs.size() > kMaxGlyphs) impl_->glyphs.clear();
}

// The opened faces and failed files stay known, so ids remain valid; only the choice of face for
// each font is made afresh.
void FontEngine::clearCaches() {
    impl_->runs.clear();
    impl_->glyphs.clear();
    impl_->byFont.clear();
}

size_t FontEngine::cachedRuns() const { return impl_->runs.size(); }

}  // namespace plat
