/*
 * Builds mail records and mailbox scenarios for the test server and drives the mail manager
 * against them. From connect() on, the manager's events pile up in `heard`, which heardOf() counts
 * and untilListed() waits on.
 */
#include "app/mail/MailFixture.h"

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/constant/globalcmd.h"
#include "app/models/guide/GuideMgr.h"

namespace mailtest {

using plat::Record;

Record mail(int64_t id, int64_t mailType, int64_t messageType, int64_t status) {
    return {{"mailID", id},
            {"mailType", mailType},
            {"messageType", messageType},
            {"mailStatus", status},
            {"sender", 5002},
            {"title", "Mail " + std::to_string(id)},
            {"content", "Text " + std::to_string(id)},
            {"sendTime", "2027-01-01 08:00:00"}};
}

// The players include 5002, the sender mail() writes into each record.
Record mailboxScenario(const Record& mailList, const Record& rules) {
    return {
        {"descriptorSets",
         {"ObjectID.pb", "SingleDataPB.pb", "InvestigatePB.pb", "EarlyWarningPB.pb", "BattleRecord.pb", "MailPB.pb"}},
        {"mailbox", {{"mails", mailList}, {"players", {5001, 5002, 5003}}, {"refuseCode", 3514}}},
        {"rules", rules}};
}

Record mails(int count) {
    Record list = Record::array();
    // mails(3) gives ids 1, 2, 3; a count of 0 gives an empty array.
    for (int i = 1; i <= count; ++i) list.push_back(mail(i, 1));
    return list;
}

MailFixture::MailFixture() { varo::mgr<varo::MailMgr>(); }

varo::MailMgr& MailFixture::mails() { return varo::mgr<varo::MailMgr>(); }

void MailFixture::connect(const Record& scenario) {
    // Subscribed before connecting, so that events sent during the connection are recorded too.
    subs += mails().addModuleEventListener([this](const varo::MailMgr::MailChanged& e) { heard.push_back(e); });
    connectTo(scenario);
}

std::vector<Record> MailFixture::listBodies() const {
    return sentBodies(varo::globalcmd::CMD_GAME_MAIL, varo::globalcmd::CTS_MAIL_GET_MAIL_LIST, "tutorial.MailList");
}

std::vector<int64_t> MailFixture::listStarts() const {
    std::vector<int64_t> starts;
    // A request without `start` reads as 0, the same as an explicit 0.
    for (const auto& b : listBodies()) starts.push_back(plat::field<int64_t>(b, "start", 0));
    return starts;
}

::testing::AssertionResult MailFixture::untilListed() {
    // Counted on entry: a REFRESHLIST already heard does not end the wait, only a further one
    // does.
    const size_t before = heardOf("REFRESHLIST");
    return stepUntil([&] { return heardOf("REFRESHLIST") > before; });
}

size_t MailFixture::heardOf(std::string_view op) const {
    return size_t(std::count_if(heard.begin(), heard.end(), [&](const auto& e) { return e.op == op; }));
}

void MailFixture::pushAndSettle(const Record& message) {
    push(message);
    // A failure here leaves only this function; the calling test runs on unless it checks.
    ASSERT_TRUE(handleRepliesSoFar());
}

}  // namespace mailtest
