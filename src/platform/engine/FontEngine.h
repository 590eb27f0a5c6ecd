#pragma once
// Real fonts, shared by measuring and drawing so that a text is drawn as it
// was measured: faces opened once each (HarfBuzz for shaping and metrics,
// FreeType for glyph images), the fallback faces for characters a font
// lacks, runs of one direction shaped by HarfBuzz (cached), and glyph
// images at any pixel size, with an outline when asked. Positions and
// advances are in ems (1 em = the font size), so one shaping serves every
// size. Game thread only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/FontFaces.h"
#include "platform/engine/TextMeasurer.h"

namespace plat {

struct ShapedGlyph {
    uint32_t index = 0;    // glyph of the piece's face
    uint32_t cluster = 0;  // the first code point (of the run) it draws
    float advance = 0, dx = 0, dy = 0;
};

// One face and one script of a run.
struct ShapedPiece {
    int face = -1;
    std::vector<ShapedGlyph> glyphs;  // visual order
    float advance = 0;
};

struct ShapedRun {
    std::vector<ShapedPiece> pieces;  // visual order, left to right
    std::vector<float> advances;      // per code point, logical order
    float advance = 0;
};

// Vertical metrics in ems: ascent above the baseline, descent below it.
struct FaceMetrics {
    float ascent = 0.8f, descent = 0.2f, lineHeight = 1.2f;
};

// A glyph's coverage, 0..255, rows top down; `left` and `top` place it
// from the pen on the baseline (top upwards).
struct GlyphImage {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

class FontEngine {
public:
    static FontEngine& shared();
    FontEngine();
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    // False when not one fallback face can be opened.
    bool ok();
    // The face of a label's font (faceFor, remembered); -1 when neither it
    // nor any fallback can be opened.
    int faceOf(const FontSpec& font);
    // The face of a file, opened once; -1 when it cannot be (logged once).
    int open(const FontFace& face);
    const FontFace& face(int id) const;
    // The first of `preferred` and the fallbacks that has the character;
    // `preferred` when none has it.
    int faceWithGlyph(int preferred, char32_t cp);
    FaceMetrics metrics(int face) const;
    // A run of one direction, split by script and face and shaped. The
    // result stays valid until the next call of shape.
    const ShapedRun& shape(int preferred, std::u32string_view run, bool rightToLeft);
    // A glyph's image at a pixel size (fractions allowed), with an outline
    // of that many pixels. Valid until trimGlyphs.
    const GlyphImage& glyph(int face, uint32_t index, float pixelSize, int outline);
    // Forgets glyph images when there are many (between frames).
    void trimGlyphs();
    // Forgets every shaping, glyph image and font name's face (a fresh
    // start for a test kit, a cold start for a benchmark); files stay open.
    void clearCaches();
    size_t cachedRuns() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
