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
    // The whole exchange, connecting included.
    double timeoutSeconds = 30;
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
