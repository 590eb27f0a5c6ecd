#include "platform/bridge/ShareBridge.h"

#include "platform/core/Log.h"

namespace plat::bridge {

namespace {
struct State {
    std::function<void(const FacebookShare&)> sharer;
    std::optional<FacebookShare> last;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void setFacebookSharer(std::function<void(const FacebookShare&)> sharer) { state().sharer = std::move(sharer); }

void sharedToFacebook(const FacebookShare& share) {
    auto& s = state();
    s.last = share;
    if (s.sharer) {
        s.sharer(share);
        return;
    }
    plat::logInfof("bridge: share on Facebook of {} (no Facebook on this platform)", share.link);
}

std::optional<FacebookShare> lastFacebookShare() { return state().last; }

void forgetFacebookShares() { state().last.reset(); }

}  // namespace plat::bridge
