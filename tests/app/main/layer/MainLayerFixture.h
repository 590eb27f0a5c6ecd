#pragma once
// The main scene on the screen test kit, with the player's goods set
// through the item store and announced as the store announces them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/ViewsFixture.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/scenes/MainLayer.h"

namespace mainlayer_test {

class MainLayerTest : public views_test::ViewsTest {
protected:
    MainLayerTest() {
        varo::ScreenRegistry::global().clearOpened();
        varo::mgr<varo::CityMgr>().SetCurrentCityItem(varo::CityItem(varo::ObjectIdPair{30001, 1}));
        enter("MainScene");
    }
    ~MainLayerTest() override { varo::ScreenRegistry::global().clearOpened(); }

    varo::MainLayer& main() const { return kit.as<varo::MainLayer>("MainLayer"); }
    varo::UINavigationController& stack() const { return *varo::gNavigationController(); }

    // The player holds `count` of the goods (a city resource in the current
    // city); the store's event follows.
    static void hold(int64_t goods, int64_t count) {
        if (varo::ItemMgr::isCityResource(goods)) {
            varo::mgr<varo::CityMgr>().GetCurrentCityItem()->setResource(goods, double(count));
            varo::mgr<varo::PlayerMgr>().dispatchIDEvent({goods, 0});
            return;
        }
        auto& items = varo::mgr<varo::ItemMgr>();
        items.AddItem({goods, 0}, count - items.GetItemCount(goods, 0), varo::ItemMgr::IfMissing::Create);
        varo::mgr<varo::PlayerMgr>().dispatchIDEvent({goods, 0});
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }
};

}  // namespace mainlayer_test
