// The VIP rules against the shipped VIP tables, with the VIP level and the
// activation buff coming from the server over loopback.
#include "app/config/ltable/VIPLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/whole/Player.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/buff/VipLogic.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/player/PlayerMgr.h"
#include "app/recharge/RechargeFixture.h"

namespace recharge {
namespace {

using plat::Record;
namespace cate = varo::WholeDefine::Vip_cate;

class VipRules : public RechargeFixture {
protected:
    // The fixture's own setup and the login come first, since the helpers below push messages to a
    // running session. The two `mgr` calls are made for their effect alone; their results are
    // dropped.
    void SetUp() override {
        RechargeFixture::SetUp();
        play();
        varo::mgr<varo::ItemCenter>();
        varo::mgr<varo::BuffMgr>();
    }
    void setLevel(int64_t level) {
        // The level is held as the count of goods 356 and the message carries a change, not a
        // total: going from 9 to 7 sends -2. With no difference there is nothing to send.
        const int64_t delta = level - varo::mgr<varo::PlayerMgr>().GetGoodsCount(356);
        if (delta == 0) return;
        push({{"cmd", "CMD_STORE_HOUSE"},
              {"action", "STC_USE_OR_ADD_OBJECT_BACK"},
              {"pbtype", "tutorial.StoreHouseMsg"},
              {"record",
               {{"item", Record::array({{{"objectid", {{"ObjectID", 356}, {"PrivateID", 0}}}, {"Count", delta}}})}}}});
        // The push is handled later, so the helper waits until the level has arrived; without this
        // a test would read the old one.
        ASSERT_TRUE(stepUntil([&] { return varo::mgr<varo::PlayerMgr>().GetGoodsCount(356) == level; }));
    }
    // The buff list: the activation buff with `seconds` left, or none.
    void setActivation(int64_t seconds) {
        // An empty list is how the server says that no buff runs, so 0 seconds sends the list
        // without an entry and ends an activation set before.
        Record buffs = Record::array();
        if (seconds > 0)
            buffs.push_back({{"timeInfo", {{"timeID", 9450}, {"remaining", seconds}, {"interval", 86400}}},
                             {"addProperty", Record::array({{{"addPropertyID", 450}, {"value", 1}}})},
                             {"buffType", 1}});
        push({{"cmd", "CMD_BUFF_MODULE"},
              {"action", "STC_REQUEST_BUFF_PROPERTY_LIST_BACK"},
              {"pbtype", "tutorial.BuffPropertyListPB"},
              {"record", {{"buffList", buffs}}}});
        // Waits until the activation is present or absent as asked, which is the state the VIP
        // rules read.
        ASSERT_TRUE(stepUntil([&] { return (varo::VipLogic::GetActiveTime() != nullptr) == (seconds > 0); }));
    }
};

TEST_F(VipRules, EachRuleFollowsTheLevelOnlyWhileTheActivationRuns) {
    using varo::VipLogic::GetBuildingSpeedUpTime;
    using varo::VipLogic::GetVipAddition;
    using varo::VipLogic::IsCanAutoCompleteTask;
    using varo::VipLogic::IsVipActive;
    const int64_t levelZeroSpeedUp = 300;
    struct Case {
        int64_t level;
        int64_t activation;
        bool active;
        bool daily;
        bool alliance;
        double stone;  // property 416
        double march;  // property 421
    };
    // Level 9 without the activation gets less than level 1 with it. Daily quests complete
    // themselves at level 7 but not at 1, and alliance quests at 8 but not at 7.
    const std::vector<Case> cases = {
        {9, 0, false, false, false, 0, 0},  // no buff: level 0's speed-up, no additions
        {7, 3600, true, true, false, 0, 0},
        {8, 3600, true, true, true, 0, 0},
        {1, 3600, true, false, false, 0.04, 0},
    };
    for (const Case& c : cases) {
        setLevel(c.level);
        setActivation(c.activation);
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(IsVipActive(), c.active);
        // With the activation running the expected time is read from the shipped table. A missing
        // entry becomes -1, so it fails the comparison.
        const int64_t speedUp = c.active
                                    ? int64_t(varo::VIPLT::GetVIPCount(cate::BuildingSpeedUp, c.level).value_or(-1))
                                    : levelZeroSpeedUp;
        EXPECT_EQ(GetBuildingSpeedUpTime(), speedUp);
        EXPECT_EQ(IsCanAutoCompleteTask(cate::DailyQuestAutoComplete), c.daily);
        EXPECT_EQ(IsCanAutoCompleteTask(cate::AllianceQuestAutoComplete), c.alliance);
        // The two additions are compared at level 1 alone; the zeros in the other rows are
        // placeholders for columns not read there.
        if (c.level != 1) continue;
        EXPECT_DOUBLE_EQ(GetVipAddition(416), c.stone);
        EXPECT_DOUBLE_EQ(GetVipAddition(421), c.march);
    }
    // Ties the constant to the table, so a change of level 0's entry shows up here and not just as
    // a failure of the inactive case.
    EXPECT_EQ(varo::VIPLT::GetVIPCount(cate::BuildingSpeedUp, 0).value_or(0), levelZeroSpeedUp);
}

TEST_F(VipRules, TheActivationEndsWithItsCountdownWithoutAWordFromTheServer) {
    setLevel(9);
    setActivation(10);
    EXPECT_TRUE(varo::VipLogic::IsVipActive());
    // 9 of the 10 seconds leave one, so the activation still holds; 2 more make 11 and pass its
    // end.
    clock.advance(9);
    EXPECT_TRUE(varo::VipLogic::IsVipActive());
    clock.advance(2);
    EXPECT_FALSE(varo::VipLogic::IsVipActive());
    // The level is still 9, yet the speed-up falls back to level 0's 300 seconds and the addition
    // to 0, because the rules ask for the running activation before they look at the level.
    EXPECT_EQ(varo::VipLogic::GetBuildingSpeedUpTime(), 300);
    EXPECT_DOUBLE_EQ(varo::VipLogic::GetVipAddition(416), 0);
}

}  // namespace
}  // namespace recharge
