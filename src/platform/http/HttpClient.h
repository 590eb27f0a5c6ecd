#pragma once
// The HTTP client: requests run on a worker thread (libcurl); their results
// reach the game thread through a queue that a per-frame update of the shared
// scheduler drains. A result is delivered on a frame after the one in which
// its request started, never inside the call that started it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Url.h"

namespace plat {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpFilePart {
    std::string field;        // form field name
    std::string path;         // local file sent as the part's content
    std::string contentType;  // e.g. "application/octet-stream"
};

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Post;
    std::string url;
    // A POST sends `body` as it stands, unless it has form fields (sent
    // URL-encoded) or file parts (sent as a multipart form with the fields).
    std::string body;
    HttpFields formFields;
    std::vector<HttpFilePart> files;
    HttpFields headers;
    // The whole exchange, connecting included (0: no limit).
    double timeoutSeconds = 30;
    // Connecting alone (0: only the whole-exchange limit applies).
    double connectTimeoutSeconds = 0;
    // Fails an exchange that receives nothing for this long (0: never).
    double stallSeconds = 0;

    // --- downloads ---
    // When set, the body of a 200 or 206 answer goes to this file instead of
    // `body` (the file is opened without following a link); the body of any
    // other status still lands in `body`.
    std::string downloadTo;
    // Continues a partial file at `downloadTo`: asks for the bytes after its
    // end. A server that answers with the whole file starts the file over;
    // one that resumes at another place fails the exchange.
    bool resume = false;
    // A body longer than this, counting a resumed file's first part, fails
    // the exchange (0: no bound).
    uint64_t maxBodyBytes = 0;
    // Bytes received so far and in all (0 while the total is unknown), with
    // a resumed file's first part counted; on the game thread, at most once
    // a frame, never after the result.
    std::function<void(uint64_t done, uint64_t total)> onProgress;
};

struct HttpResponse {
    enum class Event { Completed, Failed };
    Event event = Event::Failed;
    long status = 0;  // the HTTP status of a completed exchange
    std::string body;
    HttpFields headers;
    std::string error;  // why a failed exchange failed
    bool completed() const { return event == Event::Completed; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using HttpRequestId = uint64_t;

class HttpClient {
public:
    static HttpClient& shared();
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; the callback runs on the game thread on a later
    // frame, exactly once, unless the request is cancelled first.
    HttpRequestId send(HttpRequest request, HttpCallback callback);
    // Drops the callback of a request still in flight; false when none.
    bool cancel(HttpRequestId id);
    // Drops every callback in flight (a test's end, the program's end).
    void cancelAll();
    // Requests whose callbacks have not run yet.
    size_t pending() const;

    // Runs the callbacks of the results that arrived (the per-frame update).
    void deliverFinished();
    // Blocks until a result is waiting to be delivered or the time passes;
    // true when one is waiting. Lets tests step frames without fixed sleeps.
    bool waitForFinished(std::chrono::milliseconds timeout) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// "k1=v1&k2=v2" with every value URL-encoded.
std::string encodeQuery(const HttpFields& fields);

}  // namespace plat
