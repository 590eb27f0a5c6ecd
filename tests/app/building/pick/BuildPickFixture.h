#pragma once
// The build screens on the screen test kit: the English texts, a current
// city of the test's making (buildings at their levels and running work,
// resources, held items), a recording city view bound in place of the city
// scene, and the screens opened by name recorded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/building/BuildScreens.h"
#include "app/kit/city/CityCamera.h"
#include "app/models/city/BuildingItem.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemMgr.h"

namespace buildpick_test {

struct RecordingCamera final : varo::CityCamera {
    std::vector<std::string> calls;
    void moveToBuildPos(int slot, int type) override {
        calls.push_back("build " + std::to_string(slot) + " " + std::to_string(type));
    }
    void moveToUpgradePos(int64_t oid, int64_t pid) override {
        calls.push_back("upgrade " + std::to_string(oid) + " " + std::to_string(pid));
    }
    void moveBack(std::function<void()> done) override {
        calls.push_back("back");
        if (done) done();
    }
    void addBuildingLayer(int slot, int type) override {
        calls.push_back("preview " + std::to_string(slot) + " " + std::to_string(type));
    }
    size_t count(const std::string& prefix) const {
        size_t n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
};

class BuildPickTest : public views_test::ViewsTest {
public:
    BuildPickTest() {
        varo::mgr<varo::CityMgr>().SetCurrentCityItem(varo::CityItem(1));
        varo::ScreenRegistry::global().clearOpened();
        varo::buildscreens::setDesktopForTests([this] { return desktop; });
    }
    ~BuildPickTest() override {
        varo::buildscreens::setDesktopForTests({});
        varo::ScreenRegistry::global().clearOpened();
    }

    varo::CityItem& city() { return *varo::mgr<varo::CityMgr>().GetCurrentCityItem(); }
    // A building at its level; with `remaining` its build runs that long.
    void stand(int64_t type, int64_t instance, int64_t level, int64_t remaining = 0, int64_t tag = 0) {
        const varo::ObjectIdPair id{type, instance};
        auto item = std::make_unique<varo::BuildingItem>(id);
        item->mapBlock_.lv = level;
        item->mapBlock_.posInfo.x = tag;
        varo::TimeInfo record;
        record.timeID = remaining > 0 ? 1000 + type % 1000 * 10 + instance : 0;
        record.remaining = remaining;
        record.interval = remaining;
        record.endTime = remaining > 0 ? "2026-12-31 10:00:00" : "";
        item->SetTimeInfo(record);
        city().SaveBuilding(id, std::move(item));
    }
    void setResources(double amount) {
        for (int64_t r : {357, 358, 359, 360, 341}) city().setResource(r, amount);
    }
    void hold(int64_t item, int64_t count) {
        auto& items = varo::mgr<varo::ItemMgr>();
        items.AddItem({item, 0}, count - items.GetItemCount(item, 0), varo::ItemMgr::IfMissing::Create);
    }
    // Takes every shown node off the kit's scene, each cleaned up.
    void clearScene() { kit.scene().removeAllChildren(true); }
    std::vector<std::string> openedNames() const {
        std::vector<std::string> out;
        for (const auto& o : varo::ScreenRegistry::global().opened()) out.push_back(o.name);
        return out;
    }

    bool desktop = true;
    RecordingCamera camera;
    plat::Subscription cameraBinding = varo::bindCityCamera(camera);
};

}  // namespace buildpick_test
