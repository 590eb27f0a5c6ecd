#include "platform/bridge/LauncherBridge.h"

#include "platform/core/Log.h"

namespace plat::bridge {

namespace {
struct State {
    PlatformInitializer initializer;
    std::optional<std::string> version;
    std::function<void(const std::string&)> opener;
    std::function<void(const std::string&, std::function<void()>)> faq;
    std::function<void(const std::string&, const std::string&)> tracker;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void setPlatformInitializer(PlatformInitializer initializer) { state().initializer = std::move(initializer); }

bool needInitPlatform() { return bool(state().initializer); }

void initPlatform(std::function<void(const std::string& message)> done) {
    if (!state().initializer) {
        done("successed");
        return;
    }
    state().initializer(std::move(done));
}

std::optional<std::string> appVersionCode() { return state().version; }
void setAppVersionCode(std::optional<std::string> version) { state().version = std::move(version); }

void openUrl(const std::string& url) {
    logInfo("opening " + url);
    if (state().opener) state().opener(url);
}
void setUrlOpener(std::function<void(const std::string& url)> opener) { state().opener = std::move(opener); }

void openSupportFaq(const std::string& topic, std::function<void()> closed) {
    if (state().faq) {
        state().faq(topic, std::move(closed));
        return;
    }
    logInfo("support FAQ \"" + topic + "\": this platform has none");
    if (closed) closed();
}
void setSupportFaqPresenter(std::function<void(const std::string& topic, std::function<void()> closed)> presenter) {
    state().faq = std::move(presenter);
}

void trackEvent(const std::string& id, const std::string& data) {
    if (state().tracker) state().tracker(id, data);
}
void setEventTracker(std::function<void(const std::string& id, const std::string& data)> tracker) {
    state().tracker = std::move(tracker);
}

}  // namespace plat::bridge
