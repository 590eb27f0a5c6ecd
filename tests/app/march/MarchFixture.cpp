#include "app/march/MarchFixture.h"

#include <cstdlib>
#include "app/controllers/BuildingOpeners.h"
#include "app/models/barracks/BarracksMgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"

#include "platform/core/FrameLoop.h"
#include "platform/render/Offscreen.h"

namespace marchtest {

using plat::Record;

namespace {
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

MarchFixture::MarchFixture() {
    varo::setNavigator(std::make_unique<RecordingNavigator>(pushed));
    connectionWork_ = plat::sharedScheduler().scheduleUpdate([this](double) { conn->update(); });
}

MarchFixture::~MarchFixture() {
    kit.scene().removeAllChildren();
    varo::setNavigator(std::make_unique<varo::Navigator>());
}

void MarchFixture::loadDemoCity() {
    connectTo(startofplay::demoAccount());
    auto& center = varo::mgr<varo::ItemCenter>();
    varo::mgr<varo::CityMgr>();
    varo::mgr<varo::TimeQueueMgr>();
    varo::mgr<varo::BarracksMgr>();
    // The managers that hear the pushes, made before any push comes.
    varo::mgr<varo::ArmyMgr>();
    varo::mgr<varo::WorldMapMgr>();
    center.ReqInitGameData();
    ASSERT_TRUE(
        stepUntil([&] { return center.libdataready() && varo::mgr<varo::CityMgr>().GetCurrentCityItem() != nullptr; }));
}

void MarchFixture::pushAndWait(const Record& message) {
    push(message);
    ASSERT_TRUE(handleRepliesSoFar());
}

bool MarchFixture::waitForRequests(int cmd, int action, size_t count) {
    return stepUntil([&] { return receivedFor(cmd, action).size() >= count; }) && handleRepliesSoFar();
}

void MarchFixture::setIdleTroops(const std::vector<std::pair<int64_t, int64_t>>& troops) {
    Record idle = Record::array();
    for (auto [id, count] : troops) idle.push_back({{"troopID", id}, {"count", count}});
    Record groups = Record::array();
    if (!idle.empty()) groups.push_back({{"state", 1}, {"troopData", idle}});
    pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                 {"action", "STC_UPDATE_TROOP_CENTER"},
                 {"pbtype", "tutorial.CityDataPB"},
                 {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"troopData", groups}}}});
}

void MarchFixture::advance(double seconds) { kit.advance(seconds); }

void MarchFixture::keepPicture(const std::string& name) {
    const char* folder = std::getenv("VARO_SCREEN_PICTURES");
    if (!folder) return;
    plat::render::OffscreenTarget target;
    if (!target.ok()) return;
    target.drawFrame();
    target.savePng(std::string(folder) + "/" + name + ".png");
}

}  // namespace marchtest
