// A piece worn as a player puts it on, over loopback to the demo account
// (hero 10001 wears the helmet 1120000_3 in slot 1; its weapon slot 4 is
// free and the weapon 1030000_2 fits it): the hero altar's heroes, hero
// 10001's page, the free slot, the slot screen with the weapon chosen, the
// wear, and the page showing the weapon in the slot.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/kit/items/EquipCell.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/equipment/ForgeGrid.h"
#include "app/views/equipment/SlotScreen.h"
#include "app/views/hero/HeroController.h"

namespace {

using varo::ObjectIdPair;

constexpr int64_t kAltarSlot = 1024;

// Every node of that name at or below the node, depth first.
void wearNodesNamed(plat::Node* node, const std::string& name, std::vector<plat::Node*>& out) {
    if (!node) return;
    if (node->getName() == name) out.push_back(node);
    for (const auto& child : node->getChildren()) wearNodesNamed(child.get(), name, out);
}

class WearJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    const varo::HeroItem* hero() const { return varo::mgr<varo::HeroMgr>().GetHeroItemByID(ObjectIdPair{10001, 1}); }
    // The avatar of hero 10001 in the altar's strip.
    std::function<plat::Node*()> wearerAvatar() const {
        return [this]() -> plat::Node* {
            std::vector<plat::Node*> cells;
            wearNodesNamed(front(), "HeroHeadCell", cells);
            for (auto* cell : cells)
                if (auto* head = dynamic_cast<varo::HeroHeadCell*>(cell); head && head->hero().ObjectID == 10001)
                    return cell;
            return nullptr;
        };
    }
    std::function<plat::Node*()> pieceCell(ObjectIdPair piece) const {
        return [this, piece]() -> plat::Node* {
            auto* screen = top<varo::EquipInfoViewController>();
            auto* grid = screen && screen->equipList() ? screen->equipList()->grid() : nullptr;
            if (!grid) return nullptr;
            for (auto* row : grid->loadedRows())
                if (auto* cells = dynamic_cast<varo::EquipCellLayer*>(row))
                    for (const auto& cell : cells->cells())
                        if (cell && cell->piece() == piece) return cell->button();
            return nullptr;
        };
    }
    std::function<plat::Node*()> wearButton() const {
        return [this]() -> plat::Node* {
            auto* screen = top<varo::EquipInfoViewController>();
            return screen ? reinterpret_cast<plat::Node*>(screen->equipButton()) : nullptr;
        };
    }
};

TEST_F(WearJourneys, AWeaponWornInTheFreeSlotShowsOnTheHerosPage) {
    const ObjectIdPair weapon{1030000, 2};
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the hero altar", cityBuilding(kAltarSlot), "", {}, "", {}, ""},
        {"the ring's heroes", ringButton("avatar_10003.png"), "HeroController", {}, "", {}, ""},
        {"hero 10001", wearerAvatar(), "HeroController", {}, "", {}, ""},
        {"the free weapon slot", widget("img_equip_4"), "EquipInfoViewController", {"Equip"}, "", {}, ""},
        {"the weapon", pieceCell(weapon), "EquipInfoViewController", {"Recruit's Assault Weapon", "Equip"}, "", {}, ""},
        {"wear it",
         wearButton(),
         "HeroController",
         {},
         "",
         [&] { return hero() && hero()->equipSlot_.size() > 3 && hero()->equipSlot_[3] == weapon; },
         ""},
        {"the slot again",
         widget("img_equip_4"),
         "EquipInfoViewController",
         {"Recruit's Assault Weapon", "Unequip"},
         "",
         {},
         ""},
        {"back", titleBar("btn_return"), "HeroController", {}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace
