// The alliance as a player plays it, over loopback to the demo account (a
// vice-president of alliance 71): from the bottom bar's alliance button to
// the hub and on through its menu, and back to the main scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/menus/MenuCell.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/player/PlayerMgr.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/alliance/AllianceHelpScreens.h"
#include "app/views/alliance/AllianceReviewCell.h"
#include "app/views/alliance/AllianceReviewController.h"
#include "app/views/alliance/AllianceViewController.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

// Walks the board, the help list and the gift list as chains of steps and checks that each list
// changes as the tap on it should make it. A test hands walk() lambdas that look up the screen on
// top anew on every call and return null or false while it is not ready, so no controller pointer
// is kept between steps. Values that must be compared before and after a tap live in the test's
// locals, which the lambdas capture. The fixture enters the main scene with the feedback host set,
// and its base takes the host away again at the end.
class AllianceBoardJourneys : public testutil::AllianceHubJourney {
protected:
    void SetUp() override { enterWithFeedback(); }
    // Null whenever another screen is on top, so callers test the result before they use it.
    varo::AllianceReviewController* board() const { return top<varo::AllianceReviewController>(); }
    // A drag of the board's list up by a screen's height: to its end.
    void dragBoardToItsEnd() {
        // The fatal check ends only this helper; the test itself stops at its next
        // HasFatalFailure() check, after the walk that follows.
        auto* list = board() ? board()->list() : nullptr;
        ASSERT_NE(list, nullptr);
        dragUp(list->getViewRectInWorldSpace(), 900);
        settle(1);
    }
};

TEST_F(AllianceBoardJourneys, ThePostOfTheBoardDeletedFromItsWindowAndBackToTheMainScene) {
    // Filled by lastRow at the moment it hands out the row to tap and read by rowGone afterwards.
    // Both lambdas hold them by reference, so they must stay declared outside the walks.
    size_t rowsBefore = 0;
    int64_t deleted = 0;
    auto lastRow = [this, &rowsBefore, &deleted]() -> plat::Node* {
        auto* b = board();
        if (!b || b->rows().empty()) return nullptr;
        auto* row = b->rows().back();
        // Only the row's centre has to lie in the list's box. If it does not, the list is dragged
        // by 300 and null is returned, so the row is looked for again once the drag is over.
        if (!inside(b->list()->getViewRectInWorldSpace(), *row)) {
            dragUp(b->list()->getViewRectInWorldSpace(), 300);
            return nullptr;
        }
        // Noted only once the row is in view, so the count and the ID belong to the row that gets
        // the tap.
        rowsBefore = b->rows().size();
        deleted = row->message().messageID;
        return row->tapArea();
    };
    auto rowGone = [this, &rowsBefore, &deleted] {
        auto* b = board();
        // The one is added on the left because the sizes are unsigned: with rowsBefore at 0,
        // subtracting would wrap round. Ten rows before need nine now, and the ID check makes sure
        // that the missing one is the post deleted.
        return b && b->rows().size() + 1 == rowsBefore &&
               std::none_of(b->rows().begin(), b->rows().end(),
                            [&](const auto* r) { return r->message().messageID == deleted; });
    };
    auto boardFilled = [this] { return board() && board()->rows().size() == 10; };
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        toTheHub(),
        {"the hub's row 12, the board",
         hubRow(12),
         "AllianceReviewController",
         {"Rally on the gold mine"},
         "",
         boardFilled,
         ""},
    });
    // A fatal failure inside walk() does not end the test by itself, and the steps below would run
    // on the wrong screen.
    if (HasFatalFailure() || IsSkipped()) return;
    dragBoardToItsEnd();
    walk({
        {"the last post", lastRow, "AllianceReviewController", {"Delete", "Reply"}, "ReviewInfoWindow", {}, ""},
        {"delete", widget("btn_mail"), "AllianceReviewController", {}, "", rowGone, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_TRUE(windows().empty()) << "the window closed";
    back();
    walk({{"back", {}, "AllianceViewController", {}, "", {}, ""}});
    back();
    walk({{"back again", {}, "", {}, "", {}, ""}});
    EXPECT_TRUE(windows().empty());
}

TEST_F(AllianceBoardJourneys, HelpAllFromTheSideButtonEmptiesTheListAndTheButtonGoes) {
    auto helpScreen = [this] { return top<varo::AllianceHelpController>(); };
    auto buttonShown = [this] { return seen("AllianceHelpButton") != nullptr; };
    // The screen must still be there: a closed help screen does not count as an emptied list.
    auto listEmptied = [helpScreen] { return helpScreen() && helpScreen()->rows().empty(); };
    // The demo's three requests, the player's own among them.
    auto threeRows = [helpScreen] { return helpScreen() && helpScreen()->rows().size() == 3; };
    // The first step taps nothing and waits for the side button, which the second step needs for
    // its tap.
    walk({
        {"the main scene with help asked", {}, "", {"3"}, "", buttonShown, ""},
        {"the side help button",
         widget("AllianceHelpButton"),
         "AllianceHelpController",
         {"Help All", "2/10"},
         "",
         threeRows,
         ""},
        {"help all", widget("btn_right"), "AllianceHelpController", {}, "", listEmptied, ""},
        {"back", {}, "AllianceHelpController", {}, "", {}, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    back();
    walk({{"the main scene", {}, "", {}, "", [buttonShown] { return !buttonShown(); }, ""}});
    EXPECT_FALSE(helpScreen());
}

TEST_F(AllianceBoardJourneys, AGiftOpenedFromTheHubGoesToTheBagAndTheRefusedOneKeepsItsRow) {
    auto gifts = [this] { return top<varo::AllianceGiftController>(); };
    auto hub = [this] { return top<varo::AllianceViewController>(); };
    auto giftBadge = [hub]() -> std::string {
        auto* badge = hub() ? hub()->giftBadge() : nullptr;
        return badge && badge->countLabel() ? badge->countLabel()->getString() : "";
    };
    // Read before any gift is opened. The later check asks only for more than this, so it holds
    // whatever the bag starts with.
    const int64_t inBag = varo::mgr<varo::PlayerMgr>().GetGoodsCount(100001);
    // The open button of the gift row at `row` (from 0).
    auto openOf = [gifts](size_t row) {
        // The index is looked up at the tap, not when the step is built. openOf(0) therefore means
        // the first gift in one step and, once that row has gone, the expired one in the next.
        return [gifts, row]() -> plat::Node* {
            auto* screen = gifts();
            return screen && screen->rows().size() > row ? screen->rows()[row]->openButton() : nullptr;
        };
    };
    // Serves both openings: after the first, the rows go from two to one and the bag grows; after
    // the refused one, the same condition shows that the row stayed.
    auto oneLeft = [gifts, inBag] {
        return gifts() && gifts()->rows().size() == 1 && varo::mgr<varo::PlayerMgr>().GetGoodsCount(100001) > inBag;
    };
    walk({
        {"the bottom bar's alliance button",
         widgetIn("btn_panel_3", "btn_bg"),
         "AllianceViewController",
         {},
         "",
         [giftBadge] { return giftBadge() == "2"; },
         ""},
        {"the gift button",
         [hub]() -> plat::Node* { return hub() ? hub()->giftButton() : nullptr; },
         "AllianceGiftController",
         {"Get", "00:00:00"},
         "",
         [gifts] { return gifts() && gifts()->rows().size() == 2; },
         ""},
        {"open the first gift", openOf(0), "AllianceGiftController", {}, "", oneLeft, ""},
        {"open the expired one", openOf(0), "AllianceGiftController", {"This gift has expired"}, "", oneLeft, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    closeTips();
    walk({{"the refused gift keeps its row", {}, "AllianceGiftController", {}, "", oneLeft, ""}});
    back();
    // The badge read 2 on the way in; one gift opened and one refused leave 1.
    walk({{"back on the hub", {}, "AllianceViewController", {}, "", [giftBadge] { return giftBadge() == "1"; }, ""}});
}

}  // namespace
