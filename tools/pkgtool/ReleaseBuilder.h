#pragma once
// The release side of updates: from a folder of files it writes what the
// update server serves. The file list is signed with the release's private
// key, which only this tool reads.
//
//   <out>/res/flist, <out>/res/flist.sig   the list and its signature
//   <out>/res/launcher_new.zip             the same two as launcher/flist(.sig)
//   <out>/files/<name>                     every file of the list
//   <out>/server<S>/BGK_<N>.zip            a background package with its own
//                                          signed list (bgklist, bgklist.sig)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/launcher/FileList.h"

namespace pkgtool {

// The private key of a key file (64 hexadecimal digits, an optional final
// line feed); none, with the reason, for anything else.
std::optional<std::string> readKeyFile(const std::string& path, std::string& error);
// Writes a new private key to the file (readable by its owner only) and
// returns the public key.
std::optional<std::string> writeNewKey(const std::string& path, std::string& error);

// Every regular file under the folder with its digests, sorted by name; a
// name the updater would refuse fails the whole folder.
std::optional<std::vector<varo::update::FileInfo>> describeFolder(const std::string& folder, std::string& error);

struct ReleaseOptions {
    std::string files;  // the folder whose files the update carries
    std::string version;
    int64_t bgkVersion = 1;
    std::string privateKey;  // hexadecimal
    std::string out;
};
bool buildRelease(const ReleaseOptions& options, std::string& error);

struct BackgroundOptions {
    std::string files;
    int64_t server = 1;
    int64_t number = 1;
    std::string privateKey;
    std::string out;
};
bool buildBackgroundPackage(const BackgroundOptions& options, std::string& error);

}  // namespace pkgtool
