#pragma once
// The staged requests of the main scene, fired once the start-of-play data
// and the main textures are in: twelve steps 0.2 s apart, the first at once,
// every timer started by the call.
//
// Each request first obtains its manager (creating it registers its reply
// handlers), then runs the manager's request. A manager that does not
// have its request yet is reached through a named hook that its feature sets
// (setFirstRequestHook); without one the step logs what it could not ask.
//
// Only one schedule runs: a second call while one runs starts it again from
// step 0, and the steps left of the first never fire.
#include <functional>
#include <string>
#include <vector>

namespace varo::functionCommon {

struct FirstRequest {
    void (*manager)();  // makes the manager before the call
    std::string call;   // "Manager:Request", the name of its hook
};

struct MainSceneBatch {
    double delay;  // seconds after the call
    std::vector<FirstRequest> calls;
};

const std::vector<MainSceneBatch>& mainSceneBatches();
// Runs the first step inside the call and schedules the others.
void RequestMainSceneData();
// Cancels the steps not yet run (the session they belong to has ended).
void cancelMainSceneRequests();

// The request behind a call name; an empty function removes it.
void setFirstRequestHook(const std::string& call, std::function<void()> request);
void clearFirstRequestHooks();
// Runs the request behind a call name outside the schedule (the server
// clock's midnight asks for the month cards and the newcomer events again);
// a name without a hook logs that it is not built yet.
void askByName(const std::string& call);

}  // namespace varo::functionCommon
