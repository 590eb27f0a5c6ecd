/*
 * Starts a test-server scenario as the demo player, then reads back the requests the client sent
 * and the tips it showed.
 */
#include "app/social/SocialFixture.h"

#include "app/command/CmdPB.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "platform/net/CommandMessage.h"

namespace social {

using plat::Record;

void SocialFixture::play(const std::vector<Record>& rules) {
    Record scenario = startofplay::demoAccount();
    // Each rule goes in ahead of those before it, so the walk runs backwards to keep the caller's
    // order: for {A, B}, B goes in first, then A, giving A, B, demo rules.
    for (auto it = rules.rbegin(); it != rules.rend(); ++it) scenario = startofplay::withFirstRule(scenario, *it);
    connectTo(scenario);
    mgr<varo::PlayerMgr>().SetPayerid(kSelf);
}

std::vector<Record> SocialFixture::requestsFor(int cmd, int action, const std::string& type) const {
    std::vector<Record> out;
    for (auto& c : receivedFor(cmd, action)) {
        plat::CommandMessage m;
        m.setBody(c.body);
        Record body;
        // A failed decode marks the test as failed but does not stop the loop, so the result still
        // has one entry per request.
        EXPECT_TRUE(varo::CmdPB::decode(type, m.ReadBinary(), body)) << type;
        out.push_back(body);
    }
    return out;
}

::testing::AssertionResult SocialFixture::waitForRequests(int cmd, int action, size_t count) {
    return stepUntilRequests(cmd, action, count);
}

std::vector<std::string> SocialFixture::tipTexts() const {
    std::vector<std::string> texts;
    for (const auto& tip : tips.tips) texts.push_back(tip.content);
    return texts;
}

Record message(const char* cmd, const char* action, const char* pbtype, Record record) {
    return {{"cmd", cmd}, {"action", action}, {"pbtype", pbtype}, {"record", std::move(record)}};
}

}  // namespace social
