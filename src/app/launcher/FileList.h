#pragma once
// The file list of an update ("flist"): the content version, the package
// number and one entry per file of the update folder, with its change code
// (the MD5, as hexadecimal, of the upper-case hexadecimal text of the file's
// bytes), its SHA-256 and its size. The list is JSON data read by a strict
// parser, never code, and travels with an Ed25519 signature ("flist.sig")
// that the release tool makes. A background package carries a list of its
// own ("bgklist", signed the same way) naming its server and number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varo::update {

struct FileInfo {
    std::string name;    // relative to the update folder
    std::string code;    // change code, 32 lower-case hexadecimal digits
    std::string sha256;  // 64 lower-case hexadecimal digits
    uint64_t size = 0;
    bool operator==(const FileInfo&) const = default;
};

struct FileList {
    std::string version;  // dotted whole numbers
    int64_t bgkVersion = 0;
    std::vector<FileInfo> fileInfoList;
};

struct BackgroundList {
    int64_t server = 0;
    int64_t number = 0;
    std::vector<FileInfo> fileInfoList;
};

inline constexpr const char* kFileListName = "flist";
inline constexpr const char* kBackgroundListName = "bgklist";
inline constexpr const char* kSignatureSuffix = ".sig";
// Bounds of what a list may declare.
inline constexpr size_t kMaxListBytes = 8u << 20;
inline constexpr size_t kMaxListEntries = 100000;

// Why a name cannot stand in a package, or none: the path rules of the file
// system, nothing under the scratch folder ".staging/" and no name ending in
// the staged-copy suffix ".upd".
std::optional<std::string> packageNameProblem(std::string_view name);
// The same for a file list, which also leaves "launcher/" (where the lists
// themselves live) to the updater.
std::optional<std::string> listNameProblem(std::string_view name);

// Strict readers: the exact keys, types and forms, unique names; none, with
// the reason, for anything else.
std::optional<FileList> parseFileList(std::string_view text, std::string& error);
std::optional<BackgroundList> parseBackgroundList(std::string_view text, std::string& error);
std::string serializeFileList(const FileList& list);
std::string serializeBackgroundList(const BackgroundList& list);

// The signature texts: the signature over a context line and the list's
// exact bytes, as hexadecimal, with an optional final line feed.
bool fileListSignatureValid(std::string_view text, std::string_view signature, std::string_view publicKeyHex);
bool backgroundListSignatureValid(std::string_view text, std::string_view signature, std::string_view publicKeyHex);
std::optional<std::string> signFileList(std::string_view text, std::string_view privateKeyHex);
std::optional<std::string> signBackgroundList(std::string_view text, std::string_view privateKeyHex);

// The change code of some bytes.
std::string fileDataMd5(std::string_view bytes);
// A file's entry fields, read in one pass; none when it cannot be read or
// is not a regular file.
std::optional<FileInfo> digestFile(const std::string& path, const std::string& name = {});

}  // namespace varo::update
