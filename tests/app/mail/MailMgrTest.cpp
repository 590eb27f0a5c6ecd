// The mailbox over loopback against the test server's mailbox: the list in
// pages (how many pages a box of each size asks for, one REFRESHLIST a run,
// the cap on a server that never sends a short page, a second run ending
// the first), what is stored and counted, and every operation applied by the
// server's answer.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Modules.h"
#include "app/mail/MailFixture.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailLogic.h"
#include "platform/core/Log.h"

namespace mailtest {
namespace {

using namespace varo;
using plat::Record;
namespace gc = globalcmd;
namespace MType = WholeDefine::MailType;

// ---- paging ----

struct PagingCase {
    const char* name;
    int mails;
    int64_t pageSize;
    std::vector<int64_t> starts;
};
void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class Paging : public MailFixture, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, AFullPageAsksTheNextAndAShortOneEndsTheRunWithOneRefresh) {
    const PagingCase& c = GetParam();
    connect(mailboxScenario(mailtest::mails(c.mails)));
    mails().ReqMailList(c.pageSize);
    ASSERT_TRUE(untilListed());
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(listStarts(), c.starts);
    EXPECT_EQ(heardOf("REFRESHLIST"), 1u);
    EXPECT_EQ(mails().storedMails(), size_t(c.mails));
    for (const auto& body : listBodies()) {
        EXPECT_EQ(plat::field<int64_t>(body, "size", 0), c.pageSize);
        EXPECT_EQ(plat::field<int64_t>(body, "type", -1), MType::ALL_MAIL);
        EXPECT_EQ(plat::textField(body, "version"), "1");  // a desktop reports no version
    }
}

INSTANTIATE_TEST_SUITE_P(BoxSizes, Paging,
                         ::testing::Values(PagingCase{"seven_in_threes", 7, 3, {1, 4, 7}},
                                           // The last full page is followed by an empty one.
                                           PagingCase{"six_in_threes", 6, 3, {1, 4, 7}}, PagingCase{"empty", 0, 3, {1}},
                                           PagingCase{"two_in_threes", 2, 3, {1}},
                                           PagingCase{"sixty_in_tens", 60, 10, {1, 11, 21, 31, 41, 51, 61}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The start of play's request: pages of three from position 1.
TEST_F(MailFixture, TheStartOfPlayAsksPagesOfThreeFromTheFirst) {
    connect(mailboxScenario(mailtest::mails(4)));
    functionCommon::askByName("MailMgr:ReqMailList(3)");
    ASSERT_TRUE(untilListed());
    EXPECT_EQ(listStarts(), (std::vector<int64_t>{1, 4}));
    EXPECT_EQ(mails().tmpsize(), 3);
}

// A server that always answers a full page of new mails: the run ends at
// the cap, with one log line and one refresh.
TEST_F(MailFixture, AServerThatNeverSendsAShortPageStopsAtTheCap) {
    Record endless = {
        {"cmd", "CMD_GAME_MAIL"},
        {"action", "CTS_MAIL_GET_MAIL_LIST"},
        {"request", {{"pbtype", "tutorial.MailList"}}},
        {"send",
         Record::array(
             {{{"cmd", "CMD_GAME_MAIL"},
               {"action", "STC_MAIL_GET_MAIL_LIST_BACK"},
               {"pbtype", "tutorial.MailList"},
               {"record",
                {{"size", 1},
                 {"mail",
                  Record::array({{{"mailID", "$request.record.start"}, {"mailType", 1}, {"messageType", 1}}})}}}}})}};
    Record scenario = mailboxScenario(Record::array(), Record::array({endless}));
    scenario.erase("mailbox");
    connect(scenario);
    mails().ReqMailList(1);
    ASSERT_TRUE(untilListed());
    EXPECT_EQ(int64_t(listStarts().size()), MailMgr::kMaxPages);
    EXPECT_EQ(heardOf("REFRESHLIST"), 1u);
    EXPECT_TRUE(log.contains("the list run ends after 400 pages"));
}

// A full page of mails the run has already seen is no progress: the run ends.
TEST_F(MailFixture, AFullPageOfNothingNewEndsTheRun) {
    Record same = {
        {"cmd", "CMD_GAME_MAIL"},
        {"action", "CTS_MAIL_GET_MAIL_LIST"},
        {"request", {{"pbtype", "tutorial.MailList"}}},
        {"send", Record::array({{{"cmd", "CMD_GAME_MAIL"},
                                 {"action", "STC_MAIL_GET_MAIL_LIST_BACK"},
                                 {"pbtype", "tutorial.MailList"},
                                 {"record", {{"size", 2}, {"mail", Record::array({mail(8, 1), mail(9, 1)})}}}}})}};
    Record scenario = mailboxScenario(Record::array(), Record::array({same}));
    scenario.erase("mailbox");
    connect(scenario);
    mails().ReqMailList(2);
    ASSERT_TRUE(untilListed());
    EXPECT_EQ(listStarts(), (std::vector<int64_t>{1, 3}));
    EXPECT_TRUE(log.contains("brought no new mail"));
    EXPECT_EQ(mails().storedMails(), 2u);
}

// A second run while one goes on: the first run's late page is dropped and
// only the second run goes on, to one refresh.
TEST_F(MailFixture, ASecondListRunEndsTheFirstAndItsLatePagesAreDropped) {
    connect(mailboxScenario(mailtest::mails(7)));
    mails().ReqMailList(3);
    mails().ReqMailList(2);
    ASSERT_TRUE(untilListed());
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(listStarts(), (std::vector<int64_t>{1, 1, 3, 5, 7}));
    EXPECT_EQ(heardOf("REFRESHLIST"), 1u);
    EXPECT_TRUE(log.contains("a page of an ended list run is dropped"));
    EXPECT_EQ(mails().tmpsize(), 2);
}

// ---- what is kept ----

// A type no tab lists (none, or one the client does not know) would count
// on the bottom bar's badge for ever: no tab shows it, so none reads it.
class UnlistedType : public MailFixture, public ::testing::WithParamInterface<int64_t> {};

TEST_P(UnlistedType, IsNeitherStoredNorCountedFromAPageOrAPush) {
    const int64_t type = GetParam();
    Record box = mailtest::mails(2);
    box.push_back(mail(50, type));
    connect(mailboxScenario(box));
    mails().ReqMailList(10);
    ASSERT_TRUE(untilListed());
    EXPECT_EQ(mails().storedMails(), 2u);
    EXPECT_FALSE(mails().storedMail(50));
    pushAndSettle({{"cmd", "CMD_GAME_MAIL"},
                   {"action", "STC_NOTICE_NEW_MAIL"},
                   {"pbtype", "tutorial.MailList"},
                   {"record", {{"mail", Record::array({mail(51, type), mail(52, MType::NOTICE_MAIL)})}}}});
    EXPECT_EQ(mails().storedMails(), 3u);
    EXPECT_FALSE(mails().storedMail(51));
    EXPECT_EQ(MailLogic::GetNewSize(MType::ALL_MAIL), 3);
    EXPECT_EQ(MailLogic::GetNewSize(MType::PERSON_MAIL) + MailLogic::GetNewSize(MType::BATTLE_MAIL) +
                  MailLogic::GetNewSize(MType::NOTICE_MAIL),
              3);
    EXPECT_EQ(mails().mailIds(type).size(), 0u);
    EXPECT_EQ(heardOf("ADD"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Types, UnlistedType, ::testing::Values(MType::ALL_MAIL, 4, 6, -1));

// A server mail's texts are kept to their bound, cut at a character's
// start; a mail within it keeps its texts whole.
TEST_F(MailFixture, AServerMailsTitleAndTextAreKeptToTheirBound) {
    connect(mailboxScenario(mailtest::mails(1)));
    mails().ReqMailList(10);
    ASSERT_TRUE(untilListed());
    Record big = mail(60, MType::NOTICE_MAIL);
    std::string twoByteText;
    for (int i = 0; i < 20000; ++i) twoByteText += "\xc3\xa9";  // é
    big["content"] = "x" + twoByteText;                         // odd: the bound falls inside a character
    big["title"] = std::string(MailMgr::kTextBytes + 10, 't');
    plat::LogCapture log;
    pushAndSettle({{"cmd", "CMD_GAME_MAIL"},
                   {"action", "STC_NOTICE_NEW_MAIL"},
                   {"pbtype", "tutorial.MailList"},
                   {"record", {{"mail", Record::array({big, mail(61, MType::NOTICE_MAIL)})}}}});
    auto cut = mails().storedMail(60);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->title_, std::string(MailMgr::kTextBytes, 't'));
    EXPECT_EQ(cut->content_.size(), MailMgr::kTextBytes - 1);
    EXPECT_EQ(cut->content_, ("x" + twoByteText).substr(0, MailMgr::kTextBytes - 1));
    EXPECT_EQ(log.count("MailMgr: mail 60 was cut by"), 1u);
    auto whole = mails().storedMail(61);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->content_, "Text 61");
    EXPECT_EQ(log.count("MailMgr: mail 61 was cut"), 0u);
}

TEST_F(MailFixture, TheUnreadCountsFollowEveryChangeByTypeAndInAll) {
    Record box = Record::array({mail(1, 1), mail(2, 1, 1, 1), mail(3, 2, 11), mail(4, 3, 2)});
    connect(mailboxScenario(box));
    mails().ReqMailList(10);
    ASSERT_TRUE(untilListed());
    EXPECT_EQ(MailLogic::GetNewSize(MType::PERSON_MAIL), 1);
    EXPECT_EQ(MailLogic::GetNewSize(MType::BATTLE_MAIL), 1);
    EXPECT_EQ(MailLogic::GetNewSize(MType::ALL_MAIL), 3);
    // Newest first.
    const auto list = MailLogic::GetMailList(MType::PERSON_MAIL);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.idAt(0), 2);
    EXPECT_EQ(list.idAt(1), 1);

    mails().MakeReadMail({1, 3});
    ASSERT_TRUE(stepUntil([&] { return heardOf("CHANGE") == 2; }));
    EXPECT_EQ(MailLogic::GetNewSize(MType::ALL_MAIL), 1);
    EXPECT_EQ(heard.back().mailType, MType::BATTLE_MAIL);
    EXPECT_EQ(heard.back().mailID, (std::vector<int64_t>{3}));

    mails().DeleteMail({4, 99});
    ASSERT_TRUE(stepUntil([&] { return heardOf("REMOVE") == 1; }));
    EXPECT_EQ(heard.back().mailID, (std::vector<int64_t>{4}));
    EXPECT_EQ(heard.back().mailType, MType::NOTICE_MAIL);
    EXPECT_EQ(MailLogic::GetNewSize(MType::ALL_MAIL), 0);

    mails().DeleteAllMail(MType::PERSON_MAIL);
    ASSERT_TRUE(stepUntil([&] { return heardOf("REMOVE") == 2; }));
    EXPECT_EQ(heard.back().mailID, (std::vector<int64_t>{1, 2}));
    EXPECT_TRUE(MailLogic::GetMailList(MType::PERSON_MAIL).empty());
    EXPECT_EQ(mails().storedMails(), 1u);
}

TEST_F(MailFixture, AMarkReadAnswerForAnotherPlayerChangesNothing) {
    connect(mailboxScenario(mailtest::mails(1)));
    mails().ReqMailList(10);
    ASSERT_TRUE(untilListed());
    pushAndSettle({{"cmd", "CMD_GAME_MAIL"},
                   {"action", "STC_MAIL_MAKE_MAIL_AS_READ_BACK"},
                   {"pbtype", "tutorial.MailList"},
                   {"record", {{"playerID", 4242}, {"mail", Record::array({{{"mailID", 1}}})}}}});
    EXPECT_EQ(MailLogic::GetNewSize(MType::ALL_MAIL), 1);
    EXPECT_EQ(heardOf("CHANGE"), 0u);
}

TEST_F(MailFixture, CollectingOneOrAllMarksTheAttachmentsAndARefusalShowsItsTip) {
    Record a = mail(1, 3, 3);
    a["attachmentStatus"] = WholeDefine::AttachmentStatus::UNPROCESSOR;
    Record b = mail(2, 3, 3);
    b["attachmentStatus"] = WholeDefine::AttachmentStatus::UNPROCESSOR;
    connect(mailboxScenario(Record::array({a, b, mail(3, 3, 2)})));
    mails().ReqMailList(10);
    ASSERT_TRUE(untilListed());
    EXPECT_EQ(mails().uncollectedCount(MType::NOTICE_MAIL), 2);

    mails().GetItemMail(1);
    ASSERT_TRUE(stepUntil([&] { return heardOf("CHANGE") == 1; }));
    EXPECT_EQ(mails().storedMail(1)->attachmentStatus_, WholeDefine::AttachmentStatus::PROCESSOR);
    EXPECT_EQ(mails().uncollectedCount(MType::NOTICE_MAIL), 1);
    EXPECT_GE(feedback.waitingStopped, 1);

    // Collected already: the server refuses, the tip says so.
    tips.tips.clear();
    mails().GetItemMail(1);
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));

    int gifts = 0;
    plat::Subscription s = mgr<MailMgr>().addEventListener([&](const MailMgr::RefreshMailGift& e) {
        EXPECT_EQ(e.mailType, MType::NOTICE_MAIL);
        ++gifts;
    });
    mails().GetMailAllReward(MType::NOTICE_MAIL);
    ASSERT_TRUE(stepUntil([&] { return gifts == 1; }));
    EXPECT_EQ(mails().uncollectedCount(MType::ALL_MAIL), 0);
    EXPECT_EQ(mails().storedMail(2)->mailStatus_, WholeDefine::MailStatus::READ_MAIL);
}

// ---- sending ----

TEST_F(MailFixture, ASendIsAnsweredOnceAndARefusalKeepsItsCode) {
    connect(mailboxScenario(Record::array()));
    std::vector<int64_t> answers;
    plat::Subscription s = mails().addEventListener([&](const MailMgr::SendAnswered& e) { answers.push_back(e.err); });
    mails().SendMail("Hi", "Hello", {5002});
    EXPECT_TRUE(mails().sendOut());
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], 0);
    EXPECT_FALSE(mails().sendOut());
    mails().SendMail("Hi", "Hello", {5002, 77777});
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], 3514);
    const auto bodies = sentBodies(gc::CMD_GAME_MAIL, gc::CTS_MAIL_SEND_MAIL, "tutorial.Mail");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1]["receiver"], Record({5002, 77777}));
    EXPECT_EQ(bodies[1]["mailType"], MType::PERSON_MAIL);
}

// ---- shared reports ----

struct SharedCase {
    const char* name;
    const char* mailID;
    const char* sharer;
    bool asked;
};
void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }
class SharedReport : public MailFixture, public ::testing::WithParamInterface<SharedCase> {};

TEST_P(SharedReport, OnlyTwoWholeIdsAreAskedFor) {
    const SharedCase& c = GetParam();
    connect(mailboxScenario(Record::array()));
    mails().getSharedMail(c.mailID, c.sharer);
    ASSERT_TRUE(handleRepliesSoFar());
    const auto asked = sentBodies(gc::CMD_GAME_MAIL, gc::CTS_GET_SHARE_MAIL, "tutorial.Mail");
    EXPECT_EQ(asked.size(), c.asked ? 1u : 0u);
    if (c.asked && !asked.empty()) {
        EXPECT_EQ(asked[0]["mailID"], 20030);
        EXPECT_EQ(asked[0]["receiver"], Record({5002}));
    } else {
        EXPECT_TRUE(log.contains("is not two ids; ignored"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ChatLineTexts, SharedReport,
    ::testing::Values(SharedCase{"two_ids", "20030", "5002", true}, SharedCase{"letters", "20030x", "5002", false},
                      SharedCase{"empty", "", "5002", false}, SharedCase{"zero", "20030", "0", false},
                      SharedCase{"negative", "-5", "5002", false}, SharedCase{"spaces", " 20030", "5002", false},
                      SharedCase{"too_large", "99999999999999999999", "5002", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A shared report is shown only to a player who asked for it, and the
// fetched ones are kept within their bound, the oldest fetched going first.
TEST_F(MailFixture, ASharedReportIsShownOnlyWhenAskedForAndTheKeptOnesAreBounded) {
    const Record answer = {{"cmd", "CMD_GAME_MAIL"},
                           {"action", "CTS_GET_SHARE_MAIL"},
                           {"request", {{"pbtype", "tutorial.Mail"}}},
                           {"send", Record::array({{{"cmd", "CMD_GAME_MAIL"},
                                                    {"action", "STC_GET_SHARE_MAIL_BACK"},
                                                    {"pbtype", "tutorial.Mail"},
                                                    {"record",
                                                     {{"mailID", "$request.record.mailID"},
                                                      {"receiver", Record::array({5002})},
                                                      {"mailType", MType::BATTLE_MAIL},
                                                      {"messageType", 11}}}}})}};
    connect(mailboxScenario(Record::array(), Record::array({answer})));
    auto reportsShown = [&] {
        return std::count_if(feedback.windows.begin(), feedback.windows.end(),
                             [](const auto& w) { return w.name == MailMgr::kBattleReportScreen.name; });
    };
    const int64_t kAsked = int64_t(MailMgr::kSharedKept) + 1;
    for (int64_t id = 1; id <= kAsked; ++id) {
        mails().getSharedMail(std::to_string(id), "5002");
        ASSERT_TRUE(stepUntil([&] { return mails().sharedMail(5002, id) != nullptr; })) << id;
    }
    EXPECT_EQ(reportsShown(), kAsked);
    EXPECT_EQ(mails().sharedHeld(), MailMgr::kSharedKept);
    EXPECT_EQ(mails().sharedMail(5002, 1), nullptr) << "the oldest fetched goes";
    EXPECT_NE(mails().sharedMail(5002, 2), nullptr);

    // Pushed unasked, or a second time once in: dropped, nothing opens.
    for (int64_t id : {int64_t{500}, kAsked})
        pushAndSettle({{"cmd", "CMD_GAME_MAIL"},
                       {"action", "STC_GET_SHARE_MAIL_BACK"},
                       {"pbtype", "tutorial.Mail"},
                       {"record", {{"mailID", id}, {"receiver", Record::array({5002})}, {"mailType", 2}}}});
    EXPECT_EQ(reportsShown(), kAsked);
    EXPECT_EQ(mails().sharedMail(5002, 500), nullptr);
    EXPECT_TRUE(log.contains("a shared report 500 of 5002 that nobody asked for is dropped"));
    EXPECT_TRUE(log.contains("a shared report " + std::to_string(kAsked) + " of 5002 that nobody asked for"));
}

// A report's armies and resource rows are kept to their bound, the leading
// army first.
TEST(MailReportRows, AReportOfThousandsOfRowsKeepsItsFirstWithinTheBound) {
    Record armies = Record::array(), resources = Record::array();
    for (int i = 0; i < 2000; ++i) {
        armies.push_back({{"id", 7000 + i}, {"troops", Record::array({{{"key", 10001}, {"value", 5}}})}});
        resources.push_back({{"key", 10 + i}, {"value", 100}});
    }
    const MailCmd::Mail m = MailCmd::mailOf(
        {{"mailID", 9},
         {"battleResult", {{"atkArmyList", armies}, {"defArmyList", armies}, {"resourceList", resources}}}});
    ASSERT_EQ(m.battleResult.atkArmyList.size(), MailCmd::kMostReportRows);
    EXPECT_EQ(m.battleResult.defArmyList.size(), MailCmd::kMostReportRows);
    EXPECT_EQ(m.battleResult.resourceList.size(), MailCmd::kMostReportRows);
    EXPECT_EQ(m.battleResult.atkArmyList.front().id, 7000);
    EXPECT_EQ(m.battleResult.resourceList.back().key, int64_t(10 + MailCmd::kMostReportRows - 1));
}

// ---- battle records ----

TEST_F(MailFixture, ABattleRecordLosesTheCityTurretsAndIsAnnounced) {
    connect(mailboxScenario(Record::array({mail(30, 2, 11)})));
    mails().ReqMailList(10);
    ASSERT_TRUE(untilListed());
    // Asked for (the box of this scenario does not answer it).
    ASSERT_TRUE(mails().GetMailBattleRecord(30));
    int64_t announced = 0;
    plat::Subscription s =
        mgr<MailMgr>().addEventListener([&](const MailMgr::BattleRecordDataBack& e) { announced = e.mailID; });
    Record entry = {
        {"armyDataList", Record::array({{{"troopID", 80000}, {"count", 10}}, {{"troopID", 20020}}})},
        {"roundData",
         Record::array({{{"recordList", Record::array({{{"troopID", 80000}, {"targetTroopID", 20021}},
                                                       {{"troopID", 80000}, {"targetTroopID", 80001}}})}}})}};
    Record list = {{"BattleRecordList", Record::array({entry})}};
    Record all = {{"battleRecordListPB", Record::array({list})}};
    Record reply = {{"mailID", 30}, {"battleResult", {{"allBattleRecordList", all}}}};
    pushAndSettle({{"cmd", "CMD_GAME_MAIL"},
                   {"action", "STC_MAIL_GET_MAIL_BATTLERECORD_BACK"},
                   {"pbtype", "tutorial.Mail"},
                   {"record", reply}});
    EXPECT_EQ(announced, 30);
    auto report = mails().storedMail(30);
    ASSERT_TRUE(report->battleRecordDataBack_);
    const auto& records = report->battleResult_.allBattleRecordList.records;
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].BattleRecordList.size(), 1u);
    const auto& e = records[0].BattleRecordList[0];
    ASSERT_EQ(e.armyDataList.size(), 1u);
    EXPECT_EQ(e.armyDataList[0].troopID, 80000);
    ASSERT_EQ(e.roundData.size(), 1u);
    ASSERT_EQ(e.roundData[0].recordList.size(), 1u);
    EXPECT_EQ(e.roundData[0].recordList[0].targetTroopID, 80001);
}

// Past its byte bound the mailbox lets its oldest mails go, of any type,
// keeping its counts to what it holds; a page past the held mails, asked as
// the player reads on, brings them again and is kept whole; a push past the
// bound lets the oldest go again.
TEST_F(MailFixture, PastItsByteBoundTheOldestMailsGoAndComeBackByPage) {
    Record box = Record::array();
    for (int id = 1; id <= 12; ++id) {
        Record m = mail(id, id % 3 + 1, 1, id % 2 ? 2 : 1);
        m["content"] = std::string(12000, char('a' + id % 26));
        box.push_back(m);
    }
    connect(mailboxScenario(box));
    mails().ReqMailList(3);
    ASSERT_TRUE(untilListed());
    ASSERT_EQ(mails().storedMails(), 12u);
    EXPECT_FALSE(mails().olderOnServer());
    EXPECT_FALSE(mails().ReqOlderMails()) << "nothing was let go";
    const size_t each = mails().storedBytes() / 12;
    auto held = [&] {
        std::vector<int64_t> ids;
        for (int64_t type : {MType::PERSON_MAIL, MType::BATTLE_MAIL, MType::NOTICE_MAIL})
            for (int64_t id : mails().mailIds(type)) ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    auto unreadHeld = [&] {
        int64_t n = 0;
        for (int64_t id : held()) n += mails().storedMail(id)->mailStatus_ == 2;
        return n;
    };
    auto range = [](int64_t from, int64_t to) {
        std::vector<int64_t> ids;
        for (int64_t id = from; id <= to; ++id) ids.push_back(id);
        return ids;
    };

    mails().setByteBound(each * 5 + each / 2);
    EXPECT_EQ(held(), range(8, 12));
    EXPECT_LE(mails().storedBytes(), each * 5 + each / 2);
    EXPECT_EQ(mails().unreadCount(MType::ALL_MAIL), unreadHeld());
    EXPECT_EQ(heardOf("REMOVE"), 3u) << "one a type";
    EXPECT_TRUE(mails().olderOnServer());

    // Page by page from past the held ones, each kept whole.
    const size_t asked = listStarts().size();
    ASSERT_TRUE(mails().ReqOlderMails());
    EXPECT_FALSE(mails().ReqOlderMails()) << "one page at a time";
    ASSERT_TRUE(stepUntil([&] { return heardOf(MailMgr::kOlderPage) == 1; }));
    EXPECT_EQ(listStarts().back(), 6);
    EXPECT_EQ(held(), range(5, 12));
    for (int page = 2; mails().ReqOlderMails(); ++page)
        ASSERT_TRUE(stepUntil([&] { return heardOf(MailMgr::kOlderPage) == size_t(page); }));
    EXPECT_EQ(held(), range(1, 12));
    EXPECT_EQ(listStarts().size(), asked + 3) << "the last page was short: nothing more is asked";
    EXPECT_EQ(mails().unreadCount(MType::ALL_MAIL), unreadHeld());

    // A push lets the oldest go again.
    Record fresh = mail(13, MType::PERSON_MAIL);
    fresh["content"] = std::string(12000, 'n');
    pushAndSettle({{"cmd", "CMD_GAME_MAIL"},
                   {"action", "STC_NOTICE_NEW_MAIL"},
                   {"pbtype", "tutorial.MailList"},
                   {"record", {{"mail", Record::array({fresh})}}}});
    EXPECT_EQ(held(), range(9, 13));
    EXPECT_TRUE(mails().olderOnServer());
    EXPECT_EQ(mails().unreadCount(MType::ALL_MAIL), unreadHeld());
}

// A push of `count` small unread mails, ids 1 .. count, of the three types.
MailCmd::MailList smallMails(int64_t count) {
    MailCmd::MailList push;
    for (int64_t id = 1; id <= count; ++id) {
        MailCmd::Mail m;
        m.mailID = id;
        m.mailType = id % 3 + 1;
        m.mailStatus = 2;
        m.messageType = 1;
        m.title = "Mail " + std::to_string(id);
        m.content = "Text";
        push.mail.push_back(std::move(m));
    }
    return push;
}

// One push of 25,000 small mails leaves the box within its bound, the
// newest held and the counts those of the mails held.
TEST_F(MailFixture, APushOfTwentyFiveThousandMailsLeavesTheBoxWithinItsBound) {
    mails().NewMailRsp(smallMails(25000));
    EXPECT_LE(mails().storedBytes(), MailMgr::kMailBytes);
    EXPECT_LT(mails().storedMails(), 25000u);
    EXPECT_TRUE(mails().storedMail(25000));
    EXPECT_FALSE(mails().storedMail(1));
    EXPECT_TRUE(mails().olderOnServer());
    EXPECT_EQ(mails().unreadCount(MType::ALL_MAIL), int64_t(mails().storedMails()));
}

// The mails of such a push that the bound would let go at once are neither
// stored nor told: the listeners hear of the mails kept alone, and nothing
// is told as gone.
TEST_F(MailFixture, APushPastTheBoundStoresAndTellsOnlyTheMailsItKeeps) {
    std::vector<MailMgr::MailChanged> told;
    plat::Subscription s = mails().addModuleEventListener([&](const MailMgr::MailChanged& e) { told.push_back(e); });
    mails().NewMailRsp(smallMails(25000));
    size_t added = 0, removed = 0;
    for (const auto& e : told) {
        if (e.op == WholeDefine::OperateType::ADD) ++added;
        if (e.op == WholeDefine::OperateType::REMOVE) removed += e.mailID.size();
    }
    const size_t fit = MailMgr::kMailBytes / sizeof(MailItem) + 1;
    EXPECT_LE(added, fit);
    EXPECT_LE(removed, fit - mails().storedMails());
    EXPECT_TRUE(mails().storedMail(25000));
    EXPECT_LE(mails().storedBytes(), MailMgr::kMailBytes);
    EXPECT_TRUE(mails().olderOnServer());
    EXPECT_TRUE(log.contains("older mails of a push pass the mailbox's"));
}

// A list run asked while a page of older mails is out drops that page's
// late answer: the run alone fills the box.
TEST_F(MailFixture, AListRunDropsThePageOfOlderMailsStillOut) {
    Record box = Record::array();
    for (int id = 1; id <= 6; ++id) {
        Record m = mail(id, 1);
        m["content"] = std::string(12000, 'c');
        box.push_back(m);
    }
    connect(mailboxScenario(box));
    mails().ReqMailList(3);
    ASSERT_TRUE(untilListed());
    mails().setByteBound(mails().storedBytes() / 2);
    ASSERT_TRUE(mails().ReqOlderMails());
    mails().ReqMailList(3);
    ASSERT_TRUE(untilListed());
    EXPECT_EQ(heardOf(MailMgr::kOlderPage), 0u);
    EXPECT_EQ(mails().storedMails(), 3u);
    EXPECT_EQ(mails().mailIds(MType::PERSON_MAIL), (std::vector<int64_t>{4, 5, 6}));
}

}  // namespace
}  // namespace mailtest
