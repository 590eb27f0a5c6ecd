/*
 * Turns TMX text into nodes in stages: the XML becomes elements, a reader checks them and fills a
 * TMXMapInfo, then the map node loads the tileset images and adds one child per tile layer. A
 * layer works out its tile rectangles once, when it is built. Reading is all or nothing: the first
 * failure leaves a message and an empty result. Tilesets must stand before the layers that use
 * them, because tile ids are checked against the tilesets read so far. Map and layers share the
 * parsed info, and cell positions turn TMX's downward rows into upward y.
 */
#include "platform/engine/TMXTiledMap.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/XmlReader.h"

namespace plat {

namespace {
constexpr int kMostTiles = 4096;         // a side of a map or layer, in tiles
constexpr int kMostTileSize = 4096;      // pixels
// Both sides at their limit would give 16777216 cells, so this bound of 4194304 matters on its
// own: 4096 by 1024 just fits. It also bounds the decompression buffer, at four bytes a cell.
constexpr size_t kMostCells = 4u << 20;  // tiles of one layer

// One method per kind of element, nested as the elements are. A method returns false once fail has
// been called and its callers return at once, so what was filled in by then is partial; parseTmx
// throws it away.
class TmxReader {
public:
    explicit TmxReader(std::string& error) : error_(error) {}

    // Keeps the first message and returns false, so a caller can report and leave in one
    // statement. Text already in the string stays, so reading has to start with an empty one.
    bool fail(const XmlElement& e, const std::string& what) {
        if (error_.empty()) error_ = "line " + std::to_string(e.line) + " <" + e.name + ">: " + what;
        return false;
    }

    // An absent optional attribute succeeds and leaves out as it was, so the value the caller put
    // there is the default. The number must fill the whole attribute: "12px" and " 12" both fail,
    // as does a value outside lo to hi.
    bool integer(const XmlElement& e, const char* key, int& out, int lo, int hi, bool required = false) {
        const std::string* v = e.attribute(key);
        if (!v) return required ? fail(e, std::string("needs ") + key) : true;
        int n = 0;
        auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
        if (ec != std::errc() || end != v->data() + v->size() || n < lo || n > hi)
            return fail(e, std::string(key) + " is not a whole number from " + std::to_string(lo) + " to " +
                               std::to_string(hi));
        out = n;
        return true;
    }

    bool number(const XmlElement& e, const char* key, float& out, float lo, float hi) {
        const std::string* v = e.attribute(key);
        if (!v) return true;
        char* end = nullptr;
        const float n = std::strtof(v->c_str(), &end);
        // strtof stops at the end of an empty string too, so emptiness needs its own test. NaN
        // compares false with both bounds, which is why isfinite is asked as well.
        if (v->empty() || end != v->c_str() + v->size() || !std::isfinite(n) || n < lo || n > hi)
            return fail(e, std::string(key) + " is not a number");
        out = n;
        return true;
    }

    bool properties(const XmlElement& parent, TMXProperties& out) {
        for (const XmlElement* props : parent.childrenNamed("properties"))
            for (const XmlElement& p : props->children) {
                if (p.name != "property") return fail(p, "expected <property>");
                const std::string* name = p.attribute("name");
                if (!name) return fail(p, "needs name");
                const std::string* value = p.attribute("value");
                // A property without a value attribute keeps its value as the element's text, as
                // multi-line strings do. When a name comes twice the later one wins.
                out[*name] = value ? *value : p.text;
            }
        return true;
    }

    bool tileset(const XmlElement& e, TMXTileset& t) {
        if (e.attribute("source")) return fail(e, "tilesets kept in other files are not read; embed the tileset");
        int first = 0, tw = 0, th = 0;
        if (!integer(e, "firstgid", first, 1, int(kTMXGidMask), true)) return false;
        // Converted after the range check, which has made sure the number is at least 1.
        t.firstGid = uint32_t(first);
        if (const std::string* n = e.attribute("name")) t.name = *n;
        if (!integer(e, "tilewidth", tw, 1, kMostTileSize, true) ||
            !integer(e, "tileheight", th, 1, kMostTileSize, true))
            return false;
        t.tileSize = Size(float(tw), float(th));
        if (!integer(e, "spacing", t.spacing, 0, kMostTileSize) || !integer(e, "margin", t.margin, 0, kMostTileSize))
            return false;
        const XmlElement* image = e.firstChild("image");
        if (!image) return fail(e, "needs an <image> (tilesets of single images are not read)");
        const std::string* source = image->attribute("source");
        if (!source || source->empty()) return fail(*image, "needs source");
        // A map names its images, never a place outside the resources.
        const std::filesystem::path p(*source);
        if (p.is_absolute() || std::any_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; }))
            return fail(*image, "source must be a relative path inside the resources");
        t.image = *source;
        int iw = 0, ih = 0;
        if (!integer(*image, "width", iw, 1, 1 << 16, true) || !integer(*image, "height", ih, 1, 1 << 16, true))
            return false;
        t.imageSize = Size(float(iw), float(ih));
        // The last tile of a row has no spacing after it, so one spacing is added before dividing.
        // An image 136 wide with margin 1, spacing 2 and tiles of 32 gives (136 - 2 + 2) / 34 = 4
        // columns; without the addition it would be 3.
        const int columns = (iw - 2 * t.margin + t.spacing) / (tw + t.spacing);
        const int rows = (ih - 2 * t.margin + t.spacing) / (th + t.spacing);
        // A margin larger than the image makes these counts zero or negative.
        if (columns <= 0 || rows <= 0) return fail(e, "its image holds no whole tile");
        // Small tiles on a large image can outnumber the tile ids.
        if (int64_t(columns) * rows > int64_t(kTMXGidMask))
            return fail(e, "its image holds more tiles than a map can number");
        // The computed count is the default and also the upper limit for the attribute, so a file
        // can lower it but not raise it.
        t.columns = columns;
        if (!integer(e, "columns", t.columns, 1, columns)) return false;
        // Fewer columns than the image holds leave the rest of each row out:
        // counting the image's tiles would reach rows below it.
        t.tileCount = t.columns * rows;
        // Starts from the full grid in the same way; a smaller tilecount leaves the last tiles
        // out.
        if (!integer(e, "tilecount", t.tileCount, 0, t.columns * rows)) return false;
        if (const XmlElement* off = e.firstChild("tileoffset")) {
            int ox = 0, oy = 0;
            if (!integer(*off, "x", ox, -kMostTileSize, kMostTileSize) ||
                !integer(*off, "y", oy, -kMostTileSize, kMostTileSize))
                return false;
            t.tileOffset = Vec2(float(ox), float(oy));
        }
        return properties(e, t.properties);
    }

    // Gathers six bits a character and gives out a byte whenever eight are there. "AQID" has the
    // values 0, 16, 8, 3: the second character completes byte 1 and leaves four bits, the third
    // completes byte 2, the fourth byte 3. Bits left over at the end are dropped. The length is
    // not judged here; the caller compares it with the layer's size.
    bool decodeBase64(const XmlElement& e, std::string_view in, std::string& out) {
        static const auto value = [](char c) -> int {
            if (c >= 'A' && c <= 'Z') return c - 'A';
            if (c >= 'a' && c <= 'z') return c - 'a' + 26;
            if (c >= '0' && c <= '9') return c - '0' + 52;
            if (c == '+') return 62;
            if (c == '/') return 63;
            return -1;
        };
        uint32_t acc = 0;
        int bits = 0, pad = 0;
        for (char c : in) {
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
            if (c == '=') {
                ++pad;
                continue;
            }
            const int v = value(c);
            // After the first "=" just more "=" or white space may follow.
            if (v < 0 || pad) return fail(e, "the data is not base64");
            // Bits already given out move up and fall off the unsigned accumulator, so it needs no
            // clearing.
            acc = (acc << 6) | uint32_t(v);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                out += char((acc >> bits) & 0xFF);
            }
        }
        return pad <= 2 ? true : fail(e, "the data is not base64");
    }

    // The output size is known from the layer, 400 bytes for 10 by 10 cells, so the buffer is
    // fixed and the whole stream is decompressed in one call. A longer stream runs out of room
    // before its end and a shorter one produces too little; both fail.
    bool inflate(const XmlElement& e, const std::string& in, size_t expected, std::string& out) {
        out.assign(expected, '\0');
        z_stream z{};
        // 15 window bits, plus 32: zlib and gzip headers both.
        if (inflateInit2(&z, 15 + 32) != Z_OK) return fail(e, "cannot start decompressing");
        // The cast satisfies zlib's pointer type; inflate just reads its input.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = uInt(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        // The leading :: picks zlib's function; without it the name would mean this method.
        const int rc = ::inflate(&z, Z_FINISH);
        const size_t produced = out.size() - z.avail_out;
        // Released before the result is judged, so failure frees the state as well.
        inflateEnd(&z);
        if (rc != Z_STREAM_END || produced != expected) return fail(e, "the compressed data does not hold the layer");
        return true;
    }

    // Fills gids with one number per cell, row by row from the top, from <tile> elements, CSV or
    // base64. The numbers keep their flip flags, so a user has to mask them with kTMXGidMask to
    // get an id.
    bool data(const XmlElement& layer, const XmlElement& d, size_t cells, std::vector<uint32_t>& gids) {
        if (d.firstChild("chunk")) return fail(d, "infinite maps are not read");
        const std::string* encoding = d.attribute("encoding");
        const std::string* compression = d.attribute("compression");
        gids.reserve(cells);
        if (!encoding) {
            if (compression) return fail(d, "compression needs an encoding");
            for (const XmlElement& t : d.children) {
                if (t.name != "tile") return fail(t, "expected <tile>");
                int gid = 0;
                const std::string* g = t.attribute("gid");
                if (g) {
                    uint32_t v = 0;
                    auto [end, ec] = std::from_chars(g->data(), g->data() + g->size(), v);
                    if (ec != std::errc() || end != g->data() + g->size()) return fail(t, "gid is not a tile id");
                    gids.push_back(v);
                } else {
                    // A <tile> without a gid is an empty cell; its 0 keeps the tiles after it in
                    // their places.
                    gids.push_back(uint32_t(gid));
                }
            }
        } else if (*encoding == "csv") {
            if (compression) return fail(d, "CSV data is never compressed");
            const std::string& s = d.text;
            size_t i = 0;
            while (i < s.size()) {
                while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
                if (i >= s.size()) break;
                uint32_t v = 0;
                // Reads the full unsigned 32 bits, since flip flags lie outside the id's bits. A
                // minus sign or a larger number is an error.
                auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
                if (ec != std::errc()) return fail(d, "the CSV data holds something other than tile ids");
                gids.push_back(v);
                // One number too many is enough for the count check at the end to fail, so the
                // rest of an overlong text is not read.
                if (gids.size() > cells) break;
                i = size_t(end - s.data());
                while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
                if (i < s.size()) {
                    if (s[i] != ',') return fail(d, "the CSV data holds something other than tile ids");
                    // A comma at the very end is accepted, as the loop then finds nothing more. An
                    // empty place is not: in "1,,2" the next read starts at a comma and fails.
                    ++i;
                }
            }
        } else if (*encoding == "base64") {
            std::string bytes;
            if (!decodeBase64(d, d.text, bytes)) return false;
            if (compression) {
                if (*compression != "zlib" && *compression != "gzip")
                    return fail(d, "compression " + *compression + " is not read (zlib or gzip)");
                std::string raw;
                if (!inflate(d, bytes, cells * 4, raw)) return false;
                bytes = std::move(raw);
            }
            // Covers plain and decompressed data alike, and must come before the loop, which
            // indexes the bytes without further checks.
            if (bytes.size() != cells * 4) return fail(d, "the data does not hold the layer's tiles");
            for (size_t i = 0; i < cells; ++i) {
                const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
                // The bytes are little-endian, lowest first: 2, 1, 0, 0 is 2 + 256 = 258. Building
                // the number by shifts gives the same on a machine of either byte order.
                gids.push_back(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
            }
        } else {
            return fail(d, "encoding " + *encoding + " is not read (csv or base64)");
        }
        // Catches XML and CSV data of the wrong length; base64 data has been measured by now.
        if (gids.size() != cells)
            return fail(layer, "holds " + std::to_string(gids.size()) + " tiles, not " + std::to_string(cells));
        return true;
    }

    bool layer(const XmlElement& e, const TMXMapInfo& map, TMXLayerInfo& l) {
        if (const std::string* n = e.attribute("name")) l.name = *n;
        if (!integer(e, "width", l.width, 1, kMostTiles, true) || !integer(e, "height", l.height, 1, kMostTiles, true))
            return false;
        // Tested before the data is read, because the buffers there are sized by this product.
        if (size_t(l.width) * size_t(l.height) > kMostCells) return fail(e, "is too large");
        int visible = 1;
        if (!integer(e, "visible", visible, 0, 1)) return false;
        l.visible = visible != 0;
        if (!number(e, "opacity", l.opacity, 0, 1) || !number(e, "offsetx", l.offset.x, -1e6f, 1e6f) ||
            !number(e, "offsety", l.offset.y, -1e6f, 1e6f))
            return false;
        const XmlElement* d = e.firstChild("data");
        if (!d) return fail(e, "needs <data>");
        if (!data(e, *d, size_t(l.width) * size_t(l.height), l.gids)) return false;
        // Layers look up tilesets by id when they are built, so an id without one is refused here.
        // A tileset placed after this layer in the file is not in map yet and does not count.
        for (uint32_t g : l.gids) {
            const uint32_t id = g & kTMXGidMask;
            if (id && !map.tilesetFor(id)) return fail(e, "tile id " + std::to_string(id) + " is in no tileset");
        }
        return properties(e, l.properties);
    }

    // Reads pairs such as "0,0 32,0 32,16", which gives three points. The comma must follow x
    // directly; spaces may stand between pairs.
    bool points(const XmlElement& e, std::vector<Vec2>& out) {
        const std::string* p = e.attribute("points");
        if (!p) return fail(e, "needs points");
        const std::string& s = *p;
        size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && s[i] == ' ') ++i;
            if (i >= s.size()) break;
            char* end = nullptr;
            const float x = std::strtof(s.c_str() + i, &end);
            if (end == s.c_str() + i || *end != ',') return fail(e, "points are not x,y pairs");
            const char* ys = end + 1;
            const float y = std::strtof(ys, &end);
            // strtof also accepts "inf" and "nan", hence the test for finite values.
            if (end == ys || !std::isfinite(x) || !std::isfinite(y)) return fail(e, "points are not x,y pairs");
            out.emplace_back(x, y);
            // end now points just past y in the same string, so the next pair starts from there.
            i = size_t(end - s.c_str());
        }
        return out.size() >= 2 ? true : fail(e, "needs two points or more");
    }

    bool object(const XmlElement& e, TMXObject& o) {
        if (!integer(e, "id", o.id, 0, 1 << 30)) return false;
        if (const std::string* n = e.attribute("name")) o.name = *n;
        if (const std::string* t = e.attribute("type")) o.type = *t;
        // Either attribute gives the type; class is read second and wins when both are present.
        if (const std::string* t = e.attribute("class")) o.type = *t;
        Vec2 size;
        // Position, size and rotation are stored as the file states them. Unlike tile cells, they
        // are not turned to upward y here.
        if (!number(e, "x", o.position.x, -1e7f, 1e7f) || !number(e, "y", o.position.y, -1e7f, 1e7f) ||
            !number(e, "width", size.x, 0, 1e7f) || !number(e, "height", size.y, 0, 1e7f) ||
            !number(e, "rotation", o.rotation, -1e6f, 1e6f))
            return false;
        o.size = Size(size.x, size.y);
        if (const std::string* g = e.attribute("gid")) {
            // The number is stored whole, with its flip flags, so it needs kTMXGidMask before a
            // tileset is looked up.
            auto [end, ec] = std::from_chars(g->data(), g->data() + g->size(), o.gid);
            if (ec != std::errc() || end != g->data() + g->size()) return fail(e, "gid is not a tile id");
        }
        o.ellipse = e.firstChild("ellipse") != nullptr;
        // Polygon and polyline both fill points; closed marks the polygon. If an object has both,
        // the polygon is the one read.
        if (const XmlElement* poly = e.firstChild("polygon")) {
            o.closed = true;
            if (!points(*poly, o.points)) return false;
        } else if (const XmlElement* line = e.firstChild("polyline")) {
            if (!points(*line, o.points)) return false;
        }
        return properties(e, o.properties);
    }

    bool objectGroup(const XmlElement& e, TMXObjectGroup& g) {
        if (const std::string* n = e.attribute("name")) g.name = *n;
        int visible = 1;
        if (!integer(e, "visible", visible, 0, 1)) return false;
        g.visible = visible != 0;
        if (!number(e, "opacity", g.opacity, 0, 1) || !number(e, "offsetx", g.offset.x, -1e6f, 1e6f) ||
            !number(e, "offsety", g.offset.y, -1e6f, 1e6f))
            return false;
        // One bad object fails the whole map; objects keep their order in the file.
        for (const XmlElement* o : e.childrenNamed("object")) {
            TMXObject obj;
            if (!object(*o, obj)) return false;
            g.objects.push_back(std::move(obj));
        }
        return properties(e, g.properties);
    }

    bool map(const XmlElement& root, TMXMapInfo& m) {
        if (root.name != "map") return fail(root, "the root element is not <map>");
        const std::string* orientation = root.attribute("orientation");
        if (!orientation) return fail(root, "needs orientation");
        if (*orientation == "orthogonal")
            m.orientation = TMXOrientation::Orthogonal;
        else if (*orientation == "isometric")
            m.orientation = TMXOrientation::Isometric;
        else
            return fail(root, "orientation " + *orientation + " is not read (orthogonal or isometric)");
        // Absent or "0" means a finite map; whatever else stands there is refused before layers
        // are read.
        if (const std::string* inf = root.attribute("infinite"); inf && *inf != "0")
            return fail(root, "infinite maps are not read");
        int tw = 0, th = 0;
        if (!integer(root, "width", m.width, 1, kMostTiles, true) ||
            !integer(root, "height", m.height, 1, kMostTiles, true) ||
            !integer(root, "tilewidth", tw, 1, kMostTileSize, true) ||
            !integer(root, "tileheight", th, 1, kMostTileSize, true))
            return false;
        m.tileSize = Size(float(tw), float(th));
        if (!properties(root, m.properties)) return false;
        // Children are taken in file order, which is what lets a layer be checked against the
        // tilesets before it.
        for (const XmlElement& child : root.children) {
            if (child.name == "tileset") {
                TMXTileset t;
                if (!tileset(child, t)) return false;
                // Id ranges must ascend without overlap, which tilesetFor relies on. After a
                // tileset of 10 tiles from id 1 the next may start at 11 or later; a gap is
                // allowed.
                if (!m.tilesets.empty() &&
                    t.firstGid < m.tilesets.back().firstGid + uint32_t(m.tilesets.back().tileCount))
                    return fail(child, "its firstgid overlaps the tileset before it");
                m.tilesets.push_back(std::move(t));
            } else if (child.name == "layer") {
                TMXLayerInfo l;
                if (!layer(child, m, l)) return false;
                m.layers.push_back(std::move(l));
            } else if (child.name == "objectgroup") {
                TMXObjectGroup g;
                if (!objectGroup(child, g)) return false;
                m.objectGroups.push_back(std::move(g));
            } else if (child.name == "imagelayer" || child.name == "group") {
                // These are refused, while other unknown elements are passed over, as is the
                // <properties> element already read above.
                return fail(child, "is not read (tile layers and object groups only)");
            }
        }
        return true;
    }

private:
    std::string& error_;
};

// Tries the name as given, then under "map/" unless it starts with that: "a.tmx" is also sought as
// "map/a.tmx". An empty result means neither was found.
std::string resolveMap(const std::string& file) {
    auto& fu = FileUtils::shared();
    std::string path = fu.fullPathForFilename(file);
    if (path.empty() && file.rfind("map/", 0) != 0) path = fu.fullPathForFilename("map/" + file);
    return path;
}
}  // namespace

// Needs an id of this tileset without flip flags. With firstGid 1, 4 columns, tiles of 32, margin
// 1 and spacing 2, id 6 has index 5, so column 1 and row 1, and its corner is at 1 + 34 = 35 both
// ways. The test on columns keeps an unfilled tileset from dividing by zero.
Rect TMXTileset::sourceRect(uint32_t gid) const {
    const int index = int(gid - firstGid);
    const int col = columns > 0 ? index % columns : 0, row = columns > 0 ? index / columns : 0;
    return Rect(float(margin + col * (int(tileSize.width) + spacing)),
                float(margin + row * (int(tileSize.height) + spacing)), tileSize.width, tileSize.height);
}

// Searches from the last tileset back, so the first one that starts at or below the id is the sole
// candidate; if the id lies past its tiles, the answer is null. Pass the id without flip flags.
// The pointer leads into the tilesets vector and lasts until that changes.
const TMXTileset* TMXMapInfo::tilesetFor(uint32_t gid) const {
    for (auto it = tilesets.rbegin(); it != tilesets.rend(); ++it)
        if (gid >= it->firstGid) return it->holds(gid) ? &*it : nullptr;
    return nullptr;
}

bool parseTmx(std::string_view text, TMXMapInfo& out, std::string& error) {
    out = TMXMapInfo{};
    XmlElement root;
    if (!parseXml(text, root, error)) return false;
    TmxReader reader(error);
    if (reader.map(root, out)) return true;
    // Drops whatever was read before the failure, so a caller never sees half a map.
    out = TMXMapInfo{};
    return false;
}

// --- TMXLayer ---

TMXLayer::TMXLayer(std::shared_ptr<const TMXMapInfo> map, size_t index, std::vector<TexturePtr> textures)
    : map_(std::move(map)), index_(index), textures_(std::move(textures)) {
    // Relies on what parseTmx has checked: gids holds width times height numbers. textures must
    // have one entry per tileset in the same order, because tiles refer to their tileset by index.
    const TMXMapInfo& m = *map_;
    const TMXLayerInfo& l = m.layers[index_];
    const float tw = m.tileSize.width, th = m.tileSize.height;
    if (m.orientation == TMXOrientation::Orthogonal)
        setContentSize({float(l.width) * tw, float(l.height) * th});
    else
        setContentSize({float(l.width + l.height) * tw / 2, float(l.width + l.height) * th / 2});
    setVisible(l.visible);
    // The reader limits opacity to 0 to 1, so the result fits a byte; 0.5 becomes 127.5 and rounds
    // to 128.
    setOpacity(uint8_t(std::lround(l.opacity * 255)));
    // Tiled shifts a layer right and down.
    setPosition(l.offset.x, -l.offset.y);
    // Tiles are listed row by row from the top, left to right; empty cells get no entry.
    for (int y = 0; y < l.height; ++y) {
        for (int x = 0; x < l.width; ++x) {
            const uint32_t raw = l.gids[size_t(y) * size_t(l.width) + size_t(x)];
            const uint32_t gid = raw & kTMXGidMask;
            if (!gid) continue;
            const TMXTileset* ts = m.tilesetFor(gid);
            if (!ts) continue;
            const Vec2 cell = getPositionAt(x, y);
            const Size is = ts->tileSize;
            // Images stand on their cell's bottom edge: left aligned on
            // orthogonal maps, centred on isometric ones.
            float left = cell.x;
            // Half the difference in width centres the image: one 32 wide on a cell 64 wide moves
            // right by 16, a wider one moves left.
            if (m.orientation == TMXOrientation::Isometric) left += (tw - is.width) / 2;
            // The tileset's index is its distance from the start of the vector. The offset's y is
            // subtracted because TMX counts it downwards, and the flips come from raw since gid
            // has lost them.
            DrawnTile t{size_t(ts - m.tilesets.data()), ts->sourceRect(gid),
                        Rect(left + ts->tileOffset.x, cell.y - ts->tileOffset.y, is.width, is.height),
                        (raw & kTMXFlipX) != 0, (raw & kTMXFlipY) != 0};
            tiles_.push_back(t);
        }
    }
}

uint32_t TMXLayer::getTileGIDAt(int x, int y) const {
    const TMXLayerInfo& l = getLayerInfo();
    // A cell outside the layer reads as 0, the same as an empty one.
    if (x < 0 || y < 0 || x >= l.width || y >= l.height) return 0;
    return l.gids[size_t(y) * size_t(l.width) + size_t(x)] & kTMXGidMask;
}

// Gives the lower-left corner of a cell in the layer's space, with row 0 at the top.
Vec2 TMXLayer::getPositionAt(int x, int y) const {
    const TMXMapInfo& m = *map_;
    const TMXLayerInfo& l = getLayerInfo();
    const float tw = m.tileSize.width, th = m.tileSize.height;
    // With 10 rows of height 32, row 0 lies at 288 and row 9 at 0.
    if (m.orientation == TMXOrientation::Orthogonal) return {float(x) * tw, float(l.height - 1 - y) * th};
    const float height = float(l.width + l.height) * th / 2;
    // Going right in x moves a cell right and down by half a tile, going on in y left and down.
    // For 3 by 2 cells of 64 by 32 the height is 80: cell (0, 0) is at (32, 48) and touches the
    // top, (0, 1) is at (0, 32) on the left edge, and (2, 1) is at (64, 0) on the bottom. Adding
    // l.height - 1 keeps x from going negative.
    return {float(x - y + l.height - 1) * tw / 2, height - float(x + y) * th / 2 - th};
}

// --- TMXTiledMap ---

TMXTiledMap::Ptr TMXTiledMap::create(const std::string& file) {
    const std::string path = resolveMap(file);
    std::string text;
    if (path.empty() || !FileUtils::shared().getContents(path, text)) {
        logErrorf("TMXTiledMap: map \"{}\" is missing", file);
        // A missing map still gives a node, without info or layers, so callers need no null test.
        return std::make_shared<TMXTiledMap>();
    }
    // The map's folder goes along so that tileset images can be found beside it.
    return createWithXML(text, std::filesystem::path(path).parent_path().string(), file);
}

TMXTiledMap::Ptr TMXTiledMap::createWithXML(std::string_view text, const std::string& folder, const std::string& name) {
    return makeNode<TMXTiledMap>(text, folder, name);
}

// A map that does not parse stays empty: the error is logged, the caller
// gets a node all the same.
void TMXTiledMap::init(std::string_view text, const std::string& folder, const std::string& name) {
    // Parsed into a local first: info_ is set on success alone, and the getters take a null info_
    // to mean an empty map.
    auto info = std::make_shared<TMXMapInfo>();
    std::string error;
    if (!parseTmx(text, *info, error)) {
        logErrorf("TMXTiledMap: map \"{}\" is not a valid TMX map: {}", name, error);
        return;
    }
    info_ = std::move(info);
    std::vector<TexturePtr> textures;
    for (const TMXTileset& t : info_->tilesets) {
        std::string image = t.image;
        if (!folder.empty()) {
            const std::filesystem::path beside = std::filesystem::path(folder) / t.image;
            std::error_code ec;
            // An image beside the map wins; otherwise the name as written goes to the texture
            // cache. The error code form reports a failed look at the disk as false instead of
            // throwing.
            if (std::filesystem::is_regular_file(beside, ec)) image = beside.string();
        }
        // One texture per tileset, in order, to match the indices that the layers store.
        textures.push_back(TextureCache::shared().addImage(image, t.imageSize));
    }
    // getMapSize reads info_, so this has to come after the assignment above.
    const Size ms = getMapSize(), ts = info_->tileSize;
    if (info_->orientation == TMXOrientation::Orthogonal)
        setContentSize({ms.width * ts.width, ms.height * ts.height});
    else
        setContentSize({(ms.width + ms.height) * ts.width / 2, (ms.width + ms.height) * ts.height / 2});
    for (size_t i = 0; i < info_->layers.size(); ++i) {
        auto layer = std::make_shared<TMXLayer>(info_, i, textures);
        layer->setName(info_->layers[i].name);
        addChild(layer, int(i));
        // These are bare pointers, so they depend on the layer staying a child of this map.
        layers_.push_back(layer.get());
    }
}

Size TMXTiledMap::getMapSize() const { return info_ ? Size(float(info_->width), float(info_->height)) : Size(); }

// The first of several layers with the same name is returned, null if there is none.
TMXLayer* TMXTiledMap::getLayer(const std::string& name) const {
    for (TMXLayer* l : layers_)
        if (l->getLayerName() == name) return l;
    return nullptr;
}

// The pointer leads into the parsed info, so it must not outlive that.
const TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& name) const {
    if (!info_) return nullptr;
    for (const auto& g : info_->objectGroups)
        if (g.name == name) return &g;
    return nullptr;
}

const std::vector<TMXObjectGroup>& TMXTiledMap::getObjectGroups() const {
    // A static empty list gives the returned reference something lasting to refer to when no map
    // was read.
    static const std::vector<TMXObjectGroup> none;
    return info_ ? info_->objectGroups : none;
}

const TMXProperties& TMXTiledMap::getProperties() const {
    static const TMXProperties none;
    return info_ ? info_->properties : none;
}

std::string TMXTiledMap::getProperty(const std::string& name) const {
    const TMXProperties& p = getProperties();
    auto it = p.find(name);
    // A missing property and one with an empty value look alike here; getProperties tells them
    // apart.
    return it == p.end() ? std::string() : it->second;
}

}  // namespace plat
