// TMX maps read strictly from real files: every layer encoding, orthogonal
// and isometric placement, two tilesets, object groups, and bad maps.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/TMXTiledMap.h"
#include "platform/engine/XmlReader.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {
// Tiles of a 3 x 2 layer, rows from the top; 5 is horizontally flipped.
const std::vector<uint32_t> kGids = {1, 2, 3, 4, 0, 5 | kTMXFlipX};

// Three bytes make one 24-bit number, which is cut into four 6-bit indexes into k. The bytes 1, 0,
// 0 give 0x010000, so the indexes 0, 16, 0, 0 and the text "AQAA"; a lone byte 1 gives "AQ==".
std::string base64(const std::string& bytes) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // The test adds to i instead of subtracting from size(), which is unsigned and would wrap
    // round for input shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Each byte passes through uint8_t first: where char is signed, a byte above 127 would
        // otherwise fill the upper bits of n with ones.
        const uint32_t n =
            uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += {k[n >> 18], k[(n >> 12) & 63], k[(n >> 6) & 63], k[n & 63]};
    }
    // One or two bytes can be left here. They take two or three digits, and '=' fills the group up
    // to four; with nothing left, no padding is added.
    if (i + 1 == bytes.size()) {
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        out += {k[n >> 18], k[(n >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += {k[n >> 18], k[(n >> 12) & 63], k[(n >> 6) & 63], '='};
    }
    return out;
}

// Shifts put the low byte first whatever the byte order of the machine: 1 becomes 01 00 00 00. The
// six tiles of kGids make 24 bytes, and a flip flag travels in the topmost byte of its tile.
std::string littleEndian(const std::vector<uint32_t>& gids) {
    std::string b;
    for (uint32_t g : gids) b += {char(g & 0xFF), char((g >> 8) & 0xFF), char((g >> 16) & 0xFF), char(g >> 24)};
    return b;
}

// zlib (15 window bits) or gzip (15 + 16).
std::string deflated(const std::string& raw, int windowBits) {
    // The zeroed struct leaves the allocator pointers null, which tells zlib to use its own
    // allocator.
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // A single deflate call with Z_FINISH has to find room for the whole stream. Input this short
    // may grow, so 64 spare bytes cover the header and trailer; the string is cut to total_out
    // afterwards.
    std::string out(raw.size() + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    z.avail_in = uInt(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Both data and extra go in verbatim, so a caller can pass broken markup on purpose. The ground
// image holds 2 x 2 tiles (1 + 32 + 2 + 32 = 67 of 70 across, 1 + 16 + 2 + 16 = 35 of 36 down),
// which take ids 1 to 4, and rock has the single id 5. Other tests search this text for "&amp;",
// "ground.png" and the spacing attribute, so keep those spellings.
std::string mapWith(const std::string& data, const std::string& orientation = "orthogonal",
                    const std::string& extra = "") {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- made by hand -->
<map version="1.10" orientation=")" +
           orientation + R"(" width="3" height="2" tilewidth="32" tileheight="16">
 <properties><property name="title" value="Two &amp; three"/></properties>
 <tileset firstgid="1" name="ground" tilewidth="32" tileheight="16" spacing="2" margin="1">
  <image source="ground.png" width="70" height="36"/>
 </tileset>
 <tileset firstgid="5" name="rock" tilewidth="32" tileheight="32">
  <tileoffset x="0" y="4"/>
  <image source="rock.png" width="32" height="32"/>
 </tileset>
 <layer id="1" name="floor" width="3" height="2">
  <properties><property name="kind">stone</property></properties>
  )" + data +
           R"(
 </layer>)" +
           extra + "\n</map>\n";
}

class TileMapTest : public ::testing::Test {
protected:
    // The kit stays above dir, because members are initialised in order of declaration and dir
    // asks the kit for its folder.
    testkit::ScreenKit kit;
    std::filesystem::path dir = std::filesystem::path(kit.writableFolder()) / "maps";
    void SetUp() override {
        std::filesystem::create_directories(dir);
        FileUtils::shared().addSearchPath(dir.string(), true);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a test loads it. An earlier file of the same name is overwritten.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};
}  // namespace

TEST_F(TileMapTest, EveryLayerEncodingReadsTheSameTiles) {
    std::string csv, xml;
    // The flipped tile is written as one decimal number with its flag bit included, as the parser
    // has to accept the full 32-bit range.
    for (size_t i = 0; i < kGids.size(); ++i) csv += (i ? "," : "") + std::to_string(kGids[i]);
    // An empty cell becomes a tile element with no gid attribute, which has to read as 0.
    for (uint32_t g : kGids) xml += g ? "<tile gid=\"" + std::to_string(g) + "\"/>" : "<tile/>";
    const std::string raw = littleEndian(kGids);
    struct Case {
        const char* what;
        std::string data;
    } cases[] = {
        {"csv", R"(<data encoding="csv">)" + csv + "</data>"},
        {"one element a tile", "<data>" + xml + "</data>"},
        {"base64", R"(<data encoding="base64">)" + base64(raw) + "</data>"},
        {"base64 zlib", R"(<data encoding="base64" compression="zlib">)" + base64(deflated(raw, 15)) + "</data>"},
        {"base64 gzip", R"(<data encoding="base64" compression="gzip">)" + base64(deflated(raw, 31)) + "</data>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one file name, so create has to read the file afresh for a case to test
        // its own encoding.
        write("m.tmx", mapWith(c.data));
        LogCapture log;
        auto map = TMXTiledMap::create("m.tmx");
        // A failed ASSERT leaves the whole test, not just this round, so the first log line is
        // printed to show why the map was refused.
        ASSERT_FALSE(map->isEmpty()) << (log.lines().empty() ? "" : log.lines()[0]);
        TMXLayer* floor = map->getLayer("floor");
        ASSERT_NE(floor, nullptr);
        // The layer data keeps the flag bits as they came, while getTileGIDAt below strips them.
        EXPECT_EQ(floor->getLayerInfo().gids, kGids);
        EXPECT_EQ(floor->getTileGIDAt(2, 1), 5u) << "without its flip bit";
        // Column 5, row 5 lies outside the 3 x 2 layer and reads as an empty cell.
        EXPECT_EQ(floor->getTileGIDAt(5, 5), 0u);
        EXPECT_EQ(map->getProperty("title"), "Two & three");
        // This property holds its value as element text, the title above as an attribute with an
        // entity in it; both forms must work.
        EXPECT_EQ(floor->getProperties().at("kind"), "stone");
    }
}

TEST_F(TileMapTest, OrthogonalTilesComeFromTheirTilesetsInPlace) {
    write("m.tmx", mapWith(R"(<data encoding="csv">1,2,3,4,0,5</data>)"));
    auto map = TMXTiledMap::create("m.tmx");
    ASSERT_FALSE(map->isEmpty());
    EXPECT_EQ(map->getContentSize(), Size(96, 32));
    EXPECT_EQ(map->getMapSize(), Size(3, 2));
    const auto& tiles = map->getLayer("floor")->tiles();
    // Six cells give five tiles, since id 0 draws nothing. Later indexes skip that cell, which
    // makes tiles[4] the rock.
    ASSERT_EQ(tiles.size(), 5u);
    // Tile 4 (second row, first column): the ground sheet's last tile,
    // past the margin and the spacing.
    EXPECT_EQ(tiles[3].tileset, 0u);
    // Tile 4 is column 1, row 1 of its sheet: x = 1 + (32 + 2) = 35 and y = 1 + (16 + 2) = 19,
    // counted from the top of the image.
    EXPECT_EQ(tiles[3].source, Rect(35, 19, 32, 16));
    // Places count from the bottom left of the map, so the second row lies at y 0 and the first at
    // y 16.
    EXPECT_EQ(tiles[3].dest, Rect(0, 0, 32, 16));
    EXPECT_EQ(tiles[1].source, Rect(35, 1, 32, 16));
    EXPECT_EQ(tiles[1].dest, Rect(32, 16, 32, 16));
    // The rock: a taller tile standing on its cell, lifted by the offset.
    EXPECT_EQ(tiles[4].tileset, 1u);
    // Column 2 gives x 64. The tileset's y offset of 4 counts downward, which takes the bottom
    // edge from 0 to -4, and the height of 32 reaches into the row above.
    EXPECT_EQ(tiles[4].dest, Rect(64, -4, 32, 32));
}

TEST_F(TileMapTest, IsometricCellsFormADiamond) {
    write("iso.tmx", mapWith(R"(<data encoding="csv">1,1,1,1,1,1</data>)", "isometric"));
    auto map = TMXTiledMap::create("iso.tmx");
    ASSERT_FALSE(map->isEmpty());
    EXPECT_EQ(map->getMapOrientation(), TMXOrientation::Isometric);
    // Columns and rows together span (3 + 2) half tiles each way: 5 * 16 = 80 wide and 5 * 8 = 40
    // high.
    EXPECT_EQ(map->getContentSize(), Size(80, 40));
    // The four places fit x = (column - row + 1) * 16 and y = 24 - (column + row) * 8. Cell (2, 1)
    // gives (2 - 1 + 1) * 16 = 32 and 24 - 3 * 8 = 0, the lowest corner.
    TMXLayer* l = map->getLayer("floor");
    // The top corner holds tile (0, 0); x runs down to the right, y down to the left.
    EXPECT_EQ(l->getPositionAt(0, 0), Vec2(16, 24));
    EXPECT_EQ(l->getPositionAt(1, 0), Vec2(32, 16));
    EXPECT_EQ(l->getPositionAt(0, 1), Vec2(0, 16));
    EXPECT_EQ(l->getPositionAt(2, 1), Vec2(32, 0));
}

TEST_F(TileMapTest, ObjectGroupsAreReadAsData) {
    const std::string objects = R"(
 <objectgroup id="2" name="spots" offsetx="4">
  <object id="1" name="gate" type="door" x="10" y="20.5" width="30" height="40">
   <properties><property name="to" value="city"/></properties>
  </object>
  <object id="2" name="path" x="0" y="0"><polyline points="0,0 10,5 20,0"/></object>
  <object id="3" name="pond" x="5" y="5" width="8" height="8"><ellipse/></object>
 </objectgroup>)";
    write("m.tmx", mapWith(R"(<data encoding="csv">1,2,3,4,0,5</data>)", "orthogonal", objects));
    auto map = TMXTiledMap::create("m.tmx");
    const TMXObjectGroup* g = map->getObjectGroup("spots");
    ASSERT_NE(g, nullptr);
    // The group has no offsety, which reads as 0. The offset is kept apart from the objects: the
    // gate below stays at x 10, not 14, and its y is the file's own number, not turned to count
    // from the bottom.
    EXPECT_EQ(g->offset, Vec2(4, 0));
    ASSERT_EQ(g->objects.size(), 3u);
    EXPECT_EQ(g->objects[0].type, "door");
    EXPECT_EQ(g->objects[0].position, Vec2(10, 20.5f));
    EXPECT_EQ(g->objects[0].size, Size(30, 40));
    EXPECT_EQ(g->objects[0].properties.at("to"), "city");
    EXPECT_EQ(g->objects[1].points.size(), 3u);
    // A polyline stays open, so its last point is not joined to the first.
    EXPECT_FALSE(g->objects[1].closed);
    EXPECT_TRUE(g->objects[2].ellipse);
    EXPECT_EQ(map->getObjectGroup("none"), nullptr);
}

TEST_F(TileMapTest, ABadMapGivesOneLineNamingItAndAnEmptyMap) {
    // Valid tile data, so that a case built on it fails only for the piece it replaces. The
    // position found in one mapWith(good) fits another because both calls give equal text; 5 and
    // 10 are the lengths of the strings taken out.
    const std::string good = R"(<data encoding="csv">1,2,3,4,0,5</data>)";
    // The fragment in says ties the failure to its cause, so a map refused for another reason does
    // not pass. In the last case 65536 * 65536 tiles is 2^32, a count that would wrap to 0 in 32
    // bits.
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {"not XML", "<map", "line"},
        {"a doctype", "<!DOCTYPE map [<!ENTITY x \"y\">]><map/>", "document type"},
        {"an unknown entity", mapWith(good).replace(mapWith(good).find("&amp;"), 5, "&nbsp;"), "entity"},
        {"a mismatched tag", "<map></layer>", "closes"},
        {"too few tiles", mapWith(R"(<data encoding="csv">1,2,3</data>)"), "holds 3"},
        {"too many tiles", mapWith(R"(<data encoding="csv">1,1,1,1,1,1,1</data>)"), "tiles"},
        {"a tile in no tileset", mapWith(R"(<data encoding="csv">1,2,3,4,0,9</data>)"), "tile id 9"},
        {"a bad number", mapWith(R"(<data encoding="csv">1,2,x,4,0,5</data>)"), "CSV"},
        {"corrupt zlib", mapWith(R"(<data encoding="base64" compression="zlib">AAAA</data>)"), "compressed"},
        {"a strange encoding", mapWith(R"(<data encoding="hex">00</data>)"), "hex"},
        {"an escaping image", mapWith(good).replace(mapWith(good).find("ground.png"), 10, "../../x.png"), "relative"},
        {"an absolute image", mapWith(good).replace(mapWith(good).find("ground.png"), 10, "/etc/x.png"), "relative"},
        {"an external tileset",
         R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8"><tileset firstgid="1" source="t.tsx"/></map>)",
         "embed"},
        {"a hexagonal map", R"(<map orientation="hexagonal" width="1" height="1" tilewidth="8" tileheight="8"/>)",
         "hexagonal"},
        {"no width", R"(<map orientation="orthogonal" height="1" tilewidth="8" tileheight="8"/>)", "width"},
        {"a huge layer", R"(<map orientation="orthogonal" width="99999" height="1" tilewidth="8" tileheight="8"/>)",
         "width"},
        {"more tiles than ids",
         R"(<map orientation="orthogonal" width="1" height="1" tilewidth="1" tileheight="1"><tileset firstgid="1" tilewidth="1" tileheight="1"><image source="a.png" width="65536" height="65536"/></tileset></map>)",
         "more tiles than a map can number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("bad.tmx", c.text);
        LogCapture log;
        auto map = TMXTiledMap::create("bad.tmx");
        EXPECT_TRUE(map->isEmpty());
        EXPECT_TRUE(map->getChildren().empty());
        // Exactly one line is wanted, and the ASSERT also guards the index [0] that follows.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("bad.tmx"), std::string::npos);
        EXPECT_NE(log.lines()[0].find(c.says), std::string::npos) << log.lines()[0];
    }
    LogCapture log;
    EXPECT_TRUE(TMXTiledMap::create("missing.tmx")->isEmpty());
    EXPECT_EQ(log.lines().size(), 1u);
}

// Fewer columns than the image holds: each row keeps only that many tiles,
// and no tile is cut from below the image.
TEST_F(TileMapTest, AColumnCountNarrowerThanTheImageLeavesTheRestOfEachRowOut) {
    // Only the ground tileset has a spacing attribute, so the column count lands there and rock
    // keeps its own.
    const auto narrow = [](const std::string& data) {
        std::string text = mapWith(data);
        text.insert(text.find(" spacing=\"2\""), " columns=\"1\"");
        return text;
    };
    TMXMapInfo info;
    std::string error;
    ASSERT_TRUE(parseTmx(narrow(R"(<data encoding="csv">1,2,1,2,0,5</data>)"), info, error)) << error;
    const TMXTileset& ground = info.tilesets[0];
    EXPECT_EQ(ground.columns, 1);
    // One column times the two rows that fit the image. Ids 3 and 4 now belong to no tileset, as
    // rock still starts at 5.
    EXPECT_EQ(ground.tileCount, 2);
    // The argument is the map's id, not an index into the sheet: id 2 is the second tile, which
    // with one column sits in the second row, at y = 1 + 16 + 2 = 19.
    EXPECT_EQ(ground.sourceRect(2), Rect(1, 19, 32, 16));
    // The same info is parsed into again, so checks through the reference ground belong before
    // this call.
    EXPECT_FALSE(parseTmx(narrow(R"(<data encoding="csv">1,2,3,4,0,5</data>)"), info, error));
    EXPECT_NE(error.find("tile id 3"), std::string::npos) << error;
}

TEST(XmlReader, ReadsWhatTheMapsUseAndRefusesTheRest) {
    XmlElement root;
    std::string error;
    // The text of a is gathered from four pieces: x, the CDATA part taken literally, and the
    // references 65 (A) and hex 42 (B). The comment adds nothing, and b is a child, not text.
    ASSERT_TRUE(parseXml("<?xml version=\"1.0\"?><a k='v &lt;1&gt;'>x<![CDATA[<y>]]>&#65;&#x42;<b/><!-- c --></a>",
                         root, error))
        << error;
    EXPECT_EQ(root.name, "a");
    EXPECT_EQ(*root.attribute("k"), "v <1>");
    EXPECT_EQ(root.text, "x<y>AB");
    EXPECT_EQ(root.children.size(), 1u);
    // In order: a value without quotes, a repeated attribute, a missing end tag, a second root, a
    // reference to character 0 and a document type inside an element.
    const char* refused[] = {"<a k=v/>", "<a k='1' k='2'/>", "<a>", "<a/><b/>", "<a>&#0;</a>", "<a><!DOCTYPE x></a>"};
    for (const char* text : refused) EXPECT_FALSE(parseXml(text, root, error)) << text;
    // The 70 open tags also lack their ends, so a refusal alone would prove little; the 64 in the
    // message shows that the depth limit stopped the parser.
    std::string deep;
    for (int i = 0; i < 70; ++i) deep += "<a>";
    EXPECT_FALSE(parseXml(deep, root, error));
    EXPECT_NE(error.find("64"), std::string::npos);
}
