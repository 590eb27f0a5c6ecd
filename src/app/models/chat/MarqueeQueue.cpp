/*
 * Runs announcements through one state shared by the whole process. A request that gets in passes
 * through accept, which marks the queue busy and starts a delay timer. When the timer fires, the
 * text goes to the installed maker, and whoever shows it must call runNextMarquee at the end,
 * because nothing else shown here moves the queue on.
 */
#include "app/models/chat/MarqueeQueue.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Subscription.h"

namespace varo::MarqueeQueue {
namespace {

constexpr size_t kRunningKept = 32;

struct State {
    bool isMarqueeRunning = false;
    std::string marqueeStr;
    std::deque<Request> marqueeListData_;
    std::vector<Request> accepted;
    StripMaker maker;
    plat::Subscription handle_;
};

State& state() {
    static State s;
    return s;
}

void show(const std::string& text, int times) {
    auto& s = state();
    if (s.maker) {
        s.maker(text, times);
        return;
    }
    // With no maker installed nobody would report the end of the passes, so the queue is moved on
    // here; otherwise it would stay busy and hold back all waiting requests.
    plat::logInfof("marquee: \"{}\" {} time(s), no strip to show it", text, times);
    runNextMarquee();
}

void accept(const Request& request) {
    auto& s = state();
    s.isMarqueeRunning = true;
    s.marqueeStr = request.contentStr;
    // A repeating request parks a copy of itself in an empty queue, and runNextMarquee finds it
    // there after the run.
    if (s.marqueeListData_.empty() && request.isRepeat) s.marqueeListData_.push_back(request);
    s.accepted.push_back(request);
    if (s.accepted.size() > kRunningKept) s.accepted.erase(s.accepted.begin());
    plat::logInfof("marquee: {} time(s) after {} s", request.times, request.delayTime);
    const std::string text = request.contentStr;
    const int times = request.times;
    s.handle_ = plat::sharedScheduler().performWithDelay(
        [text, times] {
            state().handle_.cancel();
            show(text, times);
        },
        request.delayTime);
}

}  // namespace

void runMarqueeMiniView(const Request& request) {
    auto& s = state();
    if (s.isMarqueeRunning) {
        if (request.isForceRun) s.marqueeListData_.push_back(request);
        return;
    }
    accept(request);
}

void waittingInMainView(const Request& request) { state().marqueeListData_.push_back(request); }

void runNextMarquee() {
    auto& s = state();
    s.isMarqueeRunning = false;
    if (s.marqueeListData_.empty()) return;
    Request next = s.marqueeListData_.front();
    // A repeating request that is alone stays at the front and runs again after kRepeatDelay. Once
    // another request waits behind it, it is popped below, runs one last time and is not parked
    // again.
    if (s.marqueeListData_.size() == 1 && next.isRepeat) {
        next.delayTime = kRepeatDelay;
        s.marqueeListData_.front().delayTime = kRepeatDelay;
        accept(next);
        return;
    }
    s.marqueeListData_.pop_front();
    accept(next);
}

void ResetData() {
    auto& s = state();
    s.isMarqueeRunning = false;
    s.marqueeStr.clear();
    s.marqueeListData_.clear();
    s.accepted.clear();
}

bool isMarqueeRunning() { return state().isMarqueeRunning; }
const std::string& marqueeStr() { return state().marqueeStr; }
const std::deque<Request>& waiting() { return state().marqueeListData_; }
const std::vector<Request>& running() { return state().accepted; }
void setStripMaker(StripMaker maker) { state().maker = std::move(maker); }

}  // namespace varo::MarqueeQueue
