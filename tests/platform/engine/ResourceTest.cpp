/*
 * Checks how a name becomes a file, a texture, a sprite frame and a size. The tests write small
 * files to a packaged folder and an update folder, both on the search path with the update folder
 * first, and then ask the shared file, texture and frame caches or a sprite for them. Pictures are
 * written as bare headers, since the size is what gets read. Where a picture is missing, the tests
 * look at the placeholder's size and count the log lines, which are limited per name and in total.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/MissingPictures.h"
#include "platform/engine/Sprite.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
// A PNG head: signature and IHDR with the given size (the rest is not read).
std::string pngHead(uint32_t w, uint32_t h) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // The length is passed because the text holds zero bytes: built from the bare literal, the
    // string would end at the first of them.
    s += std::string("\0\0\0\x0dIHDR", 8);
    // Width first, then height, each as four bytes with the highest first: 48 becomes 00 00 00 30
    // in hex.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
    s += std::string("\x08\x06\0\0\0", 5);
    return s;
}

// A JPEG's head: start, an APP0 segment, then a baseline frame header of
// the given size (the scan data is not read).
std::string jpegHead(uint16_t w, uint16_t h) {
    std::string s("\xFF\xD8", 2);
    s += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    s += std::string("\xFF\xC0\x00\x11\x08", 5);
    // Height comes before width here, the reverse of the PNG head, in two bytes each with the high
    // one first: 1136 is 04 70 in hex.
    for (uint16_t v : {h, w}) s += {char(v >> 8), char(v & 0xff)};
    s += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return s;
}

// Makes the parent folders too, so a test can write into a subfolder such as layout that the
// update folder does not have yet. The file is closed on return and can be read at once.
void write(const fs::path& p, const std::string& content) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

class ResourceTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    fs::path packaged = fs::path(kit.writableFolder()) / "packaged";
    fs::path update = fs::path(FileUtils::updateFolder());
    // Replaces the whole list, so look-ups go to the test's two folders and not to the real
    // resources. The order matters: the update folder must win.
    void SetUp() override { FileUtils::shared().setSearchPaths({update.string(), packaged.string()}); }
};
}  // namespace

TEST_F(ResourceTest, TheUpdateFolderComesFirstOnTheSearchPath) {
    FileUtils::shared().resetSearchPaths();
    ASSERT_EQ(FileUtils::shared().getSearchPaths().size(), 2u);
    EXPECT_EQ(FileUtils::shared().getSearchPaths()[0], FileUtils::updateFolder());
    EXPECT_EQ(FileUtils::shared().getSearchPaths()[1], resourceRoot() + "/");
    // The default paths end in the real resource folder; the test goes back to its own two before
    // it writes anything.
    FileUtils::shared().setSearchPaths({update.string(), packaged.string()});
    write(packaged / "a.txt", "old");
    std::string s;
    ASSERT_TRUE(FileUtils::shared().getContents("a.txt", s));
    EXPECT_EQ(s, "old");
    // The same name now stands in both folders. The earlier answer from the packaged one must not
    // be remembered.
    write(update / "a.txt", "new");
    ASSERT_TRUE(FileUtils::shared().getContents("a.txt", s));
    EXPECT_EQ(s, "new");
    EXPECT_FALSE(FileUtils::shared().isFileExist("b.txt"));
}

// The packaged resources are listed once a folder; the update folder, which
// the updater writes while the program runs, is looked at every time.
TEST_F(ResourceTest, PackagedFoldersAreListedOnceAndTheUpdateFolderLookedAtEveryTime) {
    auto& files = FileUtils::shared();
    const std::string root = resourceRoot() + "/";
    // The layout folder is on the path twice, under the root and by itself, so one file can be
    // asked for as "layout/name" and as a bare name.
    files.setSearchPaths({update.string(), root, root + "layout/"});
    // Starts from no listings, so that the count below comes from this test's own look-ups.
    files.forgetListings();
    std::string first;
    for (const auto& entry : fs::directory_iterator(root + "layout"))
        if (entry.is_regular_file()) {
            first = entry.path().filename().string();
            break;
        }
    ASSERT_FALSE(first.empty());
    // Two names that are found and two that are not: one absent from a folder that exists, one in
    // a folder that does not. A miss gives an empty path, and misses too must be answered from the
    // listings the second time.
    auto lookUps = [&] {
        EXPECT_EQ(files.fullPathForFilename(first), root + "layout/" + first);
        EXPECT_EQ(files.fullPathForFilename("layout/" + first), root + "layout/" + first);
        EXPECT_EQ(files.fullPathForFilename("layout/none-such.json"), "");
        EXPECT_EQ(files.fullPathForFilename("none-such/x.json"), "");
    };
    lookUps();
    // Taken after the first round, when the folders have been listed; the same questions again
    // must leave it as it is.
    const size_t listed = files.listedFolders();
    EXPECT_GT(listed, 0u);
    lookUps();
    EXPECT_EQ(files.listedFolders(), listed);
    // Names that are not plain are looked at on the disk.
    EXPECT_EQ(files.fullPathForFilename("./layout/" + first), root + "./layout/" + first);
    EXPECT_EQ(files.listedFolders(), listed);
    // A file the updater puts in place after a look-up is found, before the
    // packaged copy.
    write(update / "layout" / first, "{}");
    EXPECT_EQ(files.fullPathForFilename("layout/" + first), (update / "layout" / first).string());
    // With the updater's copy gone the packaged one must answer again: a find in the update folder
    // is not kept either.
    fs::remove(update / "layout" / first);
    EXPECT_EQ(files.fullPathForFilename("layout/" + first), root + "layout/" + first);
}

TEST_F(ResourceTest, ATexturesSizeComesFromThePngHeader) {
    write(packaged / "icon.png", pngHead(48, 36));
    // The declared 10 x 10 is a fallback: the size in the file's header goes before it.
    auto tex = TextureCache::shared().addImage("icon.png", {10, 10});
    EXPECT_FALSE(tex->placeholder);
    EXPECT_EQ(tex->size, Size(48, 36));
    write(packaged / "broken.png", "not a png");
    EXPECT_EQ(TextureCache::shared().addImage("broken.png", {10, 12})->size, Size(10, 12))
        << "a file without a readable header keeps the declared size";
}

TEST_F(ResourceTest, AMissingImageBecomesAPlaceholderOfTheDeclaredSizeWithOneLogLine) {
    LogCapture log;
    auto sprite = Sprite::create("nothing_here.png", {120, 40});
    EXPECT_TRUE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), Size(120, 40));
    EXPECT_EQ(log.count("nothing_here.png"), 1u);
    // A leading # asks for a frame of a loaded sheet, a bare name for a file. Both kinds give a
    // placeholder of the declared size when missing.
    auto frame = Sprite::create("#no_frame.png", {30, 30});
    EXPECT_TRUE(frame->isPlaceholder());
    EXPECT_EQ(frame->getContentSize(), Size(30, 30));
    EXPECT_TRUE(log.contains("no_frame.png"));
}

TEST_F(ResourceTest, SheetFramesResolveByHashNameAndGoAwayWithTheirSheet) {
    write(packaged / "ui.png", pngHead(256, 256));
    // A frame needs four numbers, the last two being its size. "bad" has two: it is logged and
    // left out, while the sheet still loads with "ok.png".
    write(packaged / "ui.plist", R"({"texture": "ui.png", "frames": {"ok.png": [0, 0, 80, 30], "bad": [1, 2]}})");
    LogCapture log;
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("ui.plist"));
    EXPECT_TRUE(log.contains("\"bad\""));
    auto sprite = Sprite::create("#ok.png");
    EXPECT_FALSE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), Size(80, 30));
    EXPECT_EQ(sprite->getTexture()->key, "ui.png");
    EXPECT_EQ(SpriteFrameCache::shared().textureOfSheet("ui.plist"), "ui.png") << "the image to release with it";
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("ui.plist"));
    EXPECT_EQ(SpriteFrameCache::shared().sheetFrameCount("ui.plist"), 1u) << "loaded again, its frames listed once";
    auto file = Sprite::create("ui.png");
    EXPECT_EQ(file->getContentSize(), Size(256, 256)) << "a bare name is the file";
    SpriteFrameCache::shared().removeSpriteFramesFromFile("ui.plist");
    EXPECT_EQ(SpriteFrameCache::shared().getSpriteFrameByName("ok.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::shared().textureOfSheet("ui.plist"), "");
    EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile("missing.plist"));
    write(packaged / "junk.plist", "<plist>");
    EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile("junk.plist"));
}

TEST_F(ResourceTest, RemovingUnusedTexturesKeepsThoseStillShown) {
    auto shown = Sprite::create("a.png", {1, 1});
    // The returned pointer is dropped at once, so just the cache holds b.png, while the sprite
    // above still holds a.png. The test writes neither file: placeholders are cached and released
    // by the same rule.
    TextureCache::shared().addImage("b.png", {1, 1});
    TextureCache::shared().removeUnusedTextures();
    EXPECT_NE(TextureCache::shared().getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().getTextureForKey("b.png"), nullptr);
}

TEST_F(ResourceTest, AsyncLoadsReportOnALaterFrameUnlessUnbound) {
    std::vector<std::string> done;
    TextureCache::shared().addImageAsync("x.png", [&](TexturePtr t) { done.push_back(t->key); });
    EXPECT_TRUE(done.empty());
    kit.stepFrames(1);
    EXPECT_EQ(done, (std::vector<std::string>{"x.png"}));
    TextureCache::shared().addImageAsync("y.png", [&](TexturePtr t) { done.push_back(t->key); });
    // Called before a frame has passed, so the callback for y.png is still waiting and is dropped.
    // The two frames after it would have delivered it.
    TextureCache::shared().unbindAllImageAsync();
    kit.stepFrames(2);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(ResourceTest, Scale9SpriteTakesItsPreferredSize) {
    write(packaged / "panel.png", pngHead(40, 40));
    auto s9 = Scale9Sprite::create("panel.png", {10, 10, 10, 10});
    EXPECT_EQ(s9->getContentSize(), Size(40, 40));
    // Changes the drawn size alone; the natural size stays that of the picture, 40 x 40, and the
    // cap insets stay as given.
    s9->setPreferredSize({300, 120});
    EXPECT_EQ(s9->getContentSize(), Size(300, 120));
    EXPECT_EQ(s9->getNaturalSize(), Size(40, 40));
    EXPECT_EQ(s9->getCapInsets(), (CapInsets{10, 10, 10, 10}));
}

TEST_F(ResourceTest, AMissingPictureIsLoggedOnceARunHoweverManyAskForIt) {
    LogCapture log;
    // Three rounds ask for the frame six times, through two kinds of sprite, and for the file and
    // the sheet three times each. As the textures are dropped in each round, the memory of what
    // was logged must not hang on them.
    for (int i = 0; i < 3; ++i) {
        Sprite::create("#gone_frame.png", {10, 10});
        Scale9Sprite::create("#gone_frame.png", {}, {20, 20});
        Sprite::create("gone_file.png", {10, 10});
        TextureCache::shared().removeAllTextures();  // a screen's textures dropped between visits
        SpriteFrameCache::shared().addSpriteFramesWithFile("gone_sheet.plist");
    }
    EXPECT_EQ(log.count("\"gone_frame.png\" is missing"), 1u);
    EXPECT_EQ(log.count("\"gone_file.png\" is missing"), 1u);
    EXPECT_EQ(log.count("\"gone_sheet.plist\" is missing"), 1u);
    // Each way of asking is its own line: a file of the frame's name is not the frame.
    Sprite::create("gone_frame.png", {10, 10});
    EXPECT_EQ(log.count("\"gone_frame.png\" is missing"), 2u);
    // A new run (a new test) hears of it again.
    forgetMissingPictures();
    Sprite::create("#gone_frame.png", {10, 10});
    EXPECT_EQ(log.count("\"gone_frame.png\" is missing"), 3u);
}

// Names of missing pictures can come from the server: a flood of them is
// logged up to the cap, then one line says so; a name logged before stays
// quiet and a new run hears of new ones again.
TEST_F(ResourceTest, AFloodOfMissingPicturesIsLoggedUpToTheCap) {
    LogCapture log;
    const size_t cap = kMissingPicturesKept;
    // Numbers 0 to cap - 1 get a line each. Number cap is the first to stay quiet, and the notice
    // that says so comes once for the remaining 2 x cap names.
    for (size_t n = 0; n < 3 * cap; ++n) Sprite::create("#flood_" + std::to_string(n) + ".png", {10, 10});
    EXPECT_EQ(log.count(".png\" is missing"), cap);
    EXPECT_EQ(log.count("missing pictures logged; later ones are not"), 1u);
    EXPECT_FALSE(log.contains("\"flood_" + std::to_string(cap) + ".png\" is missing"));
    Sprite::create("#flood_0.png", {10, 10});
    // A file name not seen before stays quiet as well: files and frames share one cap.
    Sprite::create("flood_file.png", {10, 10});
    EXPECT_EQ(log.count(".png\" is missing"), cap);
    EXPECT_EQ(log.count("missing pictures logged; later ones are not"), 1u);
    forgetMissingPictures();
    Sprite::create("#flood_" + std::to_string(3 * cap) + ".png", {10, 10});
    // The capture still holds the first run's lines, so the new name brings the count to cap + 1.
    EXPECT_EQ(log.count(".png\" is missing"), cap + 1);
}

TEST_F(ResourceTest, AStandInTakesTheSizeItsAskerGivesOrKeepsTheSpritesOwn) {
    write(packaged / "shown.png", pngHead(64, 32));
    struct Case {
        const char* image;
        Size declared;
        Size expected;
    };
    // Each sprite starts on a picture of 64 x 32, then asks for the case's.
    const Case cases[] = {
        {"#absent_frame.png", {}, {64, 32}},       {"#absent_frame.png", {90, 40}, {90, 40}},
        {"absent_file.png", {}, {64, 32}},         {"absent_file.png", {120, 30}, {120, 30}},
        {"absent_file.png", {30, 120}, {30, 120}},  // not the first asker's size
    };
    for (const Case& c : cases) {
        auto sprite = Sprite::create("shown.png");
        ASSERT_EQ(sprite->getContentSize(), Size(64, 32));
        // False tells the caller that a placeholder was set. An empty declared size leaves the
        // sprite at 64 x 32; a given one replaces it, whatever size the same missing name was
        // asked for before.
        EXPECT_FALSE(sprite->setImage(c.image, c.declared));
        EXPECT_TRUE(sprite->isPlaceholder());
        EXPECT_EQ(sprite->getContentSize(), c.expected) << c.image << " " << c.declared.width;
    }
    EXPECT_EQ(Sprite::create("absent_file.png")->getContentSize(), Size()) << "nothing gives it a size";
}

TEST_F(ResourceTest, ACompressedTextureNameFindsThePngOfItsStem) {
    write(packaged / "fx.png", pngHead(128, 64));
    // The sheet names a compressed texture, but the folder holds just fx.png: the loader has to go
    // from the one name to the other.
    write(packaged / "fx.plist", R"({"texture": "fx.pvr.ccz", "frames": {"spark.png": [0, 0, 16, 16]}})");
    LogCapture log;
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("fx.plist"));
    EXPECT_FALSE(Sprite::create("#spark.png")->isPlaceholder());
    auto tex = TextureCache::shared().addImage("fx.pvr.ccz");
    EXPECT_FALSE(tex->placeholder);
    EXPECT_EQ(tex->size, Size(128, 64));
    EXPECT_FALSE(log.contains("is missing"));
    // The sheet's own texture argument, and one with no PNG beside it.
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("fx.plist", "other.pvr.ccz"));
    // The texture argument goes before the name inside the sheet. There is no other.png to fall
    // back on, so the frame loaded again now shows a placeholder.
    EXPECT_TRUE(Sprite::create("#spark.png")->isPlaceholder());
    EXPECT_TRUE(log.contains("\"other.pvr.ccz\" is missing"));
    // The ending alone is exchanged and the folder kept; a name without that ending comes back
    // unchanged.
    EXPECT_EQ(pngOfCompressedTexture("a/b.pvr.ccz"), "a/b.png");
    EXPECT_EQ(pngOfCompressedTexture("a/b.png"), "a/b.png");
}

TEST_F(ResourceTest, AJpegsSizeComesFromItsFrameHeader) {
    const std::string whole = jpegHead(640, 1136);
    struct Case {
        const char* file;
        std::string content;
        bool read;
    };
    // The cuts follow the lengths in jpegHead: 2 bytes of start and 18 of the first segment make
    // 20, so nothing of the frame header is left. Five more and the height's two make 27, where
    // the width would begin. The last case shows that content decides, not the file's ending.
    const Case cases[] = {
        {"whole.jpg", whole, true},
        {"cut.jpg", whole.substr(0, 27), false},  // ends inside the frame header, before the width
        {"no_frame.jpg", whole.substr(0, 20), false},
        {"text.jpg", "not a jpeg at all", false},
        {"png.jpg", pngHead(5, 5), false},
    };
    for (const Case& c : cases) {
        write(packaged / c.file, c.content);
        Size size;
        EXPECT_EQ(readJpegSize((packaged / c.file).string(), size), c.read) << c.file;
        if (c.read) {
            EXPECT_EQ(size, Size(640, 1136)) << c.file;
        }
    }
    // The sprite takes the size from the JPEG's header over the declared 10 x 10, as it does for a
    // PNG.
    auto bg = Sprite::create("whole.jpg", {10, 10});
    EXPECT_FALSE(bg->isPlaceholder());
    EXPECT_EQ(bg->getContentSize(), Size(640, 1136)) << "a background named .jpg draws at its size";
}
