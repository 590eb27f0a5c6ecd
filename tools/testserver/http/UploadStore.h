#pragma once
// The web service's upload store: a multipart upload to "/gamephp/upload.php"
// (form field act=upload, the file in the field "file") is kept under its
// file name and served on "/gamephp/cache/audio/<name>" until the server
// stops; the answer is {"ret": 0, "url": "/gamephp/cache/audio/<name>"}. A
// name that is not a plain file name (letters, digits, ".", "_", "-", not
// starting with a point, at most 64 characters) is refused with 400.
//
// Scenario key "uploadStore" (docs/testserver.md):
//   {"files": [{"name": "5002_rally.wav", "toneSeconds": 3}],
//    "failUploads": false}
// "files" are held from the start (a soft tone of that length, as the
// desktop recorder makes); "failUploads" answers every upload with 500.
#include <nlohmann/json_fwd.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "testserver/http/HttpTestServer.h"

namespace testserver {

class UploadStore {
public:
    static constexpr const char* kUploadPath = "/gamephp/upload.php";
    static constexpr const char* kFilesPath = "/gamephp/cache/audio/";

    explicit UploadStore(const nlohmann::json& config);
    // Makes `server` ask the store for what its routes do not take; the
    // store must outlive the server's handling.
    void attach(HttpTestServer& server);
    std::optional<HttpReply> answer(const HttpReceived& request);

    // --- for tests (thread-safe) ---
    void setFailUploads(bool fail);
    size_t uploads() const;
    std::optional<std::string> file(const std::string& name) const;
    void put(const std::string& name, std::string content);

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    bool failUploads_ = false;
    size_t uploads_ = 0;
};

}  // namespace testserver
