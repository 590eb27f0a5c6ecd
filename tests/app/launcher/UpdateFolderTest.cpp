/*
 * Drives an update folder through unpacking, staging, committing and dropping files, on a real
 * temporary directory. A package is built in memory as zip bytes, written to pkg.zip and read back
 * by unpack; the result goes to stage together with a file list, and commit then puts the staged
 * files in place. A refused step gives a false result and fills an error string, which the tests
 * search for a fragment of the expected reason. The files on disk are compared as well, since a
 * refusal has to leave nothing behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/launcher/FileList.h"
#include "app/launcher/UpdateFolder.h"
#include "platform/core/Paths.h"
#include "platform/crypto/Digest.h"
#include "platform/engine/FileUtils.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/FsTestDir.h"
#include "platform/fs/ZipWriter.h"

namespace {

namespace pfs = plat::fs;
using Spec = pfs::ZipEntrySpec;
using varo::update::FileInfo;
using varo::update::PackageLimits;
using varo::update::UpdateFolder;

// Both digests and the size come from the content given here, so an entry fits its packaged file
// unless a test gives the package other bytes.
FileInfo entryOf(const std::string& name, const std::string& content) {
    return {name, varo::update::fileDataMd5(content), plat::crypto::sha256Hex(content), content.size()};
}

// The result is dereferenced straight away, so the entries must be ones the zip writer can encode.
std::string zipOf(const std::vector<Spec>& entries) { return *pfs::zipToBytes(entries); }

// The name is stored in both headers; the same-length patch changes both.
std::string patched(std::string bytes, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement is not matched again. A text
    // of another length would put the name lengths and offsets in the zip's headers out of step;
    // the checksum covers contents, not names, and still fits after the patch.
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    return bytes;
}

class UpdateFolderTest : public ::testing::Test {
protected:
    // Has to name the directory that folder_ is built with below, as the tests check on disk what
    // folder_ did.
    std::string root() const { return dir_ / "home/upd"; }
    // Writes over the same pkg.zip at every call, so a path returned earlier leads to the newest
    // package. The check is an EXPECT because ASSERT can't be used in a function that returns a
    // value.
    std::string package(const std::string& bytes) {
        const std::string path = dir_ / "pkg.zip";
        EXPECT_TRUE(plat::writeFileAtomic(path, bytes));
        return path;
    }
    // Every file under the test folder but the package itself.
    std::vector<std::string> files() const {
        // The refusal test takes its first listing before a package exists; with pkg.zip left in,
        // the later listings would differ from it for that reason alone.
        auto all = pfs::listFiles(dir_.str());
        std::erase(all, "pkg.zip");
        return all;
    }

    // Must stay declared before folder_, whose path is derived from it: members are initialised in
    // the order of their declaration.
    testutil::TempDir dir_{"varo_updfolder"};
    UpdateFolder folder_{dir_ / "home/upd"};
};

TEST_F(UpdateFolderTest, AGoodPackageIsStagedThenMovedIntoPlace) {
    // The order matters further down, where list[0] stands for a.txt and list[1] for ui/b.json.
    const std::vector<FileInfo> list = {entryOf("a.txt", "alpha"), entryOf("ui/b.json", "{}")};
    std::string error;
    // The package also holds an entry for the ui/ directory, which the list does not name; staging
    // has to accept it all the same.
    auto unpacked =
        folder_.unpack(package(zipOf({{"ui/", "", Spec::Kind::Directory}, {"a.txt", "alpha"}, {"ui/b.json", "{}"}})),
                       PackageLimits{}, error);
    ASSERT_TRUE(unpacked) << error;
    ASSERT_TRUE(folder_.stage(*unpacked, list, error)) << error;
    EXPECT_TRUE(folder_.isStaged(list[0]));
    EXPECT_FALSE(folder_.isInPlace(list[0])) << "nothing is in place before the commit";
    ASSERT_TRUE(folder_.commit(list, error)) << error;
    EXPECT_TRUE(folder_.isInPlace(list[0]));
    EXPECT_TRUE(folder_.isInPlace(list[1]));
    // files() would count whatever the scratch area still holds, and the listing below is compared
    // exactly.
    folder_.clearScratch();
    EXPECT_EQ(files(), (std::vector<std::string>{"home/upd/a.txt", "home/upd/ui/b.json"}));

    // A look-up that had found ui/ missing finds b.json once committed, in
    // the same frame.
    auto& search = plat::FileUtils::shared();
    // The second path is what lets the bare name b.json be found, as the file lies in ui/.
    search.setSearchPaths({root() + "/", root() + "/ui/"});
    std::filesystem::remove_all(root() + "/ui");
    // This miss is wanted: had the look-up kept its answer after the commit, the same question
    // below would still come back empty.
    EXPECT_EQ(search.fullPathForFilename("b.json"), "");
    ASSERT_TRUE(
        folder_.stage(*folder_.unpack(package(zipOf({{"ui/b.json", "{}"}})), PackageLimits{}, error), {list[1]}, error))
        << error;
    ASSERT_TRUE(folder_.commit({list[1]}, error)) << error;
    EXPECT_EQ(search.fullPathForFilename("b.json"), root() + "/ui/b.json");
    // The look-up object is shared by the whole process, so these paths would otherwise reach into
    // other tests.
    search.resetSearchPaths();
    folder_.clearScratch();

    // The next list drops b.json; so is the file.
    folder_.removeDropped(list, {list[0]});
    // a.txt stands in both lists and stays.
    EXPECT_EQ(files(), (std::vector<std::string>{"home/upd/a.txt"}));
}

TEST_F(UpdateFolderTest, HostilePackagesAreRefusedBeforeAnythingIsWritten) {
    // The size cases are chosen to break one limit at a time. 80000 zero bytes fit the file limit
    // but pack far tighter than 50 to 1; 120000 bytes exceed the 100000 for one file; two files of
    // 90000 fit singly but make 180000, over the total of 150000.
    PackageLimits small;
    small.maxEntries = 3;
    small.maxFileBytes = 100000;
    small.maxTotalBytes = 150000;
    small.maxRatio = 50;
    const std::string zeros(80000, '\0');
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"path traversal", zipOf({{"../../evil.txt", "x"}}), "\"..\" part"},
        {"traversal inside", zipOf({{"ui/../../evil.txt", "x"}}), "\"..\" part"},
        {"absolute path", zipOf({{"/tmp/varo_evil.txt", "x"}}), "absolute path"},
        {"backslash", zipOf({{"..\\evil.txt", "x"}}), "backslash"},
        {"drive letter", zipOf({{"C:evil.txt", "x"}}), "drive letter"},
        {"NUL in a name", patched(zipOf({{"okXevil.txt", "x"}}), "okX", std::string("ok\0", 3)), "NUL byte"},
        {"symbolic link", zipOf({{"a.txt", "/etc/passwd", Spec::Kind::Link}}), "is a link"},
        {"device", zipOf({{"dev", "", Spec::Kind::Device}}), "device"},
        {"the scratch folder", zipOf({{".staging/x", "x"}}), ".staging"},
        {"a staged-copy name", zipOf({{"a.txt.upd", "x"}}), ".upd"},
        {"too many entries", zipOf({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}), "more than 3 entries"},
        {"a zip bomb", zipOf({{"bomb.bin", zeros}}), "zip bomb"},
        {"a file too large", zipOf({{"big.bin", std::string(120000, 'x'), Spec::Kind::File, true}}), "larger than"},
        {"too much in all",
         zipOf({{"a.bin", std::string(90000, 'a'), Spec::Kind::File, true},
                {"b.bin", std::string(90000, 'b'), Spec::Kind::File, true}}),
         "unpacks to more than"},
        {"a name twice", patched(zipOf({{"a.txt", "1"}, {"b.txt", "2"}}), "b.txt", "a.txt"), "cannot be read"},
        {"truncated", zipOf({{"a.txt", std::string(5000, 'a')}}).substr(0, 100), "truncated"},
    };
    // The listing covers the whole test folder, so a name such as ../../evil.txt, which from
    // home/upd leads to the folder's top, would show up in it too.
    const auto before = files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto unpacked = folder_.unpack(package(c.bytes), small, error);
        EXPECT_FALSE(unpacked);
        // The fragment ties the refusal to its own rule; a package turned down for some other
        // reason fails the case.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(files(), before) << "nothing written, inside the folder or out";
        // An absolute path lies outside what files() lists and needs its own look.
        EXPECT_FALSE(std::filesystem::exists("/tmp/varo_evil.txt"));
    }
}

TEST_F(UpdateFolderTest, AFileTheListDoesNotNameOrWhoseDigestDiffersStagesNothing) {
    const std::vector<FileInfo> list = {entryOf("a.txt", "alpha"), entryOf("b.txt", "bravo")};
    // In the second case bravO has the length of bravo, so the size fits and the digest alone
    // tells them apart.
    const struct {
        const char* what;
        std::vector<Spec> entries;
        const char* message;
    } cases[] = {
        {"a name the list lacks", {{"a.txt", "alpha"}, {"c.txt", "charlie"}}, "does not name"},
        {"another content", {{"a.txt", "alpha"}, {"b.txt", "bravO"}}, "does not match its digest"},
        {"the list itself", {{"launcher/flist", "{}"}}, "does not name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto unpacked = folder_.unpack(package(zipOf(c.entries)), PackageLimits{}, error);
        // Unpacking knows nothing of the list, so these packages pass it and are refused one step
        // later.
        ASSERT_TRUE(unpacked) << error;
        EXPECT_FALSE(folder_.stage(*unpacked, list, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        folder_.clearScratch();
        // In the first two cases a.txt is right and comes first, yet one bad entry must keep the
        // whole package from being staged.
        EXPECT_FALSE(folder_.isStaged(list[0]));
        EXPECT_FALSE(std::filesystem::exists(root() + "/launcher/flist"));
    }
    // A commit with a file neither staged nor in place moves nothing.
    std::string error;
    auto unpacked = folder_.unpack(package(zipOf({{"a.txt", "alpha"}})), PackageLimits{}, error);
    // Staging accepts a package with fewer files than the list names; completeness is the commit's
    // question.
    ASSERT_TRUE(unpacked && folder_.stage(*unpacked, list, error)) << error;
    EXPECT_FALSE(folder_.commit(list, error));
    EXPECT_NE(error.find("lacks b.txt"), std::string::npos) << error;
    // a.txt was staged and could have been moved, so the commit must look through the whole list
    // before it moves a file.
    EXPECT_FALSE(folder_.isInPlace(list[0]));
}

TEST_F(UpdateFolderTest, LinksInsideTheFolderAreNeitherFollowedNorWrittenThrough) {
    const std::string outside = dir_ / "outside";
    std::filesystem::create_directories(outside);
    ASSERT_TRUE(plat::writeFileAtomic(outside + "/a.txt", "precious"));
    // The folder has to exist before links can be made in it.
    std::filesystem::create_directories(root());
    std::filesystem::create_directory_symlink(outside, root() + "/ui");
    std::filesystem::create_symlink(outside + "/a.txt", root() + "/a.txt");

    const std::vector<FileInfo> list = {entryOf("ui/b.json", "{}"), entryOf("a.txt", "alpha")};
    std::string error;
    auto unpacked = folder_.unpack(package(zipOf({{"ui/b.json", "{}"}})), PackageLimits{}, error);
    ASSERT_TRUE(unpacked) << error;
    EXPECT_FALSE(folder_.stage(*unpacked, list, error)) << "ui/ is a link out of the folder";
    // The name a staged copy of b.json would have had, if ui/ had been followed.
    EXPECT_FALSE(std::filesystem::exists(outside + "/b.json.upd"));

    // a.txt is a link: the update replaces the link, the file behind it stays.
    unpacked = folder_.unpack(package(zipOf({{"a.txt", "alpha"}})), PackageLimits{}, error);
    ASSERT_TRUE(unpacked && folder_.stage(*unpacked, {list[1]}, error)) << error;
    ASSERT_TRUE(folder_.commit({list[1]}, error)) << error;
    // A plain file now stands where the link was.
    EXPECT_EQ(pfs::kindOf(root() + "/a.txt"), pfs::Kind::File);
    std::string kept;
    plat::readFile(outside + "/a.txt", kept);
    EXPECT_EQ(kept, "precious");

    // Dropping files never reaches through the folder link.
    folder_.removeDropped({entryOf("ui/x.txt", "x")}, {});
    // The first call found nothing behind the link; now there is a file that a deletion through
    // ui/ would hit.
    ASSERT_TRUE(plat::writeFileAtomic(outside + "/x.txt", "x"));
    folder_.removeDropped({entryOf("ui/x.txt", "x")}, {});
    EXPECT_TRUE(std::filesystem::exists(outside + "/x.txt"));
}

}  // namespace
