#include "pkgtool/ReleaseBuilder.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/core/Paths.h"
#include "platform/crypto/Ed25519.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/ZipWriter.h"

namespace pkgtool {

namespace fs = plat::fs;
using varo::update::FileInfo;

namespace {
bool fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

bool copyFiles(const std::string& from, const std::string& to, const std::vector<FileInfo>& files, std::string& error) {
    for (const auto& f : files) {
        std::string content;
        if (!plat::readFile(fs::join(from, f.name), content)) return fail(error, "cannot read " + f.name);
        std::error_code ec;
        std::filesystem::create_directories(fs::join(to, fs::parentOf(f.name)), ec);
        if (!plat::writeFileAtomic(fs::join(to, f.name), content, plat::FileAccess::Shared))
            return fail(error, "cannot write " + f.name);
    }
    return true;
}

std::optional<std::vector<fs::ZipEntrySpec>> fileEntries(const std::string& root, const std::vector<FileInfo>& files,
                                                         std::string& error) {
    std::vector<fs::ZipEntrySpec> entries;
    for (const auto& f : files) {
        fs::ZipEntrySpec e;
        e.name = f.name;
        if (!plat::readFile(fs::join(root, f.name), e.data)) {
            error = "cannot read " + f.name;
            return std::nullopt;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}
}  // namespace

std::optional<std::string> readKeyFile(const std::string& path, std::string& error) {
    std::string text;
    if (!plat::readFile(path, text)) {
        error = "cannot read the key file " + path;
        return std::nullopt;
    }
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!plat::crypto::ed25519PublicKey(text)) {
        error = path + " does not hold a private key (64 hexadecimal digits)";
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> writeNewKey(const std::string& path, std::string& error) {
    auto key = plat::crypto::ed25519NewPrivateKey();
    if (!key) {
        error = "the system's random source failed";
        return std::nullopt;
    }
    if (!fs::writeFileNoFollow(path, *key + "\n") || chmod(path.c_str(), 0600) != 0) {
        error = "cannot write " + path;
        return std::nullopt;
    }
    return plat::crypto::ed25519PublicKey(*key);
}

std::optional<std::vector<FileInfo>> describeFolder(const std::string& folder, std::string& error) {
    if (fs::kindOf(folder) != fs::Kind::Directory && !std::filesystem::is_directory(folder)) {
        error = folder + " is not a folder";
        return std::nullopt;
    }
    std::vector<FileInfo> out;
    for (const auto& name : fs::listFiles(folder)) {
        if (auto why = varo::update::listNameProblem(name)) {
            error = name + ": " + *why;
            return std::nullopt;
        }
        auto info = varo::update::digestFile(fs::join(folder, name), name);
        if (!info) {
            error = "cannot read " + name;
            return std::nullopt;
        }
        out.push_back(std::move(*info));
    }
    return out;
}

bool buildRelease(const ReleaseOptions& o, std::string& error) {
    auto files = describeFolder(o.files, error);
    if (!files) return false;
    varo::update::FileList list;
    list.version = o.version;
    list.bgkVersion = o.bgkVersion;
    list.fileInfoList = *files;
    const std::string text = varo::update::serializeFileList(list);
    std::string check;
    if (!varo::update::parseFileList(text, check)) return fail(error, "the list would not read back: " + check);
    auto signature = varo::update::signFileList(text, o.privateKey);
    if (!signature) return fail(error, "the private key is not valid");

    const std::string res = fs::join(o.out, "res");
    std::error_code ec;
    std::filesystem::create_directories(res, ec);
    if (!plat::writeFileAtomic(fs::join(res, "flist"), text, plat::FileAccess::Shared) ||
        !plat::writeFileAtomic(fs::join(res, "flist.sig"), *signature, plat::FileAccess::Shared))
        return fail(error, "cannot write the list into " + res);
    const std::vector<fs::ZipEntrySpec> launcher = {{"launcher/flist", text}, {"launcher/flist.sig", *signature}};
    std::string why;
    if (!fs::writeZip(fs::join(res, "launcher_new.zip"), launcher, &why, plat::FileAccess::Shared))
        return fail(error, why);
    return copyFiles(o.files, fs::join(o.out, "files"), *files, error);
}

bool buildBackgroundPackage(const BackgroundOptions& o, std::string& error) {
    auto files = describeFolder(o.files, error);
    if (!files) return false;
    varo::update::BackgroundList list;
    list.server = o.server;
    list.number = o.number;
    list.fileInfoList = *files;
    const std::string text = varo::update::serializeBackgroundList(list);
    auto signature = varo::update::signBackgroundList(text, o.privateKey);
    if (!signature) return fail(error, "the private key is not valid");
    auto entries = fileEntries(o.files, *files, error);
    if (!entries) return false;
    entries->push_back({varo::update::kBackgroundListName, text});
    entries->push_back({std::string(varo::update::kBackgroundListName) + varo::update::kSignatureSuffix, *signature});
    const std::string folder = fs::join(o.out, "server" + std::to_string(o.server));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string why;
    if (!fs::writeZip(fs::join(folder, "BGK_" + std::to_string(o.number) + ".zip"), *entries, &why,
                      plat::FileAccess::Shared))
        return fail(error, why);
    return true;
}

}  // namespace pkgtool
