// Tile maps (TMX) through the reader and the map node, as a scene loads
// them, with the tileset images looked up in the scratch folder only. A map
// that reads has layers of exactly their tiles, each tile in a tileset, and
// tilesets in rising order that do not overlap; every tile drawn is cut from
// inside its tileset's image. A map that does not read gives an empty map
// node.
#include "EngineFiles.h"
#include "platform/engine/TMXTiledMap.h"
#include "platform/engine/Texture.h"

namespace {

bool insideImage(const plat::TMXTileset& t, const plat::Rect& r) {
    return r.origin.x >= 0 && r.origin.y >= 0 && r.origin.x + r.size.width <= t.imageSize.width &&
           r.origin.y + r.size.height <= t.imageSize.height;
}

void keepsTheFormat(const plat::TMXMapInfo& m) {
    FUZZ_CHECK(m.width >= 1 && m.height >= 1);
    for (size_t i = 0; i < m.tilesets.size(); ++i) {
        const plat::TMXTileset& t = m.tilesets[i];
        FUZZ_CHECK(t.firstGid >= 1 && t.firstGid <= plat::kTMXGidMask && t.tileCount >= 0 && t.columns >= 1);
        if (i > 0) {
            const plat::TMXTileset& before = m.tilesets[i - 1];
            FUZZ_CHECK(uint64_t(t.firstGid) >= uint64_t(before.firstGid) + uint64_t(before.tileCount));
        }
        if (t.tileCount > 0) {
            FUZZ_CHECK(insideImage(t, t.sourceRect(t.firstGid)));
            FUZZ_CHECK(insideImage(t, t.sourceRect(t.firstGid + uint32_t(t.tileCount) - 1)));
        }
    }
    for (const plat::TMXLayerInfo& l : m.layers) {
        FUZZ_CHECK(l.width >= 1 && l.height >= 1 && l.gids.size() == size_t(l.width) * size_t(l.height));
        for (uint32_t g : l.gids) {
            const uint32_t id = g & plat::kTMXGidMask;
            FUZZ_CHECK(id == 0 || m.tilesetFor(id) != nullptr);
        }
        FUZZ_CHECK(l.opacity >= 0 && l.opacity <= 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::startEngineFileTarget(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    plat::TMXMapInfo info;
    std::string error;
    const bool ok = plat::parseTmx(text, info, error);
    FUZZ_CHECK(ok == error.empty());
    if (ok) keepsTheFormat(info);

    plat::TMXTiledMap::Ptr map = plat::TMXTiledMap::createWithXML(text, fuzz::scratch().string(), "fuzz.tmx");
    FUZZ_CHECK(map->isEmpty() == !ok);
    if (ok) {
        FUZZ_CHECK(map->getLayers().size() == info.layers.size());
        for (const plat::TMXLayer* layer : map->getLayers()) {
            const plat::TMXLayerInfo& l = layer->getLayerInfo();
            for (const plat::TMXLayer::DrawnTile& t : layer->tiles()) {
                FUZZ_CHECK(t.tileset < info.tilesets.size());
                FUZZ_CHECK(insideImage(info.tilesets[t.tileset], t.source));
            }
            for (auto [x, y] : {std::pair{0, 0}, {l.width - 1, l.height - 1}, {-1, 0}, {l.width, l.height}}) {
                const uint32_t gid = layer->getTileGIDAt(x, y);
                FUZZ_CHECK(gid == 0 || info.tilesetFor(gid) != nullptr);
                (void)layer->getPositionAt(x, y);
            }
        }
        for (const plat::TMXObjectGroup& g : map->getObjectGroups()) FUZZ_CHECK(map->getObjectGroup(g.name) != nullptr);
    }
    plat::TextureCache::shared().removeAllTextures();
    return 0;
}
