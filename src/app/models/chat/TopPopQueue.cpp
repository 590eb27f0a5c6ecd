#include "app/models/chat/TopPopQueue.h"

#include "app/constant/global.h"
#include "platform/core/Log.h"

namespace varo::TopPopQueue {
namespace {

struct State {
    bool isPopRunning = false;
    std::deque<std::string> contentList_;
    BannerMaker maker;
    // A banner may end inside its own start (no banner view, a held
    // pop-up): the texts are then taken in a loop, never by recursion.
    bool taking = false;
    bool takeAgain = false;
};

State& state() {
    static State s;
    return s;
}

bool atHome() { return global().gameStatus == Global::gameStatusEnum::Home; }

// Hands the first waiting text on: away from home that moves it to the end
// of the queue. It leaves the queue before it is handed on, so a banner that
// ends at once takes the next text, not the same one again.
void takeNext() {
    auto& s = state();
    if (s.taking) {
        s.takeAgain = true;
        return;
    }
    s.taking = true;
    do {
        s.takeAgain = false;
        if (s.contentList_.empty()) break;
        const std::string first = s.contentList_.front();
        s.contentList_.pop_front();
        addTopPop(first);
    } while (s.takeAgain);
    s.taking = false;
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
