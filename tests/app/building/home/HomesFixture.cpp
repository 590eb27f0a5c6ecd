/*
 * Helpers that put the client in a known VIP state and build time records for server messages.
 * setVip changes the level locally through the item manager, then delivers the running state as a
 * pushed buff list and waits on that push.
 */
#include "app/building/home/HomesFixture.h"

#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/net/CommandMessage.h"

namespace homestest {

using plat::Record;

::testing::AssertionResult HomesFixture::stepFramesUntil(const std::function<bool()>& done) { return stepUntil(done); }

void HomesFixture::setVip(int64_t level, bool active) {
    auto& items = varo::mgr<varo::ItemMgr>();
    const int64_t now = items.GetItemCount(varo::objectCateID::VIP_LV, 0);
    // AddItem takes a difference, not a target: going from level 3 to 5 adds 2, from 5 to 3 adds
    // -2.
    items.AddItem({varo::objectCateID::VIP_LV, 0}, level - now, varo::ItemMgr::IfMissing::Create);
    Record buffs = Record::array();
    // When inactive, the list is still pushed but empty, so the client gets a message in both
    // cases.
    if (active)
        buffs.push_back(
            {{"timeInfo", {{"timeID", 9100}, {"remaining", 86400}, {"interval", 86400}}},
             {"addProperty", {{{"addPropertyID", varo::PropertyAdditionID::VipActiveBuff}, {"value", 1}}}}});
    pushAndWait({{"cmd", "CMD_BUFF_MODULE"},
                 {"action", "STC_REQUEST_BUFF_PROPERTY_LIST_BACK"},
                 {"pbtype", "tutorial.BuffPropertyListPB"},
                 {"record", {{"buffList", buffs}}}});
}

Record timeRecord(int64_t timeID, int64_t remaining, int64_t interval, int64_t queueCate) {
    return {{"timeID", timeID}, {"remaining", remaining}, {"interval", interval}, {"queueCate", queueCate}};
}

}  // namespace homestest
