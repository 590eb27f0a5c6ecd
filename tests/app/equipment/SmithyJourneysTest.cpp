// The smithy as a player walks it over loopback to the demo account (a
// craft of design 1000000 running, its three materials in the bag): the
// city's smithy, its ring's forge, the craft tab, the first suit, its first
// piece's design, an instant craft whose piece (1000000_7) shows in the
// equipment list, and back to the city.
#include <gtest/gtest.h>

#include <functional>

#include "app/Mgr.h"
#include "app/constant/whole/Queues.h"
#include "app/kit/items/EquipCell.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "app/views/equipment/SuitScreen.h"
#include "app/views/items/use/UseItemCell.h"
#include "app/views/items/use/UseItemsController.h"
#include "platform/engine/Director.h"

namespace {

constexpr int64_t kSmithySlot = 1008;

class SmithyJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
        // Enough silver for a craft of the first level (the demo city holds 2500).
        varo::mgr<varo::CityMgr>().GetCurrentCityItem()->setResource(341, 50000);
    }
    // The crafted piece among the equipment list's cells.
    bool pieceShown(varo::ObjectIdPair piece) const {
        std::function<bool(plat::Node*)> find = [&](plat::Node* node) {
            if (!node) return false;
            if (auto* cell = dynamic_cast<varo::EquipCell*>(node); cell && cell->piece() == piece) return true;
            for (const auto& child : node->getChildren())
                if (find(child.get())) return true;
            return false;
        };
        return find(front());
    }
    bool suitCellsAdded() const {
        auto* suit = top<varo::EquipmentSuitInfo>();
        return suit && !suit->adding() && !suit->cells().empty();
    }
};

TEST_F(SmithyJourneys, TheForgesCraftTabToAnInstantCraftAndBack) {
    auto& equip = varo::mgr<varo::EquipCardMgr>();
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the smithy", cityBuilding(kSmithySlot), "", {}, "", {}, ""},
        {"the ring's forge",
         ringButton("icon_pop_forge_equip.png"),
         "TabBarTwoBtnController",
         {"Forge", "Equipment List", "Attack", "Level: 1"},
         "",
         {},
         ""},
        {"the first suit",
         widget("btn_arrow"),
         "EquipmentSuitInfo",
         {"2-piece set"},
         "",
         [&] { return suitCellsAdded(); },
         ""},
        {"the first piece's craft",
         widget("btn_recipes"),
         "SimpleCraftController",
         {"Recruit's Assault Weapon", "16k", "100%"},
         "",
         {},
         ""},
        {"craft at once",
         widget("btn_instant"),
         "SimpleCraftController",
         {},
         "",
         [&] {
             return equip.GetEquipInfo({1000000, 7}) != nullptr;
         },
         ""},
        {"back", titleBar("btn_return"), "EquipmentSuitInfo", {}, "", {}, ""},
        {"back", titleBar("btn_return"), "TabBarTwoBtnController", {}, "", {}, ""},
        {"the equipment list",
         textShown("Equipment List"),
         "TabBarTwoBtnController",
         {"Equipment List"},
         "",
         [&] {
             return pieceShown({1000000, 7});
         },
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

TEST_F(SmithyJourneys, TheRingsSpeedUpOfTheRunningCraftShowsAndSpeedsUpThatCraft) {
    walk({{"the smithy", cityBuilding(kSmithySlot), "", {}, "", {}, ""}});
    if (HasFatalFailure() || IsSkipped()) return;
    // While the craft runs the forge's button turns now and then to its
    // speed-up face, whose tap opens the speed-up screen.
    auto flipped = []() -> plat::Node* {
        auto* ring = testutil::firstOf<varo::SlideSplitButton>(plat::Director::shared().getRunningScene());
        if (!ring) return nullptr;
        for (const auto& slot : ring->buttons())
            if (slot.iconName == "icon_pop_forge_equip.png" && slot.isButtonFlip) return slot.btn;
        return nullptr;
    };
    ASSERT_TRUE(settleUntil([&] { return flipped() != nullptr; }));
    tapNode(flipped());
    auto* screen = top<varo::UseItemsController>();
    ASSERT_TRUE(settleUntil([&] { return (screen = top<varo::UseItemsController>()) != nullptr; }));
    // The demo's craft: timer 7501 of the craft queue, 300 s when the city came.
    ASSERT_NE(screen->timeInfo(), nullptr);
    EXPECT_EQ(screen->timeInfo()->timeID, 7501);
    EXPECT_EQ(screen->timeInfo()->queueCate, varo::WholeDefine::QueueType::EquipMergeProQue);
    EXPECT_GT(screen->timeInfo()->remaining, 0) << "the live record, not an ended one";
    ASSERT_FALSE(screen->rows().empty());
    for (const auto& row : screen->rows()) {
        ASSERT_NE(row->param().timeInfo, nullptr);
        EXPECT_EQ(row->param().timeInfo->timeID, 7501) << "a row's use speeds up the craft";
    }
}

}  // namespace
