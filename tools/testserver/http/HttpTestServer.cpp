/*
 * Serves scripted HTTP replies on loopback and records the requests it gets. A scenario is parsed
 * into routes up front; each request is then recorded, tried against the routes in order, offered
 * to the added handlers if no route took it, and otherwise answered with 404. Requests run on the
 * library's threads, so the routes' reply counters, the named state, the handlers and the records
 * share one mutex, which is not held while a handler runs or a reply is delayed. The condition
 * variable wakes both tests waiting for requests and delayed replies that must end on a stop.
 */
#include "testserver/http/HttpTestServer.h"

#include <fnmatch.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/bridge/RC4Encrypt.h"

namespace testserver {

namespace {

using json = nlohmann::json;

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    double delaySeconds = 0;
};

// One scripted route: the conditions a request must meet, the state it writes when taken, and its
// replies in order. An absent method or an empty map sets no condition. `used` changes with each
// match, so a route is used under the server's mutex.
struct Route {
    std::optional<std::string> method;
    std::string path;
    std::map<std::string, std::string> match;
    std::map<std::string, std::string> deciphered;
    std::map<std::string, std::string> whenState;
    std::map<std::string, std::string> setState;
    std::vector<Reply> replies;
    size_t used = 0;

    bool matches(const httplib::Request& req, const std::map<std::string, std::string>& state) const {
        if (method && *method != req.method) return false;
        if (path != req.path) return false;
        for (const auto& [name, value] : whenState) {
            const auto it = state.find(name);
            // A name that was never set compares as an empty text, so a route can ask for "not set
            // yet" by wanting an empty value.
            if ((it == state.end() ? std::string() : it->second) != value) return false;
        }
        for (const auto& [key, value] : match)
            if (valueOf(req, key) != value) return false;
        for (const auto& [key, pattern] : deciphered) {
            const auto cipher = valueOf(req, key);
            const auto plain = cipher ? plat::RC4Encrypt::shared().Decrypt(*cipher) : std::nullopt;
            // A missing or undecipherable value does not match. The pattern is a shell one that
            // must cover the whole text: "id=*" takes "id=7" but not "xid=7". With no flags set, *
            // also runs across slashes.
            if (!plain || fnmatch(pattern.c_str(), plain->c_str(), 0) != 0) return false;
        }
        return true;
    }
    // A query or URL-encoded form value, else a multipart form value.
    static std::optional<std::string> valueOf(const httplib::Request& req, const std::string& key) {
        if (req.has_param(key.c_str())) return req.get_param_value(key.c_str());
        if (req.has_file(key.c_str())) return req.get_file_value(key.c_str()).content;
        return std::nullopt;
    }
    const Reply& next() {
        // The last reply repeats: with two replies, requests get 0, 1, 1 and so on. parseRoute
        // refuses an empty list, without which the size minus one would wrap.
        const Reply& r = replies[std::min(used, replies.size() - 1)];
        ++used;
        return r;
    }
};

// Marked noreturn, so the parsers can go on after a failed check without a return of their own.
[[noreturn]] void bad(const std::string& what) { throw std::runtime_error("http scenario: " + what); }

Reply parseReply(const json& j, const std::string& where) {
    if (!j.is_object()) bad(where + ": a reply must be an object");
    Reply r;
    if (j.contains("status")) {
        if (!j["status"].is_number_integer()) bad(where + ": \"status\" must be a whole number");
        r.status = j["status"].get<int>();
    }
    // "json" wins over "body" when both are given, and any JSON value will do, a plain null
    // included.
    if (j.contains("json")) {
        r.body = j["json"].dump();
        r.contentType = "application/json";
    } else if (j.contains("body")) {
        if (!j["body"].is_string()) bad(where + ": \"body\" must be a text");
        r.body = j["body"].get<std::string>();
    }
    // Read after the body, so a stated type replaces the one that "json" sets.
    if (j.contains("contentType")) {
        if (!j["contentType"].is_string()) bad(where + ": \"contentType\" must be a text");
        r.contentType = j["contentType"].get<std::string>();
    }
    if (j.contains("delay")) {
        if (!j["delay"].is_number() || j["delay"].get<double>() < 0) bad(where + ": \"delay\" must be seconds");
        r.delaySeconds = j["delay"].get<double>();
    }
    return r;
}

Route parseRoute(const json& j, size_t index) {
    // Counted from 0, so a fault in the third route's first reply is reported as "route 2 reply
    // 0".
    const std::string where = "route " + std::to_string(index);
    if (!j.is_object()) bad(where + " must be an object");
    Route route;
    if (!j.contains("path") || !j["path"].is_string()) bad(where + ": \"path\" must be a text");
    route.path = j["path"].get<std::string>();
    if (j.contains("method")) {
        if (!j["method"].is_string()) bad(where + ": \"method\" must be a text");
        route.method = j["method"].get<std::string>();
    }
    // Shared by the four text maps; an absent field leaves its map empty, while a value that is
    // not a text is a fault, so numbers must be quoted.
    const auto texts = [&](const char* field, std::map<std::string, std::string>& into) {
        if (!j.contains(field)) return;
        if (!j[field].is_object()) bad(where + ": \"" + field + "\" must be an object");
        for (const auto& [key, value] : j[field].items()) {
            if (!value.is_string()) bad(where + ": " + field + " value of \"" + key + "\" must be a text");
            into[key] = value.get<std::string>();
        }
    };
    texts("match", route.match);
    texts("matchDeciphered", route.deciphered);
    texts("whenState", route.whenState);
    texts("setState", route.setState);
    if (!j.contains("replies") || !j["replies"].is_array() || j["replies"].empty())
        bad(where + ": \"replies\" must be a non-empty array");
    for (size_t i = 0; i < j["replies"].size(); ++i)
        route.replies.push_back(parseReply(j["replies"][i], where + " reply " + std::to_string(i)));
    return route;
}

std::vector<Route> parseRoutes(const json& scenario) {
    // Routes under "http" come first, then a top-level "routes". An empty array is accepted:
    // requests then go to the handlers or get a 404.
    const json* routes = nullptr;
    if (scenario.is_object() && scenario.contains("http") && scenario["http"].is_object() &&
        scenario["http"].contains("routes"))
        routes = &scenario["http"]["routes"];
    else if (scenario.is_object() && scenario.contains("routes"))
        routes = &scenario["routes"];
    if (!routes || !routes->is_array()) bad("no \"routes\" array");
    std::vector<Route> out;
    for (size_t i = 0; i < routes->size(); ++i) out.push_back(parseRoute((*routes)[i], i));
    return out;
}

HttpReceived record(const httplib::Request& req) {
    HttpReceived r;
    r.method = req.method;
    r.path = req.path;
    r.body = req.body;
    for (const auto& [key, value] : req.params) r.params.emplace(key, value);
    for (const auto& [key, value] : req.headers) r.headers.emplace(key, value);
    for (const auto& [field, part] : req.files) {
        // A multipart part without a file name is a plain form field, so it is kept with the
        // parameters rather than the files.
        if (part.filename.empty()) {
            r.params.emplace(field, part.content);
        } else {
            r.files.push_back({field, part.filename, part.content_type, part.content});
        }
    }
    return r;
}

}  // namespace

struct HttpTestServer::Impl {
    httplib::Server server;
    std::thread thread;
    uint16_t port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Route> routes;
    // What the routes' setState wrote, for as long as the server runs.
    std::map<std::string, std::string> state;
    std::vector<HttpHandler> handlers;
    std::vector<HttpReceived> received;
    // Set by stop() and not reset; from then on delays end at once.
    bool stopping = false;

    void handle(const httplib::Request& req, httplib::Response& res) {
        std::optional<Reply> reply;
        // The reply and the handlers are copied out under the lock and used after it. A handler
        // may thus call received() or addHandler() without locking the mutex twice, and may take
        // its time without holding up other requests.
        std::vector<HttpHandler> asked;
        HttpReceived request = record(req);
        {
            std::lock_guard lock(mutex);
            received.push_back(request);
            // The first route that matches wins, so specific routes must stand before general
            // ones. Matching, counting the reply and writing the state happen under one lock, so
            // two requests at once cannot take the same step of a script.
            for (auto& route : routes) {
                if (route.matches(req, state)) {
                    reply = route.next();
                    for (const auto& [name, value] : route.setState) state[name] = value;
                    break;
                }
            }
            if (!reply) asked = handlers;
        }
        // The request is recorded before its reply is made, so a waiter can wake while the client
        // has no answer yet.
        changed.notify_all();
        // Asked in the order they were added; the first to give an answer ends the search.
        for (const auto& handler : asked) {
            if (auto answer = handler(request)) {
                send(*answer, res);
                markPartial(req, res);
                return;
            }
        }
        if (!reply) {
            res.status = 404;
            res.set_content("no route for " + req.method + " " + req.path, "text/plain");
            return;
        }
        if (reply->delaySeconds > 0) waitOrStop(reply->delaySeconds);
        res.status = reply->status;
        res.set_content(reply->body, reply->contentType.c_str());
        markPartial(req, res);
    }

    // The library sends the asked part of a ranged request but keeps the
    // status 200; a part is 206.
    static void markPartial(const httplib::Request& req, httplib::Response& res) {
        // Other statuses stay, so a scripted error is not turned into a partial success.
        if (res.status == 200 && !req.ranges.empty()) res.status = 206;
    }

    static void send(const HttpReply& reply, httplib::Response& res) {
        res.status = reply.status;
        if (!reply.cutAfter) {
            res.set_content(reply.body, reply.contentType.c_str());
            return;
        }
        // The provider runs after this function has returned, so it shares ownership of a copy of
        // the body.
        auto body = std::make_shared<std::string>(reply.body);
        const size_t cut = *reply.cutAfter;
        // The full size is announced, but the body stops at the cut, so the client sees a broken
        // transfer. With 1000 bytes and a cut at 300, a call at offset 0 writes 300 and the one at
        // 300 returns false. A cut at or past the end sends everything.
        res.set_content_provider(body->size(), reply.contentType.c_str(),
                                 [body, cut](size_t offset, size_t length, httplib::DataSink& sink) {
                                     if (offset >= cut) return false;  // drops the connection
                                     sink.write(body->data() + offset, std::min(length, cut - offset));
                                     return true;
                                 });
    }

    // A delayed reply ends early when the server stops, so stop() never
    // waits for a scenario's long delay.
    void waitOrStop(double seconds) {
        std::unique_lock lock(mutex);
        // The wait releases the mutex, so other requests go on. Each new request wakes it too; the
        // condition sends it back to sleep for the time left, and also catches a stop that came
        // first.
        changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
    }
};

HttpTestServer::HttpTestServer(const nlohmann::json& scenario) : impl_(std::make_unique<Impl>()) {
    // Throws on a bad scenario before any port is taken.
    impl_->routes = parseRoutes(scenario);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { impl_->handle(req, res); };
    // Only GET and POST are registered (the library runs GET handlers for HEAD as well); requests
    // of other methods do not reach handle() and are not recorded.
    impl_->server.Get(".*", handler);
    impl_->server.Post(".*", handler);
    // One request per connection, so no idle connection is kept open between requests.
    impl_->server.set_keep_alive_max_count(1);
}

std::unique_ptr<HttpTestServer> HttpTestServer::fromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("http scenario: cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions gives a discarded value instead, so the error can name the file.
    json scenario = json::parse(text.str(), nullptr, false);
    if (scenario.is_discarded()) throw std::runtime_error("http scenario: " + path + " is not JSON");
    return std::make_unique<HttpTestServer>(scenario);
}

HttpTestServer::~HttpTestServer() { stop(); }

uint16_t HttpTestServer::start(uint16_t port) {
    // Bound on the caller's thread, so the port is known on return and a failure is thrown here
    // rather than lost in the server's thread.
    int bound = port == 0 ? impl_->server.bind_to_any_port("127.0.0.1")
                          : (impl_->server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("http test server: cannot listen on 127.0.0.1:" + std::to_string(port));
    impl_->port = static_cast<uint16_t>(bound);
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // A stop() before the loop runs would be lost: wait until it listens.
    while (!impl_->server.is_running()) std::this_thread::yield();
    return impl_->port;
}

uint16_t HttpTestServer::port() const { return impl_->port; }

std::string HttpTestServer::hostAndPort() const { return "127.0.0.1:" + std::to_string(impl_->port); }

void HttpTestServer::stop() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex: otherwise a delayed reply could check the flag, miss the
        // notification and sleep its whole delay.
        impl_->stopping = true;
    }
    impl_->changed.notify_all();
    impl_->server.stop();
    // Joining waits for requests in progress, so a handler must not call stop(). The joinable
    // check allows a second call, as the destructor makes after an explicit stop, and a stop
    // without a start.
    if (impl_->thread.joinable()) impl_->thread.join();
}

void HttpTestServer::addHandler(HttpHandler handler) {
    std::lock_guard lock(impl_->mutex);
    // May be called while the server runs; a request that has already copied the list does not ask
    // the new handler.
    impl_->handlers.push_back(std::move(handler));
}

std::vector<HttpReceived> HttpTestServer::received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

bool HttpTestServer::waitForReceived(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    // Counts the requests since construction, not since this call; on time-out the result is
    // whether the count is met by then.
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->received.size() >= count; });
}

}  // namespace testserver
