#pragma once
// Tile maps in the Tiled TMX format, read strictly: orthogonal and
// isometric maps, tile layers (CSV, base64, base64 with zlib or gzip, or
// one element a tile) over any number of embedded tilesets (one image
// each), object groups read as data, and the properties of each. The map
// node holds one node per tile layer, drawn whole. A missing or malformed
// file gives one log line naming it and an empty map.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Texture.h"

namespace plat {

using TMXProperties = std::map<std::string, std::string>;

enum class TMXOrientation { Orthogonal, Isometric };

struct TMXTileset {
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;
    int spacing = 0, margin = 0;
    int columns = 0, tileCount = 0;
    std::string image;  // as the file names it
    Size imageSize;
    Vec2 tileOffset;  // x right, y down, as Tiled writes it
    TMXProperties properties;
    bool holds(uint32_t gid) const { return gid >= firstGid && gid < firstGid + uint32_t(tileCount); }
    // The tile's rectangle in the image (origin top left).
    Rect sourceRect(uint32_t gid) const;
};

struct TMXObject {
    int id = 0;
    std::string name, type;
    // As Tiled writes them: origin at the map's top left, y down.
    Vec2 position;
    Size size;
    float rotation = 0;
    uint32_t gid = 0;
    bool ellipse = false;
    std::vector<Vec2> points;  // polygon or polyline, from the position
    bool closed = false;       // a polygon rather than a polyline
    TMXProperties properties;
};

struct TMXObjectGroup {
    std::string name;
    Vec2 offset;
    bool visible = true;
    float opacity = 1;
    std::vector<TMXObject> objects;
    TMXProperties properties;
};

struct TMXLayerInfo {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint32_t> gids;  // rows from the top, flip bits kept
    bool visible = true;
    float opacity = 1;
    Vec2 offset;
    TMXProperties properties;
};

struct TMXMapInfo {
    TMXOrientation orientation = TMXOrientation::Orthogonal;
    int width = 0, height = 0;
    Size tileSize;
    std::vector<TMXTileset> tilesets;
    std::vector<TMXLayerInfo> layers;
    std::vector<TMXObjectGroup> objectGroups;
    TMXProperties properties;
    const TMXTileset* tilesetFor(uint32_t gid) const;
};

// The flip bits of a tile id.
inline constexpr uint32_t kTMXFlipX = 0x80000000u, kTMXFlipY = 0x40000000u, kTMXFlipDiagonal = 0x20000000u;
inline constexpr uint32_t kTMXGidMask = 0x1FFFFFFFu;

bool parseTmx(std::string_view text, TMXMapInfo& out, std::string& error);

class TMXLayer : public Node {
public:
    using Ptr = std::shared_ptr<TMXLayer>;
    struct DrawnTile {
        size_t tileset;
        Rect source;  // in the tileset image, origin top left
        Rect dest;    // in the layer's space
        bool flipX, flipY;
    };
    TMXLayer(std::shared_ptr<const TMXMapInfo> map, size_t layerIndex, std::vector<TexturePtr> textures);

    const TMXLayerInfo& getLayerInfo() const { return map_->layers[index_]; }
    const std::string& getLayerName() const { return getLayerInfo().name; }
    // The tile id at a tile position (x right, y down from the top), without
    // its flip bits; 0 when empty or outside.
    uint32_t getTileGIDAt(int x, int y) const;
    // The lower-left corner of that tile's cell, in the layer's space.
    Vec2 getPositionAt(int x, int y) const;
    const TMXProperties& getProperties() const { return getLayerInfo().properties; }
    // Every tile in drawing order.
    const std::vector<DrawnTile>& tiles() const { return tiles_; }
    const TexturePtr& textureOf(size_t tileset) const { return textures_[tileset]; }
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;

private:
    std::shared_ptr<const TMXMapInfo> map_;
    size_t index_;
    std::vector<TexturePtr> textures_;
    std::vector<DrawnTile> tiles_;
};

class TMXTiledMap : public Node {
    friend NodeMaker;

public:
    using Ptr = std::shared_ptr<TMXTiledMap>;
    // The file is found on the search path, also under "map/"; its tileset
    // images beside it, else on the search path.
    static Ptr create(const std::string& file);
    // From a document already read; images are looked for in `folder` first.
    static Ptr createWithXML(std::string_view text, const std::string& folder = {}, const std::string& name = {});

    bool isEmpty() const { return !info_; }
    TMXOrientation getMapOrientation() const { return info_ ? info_->orientation : TMXOrientation::Orthogonal; }
    // In tiles.
    Size getMapSize() const;
    Size getTileSize() const { return info_ ? info_->tileSize : Size(); }
    TMXLayer* getLayer(const std::string& name) const;
    const std::vector<TMXLayer*>& getLayers() const { return layers_; }
    const TMXObjectGroup* getObjectGroup(const std::string& name) const;
    const std::vector<TMXObjectGroup>& getObjectGroups() const;
    const TMXProperties& getProperties() const;
    std::string getProperty(const std::string& name) const;
    const TMXMapInfo* getMapInfo() const { return info_.get(); }

private:
    void init(std::string_view text, const std::string& folder, const std::string& name);
    std::shared_ptr<const TMXMapInfo> info_;
    std::vector<TMXLayer*> layers_;
};

}  // namespace plat
