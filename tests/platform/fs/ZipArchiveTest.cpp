/*
 * Builds small archives in memory with the zip writer, sometimes alters their bytes, writes them
 * to a temporary folder and opens them with the archive reader. The tests cover what the entry
 * list reports, the size bounds on reading and extracting, and how damage is refused. Damage to
 * the structure shows when the archive is opened, while changed content shows when the entry is
 * read.
 */
#include <gtest/gtest.h>

#include "platform/core/Paths.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/FsTestDir.h"
#include "platform/fs/ZipArchive.h"
#include "platform/fs/ZipWriter.h"

namespace {

namespace pfs = plat::fs;
using EntryKind = pfs::ZipArchive::EntryKind;
using Spec = pfs::ZipEntrySpec;

// Replaces every occurrence of `from` in the archive's bytes (its local and
// central headers both carry the name) with `to` of the same length.
std::string patched(std::string bytes, const std::string& from, const std::string& to) {
    // The search goes on behind the replacement, so a `to` that contains `from` cannot loop
    // forever. Equal lengths matter because a zip stores offsets and name lengths, which would no
    // longer fit if the bytes moved.
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    return bytes;
}

class ZipArchiveTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_ / name;
        EXPECT_TRUE(plat::writeFileAtomic(path, bytes));
        return path;
    }
    std::string zip(const std::vector<Spec>& entries) { return *pfs::zipToBytes(entries); }

    testutil::TempDir dir_{"varo_zip"};
};

TEST_F(ZipArchiveTest, EntriesTellTheirKindAndTheirStoredName) {
    // The entries are read back by index in this order: 0 is the folder, 1 the text file, 2 the
    // patched name, 3 the link and 4 the device.
    const std::string bytes = zip({{"dir/", "", Spec::Kind::Directory},
                                   {"dir/a.txt", "alpha"},
                                   {"evilXname.txt", "x"},
                                   {"link", "/etc/passwd", Spec::Kind::Link},
                                   {"dev", "", Spec::Kind::Device}});
    std::string error;
    // The archive is written with a placeholder X, which then becomes a NUL byte. The explicit
    // length 5 keeps that NUL in the string.
    auto archive = pfs::ZipArchive::open(write("a.zip", patched(bytes, "evilX", std::string("evil\0", 5))), error);
    ASSERT_TRUE(archive) << error;
    const auto& e = archive->entries();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].kind, EntryKind::Directory);
    EXPECT_EQ(e[1].kind, EntryKind::File);
    EXPECT_EQ(e[1].size, 5u);
    EXPECT_EQ(e[2].name, std::string("evil\0name.txt", 13)) << "the NUL byte stays in the name";
    EXPECT_EQ(e[3].kind, EntryKind::Link);
    EXPECT_EQ(e[4].kind, EntryKind::Special);

    std::string content;
    ASSERT_TRUE(archive->read(1, 100, content, error)) << error;
    EXPECT_EQ(content, "alpha");
    // "alpha" has 5 bytes, so a bound of 100 lets it through and a bound of 4 does not.
    EXPECT_FALSE(archive->read(1, 4, content, error)) << "a bound below the content refuses it";
    EXPECT_TRUE(archive->extractTo(1, dir_ / "out.txt", 100, error)) << error;
    EXPECT_FALSE(archive->extractTo(1, dir_ / "short.txt", 3, error));
    EXPECT_EQ(pfs::kindOf(dir_ / "short.txt"), pfs::Kind::Missing) << "a refused extraction leaves no file";
}

TEST_F(ZipArchiveTest, DamagedArchivesAreRefusedWithAReason) {
    // The `true` makes b.txt a stored entry, so its text stands uncompressed in the archive and
    // can be found and patched further down.
    const std::string good = zip({{"a.txt", std::string(4000, 'a')}, {"b.txt", "bravo", Spec::Kind::File, true}});
    std::string error;
    ASSERT_TRUE(pfs::ZipArchive::open(write("good.zip", good), error)) << error;

    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"not a zip", "this is plain text, long enough to hold an end record or two"},
    };
    for (const auto& c : cases) {
        auto archive = pfs::ZipArchive::open(write("bad.zip", c.bytes), error);
        EXPECT_FALSE(archive) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }

    // A stored entry whose bytes changed fails its checksum on extraction.
    auto archive = pfs::ZipArchive::open(write("crc.zip", patched(good, "bravo", "brave")), error);
    // Opening succeeds although the content was changed, since "brave" is as long as "bravo" and
    // the structure is intact. The mismatch appears in the read below.
    ASSERT_TRUE(archive) << error;
    std::string content;
    EXPECT_FALSE(archive->read(1, 100, content, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
