// Update packages through the update folder, as the updater takes a
// downloaded one: every entry is checked, the package unpacked into the
// scratch folder, the files staged against a list and moved into place.
// The package is the input as a whole zip file, or a zip made from the
// input's lines ("f name<TAB>content": a file, "d" a folder, "l" a link to
// the content, "c" a device; upper case stores rather than deflates). The
// list is the package's own "bgklist" when it reads as one (its signature is
// not fuzzed: a forged one never passes), else what was unpacked. Links
// already in the update folder point outside it.
//
// Nothing is ever written outside the update folder, nor through a link;
// a refused package leaves nothing unpacked; what unpacks lies in the
// scratch folder, within the limits, as regular files of the sizes found;
// what is committed is in place.
#include <map>

#include "FuzzSupport.h"
#include "app/launcher/FileList.h"
#include "app/launcher/UpdateFolder.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/ZipWriter.h"

namespace {

namespace stdfs = std::filesystem;
using namespace varo::update;

// What lies in a tree, links not followed: its kind and, for a file, its bytes.
using Tree = std::map<std::string, std::string>;

Tree snapshot(const stdfs::path& root) {
    Tree tree;
    std::error_code ec;
    for (auto it = stdfs::recursive_directory_iterator(root, ec); !ec && it != stdfs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string path = it->path().string();
        const auto status = it->symlink_status();
        if (stdfs::is_symlink(status)) {
            tree[path] = "link " + stdfs::read_symlink(it->path()).string();
        } else if (stdfs::is_directory(status)) {
            tree[path] = "folder";
        } else {
            std::string bytes;
            FUZZ_CHECK(plat::readFile(path, bytes));
            tree[path] = "file " + bytes;
        }
    }
    return tree;
}

bool under(const std::string& path, const std::string& folder) { return path.rfind(folder + "/", 0) == 0; }

std::optional<std::string> zipOfLines(std::string_view text) {
    std::vector<plat::fs::ZipEntrySpec> entries;
    size_t at = 0;
    while (at < text.size() && entries.size() < 32) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() < 2) continue;
        plat::fs::ZipEntrySpec e;
        const char kind = line[0];
        e.store = kind >= 'A' && kind <= 'Z';
        switch (kind | 0x20) {
            case 'd':
                e.kind = plat::fs::ZipEntrySpec::Kind::Directory;
                break;
            case 'l':
                e.kind = plat::fs::ZipEntrySpec::Kind::Link;
                break;
            case 'c':
                e.kind = plat::fs::ZipEntrySpec::Kind::Device;
                break;
            default:
                e.kind = plat::fs::ZipEntrySpec::Kind::File;
        }
        const std::string_view rest = line.substr(2);
        const size_t tab = rest.find('\t');
        e.name = std::string(rest.substr(0, tab));
        if (tab != std::string_view::npos) e.data = std::string(rest.substr(tab + 1));
        entries.push_back(std::move(e));
    }
    return plat::fs::zipToBytes(entries);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const bool lines = in.flag();
    const bool ownList = in.flag();
    std::string bytes(in.rest());
    if (lines) {
        auto zip = zipOfLines(bytes);
        if (!zip) return 0;
        bytes = std::move(*zip);
    }

    // The update folder lies deep inside the watched tree, beside a folder
    // and a file that links inside it point at.
    const stdfs::path home = fuzz::scratch() / "home";
    std::error_code ec;
    stdfs::remove_all(home, ec);
    const stdfs::path outside = home / "a" / "outside";
    const stdfs::path root = home / "a" / "b" / "c" / "upd";
    stdfs::create_directories(outside);
    stdfs::create_directories(root);
    fuzz::writeBytes(outside / "kept.txt", "kept");
    stdfs::create_directory_symlink(outside, root / "linked", ec);
    stdfs::create_symlink(outside / "kept.txt", root / "kept.txt", ec);
    const stdfs::path archive = home / "package.zip";
    fuzz::writeBytes(archive, bytes);
    const Tree before = snapshot(home);

    const UpdateFolder folder(root.string());
    PackageLimits limits;
    limits.maxEntries = 64;
    limits.maxFileBytes = 64 << 10;
    limits.maxTotalBytes = 256 << 10;
    std::string error;
    auto files = folder.unpack(archive.string(), limits, error);
    const std::string unpacked = folder.scratchPath("unpack");
    if (!files) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(plat::fs::kindOf(unpacked) == plat::fs::Kind::Missing);
    } else {
        FUZZ_CHECK(files->size() <= limits.maxEntries);
        uint64_t total = 0;
        for (const UnpackedFile& f : *files) {
            FUZZ_CHECK(!packageNameProblem(f.info.name));
            FUZZ_CHECK(f.path == unpacked + "/" + f.info.name);
            FUZZ_CHECK(plat::fs::kindOf(f.path) == plat::fs::Kind::File);
            FUZZ_CHECK(plat::fs::fileSize(f.path) == f.info.size && f.info.size <= limits.maxFileBytes);
            total += f.info.size;
        }
        FUZZ_CHECK(total <= limits.maxTotalBytes);

        // The list the files are staged against.
        std::vector<UnpackedFile> content;
        std::string listText;
        for (const UnpackedFile& f : *files) {
            if (f.info.name == kBackgroundListName)
                FUZZ_CHECK(plat::readFile(f.path, listText));
            else if (f.info.name != std::string(kBackgroundListName) + kSignatureSuffix)
                content.push_back(f);
        }
        std::vector<FileInfo> expected;
        std::string why;
        auto list = ownList && !listText.empty() ? parseBackgroundList(listText, why) : std::nullopt;
        if (list) {
            expected = list->fileInfoList;
        } else {
            content = *files;
            for (const UnpackedFile& f : content) expected.push_back(f.info);
        }
        if (folder.stage(content, expected, error) && folder.commit(expected, error))
            for (const FileInfo& e : expected) FUZZ_CHECK(folder.isInPlace(e));
        folder.clearScratch();
    }

    // Everything outside the update folder is as it was, and nothing new in
    // it is a link.
    const Tree after = snapshot(home);
    for (const auto& [path, what] : before)
        if (!under(path, root.string())) FUZZ_CHECK(after.count(path) && after.at(path) == what);
    for (const auto& [path, what] : after) {
        if (before.count(path)) continue;
        if (!under(path, root.string())) std::fprintf(stderr, "written outside the update folder: %s\n", path.c_str());
        FUZZ_CHECK(under(path, root.string()));
        FUZZ_CHECK(what.rfind("link ", 0) != 0);
    }
    return 0;
}
