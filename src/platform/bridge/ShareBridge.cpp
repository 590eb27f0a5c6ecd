/*
 * Records the latest share, then passes it to the installed sharer or, without one, logs its link.
 */
#include "platform/bridge/ShareBridge.h"

#include "platform/core/Log.h"

namespace plat::bridge {

namespace {
struct ShareState {
    std::function<void(const FacebookShare&)> sharer;
    std::optional<FacebookShare> last;
};
ShareState& shareState() {
    static ShareState s;
    return s;
}
}  // namespace

void setFacebookSharer(std::function<void(const FacebookShare&)> sharer) { shareState().sharer = std::move(sharer); }

void sharedToFacebook(const FacebookShare& share) {
    auto& s = shareState();
    // Stored before the sharer runs, so the sharer can already read it through
    // lastFacebookShare(), and it stays recorded if the sharer throws.
    s.last = share;
    if (s.sharer) {
        s.sharer(share);
        return;
    }
    plat::logInfof("bridge: share on Facebook of {} (no Facebook on this platform)", share.link);
}

std::optional<FacebookShare> lastFacebookShare() { return shareState().last; }

void forgetFacebookShares() { shareState().last.reset(); }

}  // namespace plat::bridge
