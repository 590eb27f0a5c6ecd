// Bitmap-font files (.fnt text) through the parser and the measurer: every
// character and kerning pair kept is a code point, and measuring any text of
// the font's own characters reads only what was parsed.
#include <string>

#include "EngineFiles.h"
#include "platform/engine/BitmapFont.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::startEngineFileTarget(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    plat::BitmapFontConfig parsed;
    const bool ok = plat::parseBitmapFont(text, parsed);
    for (const auto& [cp, glyph] : parsed.glyphs) FUZZ_CHECK(cp <= 0x10FFFF);
    for (const auto& [pair, amount] : parsed.kerning) FUZZ_CHECK(pair.first <= 0x10FFFF && pair.second <= 0x10FFFF);

    // The same file through the measurer, on a text of its characters and
    // of the kerning pairs.
    fuzz::writeBytes(fuzz::scratch() / "font.fnt", text);
    auto& measurer = plat::BitmapFontMeasurer::shared();
    measurer.clear();
    const plat::BitmapFontConfig* loaded = measurer.config("font.fnt");
    FUZZ_CHECK((loaded != nullptr) == ok);
    std::u32string sample;
    for (const auto& [cp, glyph] : parsed.glyphs) sample += cp;
    for (const auto& [pair, amount] : parsed.kerning) sample += {pair.first, pair.second};
    sample += U"?\U0010FFFF";
    plat::FontSpec font;
    font.name = "font.fnt";
    (void)measurer.lineWidth(font, sample);
    (void)measurer.lineHeight(font);
    measurer.clear();
    return 0;
}
