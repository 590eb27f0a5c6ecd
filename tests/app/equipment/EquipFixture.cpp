/*
 * Gives the equipment tests their connection, their city and hand-made server data. The
 * constructor subscribes before a test connects, so changes of the craft queue and craft successes
 * are recorded from the first message on. Tests then load an account, and may set the city or push
 * a craft list built from craft() entries.
 */
#include "app/equipment/EquipFixture.h"

#include "app/Mgr.h"
#include "app/constant/whole/Queues.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/queue/TimeQueueMgr.h"

namespace equip {

using plat::Record;

EquipFixture::EquipFixture() {
    varo::mgr<varo::EquipCardMgr>();
    subs += varo::mgr<varo::TimeQueueMgr>().addModuleEventListener([this](const varo::TimeQueueMgr::QueueChanged& e) {
        // Changes of other queue types are dropped here, so tests can compare the whole of
        // queueEvents.
        if (e.queueType == varo::WholeDefine::QueueType::EquipMergeProQue)
            queueEvents.push_back(e.op + " " + std::to_string(e.timeID));
    });
    subs += varo::mgr<varo::EquipCardMgr>().addEventListener(
        [this](const varo::EquipCardMgr::MergeEquipmentSuccess& e) { crafted.push_back(e.reelID); });
}

::testing::AssertionResult EquipFixture::connectAndLoad(const Record& scenario) {
    return connectAndLoadStore(scenario);
}

void EquipFixture::enterCity() {
    varo::CityItem city(varo::ObjectIdPair{30001, 1});
    varo::mgr<varo::CityMgr>().SetCurrentCityItem(city);
}

::testing::AssertionResult EquipFixture::pushCraftList(const Record& entries) {
    // Counted before the push, so that a notice from earlier traffic cannot end the wait.
    const size_t before = noticesOf("EquipCardMgr");
    push({{"cmd", "CMD_EQUIP_CARD"},
          {"action", "STC_MERGE_EQUIP_LIST_BACK"},
          {"pbtype", "tutorial.MergeEquipListPB"},
          {"record", {{"mergeList", entries}}}});
    return stepUntil([&] { return noticesOf("EquipCardMgr") > before; });
}

Record EquipFixture::craft(int64_t timeID, int64_t reel, int64_t remaining) {
    // The timeID is written both on the entry and inside its timeInfo, and the two must agree.
    return {{"timeID", timeID},
            {"timeInfo", {{"timeID", timeID}, {"remaining", remaining}, {"interval", 300}, {"queueCate", 5}}},
            {"reelID", reel},
            {"city", {{"ObjectID", 30001}, {"PrivateID", 1}}},
            {"item", Record::array({{{"key", 70000}, {"value", 1}}})}};
}

// Count, sockets and wearers are set from the arguments; other fields of the row keep their
// defaults.
varo::itemcentercmd::StoreEntry EquipFixture::piece(int64_t objectID, int64_t privateID, int64_t count,
                                                    std::vector<varo::itemcentercmd::GemSlot> gems,
                                                    std::vector<varo::ObjectIdPair> worn) {
    varo::itemcentercmd::StoreEntry e;
    e.objectid = {objectID, privateID};
    e.Count = count;
    e.equipData.gemSlot = std::move(gems);
    e.equipData.belongList = std::move(worn);
    return e;
}

}  // namespace equip
