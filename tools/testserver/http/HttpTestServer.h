#pragma once
// The HTTP side of the local test server: the user centre's server list and
// chosen-server report, the upload endpoint, and whatever else a scenario
// names. It answers from the scenario's routes (docs in the header below),
// holds no game rules and records every request. Listens on 127.0.0.1 in a
// thread of its own; every member is thread-safe.
//
// Scenario: {"routes": [...]} or {"http": {"routes": [...]}}. A route:
//   {"method": "POST", "path": "/ServerList", "match": {"action": "0x01"},
//    "replies": [reply, ...]}
// "method" (default any) and "match" (query or form values that must be
// equal, default none) are optional. "matchDeciphered" holds values sent as
// the web services' cipher text (the game's RC4 key: the setting
// "RC4EncryptKey", else the platform's) whose plain text must match a
// pattern ("*" any text, "?" one character): {"data": "1_receive_2_5001_*"}
// takes a claim in any language, which no one cipher text could. "whenState"
// and "setState" keep what a request did for as long as the server runs: a
// route matches only while the named state values are the given texts (a
// value never set is ""), and answering sets its setState values, so that
// after {"setState": {"bind": "claimed"}} a route with {"whenState":
// {"bind": "claimed"}} answers in place of the first. A request takes the first route that
// matches; its replies are used in order and the last one repeats. A reply:
//   {"status": 200, "json": <any>} | {"status": 500, "body": "text"}
//   optional "contentType", and "delay" (seconds before answering; longer
//   than the client's time-out makes the client time out).
// A request that no route matches goes to the handlers added in code (the
// update side, UpdateServer.h), in order; when none answers it, 404.
#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testserver {

struct HttpReceived {
    struct File {
        std::string field;
        std::string filename;
        std::string contentType;
        std::string content;
    };
    std::string method;
    std::string path;
    std::map<std::string, std::string> params;  // query and URL-encoded form values, decoded
    std::map<std::string, std::string> headers;
    std::string body;
    std::vector<File> files;  // the parts of a multipart form that carry a file name
    std::string value(const std::string& key) const {
        auto it = params.find(key);
        return it == params.end() ? std::string() : it->second;
    }
};

// What a handler answers.
struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    // Sends only the first bytes of the body, then drops the connection: an
    // interrupted download. A request with a Range gets the asked part (206).
    std::optional<size_t> cutAfter;
};
using HttpHandler = std::function<std::optional<HttpReply>(const HttpReceived&)>;

class HttpTestServer {
public:
    // Throws std::runtime_error naming the fault when the scenario is bad.
    explicit HttpTestServer(const nlohmann::json& scenario);
    static std::unique_ptr<HttpTestServer> fromFile(const std::string& path);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Listens on 127.0.0.1; port 0 takes any free port. Returns the port.
    uint16_t start(uint16_t port = 0);
    uint16_t port() const;
    // "127.0.0.1:<port>": the host a client's settings point at.
    std::string hostAndPort() const;
    void stop();

    // Asked in order for a request that no route matches; the first reply
    // answers it. Handlers run on the server's threads, outside its lock.
    void addHandler(HttpHandler handler);

    std::vector<HttpReceived> received() const;
    // Waits until at least `count` requests have arrived; false on time-out.
    bool waitForReceived(size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testserver
