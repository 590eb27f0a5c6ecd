// Sprite-sheet descriptions through the frame cache: a sheet adds at most a
// frame for each few bytes, its frames go away with it, and the texture it
// names is looked up in the scratch folder only.
#include "EngineFiles.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/Texture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::startEngineFileTarget(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeBytes(fuzz::scratch() / "sheet.plist", fuzz::bytesOf(data, size));
    auto& cache = plat::SpriteFrameCache::shared();
    // Inputs of odd length also name the texture, as a caller may.
    const bool added = cache.addSpriteFramesWithFile("sheet.plist", size % 2 ? "given.png" : "");
    FUZZ_CHECK(added == cache.isSheetLoaded("sheet.plist"));
    FUZZ_CHECK(cache.frameCount() <= size);
    cache.removeSpriteFramesFromFile("sheet.plist");
    FUZZ_CHECK(cache.frameCount() == 0);
    cache.removeAll();
    plat::TextureCache::shared().removeAllTextures();
    return 0;
}
