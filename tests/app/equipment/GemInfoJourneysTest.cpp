// A gem's information as a player looks it up, over loopback to the demo
// account (gems in the bag; the weapon 1030000_2 holds gems in sockets 1 and
// 2): from a hero's free weapon slot, its gem list and a gem's window; from
// the smithy's equipment list, the weapon's sockets and a set gem's window;
// each closed by the back key and left for the city.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/kit/items/EquipCell.h"
#include "app/support/MainSceneJourney.h"

namespace geminfo {

constexpr int64_t kAltarSlot = 1024, kSmithySlot = 1008;
const varo::ObjectIdPair kWeapon{1030000, 2};

class GemInfoJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The nth (from 0) widget of that name on the front, in drawing order.
    std::function<plat::Node*()> nthShown(const std::string& name, size_t n) const {
        return [this, name, n]() -> plat::Node* {
            std::vector<plat::Node*> found;
            std::function<void(plat::Node*)> look = [&](plat::Node* node) {
                for (const auto& child : node->getChildren()) {
                    if (!child->isVisible()) continue;
                    if (child->getName() == name) found.push_back(child.get());
                    look(child.get());
                }
            };
            if (plat::Node* f = front()) look(f);
            return found.size() > n ? found[n] : nullptr;
        };
    }
    // The purple weapon's cell in the equipment list.
    std::function<plat::Node*()> weapon() const {
        return [this]() -> plat::Node* {
            std::function<plat::Node*(plat::Node*)> look = [&](plat::Node* node) -> plat::Node* {
                auto* cell = dynamic_cast<varo::EquipCell*>(node);
                if (cell && cell->piece() == kWeapon) return cell->button();
                for (const auto& child : node->getChildren())
                    if (plat::Node* hit = look(child.get())) return hit;
                return nullptr;
            };
            plat::Node* f = front();
            return f ? look(f) : nullptr;
        };
    }
    Step infoClosed(const std::string& screen) {
        return {"the gem's window closed", backKey(), screen, {}, "", [this] { return windows().empty(); }, ""};
    }
};

TEST_F(GemInfoJourneys, AHerosSlotListsTheGemsAndOneShowsItsWindow) {
    walk({
        {"the hero altar", cityBuilding(kAltarSlot), "", {}, "", {}, ""},
        {"the ring's heroes", ringButton("avatar_10003.png"), "HeroController", {}, "", {}, ""},
        {"hero 10001", nthShown("HeroHeadCell", 1), "HeroController", {}, "", {}, ""},
        {"the free weapon slot", widget("img_equip_4"), "EquipInfoViewController", {"View Gems"}, "", {}, ""},
        {"its gems", textShown("View Gems"), "ObjListController", {}, "", {}, ""},
        {"the first gem", widget("btn_object"), "ObjListController", {"Gems"}, "SimpleObjInfoWindow", {}, ""},
        infoClosed("ObjListController"),
        {"back to the slot", titleBar("btn_return"), "EquipInfoViewController", {"View Gems"}, "", {}, ""},
        {"back to the hero", titleBar("btn_return"), "HeroController", {}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

TEST_F(GemInfoJourneys, ASetGemOfTheWeaponShowsItsWindow) {
    walk({
        {"the smithy", cityBuilding(kSmithySlot), "", {}, "", {}, ""},
        {"the ring's forge", ringButton("icon_pop_forge_equip.png"), "TabBarTwoBtnController", {}, "", {}, ""},
        {"the equipment list", textShown("Equipment List"), "TabBarTwoBtnController", {}, "", {}, ""},
        {"the purple weapon",
         weapon(),
         "SettingGemsViewController",
         {"Recruit's Assault Weapon", "Set Gems"},
         "",
         {},
         ""},
        {"the first socket's gem",
         widgetIn("gem_cell", "btn_object"),
         "SettingGemsViewController",
         {"Gems"},
         "SimpleObjInfoWindow",
         {},
         ""},
        infoClosed("SettingGemsViewController"),
        {"back to the list", titleBar("btn_return"), "TabBarTwoBtnController", {"Equipment List"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace geminfo
