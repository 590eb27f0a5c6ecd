/*
 * Puts the demo account's troops and bag into the state a test needs, by two routes. Loading
 * connects and waits for the item data, and has to come before the other helpers. Troop and goods
 * changes then travel as store-house messages that are handled before the helper returns, while
 * setting an owned count writes straight to the item model. A failed ASSERT here ends only the
 * helper, though gtest skips the test body when it happens during SetUp.
 */
#include "app/troops/upgrade/TroopUpgradeFixture.h"

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/Label.h"
#include "platform/net/CommandMessage.h"

namespace troopupgradetest {

using plat::Record;

void TroopUpgradeFixture::loadDemoAccount() {
    connectTo(startofplay::demoAccount());
    // These results are discarded: the calls only make sure each manager has been obtained before
    // the item data is requested.
    varo::mgr<varo::BarracksMgr>();
    varo::mgr<varo::BagMgr>();
    varo::mgr<varo::PlayerMgr>();
    varo::mgr<varo::GuideMgr>();
    auto& items = varo::mgr<varo::ItemCenter>();
    bool ready = false;
    // Subscribed before the request, so a DataReady raised early still sets the flag that the wait
    // below polls.
    auto sub = items.addEventListener<varo::ItemCenter::DataReady>([&] { ready = true; });
    items.RetrieveItems();
    ASSERT_TRUE(stepUntil([&] { return ready; }));
}

void TroopUpgradeFixture::pushTroop(int64_t troopID, int64_t level, int64_t intensiveLv, int64_t intensiveExp) {
    Record troopData{{"lv", level},
                     {"intensiveLv", intensiveLv},
                     {"intensiveExp", intensiveExp},
                     {"intensiveBuff", Record::array()},
                     {"intensivePower", 0}};
    push({{"cmd", "CMD_STORE_HOUSE"},
          {"action", "STC_USE_UPDATE_OBJECT_BACK"},
          {"pbtype", "tutorial.StoreHouseMsg"},
          {"record",
           {{"item", Record::array({{{"objectid", {{"ObjectID", troopID}, {"PrivateID", 0}}},
                                     {"Count", 1},
                                     {"troopData", troopData}}})}}}});
    ASSERT_TRUE(handleRepliesSoFar());
}

// Count carries the change, not the new total, and may be negative: with 5 held, 55 makes 60 and
// -55 brings it back to 5.
void TroopUpgradeFixture::pushGoods(int64_t objectID, int64_t delta) {
    push({{"cmd", "CMD_STORE_HOUSE"},
          {"action", "STC_USE_UPDATE_OBJECT_BACK"},
          {"pbtype", "tutorial.StoreHouseMsg"},
          {"record",
           {{"item", Record::array({{{"objectid", {{"ObjectID", objectID}, {"PrivateID", 0}}}, {"Count", delta}}})}}}});
    ASSERT_TRUE(handleRepliesSoFar());
}

void TroopUpgradeFixture::setOwned(int64_t objectID, int64_t count) {
    auto& items = varo::mgr<varo::ItemMgr>();
    const int64_t now = items.GetItemCount(objectID, 0);
    const varo::ObjectIdPair pair{objectID, 0};
    // AddItem takes a difference, so going from 45 held to 40 passes -5. An entry is created only
    // when the bag has none for the pair.
    items.AddItem(pair, count - now,
                  items.holds(pair) ? varo::ItemMgr::IfMissing::Skip : varo::ItemMgr::IfMissing::Create);
}

// A null button and a button without a label both give an empty string, so a comparison fails
// instead of crashing.
std::string TroopUpgradeFixture::labelOf(const varo::UIPushButton* button) {
    auto* l = button ? button->getButtonLabel() : nullptr;
    return l ? l->getString() : std::string();
}

}  // namespace troopupgradetest
