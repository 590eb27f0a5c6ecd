/*
 * Passes a rating request to the installed callback, or logs and counts it when there is none.
 */
#include "platform/bridge/RaterBridge.h"

#include "platform/core/Log.h"

namespace plat::bridge {
namespace {
struct RaterState {
    std::function<void(int)> rater;
    int requests = 0;
};
RaterState& raterState() {
    static RaterState s;
    return s;
}
}  // namespace

void requestStoreRating(int appId) {
    if (raterState().rater) {
        raterState().rater(appId);
        return;
    }
    // Reached only without a rater, so installing one leaves the count where it stood until it is
    // reset.
    ++raterState().requests;
    logInfo("store rating asked for; this platform has no store page");
}

void setStoreRater(std::function<void(int appId)> rater) { raterState().rater = std::move(rater); }
int storeRatingRequests() { return raterState().requests; }
void resetStoreRatingRequests() { raterState().requests = 0; }

}  // namespace plat::bridge
