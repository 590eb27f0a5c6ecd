#pragma once
// The update side of the local test server: the version check, the
// packages of a release folder made by tools/pkgtool, the package-building
// request, the background packages and the error reports. It answers the
// requests that no scenario route takes (HttpTestServer::addHandler).
//
// Scenario key "update" (docs/testserver.md):
//   {"release": "<folder>", "version": "1.0.3", "configValue": 1,
//    "key": "pkvomtruz", "background": {"1": 5}}
// Every key is optional: without a release the version check answers
// "version" (default "1.0.0") and there is nothing to download.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "testserver/http/HttpTestServer.h"

namespace testserver {

class UpdateServer {
public:
    // Throws std::runtime_error naming the fault for a bad "update" record;
    // a relative release folder is taken from `baseDir`.
    explicit UpdateServer(const nlohmann::json& config, const std::string& baseDir = ".");
    ~UpdateServer();
    UpdateServer(const UpdateServer&) = delete;
    UpdateServer& operator=(const UpdateServer&) = delete;

    // Makes `server` ask this update side for what its routes do not take.
    // The update side must outlive the server's handling.
    void attach(HttpTestServer& server);
    std::optional<HttpReply> answer(const HttpReceived& request);

    // --- knobs for tests (thread-safe) ---
    void setVersion(const std::string& version);
    void setConfigValue(int64_t value);
    void setRelease(const std::string& folder);
    void setBackgroundVersion(int64_t serverId, int64_t newest);
    // The next `count` version checks answer 500.
    void failVersionChecks(int count);
    // The next answer whose path ends in `pathSuffix` sends only `bytes`
    // bytes and drops the connection.
    void cutNext(const std::string& pathSuffix, size_t bytes);
    // The package-building request answers these bytes instead of building.
    void overrideChangePackage(std::optional<std::string> bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testserver
