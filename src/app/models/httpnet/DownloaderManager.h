#pragma once
// Small-file downloads (custom avatars, voice messages) from the web
// service's cache folders into the client's cache folder. Each download gets
// a number, counted from 10 and never reused, and reports its progress and
// then its success or its error to one callback of the caller, always on a
// later frame than the one that started it, together with the caller's own
// values.
//
// What reaches the disk is checked: the file name is the last part of the
// URL's path and must be a plain name of letters, digits, ".", "_" and "-"
// (no "/", "\\" or ".."); the target folder must lie inside the cache
// folder; the body goes to a temporary file beside the target, which is
// renamed over it on success and removed otherwise; a body longer than the
// cap fails the download. A download that receives nothing for
// kStallSeconds of the game clock fails with "onError", and one whose owner
// node is cleaned up is cancelled without a report.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Record.h"

namespace plat {
class Node;
}

namespace varo {

struct DownloadEvent {
    int index = 0;
    std::string name;             // "onError", "onProgress" or "onSuccess"
    uint64_t now = 0, total = 0;  // onProgress: bytes so far and in all (0 while unknown)
    std::string file;             // onSuccess: the path of the file written
    // The caller's values, handed back untouched.
    plat::Record content, target, time, identify;
    std::function<void()> stopOldActionCallBack;
};

struct DownloadParams {
    std::string url;
    // The target folder: relative to the cache folder, or a path inside it.
    std::string storePath;
    std::function<void(const DownloadEvent&)> downLoadCallBack;
    plat::Record content, target, time, identify;
    std::function<void()> stopOldActionCallBack;
    // Cancels the download when this node is cleaned up.
    std::weak_ptr<plat::Node> owner;
    uint64_t maxBytes = 0;  // 0: kDefaultMaxBytes
};

namespace DownloaderManager {

inline constexpr int kFirstIndex = 10;
inline constexpr double kStallSeconds = 30;
inline constexpr uint64_t kDefaultMaxBytes = 8u << 20;

// Starts a download; returns its index at once.
int download(DownloadParams params);
// Ends a live download without a report; false when none has that index.
bool cancel(int index);
bool isLive(int index);
size_t liveCount();
// The index the next download gets.
int nextIndex();
// Where downloads land: "cache" in the writable folder.
std::string cacheFolder();
// The file name a URL gives, or empty when it is not a plain name.
std::string fileNameOf(const std::string& url);
// Cancels everything and counts from 10 again (tests).
void reset();

}  // namespace DownloaderManager
}  // namespace varo
