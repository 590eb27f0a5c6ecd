#include "app/models/chat/TopPopQueue.h"

#include "app/constant/global.h"
#include "platform/core/Log.h"

namespace varo::TopPopQueue {
namespace {

struct State {
    bool isPopRunning = false;
    std::deque<std::string> contentList_;
    BannerMaker maker;
};

State& state() {
    static State s;
    return s;
}

bool atHome() { return global().gameStatus == Global::gameStatusEnum::Home; }

// Hands the first waiting text on, then removes the first entry: away from
// home that moves the text to the end of the queue.
void takeNext() {
    auto& s = state();
    if (s.contentList_.empty()) return;
    const std::string first = s.contentList_.front();
    addTopPop(first);
    s.contentList_.pop_front();
}

}  // namespace

void addTopPop(const std::string& contentStr) {
    auto& s = state();
    if (atHome() && !s.isPopRunning)
        runPopMessage(contentStr);
    else
        s.contentList_.push_back(contentStr);
}

void runPopMessage(const std::string& contentStr) {
    auto& s = state();
    s.isPopRunning = true;
    if (s.maker) {
        s.maker(contentStr);
        return;
    }
    plat::logInfof("top notice: \"{}\", no banner to show it", contentStr);
    bannerFinished();
}

void runNextPopLogin() { takeNext(); }

void bannerFinished() {
    state().isPopRunning = false;
    takeNext();
}

void resetData() {
    auto& s = state();
    s.isPopRunning = false;
    s.contentList_.clear();
}

bool isPopRunning() { return state().isPopRunning; }
const std::deque<std::string>& contentList() { return state().contentList_; }
void setBannerMaker(BannerMaker maker) { state().maker = std::move(maker); }

}  // namespace varo::TopPopQueue
