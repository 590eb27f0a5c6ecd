/*
 * Connects the alliance tests to a scripted server and reads back what that server received.
 * play() has to come first, as it builds the scenario and opens the connection that the other
 * helpers work on; joinDemoAlliance() then loads the own alliance and waits until it is complete.
 * Requests are taken from the server's side and decoded into records, while events are counted
 * from the names that listen() collects. The two free functions at the end build the records that
 * pushes and rules are made of.
 */
#include "app/alliance/model/AllianceFixture.h"

#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "platform/net/CommandMessage.h"

namespace alliance {

using plat::Record;
namespace gc = varo::globalcmd;

void AllianceFixture::play(const std::vector<Record>& rules, int64_t allianceAid) {
    Record scenario = startofplay::demoAccount();
    // Written into the scenario before connecting, so rules that test state.allianceAid see it
    // from the first request.
    scenario["state"]["allianceAid"] = allianceAid;
    // Each rule is put in front of those already there, so the loop runs backwards. For rules A
    // and B, B goes in first and A before it, which leaves A tried first.
    for (auto it = rules.rbegin(); it != rules.rend(); ++it) scenario = startofplay::withFirstRule(scenario, *it);
    connectTo(scenario);
    mgr<varo::PlayerMgr>().SetPayerid(kSelf);
}

std::vector<Record> AllianceFixture::requestsFor(int cmd, int action, const std::string& type) const {
    std::vector<Record> out;
    for (auto& c : receivedFor(cmd, action)) {
        plat::CommandMessage m;
        m.setBody(c.body);
        // A request without a body still gives an empty record, so the size of the result equals
        // the number of requests and the positions match.
        Record body = Record::object();
        if (!c.body.empty()) {
            EXPECT_TRUE(varo::CmdPB::decode(type, m.ReadBinary(), body)) << type;
        }
        out.push_back(body);
    }
    return out;
}

std::vector<Record> AllianceFixture::membershipRequests(int action) const {
    return requestsFor(gc::CMD_GAME_ALLIANCE, action, "tutorial.AllianceBasePB");
}

::testing::AssertionResult AllianceFixture::waitForRequests(int cmd, int action, size_t count) {
    return stepUntilRequests(cmd, action, count);
}

::testing::AssertionResult AllianceFixture::settle() {
    // Twice: the answers of one round send the follow-up requests of the next.
    for (int round = 0; round < 4; ++round)
        if (auto handled = handleRepliesSoFar(); !handled) return handled << " (settling, round " << round + 1 << ")";
    // Reached after four rounds without a failure. A failing round returns at once and names its
    // number.
    return ::testing::AssertionSuccess();
}

std::vector<std::string> AllianceFixture::tipKeys() const {
    std::vector<std::string> keys;
    for (const auto& tip : tips.tips) keys.push_back(tip.textKey);
    return keys;
}

// Waits for the alliance row and its four lists, then settles, so later request counts do not
// include this loading. A failed assertion here leaves only this helper; the calling test
// continues.
void AllianceFixture::joinDemoAlliance() {
    auto& base = mgr<varo::AllianceBaseMgr>();
    base.Init();
    ASSERT_TRUE(stepUntil([&] {
        auto* a = base.cachedAlliance(71);
        return base.GetAllianceID() == 71 && a && a->memberlist && a->blacklist && a->applylist && a->invitelist;
    }));
    ASSERT_TRUE(settle());
}

size_t AllianceFixture::heardOf(std::string_view name) const {
    size_t n = 0;
    for (const auto& e : heard) n += e == name;
    return n;
}

// The same shape serves as a push and as the answer inside a rule.
Record message(const char* cmd, const char* action, const char* pbtype, Record record) {
    return {{"cmd", cmd}, {"action", action}, {"pbtype", pbtype}, {"record", std::move(record)}};
}

// A null pbtype leaves out the request part and an empty `when` leaves out the condition, so such
// a rule is not narrowed by them.
Record ruleFor(const char* cmd, const char* action, const char* pbtype, Record send, Record when) {
    Record r = {{"cmd", cmd}, {"action", action}, {"send", Record::array({std::move(send)})}};
    if (pbtype) r["request"] = {{"pbtype", pbtype}};
    if (!when.empty()) r["when"] = std::move(when);
    return r;
}

}  // namespace alliance
