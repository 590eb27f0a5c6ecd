#include "app/models/httpnet/HttpCmd.h"

#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo::HttpCmd {

plat::HttpRequestId request(const std::string& url, plat::HttpCallback callback, uint64_t maxBodyBytes) {
    plat::HttpRequest req;
    req.maxBodyBytes = maxBodyBytes;
    req.method = plat::HttpRequest::Method::Post;
    req.url = url;
    req.timeoutSeconds = plat::Settings::shared().getFloat(kTimeoutKey, kTimeoutDefault);
    return plat::HttpClient::shared().send(std::move(req), std::move(callback));
}

int requestStatus(const plat::HttpResponse& event) { return event.completed() ? kCompleted : kFailed; }

Response response(const plat::HttpResponse& event) {
    Response out;
    if (!event.completed()) return out;
    out.completed = true;
    out.status = event.status;
    if (event.status != 200) {
        plat::logWarnf("HttpCmd: HTTP status {}", event.status);
        return out;
    }
    // Parsed as every JSON from outside is: bounded in its nesting.
    out.json = plat::parseRecord(event.body);
    if (!out.json) plat::logErrorf("HttpCmd: the reply is not JSON ({} bytes)", event.body.size());
    return out;
}

}  // namespace varo::HttpCmd
