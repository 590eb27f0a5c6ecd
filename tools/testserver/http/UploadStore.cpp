/*
 * Keeps uploaded files in memory and serves them back under their names. attach() registers
 * answer(), which handles both the upload and the download; the scenario's files and put() fill
 * the same map. One mutex guards the map, the failure switch and the upload count, since requests
 * and test code reach them from different threads.
 */
#include "testserver/http/UploadStore.h"

#include <nlohmann/json.hpp>

#include "platform/bridge/VoiceBridge.h"

namespace testserver {

namespace {
// Two points in a row are refused anywhere, so "a..b" fails although each of its characters is
// allowed.
bool uploadPlainName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return name.find("..") == std::string::npos;
}
}  // namespace

UploadStore::UploadStore(const nlohmann::json& config) {
    // Anything but an object leaves the store empty and accepting uploads.
    if (!config.is_object()) return;
    failUploads_ = config.value("failUploads", false);
    for (const auto& f : config.value("files", nlohmann::json::array())) {
        const std::string name = f.value("name", "");
        if (!uploadPlainName(name))
            throw std::runtime_error("uploadStore.files: \"" + name + "\" is no plain file name");
        files_[name] = plat::bridge::voiceWav(f.value("toneSeconds", 1.0));
    }
}

void UploadStore::attach(HttpTestServer& server) {
    server.addHandler([this](const HttpReceived& r) { return answer(r); });
}

std::optional<HttpReply> UploadStore::answer(const HttpReceived& request) {
    if (request.method == "POST" && request.path == kUploadPath) {
        // If several parts use the field "file", the last one is taken.
        const HttpReceived::File* file = nullptr;
        for (const auto& f : request.files)
            if (f.field == "file") file = &f;
        if (!file || request.value("act") != "upload") return HttpReply{400, "no upload", "text/plain", {}};
        std::lock_guard lock(mutex_);
        // Counted before the failure switch and the name check, so an upload answered with 500 or
        // "bad name" still raises uploads(); a request without a file or act=upload does not.
        ++uploads_;
        if (failUploads_) return HttpReply{500, "the store is down", "text/plain", {}};
        if (!uploadPlainName(file->filename)) return HttpReply{400, "bad name", "text/plain", {}};
        // A second upload under the same name replaces the first.
        files_[file->filename] = file->content;
        nlohmann::json reply = {{"ret", 0}, {"url", std::string(kFilesPath) + file->filename}};
        return HttpReply{200, reply.dump(), "application/json", {}};
    }
    if (request.method == "GET" && request.path.rfind(kFilesPath, 0) == 0) {
        const std::string name = request.path.substr(std::string(kFilesPath).size());
        std::lock_guard lock(mutex_);
        auto it = files_.find(name);
        // An unknown name under the files path is answered here, so handlers added later are not
        // asked for it.
        if (it == files_.end()) return HttpReply{404, "not found", "text/plain", {}};
        return HttpReply{200, it->second, "application/octet-stream", {}};
    }
    return std::nullopt;
}

void UploadStore::setFailUploads(bool fail) {
    std::lock_guard lock(mutex_);
    failUploads_ = fail;
}

size_t UploadStore::uploads() const {
    std::lock_guard lock(mutex_);
    return uploads_;
}

// Returns a copy, which stays valid when a later upload replaces the file.
std::optional<std::string> UploadStore::file(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

// Skips the name check and leaves the upload count alone.
void UploadStore::put(const std::string& name, std::string content) {
    std::lock_guard lock(mutex_);
    files_[name] = std::move(content);
}

}  // namespace testserver
