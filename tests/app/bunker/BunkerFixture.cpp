#include "app/bunker/BunkerFixture.h"

#include <cstdlib>

#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/objectCate.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/models/barracks/BarracksMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/net/CommandMessage.h"
#include "platform/render/Offscreen.h"

namespace bunkertest {

using plat::Record;

namespace {

// Records the screens asked for by name and opens none: the tests build
// the screens themselves.
class RecordingNavigator : public varo::Navigator {
public:
    explicit RecordingNavigator(std::vector<Pushed>& pushed) : pushed_(pushed) {}
    void pushViewController(const std::string& screen, const Record& args, bool isRoot) override {
        steps_.push_back("push " + screen);
        pushed_.push_back({screen, args, isRoot});
    }

private:
    std::vector<Pushed>& pushed_;
};

}  // namespace

BunkerFixture::BunkerFixture() {
    varo::setNavigator(std::make_unique<RecordingNavigator>(pushed));
    // The kit starts its frame loop afresh, which drops the connection's
    // frame work: it is scheduled again on the kit's loop.
    connectionWork_ = plat::sharedScheduler().scheduleUpdate([this](double) { conn->update(); });
}

BunkerFixture::~BunkerFixture() {
    kit.scene().removeAllChildren();
    varo::setNavigator(std::make_unique<varo::Navigator>());
}

void BunkerFixture::loadDemoCity() { loadDemoCity(startofplay::demoAccount()); }

void BunkerFixture::loadDemoCity(const Record& scenario) {
    connectTo(scenario);
    auto& center = varo::mgr<varo::ItemCenter>();
    varo::mgr<varo::CityMgr>();
    varo::mgr<varo::TimeQueueMgr>();
    varo::mgr<varo::BarracksMgr>();
    center.ReqInitGameData();
    ASSERT_TRUE(
        stepUntil([&] { return center.libdataready() && varo::mgr<varo::CityMgr>().GetCurrentCityItem() != nullptr; }));
    // The idle troops of the demo account's troop centre.
    setIdleTroops({{80000, 1200}, {80001, 800}, {80002, 500}, {81000, 300}, {82000, 150}});
}

void BunkerFixture::pushAndWait(const Record& message) {
    push(message);
    ASSERT_TRUE(handleRepliesSoFar());
}

bool BunkerFixture::waitForRequests(int cmd, int action, size_t count) {
    return stepUntil([&] { return receivedFor(cmd, action).size() >= count; }) && handleRepliesSoFar();
}

void BunkerFixture::setGold(int64_t gold) {
    auto& items = varo::mgr<varo::ItemMgr>();
    const int64_t now = items.GetItemCount(varo::objectCateID::GOLD, 0);
    items.AddItem({varo::objectCateID::GOLD, 0}, gold - now, varo::ItemMgr::IfMissing::Create);
}

void BunkerFixture::setStock(int64_t resource, double amount) {
    varo::mgr<varo::CityMgr>().GetCurrentCityItem()->setResource(resource, amount);
}

void BunkerFixture::keepPicture(const std::string& name) {
    const char* folder = std::getenv("VARO_SCREEN_PICTURES");
    if (!folder) return;
    plat::render::OffscreenTarget target;
    if (!target.ok()) return;
    target.drawFrame();
    target.savePng(std::string(folder) + "/" + name + ".png");
}

Record amounts(const std::vector<std::pair<int64_t, int64_t>>& list) {
    Record r = Record::array();
    for (auto [k, v] : list) r.push_back({{"key", k}, {"value", v}});
    return r;
}

void BunkerFixture::setIdleTroops(const std::vector<std::pair<int64_t, int64_t>>& troops) {
    Record idle = Record::array();
    for (auto [id, count] : troops) idle.push_back({{"troopID", id}, {"count", count}});
    Record groups = Record::array();
    if (!idle.empty()) groups.push_back({{"state", 1}, {"troopData", idle}});
    pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                 {"action", "STC_UPDATE_TROOP_CENTER"},
                 {"pbtype", "tutorial.CityDataPB"},
                 {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"troopData", groups}}}});
}

void BunkerFixture::pushBunkerState(const std::vector<std::pair<int64_t, int64_t>>& troops, int64_t remaining) {
    pushAndWait({{"cmd", "CMD_CITY_MODULE"},
                 {"action", "STC_GET_PROTECT_TROOP_BACK"},
                 {"pbtype", "tutorial.BunkerDataPB"},
                 {"record",
                  {{"err", 0},
                   {"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                   {"timeInfo", {{"timeID", 8600}, {"remaining", remaining}, {"interval", 14400}, {"queueCate", 18}}},
                   {"troopList", amounts(troops)}}}});
}

}  // namespace bunkertest
