// Every picture name the client can ask for (the build's list) ships in
// each way it is asked for, found as the client finds it: its own search
// path, every shipped sheet loaded by the engine. The check itself is
// proved first on a small tree with a fault of each kind planted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/art/ArtCheck.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/testkit/ScreenKit.h"

namespace {
namespace fs = std::filesystem;

// Folders come first because an ofstream does not create them. The stream is a temporary, so the
// file is flushed and closed when the statement ends, before the engine can read it. Binary mode
// keeps the PNG bytes unchanged on platforms that translate line ends.
void write(const fs::path& p, const std::string& content) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

// A PNG head (signature and IHDR) of 4 x 4: the engine reads no further.
std::string png() { return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04\x08\x06\0\0\0", 29); }

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

// Both texts must occur in the same line, not merely somewhere among the faults; a call without
// `b` tests `a` alone.
bool anyHolds(const std::vector<std::string>& lines, const std::string& a, const std::string& b = {}) {
    for (const auto& l : lines)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
}

// Builds a small picture tree for each test and loads its sheets. The tests then write a list and
// excuses into the same tree and compare the faults with what was planted.
class ArtCheckTest : public ::testing::Test {
protected:
    plat::testkit::ScreenKit kit;
    // Declared after `kit` because its initialiser asks `kit` for the folder, and members are
    // initialised in the order they are declared.
    fs::path res = fs::path(kit.writableFolder()) / "res";

    void SetUp() override {
        write(res / "ui.plist", R"({"texture": "ui.png", "frames": {"panel.png": [0, 0, 4, 4]}})");
        write(res / "ui.png", png());
        // Its texture is deliberately not written, so orphan.png is named by a sheet and still
        // cannot ship.
        write(res / "lost.plist", R"({"texture": "not_shipped.png", "frames": {"orphan.png": [0, 0, 4, 4]}})");
        // The texture is given as a path from `res`, the search root, and not from the sheet's own
        // folder.
        write(res / "sub" / "icons.plist", R"({"texture": "sub/icons.png", "frames": {"gem.png": [0, 0, 4, 4]}})");
        write(res / "sub" / "icons.png", png());
        write(res / "bg.png", png());
        // Shares the extension of a sheet but is a particle file, so it ships as a file and must
        // not pass as a sheet.
        write(res / "spark.plist", R"({"particle": 1, "texture": "bg.png"})");
        // Set before the sheets are loaded, so that the load looks in this tree.
        plat::FileUtils::shared().setSearchPaths({res.string()});
        artnames::loadEveryShippedSheet();
    }

    artnames::List list(const std::string& rows) {
        write(res / "list.tsv", "# name\tkind\tways\tsize\tsites\n" + rows);
        return artnames::readList((res / "list.tsv").string());
    }
    artnames::Excuses excuses(const std::string& rows) {
        write(res / "excuses.txt", "# name and why\n\n" + rows);
        return artnames::readExcuses((res / "excuses.txt").string());
    }
};

// The ways are independent: bg.png is a loose file and no frame, while panel.png is a frame and no
// file. Passing in one way must not stand for passing in another.
TEST_F(ArtCheckTest, EachWayOfAskingIsFoundAsTheEngineFindsIt) {
    struct Case {
        const char* name;
        plat::PictureWay way;
        bool ships;
    };
    using W = plat::PictureWay;
    const Case cases[] = {
        {"panel.png", W::Frame, true},   {"gem.png", W::Frame, true},  // a sheet in a sub-folder
        {"orphan.png", W::Frame, false},                               // its sheet's texture does not ship
        {"bg.png", W::Frame, false},     {"bg.png", W::File, true},       {"sub/icons.png", W::File, true},
        {"panel.png", W::File, false},   {"ui.plist", W::Sheet, true},    {"spark.plist", W::Sheet, false},
        {"spark.plist", W::File, true},  {"none.plist", W::Sheet, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(artnames::ships(c.name, c.way), c.ships) << c.name << " as " << artnames::wayName(c.way);
}

// Of four interface names, bg.png lacks its frame, btn_gone.png lacks its file and
// still_drawing.png is excused, which gives 2 faults. Of two object names sword.png is missing; it
// becomes the third fault once objects are required.
TEST_F(ArtCheckTest, NamesEachPictureThatDoesNotShipInAWayItIsAskedFor) {
    const auto names = list(
        "panel.png\tinterface\tframe\t100x40\tres/layout/a.json:3\n"
        "bg.png\tinterface\tframe,file\t\tsrc/app/views/A.cpp:10;src/app/views/B.cpp:4\n"
        "btn_gone.png\tinterface\tfile\t\tsrc/app/views/C.cpp:7\n"
        "gem.png\tobject\tframe\t\tres/config/L_Description.json:1\n"
        "sword.png\tobject\tframe\t\tres/config/L_Description.json:2\n"
        "still_drawing.png\tinterface\tframe\t\tsrc/app/views/D.cpp:1\n");
    const auto excused = excuses("still_drawing.png  a picture of its own, drawn next\n");
    ASSERT_EQ(names.error, "");
    artcheck::Counts counts;
    const auto off = artcheck::faults(names, excused, false, &counts);
    EXPECT_EQ(off.size(), 2u) << joined(off);
    // The ';' right after "frame" proves that the way that does ship, file, is not listed as
    // missing. The site is the first of the two in the row.
    EXPECT_TRUE(anyHolds(off, "bg.png (interface) does not ship as frame;", "src/app/views/A.cpp:10")) << joined(off);
    EXPECT_TRUE(anyHolds(off, "btn_gone.png", "as file")) << joined(off);
    EXPECT_EQ(counts.interfaceNames, 4u);
    EXPECT_EQ(counts.objectNames, 2u);
    EXPECT_EQ(counts.objectMissing, 1u) << "counted, not failed, while objects are not required";
    EXPECT_EQ(counts.excused, 1u);
    const auto on = artcheck::faults(names, excused, true);
    EXPECT_EQ(on.size(), 3u) << joined(on);
    EXPECT_TRUE(anyHolds(on, "sword.png (object)")) << joined(on);
}

TEST_F(ArtCheckTest, AnExcuseThatNoLongerHoldsIsAFault) {
    const auto names = list("panel.png\tinterface\tframe\t\tres/layout/a.json:3\n");
    const auto off = artcheck::faults(names,
                                      excuses("panel.png\tdrawn at last\n"
                                              "retired.png\tthe screen that asked went\n"
                                              "no_reason.png\n"),
                                      false);
    // One fault per excuse: a name that ships, a name not in the list, and a row without a reason.
    // The last must not also be entered as an excuse, or it would add a fourth line as no longer
    // asked for.
    EXPECT_EQ(off.size(), 3u) << joined(off);
    EXPECT_TRUE(anyHolds(off, "panel.png ships now")) << joined(off);
    EXPECT_TRUE(anyHolds(off, "retired.png is excused but no longer asked for")) << joined(off);
    EXPECT_TRUE(anyHolds(off, "excuses.txt:5", "no_reason.png")) << joined(off);
}

TEST_F(ArtCheckTest, AMalformedListIsNamedByItsLine) {
    const char* const bad[] = {
        "panel.png\tinterface\tframe\t\n",                         // four cells
        "panel.png\twidget\tframe\t\tres/layout/a.json:3\n",       // an unknown kind
        "panel.png\tinterface\tpicture\t\tres/layout/a.json:3\n",  // an unknown way
    };
    for (const char* row : bad) {
        const auto l = list(std::string("bg.png\tinterface\tfile\t\ta:1\n") + row);
        EXPECT_NE(l.error.find("list.tsv:3: not a name line"), std::string::npos) << row << l.error;
        // The good row is not checked either: a list with an error gives that error and nothing
        // else.
        EXPECT_EQ(artcheck::faults(l, {}, false), std::vector<std::string>{l.error});
    }
    EXPECT_NE(artnames::readList((res / "nothing.tsv").string()).error.find("varo_art_names"), std::string::npos);
}

// Covers the three messages that name a picture, one for each way, and two that must give nothing:
// a missing layout, which is no picture, and a line cut before the closing quote.
TEST_F(ArtCheckTest, AMissingLineOfTheLogNamesItsPictureAndWay) {
    struct Case {
        const char* line;
        std::optional<plat::PictureWay> way;
        const char* name;
    };
    using W = plat::PictureWay;
    const Case cases[] = {
        {"Sprite: sprite frame \"a b.png\" is missing; a placeholder of 0x0 stands in", W::Frame, "a b.png"},
        {"TextureCache: image \"x/y.png\" is missing; a placeholder of 3x4 stands in", W::File, "x/y.png"},
        {"SpriteFrameCache: sheet \"s.plist\" is missing", W::Sheet, "s.plist"},
        {"LayoutReader: layout \"l.json\" is missing", std::nullopt, ""},
        {"Sprite: sprite frame \"cut", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto m = artnames::missingPicture(c.line);
        // An assert, because the lines below read `*c.way`, which is valid only if both sides
        // agree on having a value.
        ASSERT_EQ(m.has_value(), c.way.has_value()) << c.line;
        if (!m) continue;
        EXPECT_EQ(m->way, *c.way) << c.line;
        EXPECT_EQ(m->name, c.name) << c.line;
    }
}

// The whole list against the build's pictures.
TEST(ShippedArt, EveryPictureTheClientAsksForShipsInEachWayItIsAskedFor) {
    plat::testkit::ScreenKit kit;
    // FileUtils is shared and the tests above point it at their own small tree, so this test must
    // not rely on the paths it finds set.
    plat::FileUtils::shared().resetSearchPaths();  // the client's own
    const artnames::List& list = artnames::buildList();
    ASSERT_EQ(list.error, "");
    // Has to come before the check, since frames are found through the sheets that are loaded.
    const size_t sheets = artnames::loadEveryShippedSheet();
    artcheck::Counts counts;
    const auto found = artcheck::faults(list, artnames::buildExcuses(), artnames::kObjectPicturesRequired, &counts);
    // Printed before the skip, so the totals are seen whether the test is skipped, passes or
    // fails.
    std::cout << "picture names: " << counts.interfaceNames << " interface (" << counts.interfaceMissing
              << " not shipping), " << counts.objectNames << " object (" << counts.objectMissing << " not shipping), "
              << counts.excused << " excused; " << sheets << " sheets loaded\n";
    // GTEST_SKIP returns from the test, so the expectation below is not reached and the faults are
    // only reported as a number.
    if (!artnames::interfaceArtInTree())
        GTEST_SKIP() << "the interface generator (tools/art) is not in this tree yet: " << found.size()
                     << " faults left unchecked";
    EXPECT_TRUE(found.empty()) << found.size() << " faults:" << joined(found);
}

}  // namespace
