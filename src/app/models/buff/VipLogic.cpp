/*
 * Answers the VIP questions from three places: the activation buff held by BuffMgr, the player's
 * VIP_LV count and the VIP tables. BuffMgr calls GetVipAddition for its totals, so these functions
 * ask it for a single buff and not for a total, which would recurse without end.
 */
#include "app/models/buff/VipLogic.h"

#include "app/Mgr.h"
#include "app/config/ltable/VIPLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Player.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/player/PlayerMgr.h"

namespace varo::VipLogic {

namespace {
int64_t vipLevel() { return mgr<PlayerMgr>().GetGoodsCount(objectCateID::VIP_LV); }
}  // namespace

std::shared_ptr<TimeInfo> GetActiveTime() {
    const HeldBuff* buff = mgr<BuffMgr>().GetBuff(PropertyAdditionID::VipActiveBuff);
    return buff ? buff->timeInfo : nullptr;
}

// Holding the buff is not enough: its countdown can run out before a new list removes it from the
// map.
bool IsVipActive() {
    auto time = GetActiveTime();
    return time && time->remaining > 0;
}

int64_t GetBuildingSpeedUpTime() {
    const int64_t level = IsVipActive() ? vipLevel() : 0;
    return static_cast<int64_t>(VIPLT::GetVIPCount(WholeDefine::Vip_cate::BuildingSpeedUp, level).value_or(0));
}

bool IsCanAutoCompleteTask(int64_t vipCate) {
    if (!IsVipActive()) return false;
    auto value = VIPLT::GetVIPCount(vipCate, vipLevel());
    return value && *value == 1;
}

double GetVipCount(int64_t vipCate) { return VIPLT::GetVIPCount(vipCate, vipLevel()).value_or(0); }

double GetVipAddition(int64_t propertyID) {
    if (!IsVipActive()) return 0;
    auto benefits = VIPLT::GetBenefits(vipLevel());
    if (!benefits) return 0;
    auto it = benefits->find(propertyID);
    return it == benefits->end() ? 0 : it->second;
}

}  // namespace varo::VipLogic
