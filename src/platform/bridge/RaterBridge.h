#pragma once
// The store-rating request: the native layer shows the game's page in the
// platform store for rating. A desktop has no store page: the stand-in logs
// the request and counts it; phone builds and tests install their own.
#include <functional>

namespace plat::bridge {

// Asks for the game's rating page (`appId` 0: the game itself).
void requestStoreRating(int appId = 0);
void setStoreRater(std::function<void(int appId)> rater);
// The requests the stand-in took since the start (or the last reset).
int storeRatingRequests();
void resetStoreRatingRequests();

}  // namespace plat::bridge
