/*
 * Keeps the pending toasts in one state shared by the static methods: push logs the key and
 * appends the text, stopBottomPop cancels the timer and empties the queue.
 */
#include "app/views/BottomPopControl.h"

#include "app/logic/TipWindow.h"
#include "platform/core/FrameLoop.h"

namespace varo {
namespace {
struct ToastState {
    std::deque<std::string> queue;
    plat::Subscription timer;
};
ToastState& state() {
    // Built at the first call, then kept until the program ends.
    static ToastState s;
    return s;
}
}  // namespace

void BottomPopControl::push(const std::string& text, const std::string& textKey) {
    logShownText("toast", textKey);
    state().queue.push_back(text);
}

void BottomPopControl::stopBottomPop() {
    auto& s = state();
    s.timer.cancel();
    s.queue.clear();
}

size_t BottomPopControl::queued() { return state().queue.size(); }

}  // namespace varo
