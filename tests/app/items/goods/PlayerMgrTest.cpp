// The own player: the player id and the kingdoms, goods counts and their
// object events, and the replies of the demo account and of refusals over a
// real connection (properties, rename, bookmarks, daily login, push
// switches, enemies, avatar, account deletion), and what a game start clears.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/config/ltable/PlayerLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Player.h"
#include "app/items/goods/GoodsFixture.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/HeardEvents.h"
#include "app/util/I18n.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/engine/FileUtils.h"
#include "platform/store/Settings.h"

namespace goods {
namespace {

using plat::Record;
using varo::PlayerMgr;
namespace gc = varo::globalcmd;
namespace ve = varo::ViewEventEnum;

// A rule of the player's command group: the request (read as `pbtype`)
// that `when` picks is answered with `body`, of the reply type `replyType`
// (the request's type when none is given).
Record reply(const char* requestAction, const char* pbtype, Record when, const char* replyAction, Record body,
             const char* replyType = nullptr) {
    // The keys in `when` are paths into the request, such as record.nameStr. A rule that does not
    // match lets the request pass on to the scenario's own rules: with a rule for "NoCard", a
    // rename to "Marcella" still gets the demo account's answer.
    return {{"cmd", "CMD_GAME_INIT"},
            {"action", requestAction},
            {"request", {{"pbtype", pbtype}}},
            {"when", std::move(when)},
            {"send", Record::array({{{"cmd", "CMD_GAME_INIT"},
                                     {"action", replyAction},
                                     {"pbtype", replyType ? replyType : pbtype},
                                     {"record", std::move(body)}}})}};
}

// The coordinates sit in a nested pos, as the entries of a siteList carry them.
Record site(int x, int y, const char* remark) { return {{"pos", {{"x", x}, {"y", y}}}, {"remark", remark}}; }

class PlayerMgrTest : public GoodsFixture {
protected:
    PlayerMgr& player() { return mgr<PlayerMgr>(); }
    varo::ItemMgr& store() { return mgr<varo::ItemMgr>(); }
    // Records the named events of the player manager by name.
    void hearViewEvents() {
        // Only the event types listed here reach viewEvents, in the order they fire. Comparing the
        // whole list thus catches an extra or a missing one of these, while goods changes need
        // listeners of their own.
        testutil::hearNames<PlayerMgr::PlayerNameSuccess, PlayerMgr::PushSetBack, PlayerMgr::DailyLoginDataSuccess,
                            PlayerMgr::CollectRefresh, PlayerMgr::CollectDeleteRefresh, PlayerMgr::EnemyRefresh,
                            PlayerMgr::EnemyDeleteRefresh>(player(), viewEvents, subs);
    }
    // Only the coordinates are compared, in the list's own order; a test that cares about a remark
    // reads GetDtatList directly.
    std::vector<std::pair<int64_t, int64_t>> sites() {
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const auto& s : player().GetDtatList()) out.emplace_back(s.x, s.y);
        return out;
    }

    std::vector<std::string> viewEvents;
};

TEST_F(PlayerMgrTest, ThePlayerIdAndTheKingdoms) {
    auto& p = player();
    EXPECT_EQ(p.GetPlayerid(), PlayerMgr::kNoPlayer);
    p.SetPayerid(5001);
    EXPECT_EQ(varo::global().playerid, 5001);

    p.SetKingdom(2);
    // A kingdom is already set, so this call changes nothing, and neither the current nor the old
    // kingdom becomes 3.
    p.SetKingdom(3);
    EXPECT_EQ(p.GetKingdom(), 2) << "only while no kingdom is set";
    EXPECT_EQ(p.GetOldKingdom(), 2);
    // An intrusion kingdom of 0 means there is none. Any other value, such as 7 below, is what
    // GetKingdom returns in place of the home kingdom until recoveryKingdom is called.
    p.SetIntrusionKingdom(0);
    EXPECT_FALSE(p.isinvadeKingdom());
    p.SetIntrusionKingdom(7);
    EXPECT_TRUE(p.isinvadeKingdom());
    EXPECT_EQ(p.GetKingdom(), 7);
    p.recoveryKingdom();
    EXPECT_FALSE(p.isinvadeKingdom());

    p.Refresh();  // a game start
    EXPECT_EQ(p.GetPlayerid(), PlayerMgr::kNoPlayer);
    // The field is read directly and before GetKingdom, because that getter does more than read:
    // finding 0, it fills the kingdom in again from the old one.
    EXPECT_EQ(p.kingdom_, 0);
    EXPECT_EQ(p.GetKingdom(), 2) << "the current kingdom comes back from the home kingdom";
    EXPECT_FALSE(p.isinvadeKingdom());
    p.SetKingdom(5);
    EXPECT_EQ(p.GetKingdom(), 2) << "read once, it is set again";
    // This time nothing reads the kingdom between the refresh and SetKingdom, so the field is
    // still 0 and 5 is accepted. Above, the read had already put 2 back and the same call was
    // ignored.
    p.Refresh();
    p.SetKingdom(5);
    EXPECT_EQ(p.GetKingdom(), 5);
    EXPECT_EQ(p.GetOldKingdom(), 5);
}

TEST_F(PlayerMgrTest, GoodsCountsRoundUpAndTheLevelIsTheCastles) {
    // With no city to read a castle from, the level falls back to 1; once building 20000 stands at
    // level 6, the same call gives 6.
    EXPECT_EQ(player().GetKingdomLevel(), 1) << "no city";
    varo::CityItem city(1);
    // A fraction counts as a whole piece in GetGoodsCount: 10.2 is reported as 11.
    city.setResource(357, 10.2);
    city.setBuilding(20000, 1, 6);
    mgr<varo::CityMgr>().SetCurrentCityItem(city);
    store().AddItem({342, 0}, 120, varo::ItemMgr::IfMissing::Create);
    store().AddItem({100006, 5}, 1, varo::ItemMgr::IfMissing::Create);
    store().AddItem({100006, 9}, 2, varo::ItemMgr::IfMissing::Create);

    struct Case {
        int64_t objectId;
        int64_t count;
    } cases[] = {{357, 11}, {342, 120}, {100006, 3}, {100001, 0}, {358, 0}};
    // The cases cover each source of a count: 357 from the city, 342 from a single holder, and
    // 100006 as the sum 1 + 2 of its instances. 100001 has no holder and 358 is not set in the
    // city, and both give 0.
    for (const auto& c : cases) EXPECT_EQ(player().GetGoodsCount(c.objectId), c.count) << c.objectId;
    EXPECT_TRUE(player().ObjectEnough(342, 120));
    // The comparison includes equality, so 120 of 120 is enough, and the wanted amount is not cut
    // to a whole number, so 120.5 is too much.
    EXPECT_FALSE(player().ObjectEnough(342, 120.5));
    EXPECT_EQ(player().GetKingdomLevel(), 6);
}

TEST_F(PlayerMgrTest, AGoodsEventReachesThePairThenItsCategory) {
    std::vector<std::string> heard;
    auto& p = player();
    using Goods = PlayerMgr::GoodsChanged;
    subs += p.addObjectIDEventListener<Goods>(342, 0, [&] { heard.push_back("gold"); });
    subs += p.addCateIDEventListener<Goods>(342, [&] { heard.push_back("gold category"); });
    // Returning false ends the round for the listeners of this pair, so "second voucher 5" is
    // never heard. The listeners of category 1004 form another group and still get the event.
    subs += p.addObjectIDEventListener<Goods>(100006, 5, [&] {
        heard.push_back("voucher 5");
        return false;  // stops its own group only
    });
    subs += p.addObjectIDEventListener<Goods>(100006, 5, [&] { heard.push_back("second voucher 5"); });
    subs += p.addCateIDEventListener(
        1004, [&](const Goods& e) { heard.push_back("items " + std::to_string(e.id.PrivateID)); });

    // The listener was added for {342, 0} and hears an event sent for {342, 5}, because the
    // instance is set to 0 for this kind before the pair's listeners are looked up.
    p.dispatchIDEvent({342, 5});  // gold is its own category: instance 0
    p.dispatchIDEvent({100006, 5});
    // Two dispatches give four lines, each time the pair's listener before the category's.
    EXPECT_EQ(heard, (std::vector<std::string>{"gold", "gold category", "voucher 5", "items 5"}));
}

TEST_F(PlayerMgrTest, TheDemoPlayersPropertiesAndServices) {
    connectTo(demoAccount());
    hearViewEvents();
    auto& p = player();
    // The requests go out back to back and their replies are handled together below. The events
    // come back in the order of the requests, which the list at the end relies on.
    p.PlayerProperty();
    p.RequestGetCollect();
    p.RequestDailyLoginData();
    p.GetPsuhData();
    p.RequestGetEnemy();
    ASSERT_TRUE(handleRepliesSoFar());

    EXPECT_EQ(p.GetName(), "Aurelia");
    EXPECT_EQ(noticesOf("PlayerMgr"), 1u);
    EXPECT_EQ(sites(), (std::vector<std::pair<int64_t, int64_t>>{{120, 96}, {140, 150}}));
    EXPECT_EQ(p.GetDtatList()[1].remark, "Iron mine");
    EXPECT_TRUE(p.IsDailyLoginDataBack());
    EXPECT_EQ(p.GetSerialLoginDays(), 4);
    // The record has arrived and rules the check-in out. Before any record the same call gives
    // true, so a caller who needs certainty asks IsDailyLoginDataBack first.
    EXPECT_FALSE(p.CheckCanCheckIn(varo::WholeDefine::DailyLoginCate::DailyLogin_VIP));
    const auto& bonus = p.GetDailyLoginData(varo::WholeDefine::DailyLoginCate::DailyLogin_Bonus);
    ASSERT_EQ(bonus.dailyRewardList.size(), 7u);
    // Index 1 is the second entry of the seven. One entry can hold several rewards, here three
    // pairs of object and count.
    EXPECT_EQ(bonus.dailyRewardList[1], (std::vector<varo::PlayerCmd::Reward>{{342, 80}, {366, 100}, {97000, 1}}));
    EXPECT_TRUE(p.GetPushState(varo::WholeDefine::PushType::PushBuildFinish));
    EXPECT_FALSE(p.GetPushState(varo::WholeDefine::PushType::PushFestivalBegin));
    EXPECT_EQ(p.GetEnemyDatatList(), (std::vector<int64_t>{5003}));
    // The daily login was asked for once, yet its event is expected twice. PlayerProperty adds
    // nothing to this list.
    EXPECT_EQ(viewEvents, (std::vector<std::string>{ve::event_refresh_collect, ve::event_dailylogindata_success,
                                                    ve::event_dailylogindata_success, ve::event_push_set_back,
                                                    ve::event_refresh_Enemy}));

    // Emptied so that the list checked at the end holds only what the next three requests bring.
    viewEvents.clear();
    p.SetPsuhData(varo::WholeDefine::PushType::PushFestivalBegin, true);
    p.RequestRemoveEnemy(5003);
    p.RequestGetDailyLoginReward(varo::WholeDefine::DailyLoginCate::DailyLogin_Bonus);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(p.GetPushState(varo::WholeDefine::PushType::PushFestivalBegin));
    EXPECT_TRUE(p.GetPushState(varo::WholeDefine::PushType::PushBuildFinish)) << "types not in the answer keep theirs";
    // The answer to the removal only raises the delete event. The manager's list still holds 5003,
    // so code that reads it afterwards must expect the removed enemy to be there.
    EXPECT_EQ(p.GetEnemyDatatList(), (std::vector<int64_t>{5003})) << "the enemy screen removes the row itself";
    // Taking the reward uses up the check-in of this category as soon as the answer has been
    // handled.
    EXPECT_FALSE(p.CheckCanCheckIn(varo::WholeDefine::DailyLoginCate::DailyLogin_Bonus));
    EXPECT_TRUE(log.contains("DataAnalysisMgr:onEvent claimwelfare 3"));
    EXPECT_EQ(viewEvents, (std::vector<std::string>{ve::event_push_set_back, ve::event_refresh_Enemy_delete,
                                                    ve::event_dailylogindata_success}));
}

TEST_F(PlayerMgrTest, TheMainScenesScheduleAsksForTheDailyRecordsAndThePushSwitches) {
    connectTo(demoAccount());
    // The bare call fetches the manager before the schedule starts, so that it is in the registry
    // when the replies to the scheduled requests arrive.
    player();
    varo::functionCommon::RequestMainSceneData();
    // The two records answer separate requests and may come in different steps, so the wait ends
    // only when both are there. A push switch that is on can serve as a signal because it reads
    // false until its answer arrives.
    ASSERT_TRUE(stepUntil([&] {
        return player().IsDailyLoginDataBack() && player().GetPushState(varo::WholeDefine::PushType::PushBuildFinish);
    }));
    EXPECT_EQ(receivedFor(gc::CMD_GAME_INIT, gc::CTS_REQUEST_DAILY_LOGIN_INFO).size(), 1u);
    EXPECT_EQ(receivedFor(gc::CMD_NOTITY_MODULE, gc::CTS_GET_PUSHDATA).size(), 1u);
    clock.advance(3.0);  // the rest of the schedule runs out inside the test
}

TEST_F(PlayerMgrTest, BeforeTheirRecordsArriveTheReadersGiveEmptyAnswers) {
    auto& p = player();
    // With no record held, the reader still returns an entry: it carries the id that was asked for
    // and 0 days, so callers need no null check.
    const auto& vip = p.GetDailyLoginData(varo::WholeDefine::DailyLoginCate::DailyLogin_VIP);
    EXPECT_EQ(vip.id, varo::WholeDefine::DailyLoginCate::DailyLogin_VIP);
    EXPECT_EQ(vip.days, 0);
    // The check-in counts as open until a record says otherwise. This true therefore means unknown
    // as much as allowed, and the next line shows how to tell.
    EXPECT_TRUE(p.CheckCanCheckIn(varo::WholeDefine::DailyLoginCate::DailyLogin_VIP));
    EXPECT_FALSE(p.IsDailyLoginDataBack());
    EXPECT_FALSE(p.GetPushState(varo::WholeDefine::PushType::PushEnemyAttack));
    EXPECT_TRUE(p.GetDtatList().empty());
    EXPECT_TRUE(p.GetEnemyDatatList().empty());
}

TEST_F(PlayerMgrTest, ARenameSucceedsEverywhereOrShowsWhyItWasRefused) {
    // Two names are given refusals ahead of the demo account's rules. Any other name falls through
    // to the demo's success, which the rename to "Marcella" uses further down.
    connectTo(
        withRules(demoAccount(), {reply("CTS_PLAYER_NAME_CHANGE", "tutorial.NamePB", {{"record.nameStr", "NoCard"}},
                                        "STC_PLAYER_NAME_CHANGE_BACK", {{"err", 1602}}),
                                  reply("CTS_PLAYER_NAME_CHANGE", "tutorial.NamePB", {{"record.nameStr", "Taken"}},
                                        "STC_PLAYER_NAME_CHANGE_BACK", {{"err", 1601}})}));
    hearViewEvents();
    auto& p = player();
    auto& others = mgr<varo::OtherMgr>();  // made before the first data, as at a game start
    // The id names the own record in the other-players cache. A successful rename has to change
    // that record as well as the manager's own name.
    p.SetPayerid(5001);
    p.PlayerProperty();  // the own record comes with it
    ASSERT_TRUE(handleRepliesSoFar());
    int changes = 0;
    // Added after the first data has been handled, so the arrival of the own record is not counted
    // and each further change of 5001 adds 1.
    subs +=
        others.addModuleEventListener([&](const varo::OtherMgr::PlayerChanged& e) { changes += e.PlayerID == 5001; });

    // Both renames are sent before either reply is handled, and the tips appear in the order of
    // the requests.
    p.ChangeName("NoCard");
    p.ChangeName("Taken");
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(p.GetName(), "Aurelia");
    // Error 1602 has a text of its own about the missing card. 1601 takes the general form,
    // tip_errdefine_ followed by the code.
    EXPECT_EQ(tipTexts(), (std::vector<std::string>{varo::i18nText("tip_error_lack_changename_card"),
                                                    varo::i18nText("tip_errdefine_1601")}));
    // A refusal leaves the cached record alone too, so the views listening for player changes are
    // not redrawn.
    EXPECT_EQ(changes, 0);

    p.ChangeName("Marcella");
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(p.GetName(), "Marcella");
    ASSERT_NE(others.GetPlayerDataNotRequest(5001), nullptr);
    EXPECT_EQ(others.GetPlayerDataNotRequest(5001)->playerName, "Marcella");
    EXPECT_EQ(changes, 1);
    // One toast for three renames: only the accepted one shows it, with the new name.
    ASSERT_EQ(feedback.toasts.size(), 1u);
    EXPECT_EQ(feedback.toasts[0].kind, varo::PopInfoKind::ChangeName);
    EXPECT_EQ(feedback.toasts[0].objectid, 102005);
    EXPECT_EQ(feedback.toasts[0].name, "Marcella");
    // The success event came once, for "Marcella". The two refusals were told to the player by
    // tips alone, without an event.
    EXPECT_EQ(viewEvents, (std::vector<std::string>{ve::event_playername_success}));
}

TEST_F(PlayerMgrTest, ABookmarkListChangesOnlyWithASuccessOrTheServersList) {
    const char* set = "CTS_SET_COLLECT_SITE";
    const char* setBack = "STC_SET_COLLECT_SITE_BACK";
    const char* remove = "CTS_REMOVE_COLLECT_SITE";
    const char* removeBack = "STC_REMOVE_COLLECT_SITE_BACK";
    const char* kSites = "tutorial.CollectSitePB";
    // Each answer carries an error code together with a list. An empty list beside an error counts
    // as no list at all, and the bookmarks held are then kept.
    auto answer = [](int err, Record list) { return Record{{"err", err}, {"siteList", std::move(list)}}; };
    connectTo(withRules(
        demoAccount(),
        {reply(set, "tutorial.SitePB", {{"record.pos.x", 1}}, setBack, answer(3501, Record::array()), kSites),
         reply(set, "tutorial.SitePB", {{"record.pos.x", 2}}, setBack, answer(3500, Record::array()), kSites),
         reply(set, "tutorial.SitePB", {{"record.pos.x", 3}}, setBack, answer(24, Record::array()), kSites),
         reply(remove, "tutorial.SitePB", {{"record.pos.x", 4}}, removeBack,
               answer(3502, Record::array({site(120, 96, "Wolfden")})), kSites),
         reply(remove, "tutorial.SitePB", {{"record.pos.x", 5}}, removeBack, answer(24, Record::array()), kSites)}));
    hearViewEvents();
    auto& p = player();
    // The steps change a list that must already be loaded, so the demo account's two bookmarks are
    // fetched first.
    p.RequestGetCollect();
    ASSERT_TRUE(handleRepliesSoFar());
    ASSERT_EQ(sites().size(), 2u);

    struct Step {
        bool add;
        int x;
        std::vector<std::pair<int64_t, int64_t>> sitesAfter;
        std::vector<std::string> tips;
        std::vector<std::string> events;
        size_t toasts;
    } steps[] = {
        {true, 1, {{120, 96}, {140, 150}}, {varo::i18nText("tip_error_CollectOlready")}, {}, 0},
        {true, 2, {{120, 96}, {140, 150}}, {varo::i18nText("tip_error_Collect")}, {}, 0},
        {true, 3, {{120, 96}, {140, 150}}, {varo::i18nText("tip_errdefine_24")}, {}, 0},  // any other refusal
        {true, 9, {{120, 96}, {140, 150}, {9, 9}}, {}, {}, 1},                            // the demo's success
        {false, 4, {{120, 96}}, {varo::i18nText("tip_error_CollectOlNo")}, {}, 0},        // the server's list
        {false, 5, {{120, 96}}, {varo::i18nText("tip_errdefine_24")}, {}, 0},             // no list: kept
        {false, 120, {{120, 96}}, {}, {ve::event_refresh_collect_delete}, 0},             // the demo's success
    };
    // The list carries over from step to step. The success for 9 makes it three entries long, the
    // refused removal for 4 brings a list of one entry that replaces all three, and the empty list
    // for 5 leaves that one in place.
    for (const auto& s : steps) {
        // The same checks run for every step, so a failure message needs the x to show which step
        // it belongs to.
        SCOPED_TRACE(s.x);
        // Tips, events and toasts pile up over the test; clearing them lets each step be compared
        // with its own results only.
        tips.tips.clear();
        viewEvents.clear();
        feedback.toasts.clear();
        // The same number serves as x and y. A rule can then pick its step by x alone, and the
        // bookmark added for 9 appears as {9, 9}. The last removal is sent for (120, 120); its
        // success shows as the delete event, and the entry {120, 96} stays.
        if (s.add)
            p.RequestSetCollect(s.x, s.x, "mark");
        else
            p.RequestRemoveCollect(s.x, s.x);
        ASSERT_TRUE(handleRepliesSoFar());
        EXPECT_EQ(sites(), s.sitesAfter);
        EXPECT_EQ(tipTexts(), s.tips);
        EXPECT_EQ(viewEvents, s.events);
        EXPECT_EQ(feedback.toasts.size(), s.toasts);
    }
}

TEST_F(PlayerMgrTest, AFailedCheckInOrAvatarChangeShowsItsTip) {
    connectTo(
        withRules(demoAccount(), {reply("CTS_DAILY_LOGIN_CHECK_IN", "tutorial.DailyLoginInfoPB", {{"record.id", 100}},
                                        "STC_DAILY_LOGIN_CHECK_IN_BACK", {{"err", 300}, {"id", 100}}),
                                  reply("CTS_SET_PLAYER_ICON", "tutorial.AvatarPB", {{"record.avatarID", 99}},
                                        "STC_SET_PLAYER_ICON_BACK", {{"err", 20}})}));
    auto& p = player();
    // Id 100 is refused with error 300 and avatar 99 with error 20. Neither has a special text, so
    // both tips are built from the code.
    p.RequestGetDailyLoginReward(100);
    p.SetIcon(99);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(tipTexts(),
              (std::vector<std::string>{varo::i18nText("tip_errdefine_300"), varo::i18nText("tip_errdefine_20")}));
    // A refused check-in is not used up: the same id can be tried again.
    EXPECT_TRUE(p.CheckCanCheckIn(100));
}

TEST_F(PlayerMgrTest, ANewCustomAvatarReloadsThePicturesAndTheOwnPictureIsFound) {
    connectTo(demoAccount());
    auto& p = player();
    p.SetPayerid(424242);
    const int64_t custom = varo::WholeDefine::CustomAvatarIndex;
    int reloads = 0;
    // The count held of {349, 0} serves as the avatar index, so a goods event for that pair is
    // what makes the pictures load again.
    subs += p.addObjectIDEventListener<PlayerMgr::GoodsChanged>(349, 0, [&] { ++reloads; });
    store().AddItem({349, 0}, 3, varo::ItemMgr::IfMissing::Create);
    // The avatar held is 3, so choosing the custom one is a change of index. The reply raises no
    // event here and leaves the index at 3, as the icon below shows.
    p.SetIcon(custom);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(reloads, 0) << "a new index arrives as a goods change";
    EXPECT_EQ(p.GetIconPng(), varo::PlayerLT::GetIcon(3));

    // The holder already has 3, so adding custom - 3 brings the count to exactly the custom index:
    // 3 + (custom - 3) = custom.
    store().AddItem({349, 0}, custom - 3);
    // The custom avatar is chosen while already in use. The index stays the same and no goods
    // change will follow, so the manager raises the event itself; without it a new picture under
    // the old index would not be shown.
    p.SetIcon(custom);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(p.GetIconPng(), varo::PlayerLT::GetIcon(custom)) << "no uploaded picture yet";
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("varo-goods-avatar-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The lookup depends on the file's presence under the player's id, 424242, and not on its
    // content, so one byte will do.
    std::ofstream(dir / "custom_424242.png") << "x";
    // The search paths belong to an object shared by the whole process. A copy is taken before the
    // test directory is added and put back before that directory is deleted, so later lookups do
    // not search a path that is gone.
    const auto paths = plat::FileUtils::shared().getSearchPaths();
    plat::FileUtils::shared().addSearchPath(dir.string(), true);
    EXPECT_EQ(p.GetIconPng(), "custom_424242.png");
    plat::FileUtils::shared().setSearchPaths(paths);
    std::filesystem::remove_all(dir);
}

TEST_F(PlayerMgrTest, DeletingTheAccountClearsTheTermsAndLogsOut) {
    connectTo(withRules(demoAccount(), {{{"cmd", "CMD_GAME_INIT"},
                                         {"action", "CTS_DELACCOUNT"},
                                         {"send", Record::array({{{"cmd", "CMD_GAME_INIT"},
                                                                  {"action", "STC_DELACCOUNT_BACK"},
                                                                  {"pbtype", "tutorial.SingleDataPB"},
                                                                  {"record", {{"value", 0}}}}})}}}));
    logintest::FreshSettings settings;
    // Starting from true makes the false at the end a result of the deletion and not a leftover.
    plat::Settings::shared().setBool(PlayerMgr::kTermsKey, true);
    std::vector<bool> logouts;
    // The callback writes into a local vector, so it is taken out again as soon as the replies
    // have been handled, before the vector goes out of scope.
    plat::bridge::setAccountLogout([&](bool clear) { logouts.push_back(clear); });
    player().deleteAccount();
    ASSERT_TRUE(handleRepliesSoFar());
    plat::bridge::setAccountLogout(nullptr);
    // The default given is true, so a key that was merely missing would read true. Getting false
    // shows that false itself was stored.
    EXPECT_FALSE(plat::Settings::shared().getBool(PlayerMgr::kTermsKey, true));
    settings.reload();
    EXPECT_FALSE(plat::Settings::shared().getBool(PlayerMgr::kTermsKey, true)) << "written out";
    // Exactly one logout is asked for, with the clear flag set.
    EXPECT_EQ(logouts, (std::vector<bool>{true}));
}

TEST_F(PlayerMgrTest, ANewPushTokenReachesTheServerWhileAPlayerIsInTheGame) {
    connectTo(demoAccount());
    // A function and not a stored list, so each call looks at what the server has received by
    // then.
    auto tokens = [&] { return receivedFor(gc::CMD_NOTITY_MODULE, gc::CTS_SAVE_TOKEN); };
    plat::bridge::setPushToken("token-before-login");
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(tokens().empty()) << "no player yet: the game start sends it";

    player().SetPayerid(5001);
    // The token set before the login was not sent, and setting the player id did not send it
    // either. Only a token set while a player is present goes out from here.
    plat::bridge::setPushToken("token-new");
    plat::bridge::setPushToken("token-new");  // the same token again
    // Waiting for the first request alone would not show that the repeated token stayed silent.
    // The replies are handled as well, which gives a second request time to arrive, and only then
    // is the number checked to be exactly 1.
    ASSERT_TRUE(waitForRequests(gc::CMD_NOTITY_MODULE, gc::CTS_SAVE_TOKEN, 1));
    ASSERT_TRUE(handleRepliesSoFar());
    ASSERT_EQ(tokens().size(), 1u);
    EXPECT_NE(tokens()[0].body.find("token-new"), std::string::npos);
    // The maker's channel type is 0, which the record leaves out.
    const auto bodies = sentBodies(gc::CMD_NOTITY_MODULE, gc::CTS_SAVE_TOKEN, "tutorial.TokenPB");
    ASSERT_EQ(bodies.size(), 1u);
    // The default of 0 stands in for a field that is not in the record, so a left-out type and a
    // type of 0 both pass.
    EXPECT_EQ(bodies[0].value("Type", int64_t{0}), 0);
    // The token is held by the platform bridge and not by this fixture, so it is reset here to
    // keep "token-new" from carrying over into the next test.
    plat::bridge::setPushToken("");
}

TEST_F(PlayerMgrTest, AGameStartClearsThePlayerButKeepsTheNameAndTheLists) {
    connectTo(demoAccount());
    auto& p = player();
    p.PlayerProperty();
    p.RequestGetCollect();
    p.RequestGetEnemy();
    // The demo account's answer switches PushBuildFinish on, which gives the last check of this
    // test something to see cleared.
    p.GetPsuhData();
    ASSERT_TRUE(handleRepliesSoFar());
    int heard = 0;
    // A module event of the manager's own (it sends none yet).
    struct Changed {};
    subs += p.addObjectIDEventListener<PlayerMgr::GoodsChanged>(342, 0, [&] { ++heard; });
    subs += p.addModuleEventListener<Changed>([&] { ++heard; });

    // This refreshes the managers through their registry, as opposed to calling Refresh on the
    // player manager alone.
    varo::gModuleMgr().RefreshAllMgr();
    p.dispatchIDEvent({342, 0});
    p.dispatchModuleEvent(Changed{});
    // One dispatch for the goods listener and one for the module listener make 2. Both were added
    // before the refresh, so neither kind is dropped by it.
    EXPECT_EQ(heard, 2) << "the main scene outlives a game start: its views keep listening";
    EXPECT_EQ(p.GetName(), "Aurelia");
    EXPECT_EQ(sites().size(), 2u);
    EXPECT_EQ(p.GetEnemyDatatList().size(), 1u);
    // The push switches do not outlast the refresh, unlike the name, the bookmarks and the enemies
    // above. They read as off until they are asked for again.
    EXPECT_FALSE(p.GetPushState(varo::WholeDefine::PushType::PushBuildFinish));
}

}  // namespace
}  // namespace goods
