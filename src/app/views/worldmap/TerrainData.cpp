/*
 * Turns a map export's JSON text into terrain that answers, cell by cell, which tile id lies there
 * and which image rectangle that id is cut from. load() finds the text and hands it to parse(),
 * which checks measures, tilesets and layers through the small throwing readers below and gives
 * back either a complete terrain or a default, bare one. Drawing code then goes from tileId() to
 * cut(). Both rely on what parse() enforces: rising firstgid values and layers that hold exactly
 * width times height ids.
 */
#include "app/views/worldmap/TerrainData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"

namespace varo {

namespace {

using nlohmann::json;

// Returns a reference into `object`, so the parsed root has to outlive its use. The throw ends in
// parse()'s catch, and its message becomes the reason in the log line.
const json& need(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw std::runtime_error(std::string("no \"") + key + "\"");
    return object.at(key);
}

// The range is checked on the double, before the cast, because casting a value that T cannot hold
// is undefined. Bounds are inclusive; a fraction is cut off for whole number types, so a width of
// 351.7 reads as 351.
template <class T>
T number(const json& object, const char* key, T least, T most) {
    const json& v = need(object, key);
    if (!v.is_number()) throw std::runtime_error(std::string("\"") + key + "\" is no number");
    const double d = v.get<double>();
    if (d < double(least) || d > double(most)) throw std::runtime_error(std::string("\"") + key + "\" out of range");
    return T(d);
}

std::string text(const json& object, const char* key) {
    const json& v = need(object, key);
    if (!v.is_string()) throw std::runtime_error(std::string("\"") + key + "\" is no text");
    return v.get<std::string>();
}

// The export names its tileset images by file, relative to itself: they
// are looked for beside it first, then on the search path.
std::string beside(const std::string& source, const std::string& image) {
    // For "map/map.300.json" the folder is "map", so "a.png" is tried as "map/a.png" and otherwise
    // stays "a.png".
    const std::string folder = std::filesystem::path(source).parent_path().generic_string();
    if (folder.empty()) return image;
    const std::string there = folder + "/" + image;
    return plat::FileUtils::shared().isFileExist(there) ? there : image;
}

}  // namespace

TerrainData TerrainData::load(const std::string& name) {
    const auto& files = plat::FileUtils::shared();
    std::string body;
    // The first candidate that can be read decides: if its text does not parse, the result is bare
    // ground and the later names are not tried. parse() logs that case itself, so the line below
    // is for missing files.
    for (const std::string& candidate : {"map/" + name + ".json", name + ".json", "map/" + name})
        if (files.isFileExist(candidate) && files.getContents(candidate, body)) return parse(body, candidate);
    plat::logErrorf("MapLayer: the terrain \"{}\" is missing; the map shows bare ground", name);
    return {};
}

TerrainData TerrainData::parse(std::string_view body, const std::string& source) {
    // Filled locally and returned only at the very end; a throw on the way drops it, so no
    // half-read terrain gets out.
    TerrainData t;
    try {
        const json root = json::parse(body);
        t.width_ = number<int64_t>(root, "width", 1, 4096);
        t.height_ = number<int64_t>(root, "height", 1, 4096);
        t.tileWidth_ = number<float>(root, "tilewidth", 1, 4096);
        t.tileHeight_ = number<float>(root, "tileheight", 1, 4096);
        int64_t lastGid = 0;
        for (const json& ts : need(root, "tilesets")) {
            Tileset s;
            s.name = text(ts, "name");
            s.firstgid = number<int64_t>(ts, "firstgid", 1, 1 << 24);
            // cut() searches from the last tileset back and takes the first whose firstgid is not
            // above the id, which works only while these values strictly rise.
            if (s.firstgid <= lastGid) throw std::runtime_error("tileset \"" + s.name + "\": firstgid does not rise");
            lastGid = s.firstgid;
            s.tileWidth = number<float>(ts, "tilewidth", 1, 8192);
            s.tileHeight = number<float>(ts, "tileheight", 1, 8192);
            s.image = text(ts, "image");
            // Tested before beside() joins the path to a folder. Two dots are refused anywhere,
            // even inside a file name such as "a..b.png".
            if (s.image.empty() || s.image.front() == '/' || s.image.find("..") != std::string::npos)
                throw std::runtime_error("tileset \"" + s.name + "\": image path \"" + s.image + "\" refused");
            s.image = beside(source, s.image);
            s.imageWidth = number<float>(ts, "imagewidth", 1, 16384);
            s.imageHeight = number<float>(ts, "imageheight", 1, 16384);
            t.tilesets_.push_back(std::move(s));
        }
        // Both factors are at most 4096, so the product is at most 16777216 and cannot overflow.
        const size_t cells = size_t(t.width_ * t.height_);
        int layer = 0;
        for (const json& l : need(root, "layers")) {
            // Layers of other types are skipped without using up a slot, and those after the
            // second tile layer are not looked at. With a single tile layer the second slot stays
            // empty, and tileId() answers 0 for it.
            if (layer == kLayers) break;
            if (text(l, "type") != "tilelayer") continue;
            const json& data = need(l, "data");
            if (!data.is_array() || data.size() != cells)
                throw std::runtime_error("layer \"" + text(l, "name") + "\" does not hold its tiles");
            auto& ids = t.layers_[layer++];
            ids.reserve(cells);
            for (const json& id : data) {
                if (!id.is_number_unsigned() && !(id.is_number_integer() && id.get<int64_t>() >= 0))
                    throw std::runtime_error("a tile id is no whole number");
                // Keeps the low 28 bits: 0x80000005 is stored as 5. With the upper bits left in,
                // the id would not match a tile in cut().
                ids.push_back(uint32_t(id.get<uint64_t>() & 0x0fffffff));
            }
        }
        if (layer == 0) throw std::runtime_error("no tile layer");
        t.bare_ = false;
        return t;
    } catch (const std::exception& e) {
        plat::logErrorf("MapLayer: the terrain \"{}\" does not read ({}); the map shows bare ground", source, e.what());
        return {};
    }
}

// Halved as a double so that an odd width keeps its half tile: 351 gives 175.5.
mapgeo::Grid TerrainData::grid() const { return {tileWidth_, tileHeight_, double(width_) / 2, double(height_)}; }

uint32_t TerrainData::tileId(int layer, int64_t x, int64_t y) const {
    if (layer < 0 || layer >= kLayers || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto& ids = layers_[layer];
    const size_t at = size_t(x * height_ + y);
    // On bare ground the layers are empty although the default width and height are not, so the
    // index needs this check too.
    return at < ids.size() ? ids[at] : 0;
}

// With tilesets starting at 1 and 101, id 107 belongs to the second with local number 6. At 4
// columns of 300 by 150 tiles that is column 2, row 1, so the rectangle starts at 600, 150.
std::optional<TileCut> TerrainData::cut(uint32_t id) const {
    if (id == 0) return std::nullopt;
    for (size_t i = tilesets_.size(); i-- > 0;) {
        const Tileset& s = tilesets_[i];
        if (int64_t(id) < s.firstgid) continue;
        const int64_t local = int64_t(id) - s.firstgid;
        // An id past the tileset's last tile has no picture. This test also guards the division
        // below: without columns the tile count is 0, so the function returns here.
        if (local >= s.tileCount()) return std::nullopt;
        const int64_t c = s.columns();
        return TileCut{
            i, plat::Rect(float(local % c) * s.tileWidth, float(local / c) * s.tileHeight, s.tileWidth, s.tileHeight)};
    }
    return std::nullopt;
}

}  // namespace varo
