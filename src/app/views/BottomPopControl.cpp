#include "app/views/BottomPopControl.h"

#include "platform/core/FrameLoop.h"

namespace varo {
namespace {
struct ToastState {
    std::deque<std::string> queue;
    plat::TimerHandle timer;
};
ToastState& state() {
    static ToastState s;
    return s;
}
}  // namespace

void BottomPopControl::push(const std::string& text) { state().queue.push_back(text); }

void BottomPopControl::stopBottomPop() {
    auto& s = state();
    plat::sharedScheduler().unschedule(s.timer);
    s.timer = {};
    s.queue.clear();
}

size_t BottomPopControl::queued() { return state().queue.size(); }

}  // namespace varo
