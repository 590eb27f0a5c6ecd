#include "app/models/httpnet/DownloaderManager.h"

#include <map>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/Node.h"
#include "platform/fs/FileSystem.h"
#include "platform/http/HttpClient.h"

namespace varo::DownloaderManager {

namespace {

struct Live {
    DownloadParams params;
    std::string folder, file, temp;
    plat::HttpRequestId request = 0;
    plat::Subscription stall;    // the stall time-out
    plat::Subscription refusal;  // the report of a refused download
    plat::Subscription owner;    // hears the owner's cleanup
};

struct State {
    std::map<int, Live> downloaders;
    int index = kFirstIndex;
};
State& state() {
    static State s;
    return s;
}

bool plainNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

bool isHttpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// The folder under the cache folder that a store path names, relative; no
// value when it lies outside.
std::optional<std::string> relativeFolder(const std::string& storePath) {
    std::string rel = storePath;
    const std::string root = cacheFolder() + "/";
    if (!rel.empty() && rel.front() == '/') {
        if (rel.rfind(root, 0) != 0 && rel + "/" != root) return std::nullopt;
        rel = rel.size() > root.size() ? rel.substr(root.size()) : std::string();
    }
    while (!rel.empty() && rel.back() == '/') rel.pop_back();
    if (rel.empty()) return std::string();
    if (plat::fs::relativePathProblem(rel)) return std::nullopt;
    return rel;
}

// Takes the download out of the live ones, with everything it holds.
std::optional<Live> finish(int index) {
    auto& map = state().downloaders;
    auto it = map.find(index);
    if (it == map.end()) return std::nullopt;
    Live live = std::move(it->second);
    map.erase(it);
    live.stall.cancel();
    live.owner.cancel();
    if (live.request) plat::HttpClient::shared().cancel(live.request);
    if (!live.temp.empty()) plat::fs::removeFile(live.temp);
    return live;
}

DownloadEvent eventOf(int index, const char* name, const Live& live) {
    DownloadEvent e;
    e.index = index;
    e.name = name;
    e.content = live.params.content;
    return e;
}

void reportError(int index, const std::string& why) {
    auto live = finish(index);
    if (!live) return;
    plat::logErrorf("DownloaderManager: download {} failed: {}", index, why);
    if (live->params.downLoadCallBack) live->params.downLoadCallBack(eventOf(index, "onError", *live));
}

void reportSuccess(int index) {
    auto& map = state().downloaders;
    auto it = map.find(index);
    if (it == map.end()) return;
    Live& now = it->second;
    if (!plat::fs::replaceFile(now.temp, now.file)) return reportError(index, "cannot write " + now.file);
    now.temp.clear();  // renamed: nothing to remove
    auto live = finish(index);
    DownloadEvent e = eventOf(index, "onSuccess", *live);
    e.file = live->file;
    e.target = live->params.target;
    e.time = live->params.time;
    e.identify = live->params.identify;
    e.stopOldActionCallBack = live->params.stopOldActionCallBack;
    if (live->params.downLoadCallBack) live->params.downLoadCallBack(e);
}

// A download that hears nothing for the stall time fails.
void armStall(int index) {
    auto& map = state().downloaders;
    auto it = map.find(index);
    if (it == map.end()) return;
    it->second.stall = plat::sharedScheduler().performWithDelay(
        [index] { reportError(index, "no data for " + std::to_string(int(kStallSeconds)) + " s"); }, kStallSeconds);
}

// Refusals are reported on a later frame too.
void refuse(int index, std::string why) {
    state().downloaders[index].refusal =
        plat::sharedScheduler().performWithDelay([index, why = std::move(why)] { reportError(index, why); }, 0);
}

}  // namespace

std::string cacheFolder() { return plat::fs::join(plat::writablePath(), "cache"); }

std::string fileNameOf(const std::string& url) {
    std::string path = url;
    if (const size_t scheme = path.find("://"); scheme != std::string::npos) {
        const size_t slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? std::string() : path.substr(slash);
    }
    if (const size_t end = path.find_first_of("?#"); end != std::string::npos) path.resize(end);
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name.front() == '.' || name.size() > 255) return {};
    for (char c : name)
        if (!plainNameChar(c)) return {};
    return name;
}

int download(DownloadParams params) {
    State& s = state();
    const int index = s.index++;
    plat::logInfof("DownloaderManager.download {} {}", params.url, params.storePath);
    Live& live = s.downloaders[index];
    live.params = std::move(params);
    const DownloadParams& p = live.params;

    const std::string name = fileNameOf(p.url);
    const auto folder = relativeFolder(p.storePath);
    std::string why;
    if (!isHttpUrl(p.url))
        why = "not an http address";
    else if (name.empty())
        why = "the address names no plain file";
    else if (!folder)
        why = "the folder " + p.storePath + " is outside the cache folder";
    else {
        why = plat::makePrivateFolder(cacheFolder());
        if (!why.empty() || !plat::fs::makeDirs(cacheFolder(), *folder, &why) ||
            !plat::fs::pathStaysInside(cacheFolder(), plat::fs::join(*folder, name)))
            why = why.empty() ? "the folder leaves the cache folder" : why;
    }
    if (!why.empty()) {
        refuse(index, why);
        return index;
    }
    live.folder = plat::fs::join(cacheFolder(), *folder);
    live.file = plat::fs::join(live.folder, name);
    live.temp = live.file + ".part" + std::to_string(index);

    if (auto owner = p.owner.lock())
        live.owner = owner->addNodeEventListener([index](plat::NodeEvent e) {
            if (e == plat::NodeEvent::Cleanup) cancel(index);
        });

    plat::HttpRequest request;
    request.method = plat::HttpRequest::Method::Get;
    request.url = p.url;
    request.downloadTo = live.temp;
    request.maxBodyBytes = p.maxBytes ? p.maxBytes : kDefaultMaxBytes;
    request.timeoutSeconds = 0;
    request.connectTimeoutSeconds = 10;
    request.stallSeconds = kStallSeconds;
    request.onProgress = [index](uint64_t now, uint64_t total) {
        auto it = state().downloaders.find(index);
        if (it == state().downloaders.end()) return;
        armStall(index);
        DownloadEvent e = eventOf(index, "onProgress", it->second);
        e.now = now;
        e.total = total;
        if (auto cb = it->second.params.downLoadCallBack) cb(e);
    };
    live.request = plat::HttpClient::shared().send(std::move(request), [index](const plat::HttpResponse& r) {
        auto it = state().downloaders.find(index);
        if (it == state().downloaders.end()) return;
        it->second.request = 0;
        if (!r.completed()) return reportError(index, r.error);
        if (r.status != 200) return reportError(index, "status " + std::to_string(r.status));
        reportSuccess(index);
    });
    armStall(index);
    return index;
}

bool cancel(int index) {
    if (!finish(index)) return false;
    plat::logInfof("DownloaderManager: download {} cancelled", index);
    return true;
}

bool isLive(int index) { return state().downloaders.count(index) != 0; }
size_t liveCount() { return state().downloaders.size(); }
int nextIndex() { return state().index; }

void reset() {
    std::vector<int> live;
    for (auto& [index, d] : state().downloaders) live.push_back(index);
    for (int index : live) finish(index);
    state().index = kFirstIndex;
}

}  // namespace varo::DownloaderManager
