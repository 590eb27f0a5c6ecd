/*
 * Answers version checks, package downloads and package-building requests from one release folder
 * and a few settings that tests can change while the server runs. attach() registers answer() as a
 * handler; answer() takes the lock, lets route() choose the reply by path, then lets applyCut()
 * mark a successful reply to be broken off. The setters take the same lock, so a change shows in
 * the next request answered. A path that belongs to none of these services yields nullopt, which
 * leaves it to the handlers added later.
 */
#include "testserver/http/UpdateServer.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/ZipWriter.h"

namespace testserver {

namespace {

using json = nlohmann::json;
namespace fs = plat::fs;

constexpr const char* kVersionPath = "/gamephp/checkVersion.php";
constexpr const char* kBackgroundVersionPath = "/gamephp/bgVersion.php";
constexpr const char* kErrorReportPath = "/osticket/upload/getbug.php";
// The update folders of the maker's two channels.
const char* const kRoots[] = {"/Morvane/update/", "/Morvane/update_ios/"};

[[noreturn]] void updateBad(const std::string& what) { throw std::runtime_error("update scenario: " + what); }

HttpReply text(int status, std::string body) {
    HttpReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// The size test comes first because the subtraction would wrap for a suffix longer than the text.
// An empty suffix matches any text, so a cut queued with "" hits the next successful answer
// whatever its path.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// The state behind the public class. Its methods take no lock themselves: answer() already holds
// the mutex, which is not recursive, so locking again in here would deadlock.
struct UpdateServer::Impl {
    std::mutex mutex;
    std::string release;
    std::string version = "1.0.0";
    bool versionGiven = false;
    int64_t configValue = 1;
    std::string key = "pkvomtruz";
    std::map<int64_t, int64_t> background;
    int failingChecks = 0;
    std::vector<std::pair<std::string, size_t>> cuts;
    std::optional<std::string> changeOverride;
    // The packages made so far, by the files they hold: a package made anew
    // carries the time of its making, and a download resumed into a package
    // of another second would not read.
    std::map<std::string, std::string> packages;

    // The release's own version, from its list, unless one was given.
    std::string currentVersion() {
        // A version given by the scenario or setVersion() wins over the release's list. Otherwise
        // the list is read anew at each check, so a release rebuilt on disk is noticed without a
        // restart.
        if (versionGiven || release.empty()) return version;
        std::string list;
        if (!plat::readFile(fs::join(release, "res/flist"), list)) return version;
        // With exceptions off, broken JSON gives a discarded value that is no object, so an
        // unreadable list falls through to the plain version instead of throwing.
        json j = json::parse(list, nullptr, false);
        if (j.is_object() && j.contains("version") && j["version"].is_string()) return j["version"].get<std::string>();
        return version;
    }

    // A file of the release folder under a relative name; 404 for a name
    // that could leave it.
    HttpReply serveFile(const std::string& relative) {
        if (release.empty()) return text(404, "no release");
        if (fs::relativePathProblem(relative) || !fs::pathStaysInside(release, relative))
            return text(404, "not a release file");
        HttpReply r;
        if (!plat::readFile(fs::join(release, relative), r.body)) return text(404, "no such file: " + relative);
        r.contentType = endsWith(relative, ".zip") ? "application/zip" : "application/octet-stream";
        return r;
    }

    // Builds a zip of the files named in "datalist", a JSON list of names. The key is checked
    // before the override, so even overridden bytes need the right key.
    HttpReply changePackage(const HttpReceived& req) {
        if (req.value("key") != key) return text(403, "wrong key");
        if (changeOverride) {
            HttpReply r;
            r.body = *changeOverride;
            r.contentType = "application/zip";
            return r;
        }
        json names = json::parse(req.value("datalist"), nullptr, false);
        // An empty list may also arrive as "{}"; it is taken as a list of no names. An object with
        // members is still refused with 400.
        if (names.is_object() && names.empty()) names = json::array();
        if (!names.is_array()) return text(400, "datalist is not a list of names");
        std::vector<fs::ZipEntrySpec> entries;
        for (const auto& n : names) {
            if (!n.is_string()) return text(400, "datalist holds a name that is not a text");
            const std::string name = n.get<std::string>();
            // Names are relative to the release's "files" folder, but the zip entry keeps the bare
            // name: "img/a.png" is read from files/img/a.png and packed as "img/a.png". One file
            // that cannot be served refuses the whole request.
            HttpReply file = serveFile("files/" + name);
            if (file.status != 200) return text(404, "no such file: " + name);
            entries.push_back({name, std::move(file.body)});
        }
        // The cache key holds the name, size and content of each file, so "a.txt" holding "hi"
        // adds "a.txt", "2" and "hi" on lines of their own. The size marks where the content ends,
        // which keeps different lists from running together into one key. A changed file gives a
        // new key and so a new package; the same names in another order do too.
        std::string files;
        for (const auto& e : entries) files += e.name + '\n' + std::to_string(e.data.size()) + '\n' + e.data;
        auto made = packages.find(files);
        if (made == packages.end()) {
            std::string why;
            auto bytes = fs::zipToBytes(entries, &why);
            if (!bytes) return text(500, why);
            made = packages.emplace(std::move(files), std::move(*bytes)).first;
        }
        HttpReply r;
        r.body = made->second;
        r.contentType = "application/zip";
        return r;
    }

    std::optional<HttpReply> route(const HttpReceived& req) {
        if (req.path == kVersionPath) {
            // Each failed check uses up one of the count, so after failVersionChecks(2) two checks
            // answer 500 and the third answers normally.
            if (failingChecks > 0) {
                --failingChecks;
                return text(500, "version service down");
            }
            json reply = {{"config_value", configValue}, {"version", currentVersion()}};
            HttpReply r;
            r.body = reply.dump();
            r.contentType = "application/json";
            return r;
        }
        if (req.path == kBackgroundVersionPath) {
            // A missing "sid" reads as server 0. A server with no number set answers 1.
            const auto it = background.find(std::atoll(req.value("sid").c_str()));
            return text(200, std::to_string(it == background.end() ? 1 : it->second));
        }
        if (req.path == kErrorReportPath) return text(200, "ok");
        // Both channels are served from the same release folder: "/Morvane/update_ios/res/flist"
        // and "/Morvane/update/res/flist" both give res/flist. Neither root is the beginning of
        // the other, so their order does not matter.
        for (const char* root : kRoots) {
            const std::string prefix = root;
            if (req.path.rfind(prefix, 0) != 0) continue;
            const std::string rest = req.path.substr(prefix.size());
            if (rest == "CreateZip.php") return changePackage(req);
            return serveFile(rest);
        }
        return std::nullopt;
    }

    // Takes the oldest waiting cut whose suffix fits and removes it, so each cut works once; two
    // cuts queued for one suffix break two answers in turn. The return must follow the erase,
    // which invalidates the iterator.
    void applyCut(const std::string& path, HttpReply& reply) {
        for (auto it = cuts.begin(); it != cuts.end(); ++it) {
            if (!endsWith(path, it->first)) continue;
            reply.cutAfter = it->second;
            cuts.erase(it);
            return;
        }
    }
};

UpdateServer::UpdateServer(const json& config, const std::string& baseDir) : impl_(std::make_unique<Impl>()) {
    if (!config.is_object()) updateBad("\"update\" must be an object");
    if (config.contains("release")) {
        if (!config["release"].is_string()) updateBad("\"release\" must be a folder name");
        std::string folder = config["release"].get<std::string>();
        // An empty name stays empty, which means no release; joining it would turn the base folder
        // into one.
        impl_->release = folder.empty() || folder.front() == '/' ? folder : fs::join(baseDir, folder);
    }
    if (config.contains("version")) {
        if (!config["version"].is_string()) updateBad("\"version\" must be a text");
        impl_->version = config["version"].get<std::string>();
        impl_->versionGiven = true;
    }
    if (config.contains("configValue")) {
        if (!config["configValue"].is_number_integer()) updateBad("\"configValue\" must be a whole number");
        impl_->configValue = config["configValue"].get<int64_t>();
    }
    if (config.contains("key")) {
        if (!config["key"].is_string()) updateBad("\"key\" must be a text");
        impl_->key = config["key"].get<std::string>();
    }
    if (config.contains("background")) {
        if (!config["background"].is_object()) updateBad("\"background\" must map server ids to numbers");
        for (const auto& [sid, newest] : config["background"].items()) {
            if (!newest.is_number_integer())
                updateBad("background number of server " + sid + " must be a whole number");
            impl_->background[std::atoll(sid.c_str())] = newest.get<int64_t>();
        }
    }
}

UpdateServer::~UpdateServer() = default;

void UpdateServer::attach(HttpTestServer& server) {
    server.addHandler([this](const HttpReceived& req) { return answer(req); });
}

std::optional<HttpReply> UpdateServer::answer(const HttpReceived& request) {
    std::lock_guard lock(impl_->mutex);
    auto reply = impl_->route(request);
    // Only a 200 uses up a cut, so a 404 or a failed version check leaves it waiting for a real
    // download.
    if (reply && reply->status == 200) impl_->applyCut(request.path, *reply);
    return reply;
}

void UpdateServer::setVersion(const std::string& version) {
    std::lock_guard lock(impl_->mutex);
    impl_->version = version;
    impl_->versionGiven = true;
}

void UpdateServer::setConfigValue(int64_t value) {
    std::lock_guard lock(impl_->mutex);
    impl_->configValue = value;
}

// The folder is used as given, not joined to the base folder of the constructor.
void UpdateServer::setRelease(const std::string& folder) {
    std::lock_guard lock(impl_->mutex);
    impl_->release = folder;
}

void UpdateServer::setBackgroundVersion(int64_t serverId, int64_t newest) {
    std::lock_guard lock(impl_->mutex);
    impl_->background[serverId] = newest;
}

// Replaces the count still left rather than adding to it; 0 ends the failures.
void UpdateServer::failVersionChecks(int count) {
    std::lock_guard lock(impl_->mutex);
    impl_->failingChecks = count;
}

void UpdateServer::cutNext(const std::string& pathSuffix, size_t bytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->cuts.emplace_back(pathSuffix, bytes);
}

// Passing nullopt goes back to building packages.
void UpdateServer::overrideChangePackage(std::optional<std::string> bytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->changeOverride = std::move(bytes);
}

}  // namespace testserver
