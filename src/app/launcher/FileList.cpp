/*
 * Reads, writes, signs and checks the two JSON lists that name files with their digests and sizes.
 * Parsing goes through parseObject, an exact check of the keys and readEntries; the first problem
 * ends it with nullopt and a sentence in error. Signatures cover a list's raw text behind a
 * context line, so they have to be checked on the text as received, not on a parsed and rewritten
 * copy. The parse functions do not look at signatures; that is a separate call. digestFile makes
 * the entry for a file on disk.
 */
#include "app/launcher/FileList.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "app/launcher/VersionNumber.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Ed25519.h"
#include "platform/fs/FileSystem.h"

namespace varo::update {

namespace {

using json = nlohmann::json;

// Put in front of the text before signing. As each kind of list has its own line, a signature made
// for a file list does not verify for a background list of the same bytes.
constexpr std::string_view kListContext = "varo file list 1\n";
constexpr std::string_view kBackgroundContext = "varo background list 1\n";
constexpr uint64_t kMaxDeclaredSize = 1ull << 30;
constexpr int64_t kMaxNumber = 1000000000;

bool isLowerHex(const json& j, size_t digits) {
    if (!j.is_string()) return false;
    const auto& s = j.get_ref<const std::string&>();
    if (s.size() != digits) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool hasExactly(const json& j, std::initializer_list<const char*> keys) {
    // An equal count with every key present rules out extra keys, given that the caller's keys
    // differ: name, code, size and x make four members but fail on sha256.
    if (!j.is_object() || j.size() != keys.size()) return false;
    for (const char* k : keys)
        if (!j.contains(k)) return false;
    return true;
}

bool isNumberIn(const json& j, int64_t low, int64_t high) {
    if (!j.is_number_integer()) return false;
    // An unsigned value too large for int64_t turns negative here, and with a low of 0, as the
    // callers pass, it is refused.
    const int64_t v = j.get<int64_t>();
    return v >= low && v <= high;
}

std::optional<json> parseObject(std::string_view text, std::string& error) {
    // Tested before parsing, so that an oversized text costs no parsing work.
    if (text.size() > kMaxListBytes) {
        error = "the list is larger than " + std::to_string(kMaxListBytes) + " bytes";
        return std::nullopt;
    }
    // With exceptions turned off, broken text gives a discarded value instead of a throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the list is not a JSON object";
        return std::nullopt;
    }
    return j;
}

// Appends to out as it goes, so after false it may hold the entries before the bad one; both
// callers then drop their list.
bool readEntries(const json& list, std::vector<FileInfo>& out, std::string& error) {
    if (!list.is_array()) {
        error = "\"fileInfoList\" is not an array";
        return false;
    }
    if (list.size() > kMaxListEntries) {
        error = "the list names more than " + std::to_string(kMaxListEntries) + " files";
        return false;
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        const std::string where = "entry " + std::to_string(i + 1);
        // This has to come first: the lookups below on a const object need their keys to be
        // present.
        if (!hasExactly(e, {"name", "code", "sha256", "size"})) {
            error = where + " must hold exactly name, code, sha256 and size";
            return false;
        }
        if (!e["name"].is_string()) {
            error = where + ": the name is not a text";
            return false;
        }
        const auto& name = e["name"].get_ref<const std::string&>();
        if (auto why = listNameProblem(name)) {
            error = where + ": " + *why;
            return false;
        }
        if (!isLowerHex(e["code"], 32) || !isLowerHex(e["sha256"], 64)) {
            error = where + " (" + name + "): a digest is not lower-case hexadecimal of the right length";
            return false;
        }
        // The parser stores a whole number without a minus sign as unsigned, so -1 and 5.0 are
        // refused before get is reached.
        if (!e["size"].is_number_unsigned() || e["size"].get<uint64_t>() > kMaxDeclaredSize) {
            error = where + " (" + name + "): the size is not a whole number up to 1 GiB";
            return false;
        }
        if (!seen.insert(name).second) {
            // Two entries would leave it open which digest the file must have.
            error = where + ": " + name + " is named twice";
            return false;
        }
        out.push_back({name, e["code"].get<std::string>(), e["sha256"].get<std::string>(), e["size"].get<uint64_t>()});
    }
    return true;
}

json entriesJson(const std::vector<FileInfo>& entries) {
    json list = json::array();
    for (const auto& f : entries)
        list.push_back({{"name", f.name}, {"code", f.code}, {"sha256", f.sha256}, {"size", f.size}});
    return list;
}

std::string signedMessage(std::string_view context, std::string_view text) {
    std::string message(context);
    message += text;
    return message;
}

std::string_view withoutLineFeed(std::string_view signature) {
    // Takes off the one line feed that the sign functions append; a second one would stay and go
    // into the check.
    if (!signature.empty() && signature.back() == '\n') signature.remove_suffix(1);
    return signature;
}

}  // namespace

std::optional<std::string> packageNameProblem(std::string_view name) {
    if (auto why = plat::fs::relativePathProblem(name)) return why;
    // Compares the whole first part of the path: ".staging" and ".staging/a" are refused,
    // ".staging2/a" is not. Without a slash, find gives npos and substr takes the entire name.
    if (name.substr(0, name.find('/')) == ".staging") return "a name under \".staging/\", the updater's own";
    if (name.size() >= 4 && name.substr(name.size() - 4) == ".upd") return "a name ending in \".upd\"";
    return std::nullopt;
}

std::optional<std::string> listNameProblem(std::string_view name) {
    // Lists are held to more than packages: a name like "launcher/a" is refused here, while
    // packageNameProblem has no such test of its own.
    if (auto why = packageNameProblem(name)) return why;
    if (name.substr(0, name.find('/')) == "launcher") return "a name under \"launcher/\", the updater's own";
    return std::nullopt;
}

std::optional<FileList> parseFileList(std::string_view text, std::string& error) {
    auto j = parseObject(text, error);
    if (!j) return std::nullopt;
    if (!hasExactly(*j, {"version", "bgkVersion", "fileInfoList"})) {
        error = "the list must hold exactly version, bgkVersion and fileInfoList";
        return std::nullopt;
    }
    const json& version = (*j)["version"];
    // The type is tested first because get_ref throws on anything but a string. parseVersion
    // serves only as a check; the list keeps the text as written.
    if (!version.is_string() || !parseVersion(version.get_ref<const std::string&>())) {
        error = "the version is not dotted whole numbers";
        return std::nullopt;
    }
    if (!isNumberIn((*j)["bgkVersion"], 0, kMaxNumber)) {
        error = "bgkVersion is not a whole number";
        return std::nullopt;
    }
    FileList list;
    list.version = version.get<std::string>();
    list.bgkVersion = (*j)["bgkVersion"].get<int64_t>();
    if (!readEntries((*j)["fileInfoList"], list.fileInfoList, error)) return std::nullopt;
    return list;
}

std::optional<BackgroundList> parseBackgroundList(std::string_view text, std::string& error) {
    auto j = parseObject(text, error);
    if (!j) return std::nullopt;
    if (!hasExactly(*j, {"server", "number", "fileInfoList"})) {
        error = "the list must hold exactly server, number and fileInfoList";
        return std::nullopt;
    }
    if (!isNumberIn((*j)["server"], 0, kMaxNumber) || !isNumberIn((*j)["number"], 0, kMaxNumber)) {
        error = "server and number must be whole numbers";
        return std::nullopt;
    }
    BackgroundList list;
    list.server = (*j)["server"].get<int64_t>();
    list.number = (*j)["number"].get<int64_t>();
    if (!readEntries((*j)["fileInfoList"], list.fileInfoList, error)) return std::nullopt;
    return list;
}

std::string serializeFileList(const FileList& list) {
    json j = {
        {"version", list.version}, {"bgkVersion", list.bgkVersion}, {"fileInfoList", entriesJson(list.fileInfoList)}};
    // The json type keeps object keys sorted, so equal lists give equal bytes. A signature has to
    // be made over exactly this text, its final line feed included.
    return j.dump(1) + "\n";
}

std::string serializeBackgroundList(const BackgroundList& list) {
    json j = {{"server", list.server}, {"number", list.number}, {"fileInfoList", entriesJson(list.fileInfoList)}};
    return j.dump(1) + "\n";
}

bool fileListSignatureValid(std::string_view text, std::string_view signature, std::string_view publicKeyHex) {
    // Only the signature loses a line feed. The text is verified byte for byte, so the same list
    // with other spacing fails.
    return plat::crypto::ed25519Verify(publicKeyHex, signedMessage(kListContext, text), withoutLineFeed(signature));
}

bool backgroundListSignatureValid(std::string_view text, std::string_view signature, std::string_view publicKeyHex) {
    return plat::crypto::ed25519Verify(publicKeyHex, signedMessage(kBackgroundContext, text),
                                       withoutLineFeed(signature));
}

std::optional<std::string> signFileList(std::string_view text, std::string_view privateKeyHex) {
    // A failed signing is passed on as nullopt; otherwise the signature gets a line feed, which
    // the check takes off again.
    auto s = plat::crypto::ed25519Sign(privateKeyHex, signedMessage(kListContext, text));
    if (s) *s += "\n";
    return s;
}

std::optional<std::string> signBackgroundList(std::string_view text, std::string_view privateKeyHex) {
    auto s = plat::crypto::ed25519Sign(privateKeyHex, signedMessage(kBackgroundContext, text));
    if (s) *s += "\n";
    return s;
}

// The digest is of the upper-case hexadecimal text, not of the bytes themselves: the bytes 0x0A
// 0xFF are hashed as the four characters "0AFF".
std::string fileDataMd5(std::string_view bytes) { return plat::crypto::md5Hex(plat::crypto::hexUpper(bytes)); }

std::optional<FileInfo> digestFile(const std::string& path, const std::string& name) {
    // Anything but a regular file is turned away before open, which could wait for a writer on a
    // pipe.
    if (plat::fs::kindOf(path) != plat::fs::Kind::File) return std::nullopt;
    // O_NOFOLLOW makes open fail if the last part of the path is a symbolic link by now.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    plat::crypto::Md5 code;
    plat::crypto::Sha256 sha;
    FileInfo info;
    info.name = name;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        const std::string_view chunk(buffer, static_cast<size_t>(n));
        // Each byte becomes two digits on its own, so feeding the digits chunk by chunk gives the
        // same code as fileDataMd5 over the whole content, wherever the reads split it. The
        // SHA-256 is taken over the plain bytes.
        code.update(plat::crypto::hexUpper(chunk));
        sha.update(chunk);
        // Counted from the bytes that were hashed, so the size and both digests describe the same
        // data.
        info.size += static_cast<uint64_t>(n);
    }
    close(fd);
    info.code = code.hexDigest();
    info.sha256 = sha.hexDigest();
    return info;
}

}  // namespace varo::update
