#pragma once
// The staged requests of the main scene, fired once the start-of-play data
// and the main textures are in: twelve batches 0.2 s apart, the first at
// once. Until the managers behind them exist, each batch logs what it asks.
#include <string>
#include <vector>

namespace varo::functionCommon {

struct MainSceneBatch {
    double delay;                    // seconds after the call
    std::vector<std::string> calls;  // "Manager:Request", in order
};

const std::vector<MainSceneBatch>& mainSceneBatches();
// Runs the first batch inside the call and schedules the others.
void RequestMainSceneData();

}  // namespace varo::functionCommon
