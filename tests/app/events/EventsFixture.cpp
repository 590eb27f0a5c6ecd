/*
 * Gives each test clean stored notice state and an empty marquee queue, then lets it connect to
 * the demo account under rules of its own and read back what the server received. A test calls
 * play before it uses requestsFor.
 */
#include "app/events/EventsFixture.h"

#include "app/command/CmdPB.h"
#include "app/constant/global.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/models/player/PlayerMgr.h"
#include "platform/engine/Node.h"
#include "platform/net/CommandMessage.h"
#include "platform/store/Settings.h"

namespace events {

using plat::Record;

void EventsFixture::SetUp() {
    plat::Settings::shared().remove(varo::ActivityMgr::kNoticeKey);
    varo::MarqueeQueue::ResetData();
}

void EventsFixture::TearDown() {
    // Goes first: as a member, subs would otherwise live on past the resets below, until the
    // fixture is destroyed.
    subs.clear();
    plat::Settings::shared().remove(varo::ActivityMgr::kNoticeKey);
    varo::MarqueeQueue::ResetData();
    varo::resetGlobal();
}

void EventsFixture::play(const std::vector<Record>& rules) {
    Record scenario = startofplay::demoAccount();
    // Each rule goes in at the front, so the walk runs backwards: {A, B} puts in B, then A, and A
    // is tried first.
    for (auto it = rules.rbegin(); it != rules.rend(); ++it) scenario = startofplay::withFirstRule(scenario, *it);
    connectTo(scenario);
    mgr<varo::PlayerMgr>().SetPayerid(kSelf);
}

std::vector<Record> EventsFixture::requestsFor(int cmd, int action, const std::string& type) const {
    std::vector<Record> out;
    for (auto& c : receivedFor(cmd, action)) {
        plat::CommandMessage m;
        m.setBody(c.body);
        Record body;
        // A body that fails to decode marks the test failed but still takes its place in the
        // result.
        EXPECT_TRUE(varo::CmdPB::decode(type, m.ReadBinary(), body)) << type;
        out.push_back(body);
    }
    return out;
}

plat::Node* findIn(plat::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (auto* found = findIn(child.get(), name)) return found;
    }
    return nullptr;
}

Record message(const char* cmd, const char* action, const char* pbtype, Record record) {
    return {{"cmd", cmd}, {"action", action}, {"pbtype", pbtype}, {"record", std::move(record)}};
}

}  // namespace events
