// Layout files through the reader, as a screen loads them: a file always
// gives a tree, never deeper than the reader's bound, and the sheets, images
// and fonts it names are read from the scratch folder only.
#include "EngineFiles.h"
#include "platform/engine/BitmapFont.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/Texture.h"
#include "platform/ui/LayoutReader.h"

namespace {

size_t depthOf(const plat::Node& node) {
    size_t deepest = 0;
    for (const auto& child : node.getChildren()) deepest = std::max(deepest, depthOf(*child));
    return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::startEngineFileTarget(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeBytes(fuzz::scratch() / "screen.json", fuzz::bytesOf(data, size));
    plat::ui::LayoutResult r = plat::ui::LayoutReader::shared().load("screen.json");
    FUZZ_CHECK(r.root != nullptr);
    FUZZ_CHECK(depthOf(*r.root) <= 66);
    plat::SpriteFrameCache::shared().removeAll();
    plat::TextureCache::shared().removeAllTextures();
    plat::BitmapFontMeasurer::shared().clear();
    return 0;
}
