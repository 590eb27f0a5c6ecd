/*
 * Checks the rules that decide which update files are accepted and fetched: version order, the
 * strict list format, signatures, change codes and the comparison of two lists. The list texts are
 * put together by hand with listWith() and entry(), so that a case can break one rule at a time.
 * Keys are made anew in the test, and files go into temporary folders.
 */
#include <gtest/gtest.h>

#include "app/launcher/FileList.h"
#include "app/launcher/UpdateFolder.h"
#include "app/launcher/Updatemgr.h"
#include "app/launcher/VersionNumber.h"
#include "platform/crypto/Ed25519.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/FsTestDir.h"

namespace {

using namespace varo::update;

// 32 and 64 lower-case hexadecimal digits, the lengths of an MD5 and a SHA-256 in text; the reader
// checks their form, not whether they fit a file.
const std::string kCode(32, 'a');
const std::string kSha(64, 'b');

// Joins raw text instead of using serializeFileList(), which starts from a typed list and could
// not express a wrong type or a missing key. `head` replaces the version and package fields
// together.
std::string listWith(const std::string& entries, const std::string& head = R"("version": "1.0.3", "bgkVersion": 3)") {
    return "{" + head + R"(, "fileInfoList": [)" + entries + "]}";
}
// `size` is text so that a case can put in "-1". Nothing is escaped, so names must not contain
// quotes or backslashes.
std::string entry(const std::string& name, const std::string& code = kCode, const std::string& sha = kSha,
                  const std::string& size = "5") {
    return R"({"name": ")" + name + R"(", "code": ")" + code + R"(", "sha256": ")" + sha + R"(", "size": )" + size +
           "}";
}

TEST(VersionNumberTest, VersionsCompareAsNumbersPartByPart) {
    // 1.0.9 comes before 1.0.12 because 9 < 12, although as text "12" sorts before "9". Missing
    // parts count as zero, so 1.0 equals 1.0.0, and leading zeros change nothing.
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"1.0.9", "1.0.12", -1}, {"1.0.12", "1.0.9", 1}, {"1.0.3", "1.0.3", 0}, {"1.0", "1.0.0", 0},
        {"2", "1.99.99", 1},     {"1.10", "1.9", 1},     {"01.0", "1.0", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(compareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
    // Empty parts, letters, suffixes and a part of ten digits are refused outright rather than
    // read as far as they go.
    for (const char* bad : {"", "1..0", "1.0.", "v1.0", "1.0-beta", "1.0.3,\"x\":1", "1234567890"})
        EXPECT_FALSE(parseVersion(bad)) << bad;
}

TEST(FileListTest, TheStrictReaderTakesOnlyWhatTheFormatSays) {
    std::string error;
    auto ok = parseFileList(listWith(entry("ui/a.json") + "," + entry("b.png")), error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->version, "1.0.3");
    EXPECT_EQ(ok->bgkVersion, 3);
    ASSERT_EQ(ok->fileInfoList.size(), 2u);
    EXPECT_EQ(ok->fileInfoList[0], (FileInfo{"ui/a.json", kCode, kSha, 5}));
    // Serializing the parsed list and reading it again must give equal entries, so writer and
    // reader have to change together.
    EXPECT_EQ(parseFileList(serializeFileList(*ok), error)->fileInfoList, ok->fileInfoList) << "writes what it reads";

    // `message` is a fragment of the expected error. It shows that a text was refused for the
    // intended reason and not by some earlier rule: the negative size, for example, has valid
    // digests and must fail on "size".
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } bad[] = {
        {"a script", "return {version = \"1.0.3\"}", "not a JSON object"},
        {"cut short", listWith(entry("a")).substr(0, 40), "not a JSON object"},
        {"an unknown key", R"({"version": "1.0.3", "bgkVersion": 3, "fileInfoList": [], "run": "x"})", "exactly"},
        {"a missing key", R"({"version": "1.0.3", "fileInfoList": []})", "exactly"},
        {"a version in words", listWith("", R"("version": "new", "bgkVersion": 3)"), "version"},
        {"a negative package number", listWith("", R"("version": "1.0", "bgkVersion": -1)"), "bgkVersion"},
        {"an entry with more keys", listWith(R"({"name": "a", "code": "x", "sha256": "y", "size": 1, "x": 2})"),
         "exactly"},
        {"path traversal", listWith(entry("../etc/passwd")), "\"..\" part"},
        {"an absolute name", listWith(entry("/etc/passwd")), "absolute"},
        {"the updater's folder", listWith(entry("launcher/flist")), "updater's own"},
        {"an upper-case digest", listWith(entry("a", std::string(32, 'A'))), "hexadecimal"},
        {"a short digest", listWith(entry("a", kCode, std::string(63, 'b'))), "hexadecimal"},
        {"a negative size", listWith(entry("a", kCode, kSha, "-1")), "size"},
        {"a name twice", listWith(entry("a") + "," + entry("a")), "named twice"},
        {"too large", std::string(kMaxListBytes + 1, ' '), "larger than"},
    };
    // `error` is shared by all cases, so it must be read right after its own call, before the next
    // one replaces it.
    for (const auto& c : bad) {
        EXPECT_FALSE(parseFileList(c.text, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(FileListTest, ASignatureCoversTheExactBytesOfItsKindOfList) {
    const auto key = *plat::crypto::ed25519NewPrivateKey();
    const auto pub = *plat::crypto::ed25519PublicKey(key);
    // The signature is bound to these bytes, not to their meaning: a trailing space leaves the
    // JSON equal but makes the signature invalid.
    const std::string text = listWith(entry("a"));
    const auto sig = *signFileList(text, key);
    EXPECT_TRUE(fileListSignatureValid(text, sig, pub));
    EXPECT_FALSE(fileListSignatureValid(text + " ", sig, pub)) << "one more byte";
    // Text, signature and key are all the right ones here; only the kind of list differs, so the
    // kind must be part of what is signed.
    EXPECT_FALSE(backgroundListSignatureValid(text, sig, pub)) << "a list's signature does not pass for a package's";
    EXPECT_FALSE(fileListSignatureValid(text, "", pub));
    EXPECT_FALSE(
        fileListSignatureValid(text, sig, *plat::crypto::ed25519PublicKey(*plat::crypto::ed25519NewPrivateKey())));
}

TEST(FileListTest, TheChangeCodeIsTheDigestOfTheUpperCaseHexText) {
    // "A" is the byte 0x41. The code takes the MD5 of the two characters "41", not of the byte
    // itself, so a plain MD5 of the file would not match.
    EXPECT_EQ(fileDataMd5("A"), "3416a75f4cea9109507cacd8e2f2aefc") << "the MD5 of \"41\"";
    testutil::TempDir dir("varo_filelist");
    ASSERT_TRUE(plat::fs::writeFileNoFollow(dir / "a", "A"));
    auto info = digestFile(dir / "a", "a");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->code, fileDataMd5("A"));
    // The size counts the file's own bytes: 1 here, not the 2 characters of the hexadecimal text.
    EXPECT_EQ(info->size, 1u);
}

TEST(FileListTest, TheDownloadListKeepsTheNewOrderAndMatchesEachCurrentEntryOnce) {
    // Digest and size are the same for every entry, so within one name only the change code tells
    // an old entry from a new one.
    auto f = [](const std::string& name, char code) { return FileInfo{name, std::string(32, code), kSha, 1}; };
    testutil::TempDir dir("varo_filelist");
    UpdateFolder folder(dir / "upd");
    const std::vector<FileInfo> current = {f("a", '1'), f("b", '1'), f("c", '1')};
    // The order differs from `current` on purpose: the result follows this list, with c first, and
    // matching goes by name rather than position.
    const std::vector<FileInfo> fresh = {f("c", '2'), f("a", '1'), f("d", '1'), f("b", '1'), f("b", '1')};
    // c changed, a and b unchanged, d new; the second b no longer finds its
    // current entry and is asked for.
    EXPECT_EQ(varo::Updatemgr::needDownloadFiles(current, fresh, folder), (std::vector<std::string>{"c", "d", "b"}));
}

}  // namespace
