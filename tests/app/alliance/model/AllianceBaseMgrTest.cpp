// The membership manager over a real connection to the test server: the
// getters' misses, the pending requests paired first in, first out (also
// across the shared blacklist action), a reply without its request, the
// local refusals, the notices, the language reply, a join by application
// and a removal, and a currency total that comes before the own row.
#include "platform/core/Record.h"

#include "app/ModuleMgr.h"
#include "app/alliance/model/AllianceFixture.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"

namespace alliance {
namespace {

using plat::Record;
using varo::AllianceBaseMgr;
namespace gc = varo::globalcmd;
namespace ViewEvents = varo::ViewEvents;
using R = AllianceBaseMgr::result;

// The messages built below name their protobuf type by text. Membership replies share this one
// type, so a reply is told apart by its command and action, not by its body.
constexpr const char* kBase = "tutorial.AllianceBasePB";
constexpr const char* kNotify = "tutorial.NotifyPB";

// Counts and events here are filled only while the connection is stepped. A test therefore sends,
// then calls settle, stepUntil or waitForRequests, and only then compares.
class AllianceBaseMgrTest : public AllianceFixture {
protected:
    AllianceBaseMgr& base() { return mgr<AllianceBaseMgr>(); }
    // Counts what the test server has received since the test began, not what the manager has
    // queued. Tests take a count first and compare with it later, because the start of play
    // already sends some of these actions.
    size_t sent(int action) const { return receivedFor(gc::CMD_GAME_ALLIANCE, action).size(); }
    void movedOutBy(int64_t id, std::string_view event);
    // Pushes a notice no request asked for. Fields a kind does not use are sent as 0, and a pid
    // other than kSelf makes it a notice about somebody else.
    void notice(int64_t id, int64_t cid, int64_t pid) {
        push(message("CMD_GAME_ALLIANCE", "STC_ALLIANCE_NOTIFY", kNotify, {{"id", id}, {"cid", cid}, {"pid", pid}}));
    }
};

TEST_F(AllianceBaseMgrTest, GettersSendOnEveryMissAndAnswerFromTheCacheOnceLoaded) {
    // The second argument 0 starts the player outside any alliance. Other tests leave it out and
    // find the player in alliance 71.
    play({}, 0);
    EXPECT_EQ(base().GetAllianceID(), 0);
    EXPECT_FALSE(varo::AllianceLogic::CheckCurrPlayerInAlliance());
    // A miss tests false and carries a reason. This reason means that the question went to the
    // server and the caller has to come back after the reply.
    auto miss = base().GetAllianceInfo();
    EXPECT_FALSE(miss);
    EXPECT_EQ(miss.reason, R::PlayerOperationNeedServerResponse);
    // Two calls with no stepping between them: the first reply cannot have arrived, so the second
    // call is a miss too. Misses are not merged, which is why two requests are awaited below.
    base().GetPlayerInfo();
    base().GetPlayerInfo();
    ASSERT_TRUE(waitForRequests(gc::CMD_GAME_ALLIANCE, gc::CTS_ALLIANCE_GET_PLAYERINFO, 2));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(base().pendingRequests().empty()) << "both answers were paired";
    // The own row said "no alliance": the getter answers 0 and asks nothing more.
    const size_t asked = sent(gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID);
    auto none = base().GetAllianceInfo();
    // The result is false again but for another reason: the first time the answer was unknown, now
    // it is known that there is no alliance. Callers have to read the reason to tell the two
    // apart.
    EXPECT_FALSE(none);
    EXPECT_EQ(none.reason, "0");
    EXPECT_EQ(sent(gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID), asked);
    EXPECT_TRUE(base().GetPlayerInfo());
}

// The server's refusal below the founding level: the error tip's title and
// the level text with the founding level filled in.
TEST_F(AllianceBaseMgrTest, ACreationRefusedBelowTheFoundingLevelNamesTheLevel) {
    // The rule makes the server answer the creation with result 2700. The tip expected below has
    // the key tip_errdefine_2764, so the text shown is not simply picked by the number in the
    // reply.
    play({ruleFor("CMD_GAME_ALLIANCE", "CTS_ALLIANCE_CREATE", kBase,
                  message("CMD_GAME_ALLIANCE", "STC_ALLIANCE_CREATE_BACK", kBase, {{"result", 2700}}))},
         0);
    // The own row is loaded first, so the creation starts from a player known to be in no alliance
    // and reaches the server.
    base().GetPlayerInfo();
    ASSERT_TRUE(settle());
    ASSERT_EQ(base().CreateAlliance("Hill Foxes", "HFX", 2001, 1001, 0), R::PlayerOperationNeedServerResponse);
    ASSERT_TRUE(settle());
    ASSERT_FALSE(tips.tips.empty());
    const auto& shown = tips.tips.back();
    const std::string level = std::to_string(varo::AllianceLT::getAllianceCreateLevel());
    EXPECT_EQ(shown.title, varo::i18nText("tip_error_title"));
    // A lookup that gave back its key for a missing text would satisfy the line above on both
    // sides. This line shows that a real text was found.
    EXPECT_NE(shown.title, "tip_error_title");
    EXPECT_EQ(shown.content, varo::i18nText("tip_errdefine_2764", {{"level", level}}));
    // The comparison above builds its expected text with the same function, so a placeholder left
    // unfilled would go unnoticed there. Looking for the number itself closes that gap.
    EXPECT_NE(shown.content.find(level), std::string::npos) << shown.content;
    EXPECT_EQ(shown.content.find("nil"), std::string::npos) << shown.content;
    EXPECT_EQ(shown.textKey, "tip_errdefine_2764");
    EXPECT_EQ(base().GetAllianceID(), 0);
}

TEST_F(AllianceBaseMgrTest, TheWandererIsInNoAllianceAndHasNoApplicationsOrInvitations) {
    play();
    // The id is changed before Init, so that the requests Init sends ask for player 5020 and not
    // for the fixture's own player.
    mgr<varo::PlayerMgr>().SetPayerid(5020);
    base().Init();
    // The getters are polled, and each poll that misses sends another request. The settle that
    // follows takes in the replies still on their way before anything is compared.
    ASSERT_TRUE(stepUntil([&] { return base().GetPlayerApplyList() && base().GetPlayerInviteList(); }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(base().GetAllianceID(), 0);
    EXPECT_EQ(base().GetAllianceInfo().reason, "0");
    // The lists are loaded and empty, which is not the same as a miss: value can be read here only
    // because the wait above saw both getters succeed.
    EXPECT_TRUE(base().GetPlayerApplyList().value->empty());
    EXPECT_TRUE(base().GetPlayerInviteList().value->empty());
    EXPECT_EQ(base().Quit(), R::PlayerAllianceStatusUndefined) << "logged, nothing sent";
    EXPECT_EQ(sent(gc::CTS_ALLIANCE_QUIT), 0u);
}

TEST_F(AllianceBaseMgrTest, TheStartLoadsTheOwnAllianceWithItsListsAndRanks) {
    play();
    joinDemoAlliance();
    // The pointer is used without a check, which relies on joinDemoAlliance having waited until
    // alliance 71 and its lists are in the cache.
    const auto* a = base().cachedAlliance(71);
    EXPECT_EQ(a->row.name, "Iron Wolves");
    EXPECT_EQ(a->memberlist->size(), 12u);
    EXPECT_EQ(base().GetPosition(), varo::AllianceLogic::PositionNum::AORG_APOS_VICEPRESIDENT);
    EXPECT_EQ(varo::AllianceLogic::GetAllianceApplyList(), (std::vector<int64_t>{6101, 6102}));
    EXPECT_TRUE(varo::AllianceLogic::CheckAllianceBlockList(71, 6302));
    EXPECT_FALSE(varo::AllianceLogic::CheckAllianceBlockList(71, kSelf));
    // A member row and the player's row are one record.
    EXPECT_EQ(base().GetPlayerInfo(5006).value, (*a->memberlist)[3].get());
    EXPECT_TRUE(base().GetAllianceInfoByAName("Iron Wolves"));
    // Twelve members of every rank, in list order.
    struct Rank {
        // The four counts, 1 + 2 + 3 + 6, add up to the twelve members checked above, so no member
        // has a rank outside this table.
        int64_t post;
        size_t count;
    } ranks[] = {{2512, 1}, {2511, 2}, {2510, 3}, {2509, 6}};
    const auto* members = varo::AllianceLogic::GetAllianceMemberList();
    for (const auto& r : ranks) EXPECT_EQ(varo::AllianceLogic::GetMembersByPost(r.post, members).size(), r.count);
    EXPECT_EQ(varo::AllianceLogic::GetMembersByPost(2511, members)[0]->pid, kSelf);
    // A member list that is not loaded yet is a null pointer. It gives an empty result, so callers
    // need no check of their own.
    EXPECT_TRUE(varo::AllianceLogic::GetMembersByPost(2511, nullptr).empty());
    EXPECT_TRUE(base().pendingRequests().empty());
}

TEST_F(AllianceBaseMgrTest, BlacklistRepliesArePairedInSendOrderAndStoredOnTheAllianceTheyName) {
    play();
    joinDemoAlliance();
    // Alliance 72 has to be in the cache before its blacklist is asked for, since the reply is
    // stored on the cached alliance.
    base().ReqAllianceInfoByAID(72);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(base().cachedAlliance(72));
    listen<AllianceBaseMgr::AddBlacklistSuccess>(base());
    // This request and the next share one action, so their replies look alike. Only the order of
    // sending tells them apart: the first belongs to 71 with two entries, the second to 72 with
    // none. Pairing them the other way round would swap the two sizes below.
    base().requestalliancextinfo();  // GetBlackList of the own alliance
    base().RsqAllianceBlockList(72);
    ASSERT_TRUE(settle());
    // The event comes once for each reply, also for the one with an empty list.
    EXPECT_EQ(heardOf(AllianceBaseMgr::AddBlacklistSuccess::name), 2u);
    EXPECT_EQ(base().cachedAlliance(71)->blacklist->size(), 2u);
    // The list is checked for presence before emptiness: an absent blacklist means not loaded, an
    // empty one means the server said that nobody is on it.
    ASSERT_TRUE(base().cachedAlliance(72)->blacklist);
    EXPECT_TRUE(base().cachedAlliance(72)->blacklist->empty());
    auto asked = membershipRequests(gc::CTS_ALLIANCE_GET_BLACKLIST);
    EXPECT_EQ(asked.back()["aid"], 72);
    EXPECT_TRUE(base().pendingRequests().empty());
}

TEST_F(AllianceBaseMgrTest, AReplyWithoutItsRequestFailsEvenWithSuccess) {
    play();
    joinDemoAlliance();
    listen<AllianceBaseMgr::AllianceQuitSuccess>(base());
    // The result is 0, a success, but no Quit is pending. If the handler trusted the reply alone,
    // it would move the player out of alliance 71.
    push(message("CMD_GAME_ALLIANCE", "STC_ALLIANCE_QUIT_BACK", kBase, {{"result", 0}}));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heardOf(AllianceBaseMgr::AllianceQuitSuccess::name), 0u);
    EXPECT_EQ(base().GetAllianceID(), 71);
}

TEST_F(AllianceBaseMgrTest, LocalRefusalsSendNothing) {
    play();
    joinDemoAlliance();
    // The demo player is a vice-president: 5005 is one too, 5009 a member.
    struct Case {
        const char* what;
        // The call is stored and run later inside the loop, so that the pending requests can be
        // counted just before and just after it.
        std::function<std::string_view()> call;
        std::string_view result;
    } cases[] = {
        {"dismiss", [&] { return base().Dismiss(); }, R::PlayerOperationLimited},
        {"rename", [&] { return base().EditNameAndSign("Wolves", "WV"); }, R::PlayerOperationLimited},
        {"recruitment", [&] { return base().SetAutoJoin(1); }, R::PlayerOperationLimited},
        {"elite of a vice", [&] { return base().AppointElite(5005); }, R::PlayerOperationLimited},
        {"remove a vice", [&] { return base().RemoveMember(5005); }, R::PlayerOperationLimited},
        {"demise", [&] { return base().Demise(5009); }, R::PlayerOperationLimited},
        {"create", [&] { return base().CreateAlliance("New", "NW", 2001, 1001, 0); }, R::PlayerAlreadyInAlliance},
        {"apply", [&] { return base().ApplyAlliance(73); }, R::PlayerAlreadyInAlliance},
        {"agree invite", [&] { return base().AgreeInvite(74); }, R::PlayerAlreadyInAlliance},
        {"badge", [&] { return mgr<varo::AllianceExtMgr>().SetAllianceBadge(2001, 1001); }, R::PlayerOperationLimited},
    };
    for (const auto& c : cases) {
        // A refused call must leave the queue as it was. A request queued but not sent would be
        // paired with the next reply, and every later pairing would be off by one.
        const size_t pending = base().pendingRequests().size();
        EXPECT_EQ(c.call(), c.result) << c.what;
        EXPECT_EQ(base().pendingRequests().size(), pending) << c.what;
    }
    // The counterpart to the refusals: the same call that failed for 5005 goes out for 5009, so
    // the target's rank decided it. Nothing is stepped before the next line, so the request is
    // still at the end of the queue with its pid.
    EXPECT_EQ(base().AppointElite(5009), R::PlayerOperationNeedServerResponse);
    EXPECT_EQ(base().pendingRequests().back().pid, 5009);
}

TEST_F(AllianceBaseMgrTest, APresidentCannotQuit) {
    // This row stands in for the demo player's own, which has the vice-president's rank, and gives
    // him post 2512 in the same alliance.
    Record president = {{"pid", kSelf}, {"aid", 71}, {"post", 2512}};
    play({ruleFor("CMD_GAME_ALLIANCE", "CTS_ALLIANCE_GET_PLAYERINFO", kBase,
                  message("CMD_GAME_ALLIANCE", "STC_ALLIANCE_GET_PLAYERINFO_BACK", kBase, {{"playerInfo", president}}),
                  {{"record.pid", kSelf}})});
    base().Init();
    // Quit decides by the cached rank, so the replaced row must have arrived first. The condition
    // at the end of the rule limits it to requests for kSelf; other players' rows are answered as
    // usual.
    ASSERT_TRUE(stepUntil([&] { return base().GetPosition() == 2512; }));
    EXPECT_EQ(base().Quit(), R::PresidentCannotQuit);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(gc::CTS_ALLIANCE_QUIT), 0u);
}

TEST_F(AllianceBaseMgrTest, NoticesAskForWhatTheirKindChanged) {
    play();
    joinDemoAlliance();
    // The order of these four, followed by the four counts added in the lambda, is the order of
    // the numbers in the table below. Changing one means changing the other.
    const std::vector<int> columns = {gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID, gc::CTS_ALLIANCE_GET_MEMBERLIST,
                                      gc::CTS_ALLIANCE_GET_PLAYERINFO, gc::CTS_ALLIANCE_GET_PLAYER_INVITELIST};
    auto counts = [&] {
        std::vector<size_t> out;
        for (int action : columns) out.push_back(sent(action));
        out.push_back(receivedFor(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_ALLIANCE_GIFT_DATA).size());
        out.push_back(receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_DECLARE_BATTLE_DATA).size());
        out.push_back(receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_REQUEST_ALLIANCE_TECHNOLOGY).size());
        out.push_back(receivedFor(gc::CMD_WORLD_MAP_MODULE, gc::CTS_ALLIANCE_REQUEST_FORTRESS_DATA).size());
        return out;
    };
    // Columns: alliance row, members, player row, own invitations, gifts,
    // declared battles, science, fortresses. A player-row answer of a member asks again
    // for the alliance, its members and lists and the battles.
    struct Case {
        int64_t id, cid, pid;
        // Notice 6 as an example: it asks for the alliance row, the members and the player row
        // once each. The player row's answer then asks for the alliance and members again and for
        // the battles, which gives 2, 2, 1, 0, 0, 1, 0, 0.
        std::vector<size_t> more;
    } cases[] = {
        {1, 5020, 0, {1, 1, 0, 0, 0, 0, 0, 0}}, {2, 0, 0, {1, 1, 0, 0, 0, 0, 0, 0}},
        {5, 0, 0, {1, 1, 0, 0, 0, 0, 0, 0}},    {6, 0, 5014, {2, 2, 1, 0, 0, 1, 0, 0}},
        {8, 0, 5013, {2, 2, 1, 0, 0, 1, 0, 0}}, {9, 0, 0, {1, 0, 0, 0, 0, 0, 0, 0}},
        {12, 0, 0, {0, 0, 0, 0, 0, 1, 0, 0}},   {13, 0, 0, {0, 0, 0, 0, 1, 0, 0, 0}},
        {14, 0, 0, {0, 0, 0, 1, 0, 0, 0, 0}},   {21, 0, 0, {0, 0, 0, 0, 0, 0, 1, 0}},
        {22, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}},   {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {10, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},   {11, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {15, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},   {16, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {17, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},   {18, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {19, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},   {20, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {77, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    listen<AllianceBaseMgr::BeRemoveAlliance>(base());
    listen<varo::ViewEvents::EnterAlliance>(varo::gViewEvent());
    // The map manager is made at the start of play, asking for the fortress
    // list then: a fortress notice asks once more.
    varo::mgr<varo::WorldMapMgr>();
    // The requests sent at the start have to be in before the first count. Otherwise the map
    // manager's own fortress request would be added to the first notice.
    ASSERT_TRUE(settle());
    for (const auto& c : cases) {
        // The count is taken anew for each notice, so a row holds only what its own notice caused.
        // Settling before the second count includes requests sent in answer to replies.
        const auto before = counts();
        notice(c.id, c.cid, c.pid);
        ASSERT_TRUE(settle());
        const auto after = counts();
        std::vector<size_t> more;
        for (size_t i = 0; i < after.size(); ++i) more.push_back(after[i] - before[i]);
        EXPECT_EQ(more, c.more) << "notice " << c.id;
    }
    // The list is checked once after the loop and so covers all the notices. Kinds 6 and 8 name
    // players 5014 and 5013, who lose no membership here that concerns the player.
    EXPECT_TRUE(heard.empty()) << "no notice was about the player";
    EXPECT_EQ(base().GetAllianceID(), 71);
}

TEST_F(AllianceBaseMgrTest, ALanguageRefusalKeepsTheCachedLanguage) {
    play();
    joinDemoAlliance();
    listen<AllianceBaseMgr::AllianceLanguageChange>(base());
    // The server refuses 99. Neither the cached language nor the event may show a value that was
    // only asked for.
    base().SetAllianceLanguage(99);
    ASSERT_TRUE(settle());
    EXPECT_EQ(base().cachedAlliance(71)->row.language, 0);
    EXPECT_EQ(lastTip(), "tip_errdefine_2705");
    EXPECT_EQ(heardOf(AllianceBaseMgr::AllianceLanguageChange::name), 0u);
    base().SetAllianceLanguage(7);
    ASSERT_TRUE(settle());
    EXPECT_EQ(base().cachedAlliance(71)->row.language, 7);
    EXPECT_EQ(heardOf(AllianceBaseMgr::AllianceLanguageChange::name), 1u);
    // A refused request has to leave the queue as well. If the one for 99 had stayed, the success
    // for 7 would have been paired with it, and 99 would be the cached language.
    EXPECT_TRUE(base().pendingRequests().empty());
}

TEST_F(AllianceBaseMgrTest, ApplyingToAnOpenAllianceJoinsAtOnceWithTheFullRefresh) {
    play({}, 0);
    base().Init();
    ASSERT_TRUE(settle());
    ASSERT_EQ(base().GetAllianceID(), 0);
    std::vector<int64_t> joined;
    // The listener keeps the alliance ids and not just a count, so the comparison below shows both
    // that the event came once and that it named 73.
    subs.add(varo::mgr<varo::AllianceBaseMgr>().addEventListener(
        [&](const AllianceBaseMgr::JoinLegionHorn& e) { joined.push_back(e.aid); }));
    const size_t members = sent(gc::CTS_ALLIANCE_GET_MEMBERLIST), blacklists = sent(gc::CTS_ALLIANCE_GET_BLACKLIST);
    EXPECT_EQ(base().ApplyAlliance(73), R::PlayerOperationNeedServerResponse);
    // The wait is for the rank, not the alliance id, so it ends when the player counts as a
    // member. The settle after it lets the list replies arrive before the cache is read.
    ASSERT_TRUE(stepUntil([&] { return base().GetPosition() == varo::AllianceLogic::PositionNum::AORG_APOS_MEMBER; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(base().GetAllianceID(), 73);
    EXPECT_EQ(joined, (std::vector<int64_t>{73}));
    // At least one more request is expected and not exactly one, because more than one step of
    // joining may ask for the same list.
    EXPECT_GE(sent(gc::CTS_ALLIANCE_GET_MEMBERLIST), members + 1);
    EXPECT_GE(sent(gc::CTS_ALLIANCE_GET_BLACKLIST), blacklists + 1);
    EXPECT_EQ(base().cachedAlliance(73)->memberlist->size(), 2u);
    const auto& row = base().GetAllianceInfo().value->row;
    // The bottom picture is passed first and gives the flag's frame, the top one gives the badge's
    // frame. Swapped arguments would exchange 1008 and 2010.
    auto badge = varo::AllianceLogic::badgeOf(row.bottomUrl, row.topUrl);
    EXPECT_EQ(badge.flagFrame, "1008.png");
    EXPECT_EQ(badge.badgeFrame, "2010.png");
    EXPECT_TRUE(badge.flagVisible);
    // The list must be present and empty: an application that led to joining at once does not stay
    // behind as an open one.
    EXPECT_TRUE(base().cachedApplyList()->empty());
}

// The server moves the player out, then tells of it with the notice.
void AllianceBaseMgrTest::movedOutBy(int64_t id, std::string_view event) {
    Record notice = message("CMD_GAME_ALLIANCE", "STC_ALLIANCE_NOTIFY", kNotify, {{"id", id}, {"pid", kSelf}});
    // The neighbour request serves only as a trigger. The server answers it with the notice, so
    // the removal happens at a moment the test chooses, after everything has been loaded.
    Record rule = ruleFor("CMD_GAME_ALLIANCE", "CTS_GET_NEIGHBOR", nullptr, notice);
    // The server's own record changes along with the notice. Without this, a later request for the
    // player's row would put him back into alliance 71.
    rule["set"] = {{"allianceAid", 0}};
    play({rule});
    joinDemoAlliance();
    // The help list is filled beforehand, so that finding it empty after a dismissal proves that
    // it was cleared.
    mgr<varo::AllianceExtMgr>().GetAllianceHelpList();
    ASSERT_TRUE(stepUntil([&] { return !mgr<varo::AllianceExtMgr>().AllianceHelpList().empty(); }));
    listen<AllianceBaseMgr::BeRemoveAlliance, AllianceBaseMgr::BeDismissAlliance>(base());
    mgr<varo::AllianceExtMgr>().ReqNeighborList();
    ASSERT_TRUE(stepUntil([&] { return heardOf(event) == 1; }));
    ASSERT_TRUE(stepUntil([&] { return base().GetAllianceID() == 0; }));
    ASSERT_TRUE(settle());
    // Both events are listened for and only one may come. The settle before this line gives a
    // wrong second one time to arrive.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(base().GetPosition(), varo::AllianceLogic::PositionNum::AORG_APOS_NONE);
    EXPECT_FALSE(varo::AllianceLogic::CheckCurrPlayerInAlliance());
}

TEST_F(AllianceBaseMgrTest, ARemovalNoticeEndsTheMembership) {
    movedOutBy(6, AllianceBaseMgr::BeRemoveAlliance::name);
    EXPECT_TRUE(base().cachedAlliance(71)) << "the alliance goes on without the player";
}

TEST_F(AllianceBaseMgrTest, ADismissalNoticeDropsTheAllianceAndItsHelpList) {
    movedOutBy(7, AllianceBaseMgr::BeDismissAlliance::name);
    // Unlike after a removal, the row must be gone, because the alliance itself has ended. The
    // same steps with id 6 leave it in the cache.
    EXPECT_EQ(base().cachedAlliance(71), nullptr);
    EXPECT_TRUE(mgr<varo::AllianceExtMgr>().AllianceHelpList().empty());
}

TEST_F(AllianceBaseMgrTest, LeavingMovesThePlayerOut) {
    play();
    joinDemoAlliance();
    listen<AllianceBaseMgr::AllianceQuitSuccess>(base());
    EXPECT_EQ(base().Quit(), R::PlayerOperationNeedServerResponse);
    ASSERT_TRUE(stepUntil([&] { return heardOf(AllianceBaseMgr::AllianceQuitSuccess::name) == 1; }));
    EXPECT_EQ(base().GetAllianceID(), 0);
    // Asking by the player's own id reads the record by another path than asking without one, and
    // both must agree that he has left.
    EXPECT_EQ(base().GetAllianceID(kSelf), 0);
    EXPECT_TRUE(base().cachedAlliance(71)) << "the row stays";
}

TEST_F(AllianceBaseMgrTest, ACurrencyTotalBeforeTheOwnRowIsKeptUntilItArrives) {
    play();
    std::vector<int64_t> events;
    subs.add(base().addObjectIDEventListener(
        varo::objectCateID::LOYAL_POINT, 0,
        [&](const AllianceBaseMgr::CurrencyChanged& e) { events.push_back(e.id.ObjectID); }));
    // The result is not used. The call makes sure the manager exists before the loyalty message is
    // pushed.
    mgr<varo::AllianceExtMgr>();
    push(message("CMD_ALLIANCE_MEMBER_MODULE", "STC_ADD_ALLIANCE_LOYALTY_BACK", "tutorial.LoyaltyDataPB",
                 {{"err", 0}, {"loyaltyData", {{"key", varo::objectCateID::LOYAL_POINT}, {"value", 777}}}}));
    // The order of the two waits matters. The pending list is empty before the push as well, so
    // waiting for emptiness alone would succeed at once and show nothing.
    ASSERT_TRUE(stepUntil([&] { return !base().pendingCurrencies().empty(); }));
    ASSERT_TRUE(stepUntil([&] { return base().pendingCurrencies().empty(); })) << "the row was asked for and came";
    EXPECT_EQ(base().GetPlayerInfo().value->allianceLoyalty, 777);
    // The total is reported twice, although the value is the same 777: listeners may hear of it
    // while the own row is still missing, and hear again once the row holds it.
    EXPECT_EQ(events.size(), 2u) << "at the push and when it was applied";
}

// The own alliance's information answered says it is stored; refused, that
// none is held, which the player's page reads to clear its alliance line.
class AllianceInfoEventTest : public AllianceBaseMgrTest {
protected:
    using Outcome = AllianceBaseMgr::AllianceInfoRefresh::Outcome;
    // Starts play with the given rules, asks once and returns the outcomes heard up to the first
    // one. The local list hides the fixture's member of the same name.
    std::vector<Outcome> heardAfterAsking(const std::vector<Record>& rules) {
        play(rules);
        std::vector<Outcome> heard;
        subs.add(base().addEventListener(
            [&heard](const AllianceBaseMgr::AllianceInfoRefresh& e) { heard.push_back(e.outcome); }));
        base().ReqAllianceInfo();
        // A fatal ASSERT can only be used in a function returning void. After a timeout this one
        // goes on and returns an empty list, which the caller's comparison then reports.
        EXPECT_TRUE(stepUntil([&] { return !heard.empty(); }));
        return heard;
    }
};

TEST_F(AllianceInfoEventTest, AnsweredItIsStored) {
    EXPECT_EQ(heardAfterAsking({}), (std::vector<Outcome>{Outcome::Stored}));
}

TEST_F(AllianceInfoEventTest, RefusedNoneIsHeld) {
    // Only this request is answered with a refusal. It must still raise the event: a page waiting
    // for it would otherwise go on showing the old alliance line.
    EXPECT_EQ(heardAfterAsking({ruleFor("CMD_GAME_ALLIANCE", "CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID", kBase,
                                        message("CMD_GAME_ALLIANCE", "STC_ALLIANCE_GET_ALLIANCEINFO_BY_PID_BACK", kBase,
                                                {{"result", 2700}}))}),
              (std::vector<Outcome>{Outcome::NoneHeld}));
}

}  // namespace
}  // namespace alliance
