// Files parsed once for all their readers, on real files: a file changed
// the way the updater changes files is read again, an unchanged one never.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/ParsedFiles.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

class ParsedFilesTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    fs::path dir = fs::path(kit.writableFolder()) / "files";
    void SetUp() override {
        fs::create_directories(dir);
        FileUtils::shared().addSearchPath(dir.string(), true);
    }
    std::string write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << content;
        return (dir / name).string();
    }
    // The updater's way: the new file is written beside the old one and
    // renamed over it. `sameTime` gives it the old file's time as well.
    void swapIn(const std::string& name, const std::string& content, bool sameTime) {
        const std::string path = (dir / name).string();
        struct stat old {};
        ASSERT_EQ(::stat(path.c_str(), &old), 0);
        const std::string staged = write(name + ".upd", content);
        if (sameTime) {
            const struct timespec times[2] = {old.st_atim, old.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, staged.c_str(), times, 0), 0);
        }
        ASSERT_EQ(std::rename(staged.c_str(), path.c_str()), 0);
    }
    // A parse that takes any text but "bad" as itself.
    static std::optional<std::string> asText(const std::string& text, std::string& error) {
        if (text == "bad") {
            error = "not good";
            return std::nullopt;
        }
        return text;
    }
};

TEST_F(ParsedFilesTest, AFileIsParsedAgainOnlyOnceItChanged) {
    struct Case {
        const char* what;
        std::function<void()> change;  // null: unchanged
        const char* then;
    } cases[] = {
        {"unchanged", nullptr, "AAAA"},
        // Same size, same time, another inode: the rename alone tells it.
        {"renamed over with the same size and time", [this] { swapIn("a.txt", "BBBB", true); }, "BBBB"},
        {"renamed over", [this] { swapIn("a.txt", "CCCCCC", false); }, "CCCCCC"},
        {"rewritten in place, another size", [this] { write("a.txt", "DD"); }, "DD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParsedFiles<std::string> files(1024);
        const std::string path = write("a.txt", "AAAA");
        const auto first = files.get(path, asText);
        ASSERT_TRUE(first.value);
        EXPECT_EQ(*first.value, "AAAA");
        if (c.change) c.change();
        const auto second = files.get(path, asText);
        ASSERT_TRUE(second.value);
        EXPECT_EQ(*second.value, c.then);
        EXPECT_EQ(files.parses(), c.change ? 2u : 1u);
        if (!c.change) {
            EXPECT_EQ(first.value, second.value);
        }
        EXPECT_EQ(files.files(), 1u);
    }
}

TEST_F(ParsedFilesTest, MissingAndInvalidFilesAreNotKeptAndTheRoomIsBounded) {
    ParsedFiles<std::string> files(10);
    EXPECT_FALSE(files.get((dir / "none.txt").string(), asText).readable);
    const std::string bad = write("bad.txt", "bad");
    const auto got = files.get(bad, asText);
    EXPECT_TRUE(got.readable);
    EXPECT_FALSE(got.value);
    EXPECT_EQ(got.error, "not good");
    EXPECT_FALSE(files.get(bad, asText).value);
    EXPECT_EQ(files.parses(), 2u);
    EXPECT_EQ(files.files(), 0u);
    // A deleted file is gone for its readers too.
    const std::string gone = write("gone.txt", "xx");
    ASSERT_TRUE(files.get(gone, asText).value);
    fs::remove(gone);
    EXPECT_FALSE(files.get(gone, asText).readable);
    EXPECT_EQ(files.files(), 0u);

    // Ten bytes of text in all: the least recently asked for goes first; a
    // file larger than the room is parsed for its caller and not kept.
    const std::string a = write("a.txt", "aaaa"), b = write("b.txt", "bbbb"), c = write("c.txt", "cccc");
    files.get(a, asText);
    files.get(b, asText);
    files.get(a, asText);
    files.get(c, asText);
    EXPECT_EQ(files.files(), 2u);
    EXPECT_EQ(files.textBytes(), 8u);
    const size_t before = files.parses();
    files.get(a, asText);
    files.get(c, asText);
    EXPECT_EQ(files.parses(), before);
    files.get(b, asText);
    EXPECT_EQ(files.parses(), before + 1);
    const auto large = files.get(write("large.txt", "0123456789ab"), asText);
    ASSERT_TRUE(large.value);
    EXPECT_EQ(*large.value, "0123456789ab");
    EXPECT_EQ(files.textBytes(), 8u);
}

// The engine's readers: a second row of the same layout and a second
// effect of the same definition read nothing; the files as the updater
// replaces them are read again.
TEST_F(ParsedFilesTest, LayoutsAndEffectsReadTheirFileOnceUntilItIsReplaced) {
    auto& layouts = ui::LayoutReader::shared().parsedFiles();
    auto& effects = ParticleSystem::definitionFiles();
    auto layout = [](const std::string& text) {
        return R"({"root": {"type": "Layout", "children": [{"type": "Text", "name": "t", "text": ")" + text +
               R"("}]}})";
    };
    auto textOf = [](const ui::LayoutResult& r) {
        auto* t = dynamic_cast<ui::Text*>(r.root->findDescendantByName("t"));
        return t ? t->getString() : std::string("(none)");
    };
    write("row.json", layout("one"));
    write("spark.plist", R"({"duration": 1, "emissionRate": 5})");
    const size_t layoutParses = layouts.parses(), effectParses = effects.parses();
    EXPECT_EQ(textOf(ui::LayoutReader::shared().load("row.json")), "one");
    EXPECT_EQ(textOf(ui::LayoutReader::shared().load("row.json")), "one");
    EXPECT_DOUBLE_EQ(ParticleSystem::create("spark.plist")->getDuration(), 1);
    EXPECT_DOUBLE_EQ(ParticleSystem::create("spark.plist")->getDuration(), 1);
    EXPECT_EQ(layouts.parses(), layoutParses + 1);
    EXPECT_EQ(effects.parses(), effectParses + 1);

    swapIn("row.json", layout("two"), true);
    swapIn("spark.plist", R"({"duration": 2, "emissionRate": 5})", true);
    EXPECT_EQ(textOf(ui::LayoutReader::shared().load("row.json")), "two");
    EXPECT_DOUBLE_EQ(ParticleSystem::create("spark.plist")->getDuration(), 2);

    // A broken replacement reads as broken, every time, as it did before.
    swapIn("row.json", "{", false);
    LogCapture log;
    EXPECT_FALSE(ui::LayoutReader::shared().load("row.json").ok);
    EXPECT_FALSE(ui::LayoutReader::shared().load("row.json").ok);
    EXPECT_EQ(log.count("is not a layout file"), 2u);
}

}  // namespace
