#pragma once
// The kingdom's terrain as the map editor exported it ("map.300"): the
// map's size in tiles, the tile diamond, the tilesets and two layers of
// tile ids. A terrain that does not read is bare ground: the default
// measures, no tilesets, every cell empty.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/worldmap/MapGeometry.h"
#include "platform/engine/Geometry.h"

namespace varo {

struct Tileset {
    std::string name;
    int64_t firstgid = 1;
    float tileWidth = 0, tileHeight = 0;
    std::string image;  // as found: beside the export when it is there
    float imageWidth = 0, imageHeight = 0;
    int64_t columns() const { return tileWidth > 0 ? int64_t(imageWidth / tileWidth) : 0; }
    int64_t tileCount() const { return tileHeight > 0 ? columns() * int64_t(imageHeight / tileHeight) : 0; }
};

// Where a tile id is cut from.
struct TileCut {
    size_t tileset = 0;
    plat::Rect rect;  // image coordinates, origin at the top left
};

class TerrainData {
public:
    static constexpr int kLayers = 2;

    // The data module by name ("map.300": res/map/map.300.json); one log
    // line and bare ground when it is missing or does not read.
    static TerrainData load(const std::string& name);
    // From the export's JSON text; `source` is its resource path, which the
    // log line names and beside which its tileset images are found.
    static TerrainData parse(std::string_view json, const std::string& source);

    bool bare() const { return bare_; }
    int64_t width() const { return width_; }
    int64_t height() const { return height_; }
    float tileWidth() const { return tileWidth_; }
    float tileHeight() const { return tileHeight_; }
    const std::vector<Tileset>& tilesets() const { return tilesets_; }
    mapgeo::Grid grid() const;

    // The id of the cell in layer 0 or 1; 0 off the map or for an empty cell.
    uint32_t tileId(int layer, int64_t x, int64_t y) const;
    // The tileset and rectangle of an id; none for 0 and for an id no
    // tileset holds.
    std::optional<TileCut> cut(uint32_t id) const;

private:
    bool bare_ = true;
    int64_t width_ = 351, height_ = 351;
    float tileWidth_ = 300, tileHeight_ = 150;
    std::vector<Tileset> tilesets_;
    std::vector<uint32_t> layers_[kLayers];
};

}  // namespace varo
