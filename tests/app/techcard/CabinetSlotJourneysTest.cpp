// An empty slot of the cabinet's technology as a player fills it, over
// loopback to the demo account: the hero altar's ring, the cabinet, its
// technology, the empty third slot's plus, the picker of the cards that fit
// it, one picked and confirmed, and the slot showing it once the server has
// answered; back on the city.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/models/city/CityMgr.h"
#include "app/support/MainSceneJourney.h"

namespace cabinetslot {

constexpr int64_t kAltarSlot = 1024;
// The cabinet's technology slot the demo leaves empty.
constexpr int64_t kEmptySlot = 3;

class CabinetSlotJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(CabinetSlotJourneys, AnEmptySlotsPickerOfTheCardsThatFit) {
    walk({
        {"the hero altar", cityBuilding(kAltarSlot), "", {}, "", {}, ""},
        {"the ring's cabinet", ringButton("img_cabinet.png"), "CabinetViewController", {"Technology"}, "", {}, ""},
        {"technology", textShown("Technology"), "CabinetViewController", {"White Food Pro"}, "", {}, ""},
        {"the third slot's plus",
         widgetIn("slot_" + std::to_string(kEmptySlot), "img_plus"),
         "ScienceCardSelectController",
         {"Titan Tech Cards", "Purple Wood Production", "Blue Stone Production", "OK"},
         "",
         {},
         ""},
        {"a card",
         widgetShowing("ScienceCardClickSelect", "Purple Wood Production"),
         "ScienceCardSelectController",
         {},
         "",
         {},
         ""},
        // The server's answer puts the card in the slot.
        {"OK",
         textShown("OK"),
         "CabinetViewController",
         {"Purple Wood Pr", "VIP Lv.10"},
         "",
         [] { return varo::mgr<varo::CityMgr>().getTaiTanTechCardState(kEmptySlot); },
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace cabinetslot
