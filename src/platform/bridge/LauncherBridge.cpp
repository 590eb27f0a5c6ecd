/*
 * Routes the launcher's requests to handlers kept in one process-wide state, which the setters
 * replace, and gives a fixed answer where no handler is set. The address helpers keep no state;
 * openUrl uses hostOf to log only the host.
 */
#include "platform/bridge/LauncherBridge.h"

#include <cctype>

#include "platform/core/Log.h"

namespace plat::bridge {

namespace {
struct LauncherState {
    PlatformInitializer initializer;
    std::optional<std::string> version;
    std::function<void(const std::string&)> opener;
    std::function<void(const std::string&, std::function<void()>)> faq;
    std::function<void(const std::string&, const std::string&)> tracker;
};

LauncherState& launcherState() {
    static LauncherState s;
    return s;
}
}  // namespace

void setPlatformInitializer(PlatformInitializer initializer) { launcherState().initializer = std::move(initializer); }

bool needInitPlatform() { return bool(launcherState().initializer); }

void initPlatform(std::function<void(const std::string& message)> done) {
    if (!launcherState().initializer) {
        // The callback runs before this function returns and must be callable. The spelling
        // "successed" is the value that callers compare with, so it has to stay.
        done("successed");
        return;
    }
    launcherState().initializer(std::move(done));
}

std::optional<std::string> appVersionCode() { return launcherState().version; }
void setAppVersionCode(std::optional<std::string> version) { launcherState().version = std::move(version); }

std::string hostOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    const auto start = scheme + 3;
    // '?' and '#' end the host too, so a query that follows it without a path stays out of the
    // log. "u@h:80/p" after the scheme is cut to "u@h:80" here and to "h:80" below: a port is
    // kept.
    const auto end = url.find_first_of("/?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Credentials before the host are never logged either.
    if (auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    return host;
}

bool isWebAddress(const std::string& url) {
    auto starts = [&](const char* prefix) {
        const std::string p = prefix;
        // Rejects a bare scheme and keeps url[i] below within the text.
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    return (starts("http://") || starts("https://")) && !hostOf(url).empty();
}

void openUrl(const std::string& url) {
    // The address may carry tokens in its query: only the host is logged.
    logInfo("opening an address on " + (hostOf(url).empty() ? std::string("(no host)") : hostOf(url)));
    if (launcherState().opener) launcherState().opener(url);
}
void setUrlOpener(std::function<void(const std::string& url)> opener) { launcherState().opener = std::move(opener); }

void openSupportFaq(const std::string& topic, std::function<void()> closed) {
    if (launcherState().faq) {
        // The presenter takes over `closed` and has to run it; without a presenter it runs before
        // this function returns, and may be empty.
        launcherState().faq(topic, std::move(closed));
        return;
    }
    logInfo("support FAQ \"" + topic + "\": this platform has none");
    if (closed) closed();
}
void setSupportFaqPresenter(std::function<void(const std::string& topic, std::function<void()> closed)> presenter) {
    launcherState().faq = std::move(presenter);
}

void trackEvent(const std::string& id, const std::string& data) {
    if (launcherState().tracker) launcherState().tracker(id, data);
}
void setEventTracker(std::function<void(const std::string& id, const std::string& data)> tracker) {
    launcherState().tracker = std::move(tracker);
}

}  // namespace plat::bridge
