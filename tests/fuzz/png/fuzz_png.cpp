// Image files through the PNG and JPEG header readers and the texture cache:
// a size is only taken from a whole PNG signature and header chunk, or from a
// JPEG's frame header, within the bounds the readers promise; anything else
// keeps the size the caller declared.
#include <cstring>

#include "EngineFiles.h"
#include "platform/engine/Texture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::startEngineFileTarget(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzz::scratch() / "image.png";
    fuzz::writeBytes(file, fuzz::bytesOf(data, size));
    plat::Size read;
    const bool ok = plat::readPngSize(file.string(), read);
    if (ok) {
        FUZZ_CHECK(size >= 24 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0 &&
                   std::memcmp(data + 12, "IHDR", 4) == 0);
        FUZZ_CHECK(read.width >= 1 && read.width <= 65535 && read.height >= 1 && read.height <= 65535);
    }
    plat::Size jpeg;
    const bool isJpeg = !ok && plat::readJpegSize(file.string(), jpeg);
    if (isJpeg) {
        FUZZ_CHECK(size >= 4 && data[0] == 0xFF && data[1] == 0xD8);
        FUZZ_CHECK(jpeg.width >= 1 && jpeg.height >= 1);
    }
    const plat::Size declared(7, 9);
    plat::TexturePtr texture = plat::TextureCache::shared().addImage("image.png", declared);
    FUZZ_CHECK(!texture->placeholder);
    FUZZ_CHECK(texture->size == (ok ? read : isJpeg ? jpeg : declared));
    plat::TextureCache::shared().removeAllTextures();
    return 0;
}
