// The build picker's wheel as a player turns it, over loopback to the demo
// account (a free slot inside the walls): the slot's picker, the wheel's
// second kind tapped, which turns it to the selection with its name and
// conditions, that kind built there, and the city holding one more of it.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/kit/lists/CircleScroll.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/building/build/BuildingListController.h"

namespace buildpicker {

constexpr int64_t kFreeInnerSlot = 1012;

class BuildPickerJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    static size_t builtOf(int64_t type) {
        const auto* city = varo::mgr<varo::CityMgr>().GetCurrentCityItem();
        if (!city) return 0;
        auto it = city->BuildingList().find(type);
        return it == city->BuildingList().end() ? 0 : it->second.size();
    }
};

TEST_F(BuildPickerJourneys, TheWheelsSecondKindIsPickedAndBuilt) {
    auto picker = [this] { return top<varo::BuildingListController>(); };
    auto secondKind = [picker]() -> plat::Node* {
        auto* screen = picker();
        auto* wheel = screen ? screen->wheel() : nullptr;
        return wheel && wheel->items().size() > 1 ? wheel->items()[1].get() : nullptr;
    };
    walk({
        {"a free slot inside the walls",
         cityBuilding(kFreeInnerSlot),
         "BuildingListController",
         {"Buildings", "Build"},
         "",
         [picker] { return picker() && picker()->index() == 1; },
         ""},
    });
    if (HasFatalFailure()) return;
    walk({
        {"the wheel's second kind",
         secondKind,
         "BuildingListController",
         {},
         "",
         [picker] { return picker() && picker()->index() == 2; },
         ""},
    });
    if (HasFatalFailure()) return;
    const int64_t kind = picker()->oid();
    const size_t before = builtOf(kind);
    walk({
        {"its name", {}, "BuildingListController", {varo::DescriptionLT::GetName(kind)}, "", {}, ""},
        {"build it", widget("btn_build"), "", {}, "", [&] { return builtOf(kind) == before + 1; }, ""},
    });
}

}  // namespace buildpicker
