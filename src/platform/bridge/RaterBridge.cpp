#include "platform/bridge/RaterBridge.h"

#include "platform/core/Log.h"

namespace plat::bridge {
namespace {
struct State {
    std::function<void(int)> rater;
    int requests = 0;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void requestStoreRating(int appId) {
    if (state().rater) {
        state().rater(appId);
        return;
    }
    ++state().requests;
    logInfo("store rating asked for; this platform has no store page");
}

void setStoreRater(std::function<void(int appId)> rater) { state().rater = std::move(rater); }
int storeRatingRequests() { return state().requests; }
void resetStoreRatingRequests() { state().requests = 0; }

}  // namespace plat::bridge
