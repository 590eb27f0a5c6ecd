#include "app/models/chat/MarqueeQueue.h"

#include "platform/core/Log.h"

namespace varo::MarqueeQueue {
namespace {

struct State {
    std::vector<Request> running;
    std::vector<Request> waiting;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void runMarqueeMiniView(const Request& request) {
    plat::logInfof("marquee: {} time(s) after {} s", request.times, request.delayTime);
    state().running.push_back(request);
}

void waittingInMainView(const Request& request) { state().waiting.push_back(request); }

void ResetData() { state() = {}; }

const std::vector<Request>& running() { return state().running; }
const std::vector<Request>& waiting() { return state().waiting; }

}  // namespace varo::MarqueeQueue
