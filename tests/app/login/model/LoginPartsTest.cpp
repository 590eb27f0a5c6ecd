// The role choice, the role window's model and the login history flags on
// their own, with settings on disk.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/login/model/LoginTestSupport.h"
#include "app/models/ErrHandle.h"
#include "app/models/PlayerRecord.h"
#include "app/models/general/LoginResultPorcess.h"
#include "app/models/general/SelectAccountWindow.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace {

using plat::Record;
using varo::LoginResultPorcess;
using varo::SelectAccountWindow;
using varo::logincmd::LoginReply;

// Drives a decoded login reply to one chosen role and checks the outcome. Process either raises a
// selection event at once or opens a window, whose choice or close comes back as the same kind of
// event, copied here into plain values. The later tests work the window model, the saved flags,
// the player manager and the event reporting without the chooser. Settings, managers, texts and
// the tip window are shared by the whole process, so the tests set them up afresh before use.
struct Selection {
    bool result;
    int64_t pid;
    int64_t key;
};

// A login reply of account "acc" on zone 12 with `count` roles: ids 100+i,
// keys 9100+i (i from 1).
LoginReply replyWithRoles(int count, int64_t errorcode = 0) {
    // The roles are filled in even when errorcode is not 0, so a failed choice in those tests
    // comes from the code and not from a short list. A count of 0 leaves the list empty.
    LoginReply reply{errorcode, "acc", 12, {}};
    for (int i = 1; i <= count; ++i) reply.rsprolelist.push_back({100 + i, 9100 + i, "Zone 12"});
    return reply;
}

// Spelled out by hand so that the stored format itself is pinned: account "acc" and zone 12 from
// replyWithRoles, with "severid" spelled as it is on disk. Change the helper's account or zone and
// this must change too.
constexpr const char* kRememberedKey = "selectRoleaccseverid12";

class RoleChoiceTest : public ::testing::Test {
protected:
    RoleChoiceTest() {
        // Tests that expect kingdom_ to be 0 rely on this, since others in the same process leave
        // it at 12.
        logintest::registerLoginManagers();
        varo::TextCatalogue::shared().reset();
        varo::TextCatalogue::shared().registerLocale(
            "en_us", {{"tip_server_limit", "The server is full"}, {"tip_default_title", "Notice"}});
        varo::ErrHandle::setTipWindow(&tips);
        heard = chooser.addEventListener([this](const LoginResultPorcess::SelectResult& e) {
            selections.push_back({e.result, e.pid, e.key});
        });
    }
    // This body runs before the members are destroyed, so the shared tip pointer is cleared while
    // tips still exists. Without it the next user of ErrHandle would hold a dangling pointer.
    ~RoleChoiceTest() override {
        varo::ErrHandle::setTipWindow(nullptr);
        varo::TextCatalogue::shared().reset();
    }
    // The position is the role's place in the list counted from 1, not its id: 2 stands for role
    // 102. Passing false for roleFlag stores a position without the flag, a state the choice must
    // tell apart.
    void remember(int64_t position, bool roleFlag = true) {
        plat::Settings::shared().setInteger(kRememberedKey, position);
        if (roleFlag) record.markRoleIsSelected();
    }

    logintest::FreshSettings settings;
    varo::PlayerRecord record;
    logintest::FakeLoginViews views;
    logintest::RecordingTips tips;
    // Takes record and views, so both are declared above it: they are built first and destroyed
    // after it.
    LoginResultPorcess chooser{Record{{"id", "loginresultpro"}}, record, &views};
    std::vector<Selection> selections;
    // Declared after chooser and selections, so it is destroyed before either of them.
    plat::Subscription heard;
    plat::LogCapture log;
};

TEST_F(RoleChoiceTest, OneRoleIsTakenAtOnceAndSetsTheKingdom) {
    chooser.Process(replyWithRoles(1), false);
    // Stops the test here if no event came, because the lines below index the vector.
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(selections[0].result);
    EXPECT_EQ(selections[0].pid, 101);
    EXPECT_EQ(selections[0].key, 9101);
    EXPECT_TRUE(views.windows.empty());
    EXPECT_EQ(logintest::playerMgr().kingdom_, 12);
}

// Three roles or more: the window, the remembered role, or the first.
struct ChoiceCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int roles;
    bool reselect;
    bool roleFlag;
    // Empty means the key is never written, which is a different state from a stored 0.
    std::optional<int64_t> remembered;
    bool windowOpens;
    int64_t chosenPid;  // when no window
};

class RoleChoiceCases : public RoleChoiceTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(RoleChoiceCases, ChoosesAsTheHistorySays) {
    const ChoiceCase& c = GetParam();
    // remember() sets the flag itself when asked, so the other branch is only for a flag with no
    // stored position.
    if (c.remembered)
        remember(*c.remembered, c.roleFlag);
    else if (c.roleFlag)
        record.markRoleIsSelected();
    chooser.Process(replyWithRoles(c.roles), c.reselect);
    if (c.windowOpens) {
        EXPECT_TRUE(selections.empty());
        ASSERT_EQ(views.windows.size(), 1u);
        EXPECT_EQ(views.zOrders[0], LoginResultPorcess::kRoleWindowZOrder);
        EXPECT_EQ(views.lastWindow().roles().size(), static_cast<size_t>(c.roles));
        return;
    }
    EXPECT_TRUE(views.windows.empty());
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(selections[0].result);
    EXPECT_EQ(selections[0].pid, c.chosenPid);
    // Id and key must come from the same list entry: id 102 gives 102 - 100 + 9100 = 9102.
    EXPECT_EQ(selections[0].key, c.chosenPid - 100 + 9100);
}

// On a first login the remembered role is taken only when the flag is set and the position is on
// the list: flag and 2 give 102, while flag and 0 open the window. On a relogin no window opens
// and the position counts without the flag: 3 gives 103, while 7 among five roles, or nothing
// stored, falls back to the first, 101.
INSTANTIATE_TEST_SUITE_P(
    Roles, RoleChoiceCases,
    ::testing::Values(ChoiceCase{"ThreeRolesNoHistoryOpensTheWindow", 3, false, false, std::nullopt, true, 0},
                      ChoiceCase{"ThreeRolesRememberedSecond", 3, false, true, 2, false, 102},
                      ChoiceCase{"ThreeRolesFlagButNothingRemembered", 3, false, true, std::nullopt, true, 0},
                      ChoiceCase{"ThreeRolesRememberedButNoFlag", 3, false, false, 2, true, 0},
                      ChoiceCase{"ThreeRolesRememberedZeroOpensTheWindow", 3, false, true, 0, true, 0},
                      ChoiceCase{"ReloginFiveRolesRememberedSevenTakesTheFirst", 5, true, false, 7, false, 101},
                      ChoiceCase{"ReloginRememberedThird", 5, true, false, 3, false, 103},
                      ChoiceCase{"ReloginNothingRememberedTakesTheFirst", 3, true, false, std::nullopt, false, 101}),
    [](const auto& info) { return std::string(info.param.name); });

// Error code 3 is the one with a tip. The two roles in the reply are ignored, and the failed event
// carries zeros for id and key.
TEST_F(RoleChoiceTest, ServerLimitShowsItsTipAndFails) {
    chooser.Process(replyWithRoles(2, 3), false);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_FALSE(selections[0].result);
    EXPECT_EQ(selections[0].pid, 0);
    EXPECT_EQ(selections[0].key, 0);
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].content, "The server is full");
    EXPECT_EQ(tips.tips[0].title, "Notice");
    EXPECT_EQ(views.loadingStopped, 1);
    EXPECT_EQ(views.cloudHidden, 1);
    EXPECT_TRUE(views.windows.empty());
}

// One role would be taken at once with code 0, so code 7 alone causes the failure. The kingdom
// stays unset and the loading view is left running.
TEST_F(RoleChoiceTest, OtherErrorCodesFailWithoutATip) {
    chooser.Process(replyWithRoles(1, 7), false);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_FALSE(selections[0].result);
    EXPECT_TRUE(tips.tips.empty());
    EXPECT_EQ(views.loadingStopped, 0);
    EXPECT_EQ(logintest::playerMgr().kingdom_, 0);
}

// With no role to take or show, the failure must be raised at once, or the listener would never
// hear an answer.
TEST_F(RoleChoiceTest, AnEmptyRoleListIsARejectionNotAWait) {
    chooser.Process(replyWithRoles(0), false);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_FALSE(selections[0].result);
    EXPECT_TRUE(log.contains("lists no role"));
}

// The window stores the position, 3, while the event carries that role's id and key, 103 and 9103.
// The kingdom is set on this path too, as it is for a single role.
TEST_F(RoleChoiceTest, TheWindowsChoiceIsRaisedAndRemembered) {
    chooser.Process(replyWithRoles(3), false);
    ASSERT_EQ(views.windows.size(), 1u);
    views.lastWindow().chooseRole(3);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(selections[0].result);
    EXPECT_EQ(selections[0].pid, 103);
    EXPECT_EQ(selections[0].key, 9103);
    EXPECT_EQ(logintest::playerMgr().kingdom_, 12);
    EXPECT_EQ(plat::Settings::shared().getInteger(kRememberedKey), 3);
    EXPECT_TRUE(record.getRoleIsSelected());
    EXPECT_EQ(views.removed, 1);
}

// Neither flag nor position is written, so the next first login opens the window again.
TEST_F(RoleChoiceTest, ClosingTheWindowFailsTheChoice) {
    chooser.Process(replyWithRoles(3), false);
    views.lastWindow().close();
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_FALSE(selections[0].result);
    EXPECT_EQ(views.loadingStopped, 1);
    EXPECT_FALSE(record.getRoleIsSelected());
    EXPECT_FALSE(plat::Settings::shared().has(kRememberedKey));
}

TEST_F(RoleChoiceTest, WithoutScreensTheWindowCannotOpenAndTheChoiceFails) {
    chooser.setViews(nullptr);
    chooser.Process(replyWithRoles(3), false);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_FALSE(selections[0].result);
}

// The views keep the window after its chooser is gone. It must still store its position by itself,
// but its callback has to notice that the owner no longer exists.
TEST_F(RoleChoiceTest, AWindowThatOutlivesTheChooserCallsNothing) {
    auto own = std::make_unique<LoginResultPorcess>(Record{{"id", "other"}}, record, &views);
    own->Process(replyWithRoles(3), false);
    own.reset();
    views.lastWindow().chooseRole(1);  // must not reach the destroyed chooser
    EXPECT_EQ(plat::Settings::shared().getInteger(kRememberedKey), 1);
}

TEST_F(RoleChoiceTest, TheReplyLogLineCarriesNoKey) {
    // The decoded reply holds no proof at all (logincmd keeps none).
    chooser.Process(replyWithRoles(3), false);
    // Proves that the reply was logged, so the search for keys below cannot pass on an empty log.
    EXPECT_TRUE(log.contains("LoginResultPorcess:Process response=errorcode=0 accountid=acc thissvrzoneid=12"));
    EXPECT_TRUE(log.contains("{roleid=103 svrzonename=Zone 12}"));
    for (const auto& line : log.lines())
        for (int key = 9101; key <= 9103; ++key) EXPECT_EQ(line.find(std::to_string(key)), std::string::npos) << line;
}

TEST_F(RoleChoiceTest, GatewayResultIsLogged) {
    chooser.GWProcess(1);
    // The two spaces before "result" are part of the logged text.
    EXPECT_TRUE(log.contains("LoginResultPorcess:GWProcess  result=1"));
}

class SelectAccountWindowTest : public ::testing::Test {
protected:
    SelectAccountWindow makeWindow(const LoginReply& reply) {
        SelectAccountWindow::Param p;
        p.data = reply;
        // The window arrives as an argument and only the fixture is captured, so the callback
        // holds no reference to a window that is returned by value.
        p.callback = [this](SelectAccountWindow& w) { chosen.push_back(w.result()); };
        p.closeCallback = [this] { ++closed; };
        return SelectAccountWindow(std::move(p), record);
    }

    logintest::FreshSettings settings;
    varo::PlayerRecord record;
    std::vector<SelectAccountWindow::Result> chosen;
    int closed = 0;
    plat::LogCapture log;
};

// Preselection needs only the stored position; the role flag is not set here. selectedPosition()
// counts from 1, while roles() is indexed from 0.
TEST_F(SelectAccountWindowTest, ListsRolesAndPreselectsTheRememberedOne) {
    plat::Settings::shared().setInteger(kRememberedKey, 2);
    auto w = makeWindow(replyWithRoles(3));
    ASSERT_EQ(w.roles().size(), 3u);
    EXPECT_EQ(w.roles()[0].roleid, 101);
    EXPECT_EQ(w.roles()[0].svrzonename, "Zone 12");
    EXPECT_EQ(w.selectedPosition(), 2u);
}

TEST_F(SelectAccountWindowTest, ARememberedPositionOffTheListPreselectsTheFirst) {
    plat::Settings::shared().setInteger(kRememberedKey, 7);
    EXPECT_EQ(makeWindow(replyWithRoles(3)).selectedPosition(), 1u);
}

TEST_F(SelectAccountWindowTest, ChoosingStoresWritesOutAndReportsTheRole) {
    auto w = makeWindow(replyWithRoles(3));
    int removed = 0;
    w.setRemover([&] { ++removed; });
    w.chooseRole(2);
    ASSERT_EQ(chosen.size(), 1u);
    // The fields are success, role id, key and zone, so position 2 gives 102, 9102 and 12.
    EXPECT_EQ(chosen[0], (SelectAccountWindow::Result{true, 102, 9102, 12}));
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(w.isOpen());
    EXPECT_TRUE(record.getRoleIsSelected());
    settings.reload();  // written out, not only kept in memory
    EXPECT_EQ(plat::Settings::shared().getInteger(kRememberedKey), 2);
    EXPECT_TRUE(plat::Settings::shared().getBool(varo::PlayerRecord::kRoleSelectedKey));
    w.chooseRole(1);  // closed: nothing more
    EXPECT_EQ(chosen.size(), 1u);
}

// Valid positions are 1 to 3, so 0 and 4 lie just outside. Each logs one line and leaves the
// window open for another choice.
TEST_F(SelectAccountWindowTest, APositionOffTheListIsIgnored) {
    auto w = makeWindow(replyWithRoles(3));
    w.chooseRole(0);
    w.chooseRole(4);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(log.count("SelectAccountWindow: no role at position"), 2u);
}

// The second close must do nothing, or the listener would be told twice.
TEST_F(SelectAccountWindowTest, ClosingReportsNoChoice) {
    auto w = makeWindow(replyWithRoles(3));
    w.close();
    w.close();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(record.getRoleIsSelected());
}

// An empty account and a zone of 0 are each replaced by "1", so a default reply shares its key
// with an explicitly empty one.
TEST(RememberedRoleKey, UsesOneForAnEmptyAccountOrZone) {
    EXPECT_EQ(SelectAccountWindow::rememberedRoleKey(LoginReply{0, "acc", 12, {}}), "selectRoleaccseverid12");
    EXPECT_EQ(SelectAccountWindow::rememberedRoleKey(LoginReply{0, "", 0, {}}), "selectRole1severid1");
    EXPECT_EQ(SelectAccountWindow::rememberedRoleKey(LoginReply{}), "selectRole1severid1");
}

class PlayerRecordTest : public ::testing::Test {
protected:
    struct Flags {
        bool server;
        bool role;
        bool operator==(const Flags&) const = default;
    };
    // Both fields are bool, so swapping the two getters would still compile; keep them in the
    // order of Flags.
    static Flags flagsOf(const varo::PlayerRecord& r) { return {r.getServerIsSelected(), r.getRoleIsSelected()}; }
    // The flags as a new run of the program reads them from the file.
    Flags flagsInTheNextRun() {
        // The record is built after the reload, so it cannot answer from anything an earlier
        // record kept in memory.
        settings.reload();
        return flagsOf(varo::PlayerRecord());
    }

    logintest::FreshSettings settings;
};

// Each mark changes only its own flag and must reach the file without a separate save call.
TEST_F(PlayerRecordTest, FlagsStartFalseAndPersistOnceMarked) {
    varo::PlayerRecord record;
    EXPECT_EQ(flagsOf(record), (Flags{false, false}));
    record.markServerIsSelected();
    EXPECT_EQ(flagsOf(record), (Flags{true, false}));
    record.markRoleIsSelected();
    EXPECT_EQ(flagsOf(record), (Flags{true, true}));
    EXPECT_EQ(flagsInTheNextRun(), (Flags{true, true}));
}

// Both flags are set first, so a clear that never reached the file would read back as true.
TEST_F(PlayerRecordTest, ClearPlayerTraceHoldsInTheNextRun) {
    varo::PlayerRecord record;
    record.markServerIsSelected();
    record.markRoleIsSelected();
    record.clearPlayerTrace();
    EXPECT_EQ(flagsOf(record), (Flags{false, false}));
    EXPECT_EQ(flagsInTheNextRun(), (Flags{false, false}));
}

// The first kingdom wins: 13 after 12 is ignored until Refresh puts kingdom_ back to 0, and then
// 13 is accepted. Refresh also drops the gateway flag.
TEST(PlayerMgrLogin, KingdomIsSetOnceUntilRefresh) {
    logintest::registerLoginManagers();
    auto& p = logintest::playerMgr();
    EXPECT_EQ(p.playerid_, varo::PlayerMgr::kNoPlayer);
    p.SetKingdom(12);
    p.SetKingdom(13);
    EXPECT_EQ(p.kingdom_, 12);
    EXPECT_EQ(p.oldkingdom_, 12);
    p.LoginGatewayCheckFinish(true);
    EXPECT_TRUE(p.isLoginGateway);
    p.Refresh();
    EXPECT_EQ(p.kingdom_, 0);
    EXPECT_FALSE(p.isLoginGateway);
    p.SetKingdom(13);
    EXPECT_EQ(p.kingdom_, 13);
}

// A user counts as brand new while nothing is stored under the key, and as known once it holds
// "no". The daily event is logged once for either user. The logged name "GateWayCheck" is cased
// differently from the method.
TEST(DataAnalysisLogin, BrandNewUserReportsTheMilestonesEveryUserTheDailyLogin) {
    logintest::FreshSettings settings;
    plat::LogCapture log;
    {
        varo::DataAnalysisMgr fresh(Record{{"id", "DataAnalysisMgr"}});
        EXPECT_TRUE(fresh.brandNewUser());
        fresh.LoginGatewayCheckFinish();
        fresh.GatewayCheck();
    }
    EXPECT_TRUE(log.contains("DataAnalysisMgr:onEvent LoginGatewayCheckFinish"));
    EXPECT_TRUE(log.contains("DataAnalysisMgr:onEvent GateWayCheck"));
    EXPECT_EQ(log.count("DataAnalysisMgr:onEvent everydaylogin"), 1u);
    // Drops the first user's lines, so the checks below see only what the known user logs.
    log.clear();
    plat::Settings::shared().setString(varo::DataAnalysisMgr::kBrandNewUserKey, "no");
    varo::DataAnalysisMgr known(Record{{"id", "DataAnalysisMgr"}});
    known.LoginGatewayCheckBefore();
    known.GatewayCheck();
    EXPECT_FALSE(log.contains("LoginGatewayCheckBefore"));
    EXPECT_FALSE(log.contains("GateWayCheck"));
    EXPECT_EQ(log.count("DataAnalysisMgr:onEvent everydaylogin"), 1u);
}

}  // namespace
