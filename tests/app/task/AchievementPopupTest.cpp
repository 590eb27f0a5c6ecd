// The achievement pop-up on the screen kit: its line by star level, one
// pop-up at a time, and the claim that moves it on to the next finished
// achievement or closes it.
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/ViewsFixture.h"
#include "app/models/task/TaskMgr.h"
#include "app/support/HandedReplies.h"
#include "app/views/task/AchievementInfo.h"
#include "platform/net/CommandMessage.h"

namespace {

using plat::Record;
using varo::AchievementInfo;
namespace gc = varo::globalcmd;

// Records the claims sent instead of sending them.
class RecordingSink : public varo::CommandSink {
public:
    void sendcmd(const plat::CommandMessage& m) override { actions.push_back(int(m.Action())); }
    std::vector<int> actions;
};

class AchievementPopup : public views_test::ViewsTest {
protected:
    AchievementPopup() {
        // A connection that is never opened: the task model's reply rows
        // register with it, and the test hands it the replies.
        varo::gModuleMgr().setObject("svrconn", std::make_shared<varo::Svrconn>(plat::Record{{"id", "svrconn"}}));
        varo::CmdPB::setSvrConn(&sink);
    }
    ~AchievementPopup() override { varo::CmdPB::setSvrConn(nullptr); }
    RecordingSink sink;

    void SetUp() override {
        varo::mgr<varo::TaskMgr>();
        // The empire list with two finished achievements.
        ASSERT_TRUE(
            testutil::handReply(gc::CMD_GAME_TASK, gc::STC_TASK_GET_TASK_LIST_BACK, "tutorial.GroupTaskPB",
                                {{"taskGroup", Record::array({{{"TaskID", 66101}, {"status", 1}, {"taskType", 4}},
                                                              {{"TaskID", 66192}, {"status", 1}, {"taskType", 4}},
                                                              {{"TaskID", 60103}, {"status", 0}}})}}));
    }
    static void claimed(int64_t id) {
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_TASK, gc::STC_TASK_CLAIM_PRIZE_BACK, "tutorial.GroupTaskPB",
                                        {{"error", 0}, {"taskid", id}}));
    }
};

TEST_F(AchievementPopup, TheLineFollowsTheStarLevel) {
    const std::pair<int64_t, const char*> cases[] = {
        {1, "achievement_info_1"}, {2, "achievement_info_1"}, {3, "achievement_info_3"}, {4, "achievement_info_2"}};
    for (const auto& [star, key] : cases) EXPECT_STREQ(AchievementInfo::infoKey(star), key) << star;
}

TEST_F(AchievementPopup, AClaimMovesOnToTheNextFinishedAchievementThenCloses) {
    auto popup = kit.show(AchievementInfo::create(66101), 99);
    EXPECT_TRUE(AchievementInfo::isOpen());
    EXPECT_EQ(kit.text("lab_achi_name"), varo::DescriptionLT::GetName(66101));
    // A second opening while one is open shows nothing.
    varo::ScreenRegistry::global().open(VARO_SCREEN("AchievementInfoController"), {{"id", 66192}});
    EXPECT_EQ(popup->shownID(), 66101);
    EXPECT_TRUE(log.contains("a pop-up is open already"));

    click("btn_general");
    EXPECT_EQ(sink.actions, (std::vector<int>{gc::CTS_TASK_CLAIM_PRIZE}));
    claimed(66101);
    EXPECT_EQ(popup->shownID(), 66192);
    EXPECT_EQ(kit.text("lab_achi_name"), varo::DescriptionLT::GetName(66192));
    EXPECT_EQ(popup->getParent(), running());
    claimed(66192);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(AchievementInfo::isOpen());
}

}  // namespace
