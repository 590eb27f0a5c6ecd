/*
 * Exercises the file system layer on real files and symbolic links in a temporary folder. One test
 * runs a table of relative names through the path rules; the other two build links and check that
 * removing, creating folders and writing act on the link itself. They prove this from the far
 * side, by reading the link's target again afterwards and finding it as it was.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Paths.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/FsTestDir.h"

namespace {

namespace pfs = plat::fs;

TEST(FileSystemTest, RelativeNamesFromOutsideFollowThePathRules) {
    // `problem` is a fragment that the returned reason must contain, so a name refused for the
    // wrong reason fails too. The rows with 256 and 1025 characters lie one above the limits of
    // 255 and 1024 named in their reasons.
    const struct {
        std::string name;
        const char* problem;  // nullptr: accepted
    } cases[] = {
        {"layout/a.json", nullptr},
        {"a", nullptr},
        {"deep/er/name with blank.png", nullptr},
        {"", "empty"},
        {"../evil", "\"..\""},
        {"a/../../evil", "\"..\""},
        {"./a", "\".\""},
        {"/etc/passwd", "absolute"},
        {"a\\b", "backslash"},
        {"C:evil", "drive letter"},
        {"c:/evil", "drive letter"},
        {std::string("a\0b", 3), "NUL"},
        {"a\nb", "control"},
        {"a//b", "empty part"},
        {"a/", "empty part"},
        {std::string(256, 'x'), "255"},
        {std::string(1025, 'x'), "1024"},
    };
    for (const auto& c : cases) {
        auto problem = pfs::relativePathProblem(c.name);
        if (!c.problem) {
            EXPECT_FALSE(problem) << c.name << ": " << problem.value_or("");
        } else {
            // An assertion that ends the test, because the next line dereferences the result.
            ASSERT_TRUE(problem) << c.name;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << c.name << ": " << *problem;
        }
    }
}

TEST(FileSystemTest, RemovalNeverFollowsALinkAndFolderCreationRefusesOne) {
    testutil::TempDir dir("varo_fs");
    const std::string outside = dir / "outside";
    std::filesystem::create_directories(outside);
    ASSERT_TRUE(plat::writeFileAtomic(outside + "/keep.txt", "precious"));
    const std::string root = dir / "upd";
    std::filesystem::create_directories(root + "/sub");
    ASSERT_TRUE(plat::writeFileAtomic(root + "/sub/a.txt", "a"));
    // One link leads to a folder and one to a file, both outside the root, so that each kind is
    // met by the removals below.
    ASSERT_EQ(symlink(outside.c_str(), (root + "/link").c_str()), 0);
    ASSERT_EQ(symlink((outside + "/keep.txt").c_str(), (root + "/file_link").c_str()), 0);

    EXPECT_EQ(pfs::kindOf(root + "/link"), pfs::Kind::Link);
    EXPECT_FALSE(pfs::pathStaysInside(root, "link/x.txt")) << "a path through a link leaves the folder";
    EXPECT_TRUE(pfs::pathStaysInside(root, "sub/a.txt"));
    // Neither sub/new nor x.txt exists yet: parts that are missing do not count as leaving the
    // root.
    EXPECT_TRUE(pfs::pathStaysInside(root, "sub/new/x.txt"));
    std::string why;
    EXPECT_FALSE(pfs::makeDirs(root, "link/deeper", &why));
    EXPECT_NE(why.find("in the way"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(outside + "/deeper"));

    EXPECT_TRUE(pfs::removeFile(root + "/file_link"));
    // The folder link is still inside the root here, so the recursive removal has to meet it and
    // must take away the link without descending into `outside`.
    EXPECT_TRUE(pfs::removePath(root));
    EXPECT_FALSE(std::filesystem::exists(root));
    std::string kept;
    EXPECT_TRUE(plat::readFile(outside + "/keep.txt", kept));
    EXPECT_EQ(kept, "precious") << "nothing behind a link is touched";
}

TEST(FileSystemTest, WritesReplaceALinkInsteadOfWritingThroughIt) {
    testutil::TempDir dir("varo_fs");
    const std::string target = dir / "target.txt";
    ASSERT_TRUE(plat::writeFileAtomic(target, "original"));
    ASSERT_EQ(symlink(target.c_str(), (dir / "name.txt").c_str()), 0);
    ASSERT_TRUE(pfs::writeFileNoFollow(dir / "name.txt", "new"));
    std::string content;
    ASSERT_TRUE(plat::readFile(target, content));
    EXPECT_EQ(content, "original");
    // The name now holds a regular file of its own. The listing below, compared in full, also
    // shows that the write left no extra file behind.
    EXPECT_EQ(pfs::kindOf(dir / "name.txt"), pfs::Kind::File);
    EXPECT_EQ(pfs::listFiles(dir.str()), (std::vector<std::string>{"name.txt", "target.txt"}));
}

}  // namespace
