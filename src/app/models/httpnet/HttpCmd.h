#pragma once
// The small request module of the web services: a POST with the query in
// the address and an empty body, whose reply is read as JSON.
#include <optional>
#include <string>

#include "platform/core/Record.h"
#include "platform/http/HttpClient.h"

namespace varo::HttpCmd {

// The settings key of the time-out of these requests, and its default.
inline constexpr const char* kTimeoutKey = "HttpCmdTimeoutSeconds";
inline constexpr double kTimeoutDefault = 10;

// The request's events: failed, in progress, completed.
inline constexpr int kFailed = 0;
inline constexpr int kProgress = 1;
inline constexpr int kCompleted = 2;

// Starts the POST; the callback receives its result on a later frame. A
// reply body longer than `maxBodyBytes` (0: no bound) fails the request.
plat::HttpRequestId request(const std::string& url, plat::HttpCallback callback, uint64_t maxBodyBytes = 0);

// 2 for a completed exchange, 0 for a failed one (progress is not delivered).
int requestStatus(const plat::HttpResponse& event);

struct Response {
    bool completed = false;
    long status = 0;
    // The body as JSON, for status 200 with a body that parses; none else.
    std::optional<plat::Record> json;
};
// A status other than 200 is logged; so is a 200 body that is not JSON.
Response response(const plat::HttpResponse& event);

}  // namespace varo::HttpCmd
