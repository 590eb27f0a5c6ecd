/*
 * Loads the demo city before each test, gives tests the current city's record to read or edit, and
 * brings the gold to a chosen amount.
 */
#include "app/prison/PrisonFixture.h"

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/objectCate.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/net/CommandMessage.h"

namespace prisontest {

void PrisonFixture::SetUp() { loadDemoCity(); }

varo::CityItem& PrisonFixture::city() { return *varo::mgr<varo::CityMgr>().GetCurrentCityItem(); }

void PrisonFixture::holdGold(int64_t amount) {
    auto& items = varo::mgr<varo::ItemMgr>();
    const int64_t now = items.GetItemCount(varo::objectCateID::GOLD, 0);
    // AddItem takes a difference: asking for 500 with 800 held passes -300.
    items.AddItem({varo::objectCateID::GOLD, 0}, amount - now, varo::ItemMgr::IfMissing::Create);
}

}  // namespace prisontest
