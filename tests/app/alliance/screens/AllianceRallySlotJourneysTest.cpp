// One more army slot of a rally, as its leader opens it over loopback to the
// demo account (the player leads the rally on the rebels, five slots open,
// three slot items held): from the hub's War Halls to the rally's detail, its
// first locked slot and the window that spends one item; the rallies asked
// for again show a sixth free slot, and the next slot's window asks five
// items of the two left; back to the main scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/general/BagMgr.h"
#include "app/views/alliance/PalaceOfWarScreens.h"
#include "app/views/alliance/RallyWindows.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/list/UIListView.h"

namespace {

constexpr int64_t kOwnRallyOnTheRebels = 9502, kSlotItem = 102020;

class AllianceRallySlotJourneys : public testutil::AllianceHubJourney {
protected:
    void SetUp() override { enterWithFeedback(); }
    // The free slots of the rally's detail on top.
    long freeSlots() const {
        auto* detail = top<varo::AllianceBattleInfoController>();
        if (!detail) return -1;
        const auto& slots = detail->slots();
        return std::count(slots.begin(), slots.end(), varo::AllianceBattleInfoController::Slot::Free);
    }
    // The first locked slot's button, the slot list dragged up until it
    // stands in it.
    std::function<plat::Node*()> firstLockedSlot() {
        return [this]() -> plat::Node* {
            auto* detail = top<varo::AllianceBattleInfoController>();
            auto* list = detail ? dynamic_cast<varo::UIListView*>(testutil::namedIn(detail, "list_slots")) : nullptr;
            auto* lock = list ? testutil::namedIn(list, "btn_lock") : nullptr;
            if (!lock) return nullptr;
            const plat::Rect box = list->getViewRectInWorldSpace();
            if (inside(box, *lock)) return lock;
            dragUp(box, 150);
            return nullptr;
        };
    }
    std::vector<Step> toTheOwnRally(long free) {
        auto hallsFilled = [this] {
            auto* halls = top<varo::PalaceOfWarController>();
            return halls && halls->answered() && halls->cells().size() == 3;
        };
        return {
            {"the hub's row 1, the War Halls",
             hubRow(1),
             "PalaceOfWarController",
             {"Rebels Lv.1"},
             "",
             hallsFilled,
             ""},
            {"look at the own rally on the rebels",
             inRowShowing("PalaceOfWarCell", "Rebels Lv.1", "btn_action"),
             "AllianceBattleInfoController",
             {"Open Help Slot"},
             "",
             [this, free] { return freeSlots() == free; },
             ""},
        };
    }
};

TEST_F(AllianceRallySlotJourneys, ASlotOpenedWithOneItemShowsFreeWhenTheRalliesComeAgain) {
    std::vector<Step> steps{toTheHub()};
    for (auto& s : toTheOwnRally(4)) steps.push_back(s);
    steps.insert(steps.end(), {
                                  {"the first locked slot",
                                   firstLockedSlot(),
                                   "AllianceBattleInfoController",
                                   {"Open Slot", "Open a slot for 1 Rally Slot Key?", "Owned: 3", "Get"},
                                   "OpenHelpSlotWindow",
                                   {},
                                   ""},
                                  // The answer closes the window.
                                  {"open it",
                                   widget("btn_jiesuo"),
                                   "AllianceBattleInfoController",
                                   {},
                                   "",
                                   [this] { return windows().empty(); },
                                   ""},
                                  {"back to the War Halls", backKey(), "PalaceOfWarController", {}, "", {}, ""},
                                  {"back to the hub", backKey(), "AllianceViewController", {}, "", {}, ""},
                              });
    // The War Halls built again ask for the rallies: six slots now, and
    // the next costs five items of the two left.
    for (auto& s : toTheOwnRally(5)) steps.push_back(s);
    steps.push_back({"the next locked slot",
                     firstLockedSlot(),
                     "AllianceBattleInfoController",
                     {"Open a slot for 5 Rally Slot Key?", "Owned: 2"},
                     "OpenHelpSlotWindow",
                     {},
                     ""});
    walk(steps);
    if (HasFatalFailure() || IsSkipped()) return;
    const auto* rally = varo::AllianceExtLogic::GetLegionWarByDeclareID(kOwnRallyOnTheRebels);
    ASSERT_NE(rally, nullptr);
    EXPECT_EQ(rally->data.maxArmyCount, 6);
    EXPECT_EQ(varo::mgr<varo::BagMgr>().GetCountByOID(kSlotItem), 2);
    auto* window = dynamic_cast<varo::OpenHelpSlotWindow*>(front());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->owned(), 2);
    EXPECT_FALSE(window->openButton()->isButtonEnabled()) << "two items for a slot of five";
    walk({{"the window closed",
           backKey(),
           "AllianceBattleInfoController",
           {},
           "",
           [this] { return windows().empty(); },
           ""}});
    for (const char* left : {"PalaceOfWarController", "AllianceViewController", ""}) {
        back();
        walk({{"back", {}, left, {}, "", {}, ""}});
    }
    EXPECT_TRUE(screens().empty());
}

}  // namespace
