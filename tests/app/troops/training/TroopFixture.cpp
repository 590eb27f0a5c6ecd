/*
 * Turns model events into text lines in one shared list and builds the nested records that tests
 * push as server messages. The constructor subscribes before a test enters a city or connects, so
 * events raised during loading are heard too; connectAndLoad empties the list at its end, leaving
 * a test with its own events. enterCity fills local managers only, while pushAndHandle needs the
 * connection made by connectAndLoad.
 */
#include "app/troops/training/TroopFixture.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/support/HeardEvents.h"

namespace troops {

using plat::Record;

TroopFixture::TroopFixture() {
    // The listeners capture this and write to heard, so they must not outlive the fixture: subs
    // holds them until TearDown clears it.
    subs += varo::mgr<varo::TimeQueueMgr>().addModuleEventListener([this](const varo::TimeQueueMgr::QueueChanged& e) {
        heard.push_back(e.op + " " + std::to_string(e.queueType) + " " + std::to_string(e.timeID));
    });
    subs += barracks().addModuleEventListener([this](const varo::BarracksMgr::TroopsChanged& e) {
        std::string line = "troops CHANGE";
        // Id 0 stands for no particular troop and is left off: 80000 gives "troops CHANGE 80000",
        // 0 the bare line.
        if (e.troopID != 0) line += " " + std::to_string(e.troopID);
        heard.push_back(line);
    });
    // The event type is spelled out because this lambda has no parameter to deduce it from.
    subs += barracks().addModuleEventListener<varo::BarracksMgr::TrainingAnswered>(
        [this] { heard.emplace_back("troops TRAINING_ANSWERED"); });
    using varo::BarracksMgr;
    testutil::hearNames<BarracksMgr::TroopCureBack>(barracks(), heard, subs);
    testutil::hearNames<varo::CityMgr::BunkerStateRefresh>(varo::mgr<varo::CityMgr>(), heard, subs);
    testutil::hearNames<BarracksMgr::BarracksRefresh, BarracksMgr::TroopLevelUp,
                        BarracksMgr::TroopIntensivePopAddValue>(barracks(), heard, subs);
}

varo::BarracksMgr& TroopFixture::barracks() { return varo::mgr<varo::BarracksMgr>(); }

void TroopFixture::enterCity(const std::vector<std::tuple<int64_t, int64_t, int64_t>>& buildings,
                             const std::vector<std::pair<int64_t, double>>& resources) {
    varo::CityItem city(varo::ObjectIdPair{30001, 1});
    city.setBuilding(20000, 1, 10);
    for (auto [type, instance, level] : buildings) city.setBuilding(type, instance, level);
    for (auto [goods, amount] : resources) city.setResource(goods, amount);
    auto& cities = varo::mgr<varo::CityMgr>();
    // Handed over last, once buildings and resources are set, so the manager gets a filled city.
    cities.SetCurrentCityItem(city);
}

void TroopFixture::leaveCity() { varo::mgr<varo::CityMgr>().clearData(); }

void TroopFixture::connectAndLoad(const Record& scenario) {
    connectTo(scenario);
    auto& items = varo::mgr<varo::ItemCenter>();
    bool ready = false;
    // Subscribed before the request goes out, so the answer cannot be missed. A failed ASSERT
    // below leaves only this helper; the calling test runs on.
    auto sub = items.addEventListener<varo::ItemCenter::DataReady>([&] { ready = true; });
    items.RetrieveItems();
    ASSERT_TRUE(stepUntil([&] { return ready; }));
    heard.clear();
}

void TroopFixture::pushAndHandle(const Record& message) {
    push(message);
    ASSERT_TRUE(handleRepliesSoFar());
}

// {{80000, 120}} becomes [{key: 80000, value: 120}]; order and duplicates are kept, and an empty
// list gives an empty array.
Record amounts(const std::vector<std::pair<int64_t, int64_t>>& list) {
    Record r = Record::array();
    for (auto [k, v] : list) r.push_back({{"key", k}, {"value", v}});
    return r;
}

namespace {
Record city() { return {{"ObjectID", 30001}, {"PrivateID", 1}}; }
// remaining fills both fields, so a queue built with 60 has its whole interval of 60 still to run.
Record timeInfo(int64_t timeID, int64_t queueCate, int64_t remaining) {
    return {{"timeID", timeID}, {"queueCate", queueCate}, {"remaining", remaining}, {"interval", remaining}};
}
Record troopMessage(const char* action, const char* type, Record record) {
    return {{"cmd", "CMD_TROOP_MODULE"}, {"action", action}, {"pbtype", type}, {"record", std::move(record)}};
}
}  // namespace

Record productQueue(int64_t timeID, int64_t queueCate, int64_t remaining, const Record& troop) {
    return {
        {"timeID", timeID}, {"troop", troop}, {"timeInfo", timeInfo(timeID, queueCate, remaining)}, {"city", city()}};
}
// Unlike productQueue, the timeID appears only inside timeInfo; cureFinish nests it the same way,
// while productFinish has it at the top level.
Record cureQueue(int64_t timeID, int64_t queueCate, int64_t remaining, const Record& troop) {
    return {{"troop", troop}, {"timeInfo", timeInfo(timeID, queueCate, remaining)}, {"city", city()}};
}
Record productList(const Record& queues) {
    return troopMessage("STC_TROOP_PRODUCT_DATA_BACK", "tutorial.TroopProductDataPB", {{"troopProductList", queues}});
}
Record cureList(const Record& queues) {
    return troopMessage("STC_REQUEST_CURE_TROOP_LIST_BACK", "tutorial.CureTroopListPB", {{"cureTroopList", queues}});
}
Record productFinish(int64_t timeID) {
    return troopMessage("STC_TROOP_PRODUCT_FINISH", "tutorial.TroopProductPB", {{"timeID", timeID}});
}
Record cureFinish(int64_t timeID, int64_t queueCate) {
    return troopMessage("STC_CURE_TROOP_FINISH", "tutorial.CureTroopPB",
                        {{"timeInfo", {{"timeID", timeID}, {"queueCate", queueCate}}}});
}
// {{1, {{80000, 5}}}} gives one entry with state 1 and troopData [{troopID: 80000, count: 5}]. A
// group without troops still sends its state with an empty list.
Record troopCentre(const std::vector<std::pair<int64_t, std::vector<std::pair<int64_t, int64_t>>>>& groups,
                   int64_t cityObjectID) {
    Record data = Record::array();
    for (const auto& [state, troops] : groups) {
        Record list = Record::array();
        for (auto [id, count] : troops) list.push_back({{"troopID", id}, {"count", count}});
        data.push_back({{"state", state}, {"troopData", list}});
    }
    return troopMessage("STC_UPDATE_TROOP_CENTER", "tutorial.CityDataPB",
                        {{"cityID", {{"ObjectID", cityObjectID}, {"PrivateID", 1}}}, {"troopData", data}});
}

}  // namespace troops
