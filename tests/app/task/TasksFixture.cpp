/*
 * Brings the task manager up against the demo account for a test and builds the server messages a
 * test pushes to it. SetUp and TearDown bracket a test by removing the stored recommend key, so a
 * value left by one run does not reach the next. play() comes before a test relies on the task
 * lists, since it connects and sets the player's id. pushAndWait() carries the built records, and
 * setVip() uses it twice.
 */
#include "app/task/TasksFixture.h"

#include "app/constant/global.h"
#include "app/constant/objectCate.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/buff/VipLogic.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/task/TaskMgr.h"
#include "platform/store/Settings.h"

namespace tasks {

using plat::Record;

namespace {
std::string recommendKey() { return "recommendTask_" + std::to_string(TasksFixture::kSelf); }
}  // namespace

void TasksFixture::SetUp() { plat::Settings::shared().remove(recommendKey()); }

void TasksFixture::TearDown() {
    // The subscriptions go before resetGlobal(), so no listener of the test is still attached
    // while the registry is reset.
    subs.clear();
    varo::TaskMgr::setChallengeReminder(nullptr);
    varo::TaskMgr::setAchievementPopupAllowed(nullptr);
    plat::Settings::shared().remove(recommendKey());
    varo::resetGlobal();
}

void TasksFixture::play() {
    ASSERT_TRUE(connectAndLoadStore(startofplay::demoAccount()));
    varo::mgr<varo::PlayerMgr>().SetPayerid(kSelf);
    varo::mgr<varo::BuffMgr>();
    auto& tasks = varo::mgr<varo::TaskMgr>();
    tasks.InitTask();
    // Waits for the manager's notice and for the limit task's data together; either alone would
    // let a test start on half-loaded lists.
    ASSERT_TRUE(stepUntil([&] { return noticesOf("TaskMgr") == 1 && tasks.isLimitTaskDataBack().id != 0; }));
}

void TasksFixture::pushAndWait(const Record& message, const std::function<bool()>& done) {
    push(message);
    ASSERT_TRUE(stepUntil(done));
}

// Each state makes one quest, with ids counting up from firstID: states {0, 1} from 10 give quests
// 10 and 11. An empty list gives a category without quests.
Record TasksFixture::questList(int64_t cate, const std::vector<int64_t>& states, int64_t firstID) {
    Record list = Record::array();
    int64_t id = firstID;
    for (int64_t state : states)
        list.push_back({{"questID", {{"ObjectID", id++}, {"PrivateID", 1}}}, {"state", state}, {"startTime", ""}});
    return {{"cmd", "CMD_QUEST_MODULE"},
            {"action", "STC_AUTOREFREH_BACK"},
            {"pbtype", "tutorial.QuestCatePB"},
            {"record", {{"err", 0}, {"cate", cate}, {"questList", list}}}};
}

Record TasksFixture::progress(Record records) {
    return {{"cmd", "CMD_GAME_TASK"},
            {"action", "STC_SYN_CLIENT_TASK_PROCESS"},
            {"pbtype", "tutorial.GroupTaskPB"},
            {"record", {{"taskGroup", std::move(records)}}}};
}

// Status 1 comes with a goal reached, 2 of 2; other statuses stand at 1 of 2.
Record TasksFixture::task(int64_t id, int64_t status, int64_t type) {
    return {{"TaskID", id},
            {"status", status},
            {"taskType", type},
            {"targetGroup", Record::array({{{"targetNum", 2}, {"targetFinishNum", status == 1 ? 2 : 1}}})}};
}

void TasksFixture::setVip(int64_t level, int64_t activationSeconds) {
    // The push carries a change, not a total: from level 2 to 5 it sends 3, and downwards a
    // negative count.
    const int64_t delta = level - varo::mgr<varo::PlayerMgr>().GetGoodsCount(varo::objectCateID::VIP_LV);
    if (delta != 0)
        pushAndWait(
            {{"cmd", "CMD_STORE_HOUSE"},
             {"action", "STC_USE_OR_ADD_OBJECT_BACK"},
             {"pbtype", "tutorial.StoreHouseMsg"},
             {"record",
              {{"item", Record::array({{{"objectid", {{"ObjectID", 356}, {"PrivateID", 0}}}, {"Count", delta}}})}}}},
            [&] { return varo::mgr<varo::PlayerMgr>().GetGoodsCount(varo::objectCateID::VIP_LV) == level; });
    // An empty buff list is pushed too, for that is how an earlier activation ends.
    Record buffs = Record::array();
    if (activationSeconds > 0)
        buffs.push_back({{"timeInfo", {{"timeID", 9450}, {"remaining", activationSeconds}, {"interval", 86400}}},
                         {"addProperty", Record::array({{{"addPropertyID", 450}, {"value", 1}}})},
                         {"buffType", 1}});
    pushAndWait({{"cmd", "CMD_BUFF_MODULE"},
                 {"action", "STC_REQUEST_BUFF_PROPERTY_LIST_BACK"},
                 {"pbtype", "tutorial.BuffPropertyListPB"},
                 {"record", {{"buffList", buffs}}}},
                [&] { return varo::VipLogic::IsVipActive() == (activationSeconds > 0); });
}

}  // namespace tasks
