/*
 * Clears the stored notice key and the marquee queue on both sides of a test, so what one test
 * leaves there does not reach the next. Once connected, play() gives PlayerMgr the id kSelf.
 */
#include "app/activity/EventsFixture.h"

#include "app/constant/global.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/models/player/PlayerMgr.h"
#include "platform/engine/Node.h"
#include "platform/store/Settings.h"

namespace events {

void EventsFixture::SetUp() {
    plat::Settings::shared().remove(varo::ActivityMgr::kNoticeKey);
    varo::MarqueeQueue::ResetData();
}

void EventsFixture::TearDown() {
    // These listeners capture locals of a test body that has already ended, so they go before any
    // reset could call them.
    subs.clear();
    plat::Settings::shared().remove(varo::ActivityMgr::kNoticeKey);
    varo::MarqueeQueue::ResetData();
    varo::resetGlobal();
}

void EventsFixture::play() {
    connectTo(startofplay::demoAccount());
    mgr<varo::PlayerMgr>().SetPayerid(kSelf);
}

plat::Node* findIn(plat::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (auto* found = findIn(child.get(), name)) return found;
    }
    return nullptr;
}

}  // namespace events
