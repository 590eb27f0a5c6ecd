// Gems set and taken out as a player does it, over loopback to the demo
// account (1030000_2 holds gems in sockets 1 and 2, socket 3 is empty; one
// primary removal tool in the bag): the smithy's forge, its equipment list,
// the piece's sockets, a gem chosen for socket 3 (the property block drawn
// again once), socket 1's gem taken out with the primary tool, and back to
// the list.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/kit/items/EquipCell.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/equipment/ForgeGrid.h"
#include "app/views/equipment/GemScreens.h"

namespace {

using varo::ObjectIdPair;

constexpr int64_t kGemJourneySmithy = 1008;

template <class T, class Pick>
plat::Node* gemJourneyFind(plat::Node* node, const Pick& pick) {
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node))
        if (auto* found = pick(*t)) return found;
    for (const auto& child : node->getChildren())
        if (auto* found = gemJourneyFind<T>(child.get(), pick)) return found;
    return nullptr;
}

class GemJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    std::function<plat::Node*()> piece(ObjectIdPair id) const {
        return [this, id] {
            return gemJourneyFind<varo::EquipCell>(
                front(), [id](varo::EquipCell& c) -> plat::Node* { return c.piece() == id ? c.button() : nullptr; });
        };
    }
    std::function<plat::Node*()> firstGem() const {
        return [this] {
            return gemJourneyFind<varo::ObjectCell>(
                front(), [](varo::ObjectCell& c) { return c.getObjectID() ? c.button() : nullptr; });
        };
    }
    int64_t socket(int k) const {
        const auto* item = varo::mgr<varo::EquipCardMgr>().GetEquipInfo({1030000, 2});
        if (!item) return -1;
        auto it = item->slot_.find(k);
        return it != item->slot_.end() ? it->second : -1;
    }
    size_t blocks() const {
        auto* screen = top<varo::SettingGemsViewController>();
        return screen ? screen->propertyBlocksBuilt() : 0;
    }
};

TEST_F(GemJourneys, AGemSetIntoAnEmptySocketAndAnotherTakenOutWithATool) {
    size_t before = 0;
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the smithy", cityBuilding(kGemJourneySmithy), "", {}, "", {}, ""},
        {"the ring's forge", ringButton("icon_pop_forge_equip.png"), "TabBarTwoBtnController", {}, "", {}, ""},
        {"the equipment list", textShown("Equipment List"), "TabBarTwoBtnController", {}, "", {}, ""},
        {"the purple weapon",
         piece({1030000, 2}),
         "SettingGemsViewController",
         {"Recruit's Assault Weapon", "Unequip", "Set Gems", "Attribute Bonus"},
         "",
         [&] { return (before = blocks()) > 0; },
         ""},
        {"the empty socket", widget("btn_3"), "SelectGemController", {"Cancel", "OK"}, "", {}, ""},
        {"a gem", firstGem(), "SelectGemController", {}, "", {}, ""},
        {"confirm",
         widget("btn_right"),
         "SettingGemsViewController",
         {},
         "",
         [&] { return socket(3) > 0 && blocks() == before + 1; },
         ""},
        {"the first socket's gem", widget("btn_1"), "GemDownItemsController", {"Free"}, "", {}, ""},
        {"the primary tool",
         inRowShowing("gem_down_120024", "", "btn_use"),
         "SettingGemsViewController",
         {},
         "",
         [&] { return socket(1) == 0; },
         ""},
        {"back", titleBar("btn_return"), "TabBarTwoBtnController", {"Equipment List"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
    EXPECT_EQ(blocks(), 0u) << "the sockets screen is closed";
}

}  // namespace
