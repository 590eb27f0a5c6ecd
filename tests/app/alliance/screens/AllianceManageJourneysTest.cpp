// The alliance's own pages as its vice-president walks them over loopback
// to the demo account: the hub's member row and the management menu's
// entries, each opened and left by the back key; the entries only the
// president has; and the board's writer and a writer's own pages.
#include <gtest/gtest.h>

#include <string>

#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/util/I18n.h"
#include "app/views/alliance/AllianceReviewCell.h"
#include "app/views/alliance/AllianceReviewController.h"

namespace {

// Opens the hub's member row, the management menu's entries and the pages behind a board post, and
// leaves each by the back key, checking at every step which screen is on top. The president's
// entries need another rank, so one test rewrites the demo scenario before it enters the main
// scene. Menu rows are found by their translated title and dragged into view first. Each walk ends
// in the city, and the steps depend on their order: every entry must be left again before the next
// row can be found.
class AllianceManageJourneys : public testutil::AllianceHubJourney {
protected:
    // The rank value that promoted() writes into the scenario.
    static constexpr int64_t kPresident = 2512;
    // The demo player promoted to president wherever the server names its
    // rank (its own record and the member lists).
    static void promoted(plat::Record& r) {
        // Walks the whole record in place, through objects and arrays at any depth; plain values
        // end the recursion.
        if (r.is_object()) {
            auto is = [&r](const char* key) {
                // The key must exist and hold an integer before it is read, so text under the same
                // name counts as no match.
                return r.contains(key) && r[key].is_number_integer() && r[key].get<int64_t>() == 5001;
            };
            // Either key can name the player. An object with pid 5001 and a post gets kPresident
            // as its post; one with pid 5002 stays as it is.
            const bool own = is("pid") || is("playerID");
            // Only a rank field that is already there is overwritten, so no record gains a field
            // it did not have.
            for (const char* rank : {"post", "alliancePost"})
                if (own && r.contains(rank)) r[rank] = kPresident;
            // Each nested object is judged by its own ID: a rank inside a child that names no
            // player is left alone, even if the parent is the player's.
            for (auto& [key, value] : r.items()) promoted(value);
        } else if (r.is_array()) {
            for (auto& value : r) promoted(value);
        }
    }
    // The management menu's row of that title; the menu is dragged up until
    // the row stands in it.
    std::function<plat::Node*()> manageRow(const char* title) {
        // The finder is made once, with the title translated when the step is built, and run again
        // at each look for the row.
        return [this, find = widgetShowing("menu_item", varo::i18nText(title))]() -> plat::Node* {
            plat::Node* row = find();
            plat::Node* list = seen("listview");
            // Either may be missing while the menu is not up; null means there is nothing to tap
            // yet.
            if (!row || !list) return nullptr;
            if (inside(boxOf(*list), *row)) return row;
            // The search goes one way, towards the end of the menu. A row that has already left
            // the list at the top is not brought back, which matters when steps are added or put
            // in another order.
            dragUp(boxOf(*list), 200);
            return nullptr;
        };
    }
};

TEST_F(AllianceManageJourneys, TheManagementMenusEntriesOpenAndLeave) {
    enterWithFeedback();
    // The ranks' rights go two screens deep, from the list of ranks to one rank's rights, and so
    // take two back keys before the menu is on top again.
    walk({
        toTheHub(),
        {"the hub's management row", hubRow(13), "AllianceManageController", {}, "", {}, ""},
        {"the blocked alliances", manageRow("alliance_right_2"), "AllianceShieldController", {}, "", {}, ""},
        {"back to the menu", backKey(), "AllianceManageController", {}, "", {}, ""},
        {"the ranks' rights", manageRow("alliance_right_3"), "AlianceRightController", {}, "", {}, ""},
        {"a rank's rights", widget("btn_detail"), "AllianceRightInfoController", {}, "", {}, ""},
        {"back to the ranks", backKey(), "AlianceRightController", {}, "", {}, ""},
        {"back to the menu", backKey(), "AllianceManageController", {}, "", {}, ""},
        {"the alliance's information", manageRow("alliance_right_4"), "AllianceInfoController", {}, "", {}, ""},
        {"back to the menu", backKey(), "AllianceManageController", {}, "", {}, ""},
        {"the description", manageRow("alliance_right_6"), "AllianceDescribeController", {}, "", {}, ""},
        {"back to the menu", backKey(), "AllianceManageController", {}, "", {}, ""},
        {"back to the hub", backKey(), "AllianceViewController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

TEST_F(AllianceManageJourneys, ThePresidentsOwnEntriesOpenAndLeave) {
    plat::Record scenario = startofplay::demoAccount();
    // Must come before the entry below, which takes the scenario; a change made to this copy later
    // would not be part of what is passed in.
    promoted(scenario);
    enterWithFeedback(scenario);
    // The entries are only opened and left. The hand-over in particular is never confirmed, so the
    // player is still president for the steps after it.
    walk({
        toTheHub(),
        {"the hub's management row", hubRow(13), "AllianceManageController", {}, "", {}, ""},
        {"the rename", manageRow("alliance_right_5"), "AllianceRenameController", {}, "", {}, ""},
        {"back to the menu", backKey(), "AllianceManageController", {}, "", {}, ""},
        {"the recruiting switch", manageRow("alliance_right_7"), "AllianceSetRecruitController", {}, "", {}, ""},
        {"back to the menu", backKey(), "AllianceManageController", {}, "", {}, ""},
        {"the sign", manageRow("alliance_right_8"), "AllianceSignController", {}, "", {}, ""},
        {"back to the menu", backKey(), "AllianceManageController", {}, "", {}, ""},
        {"the language",
         manageRow("alliance_right_change_language"),
         "AllianceLanguageChangeController",
         {},
         "",
         {},
         ""},
        {"back to the menu", backKey(), "AllianceManageController", {}, "", {}, ""},
        {"the hand-over", manageRow("alliance_right_9"), "AllianceDemiseController", {}, "", {}, ""},
        {"back to the menu", backKey(), "AllianceManageController", {}, "", {}, ""},
        {"back to the hub", backKey(), "AllianceViewController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

// Checks only that the row leads to the member screen and that the back key returns from it; the
// list's contents are not looked at.
TEST_F(AllianceManageJourneys, TheHubsMembersRow) {
    enterWithFeedback();
    walk({
        toTheHub(),
        {"the hub's members row", hubRow(7), "AllianceMemberController", {}, "", {}, ""},
        {"back to the hub", backKey(), "AllianceViewController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

TEST_F(AllianceManageJourneys, TheBoardsWriterAndAPostersPages) {
    enterWithFeedback();
    auto board = [this] { return top<varo::AllianceReviewController>(); };
    // The first post another member wrote.
    auto othersPost = [board]() -> plat::Node* {
        // Null while the board is not on top, or if every post is the player's own.
        auto* b = board();
        if (!b) return nullptr;
        // The first match in row order is taken, so the test does not depend on which member wrote
        // it or on where the player's own posts stand.
        for (auto* row : b->rows())
            if (row->message().playerID != 5001) return row->tapArea();
        return nullptr;
    };
    // The ten rows are awaited before a post is looked for. From the post's window the walk goes
    // to its writer's page, which is the base for two side trips, to the heroes and to the
    // comments; each must come back to it before the next button can be tapped.
    walk({
        toTheHub(),
        {"the hub's board row",
         hubRow(12),
         "AllianceReviewController",
         {},
         "",
         [board] { return board() && board()->rows().size() == 10; },
         ""},
        {"write a post", widget("btn_send"), "InputAllianceDiscussController", {}, "", {}, ""},
        {"back to the board", backKey(), "AllianceReviewController", {}, "", {}, ""},
        {"another member's post", othersPost, "AllianceReviewController", {}, "ReviewInfoWindow", {}, ""},
        {"its writer's page", widget("btn_info"), "PlayerInfoController", {}, "", {}, ""},
        {"the writer's heroes", widget("btn_hero"), "OtherHeroController", {}, "", {}, ""},
        {"back to the writer's page", backKey(), "PlayerInfoController", {}, "", {}, ""},
        {"the writer's comments", widget("btn_review"), "PlayerReviewController", {}, "", {}, ""},
        {"back to the writer's page", backKey(), "PlayerInfoController", {}, "", {}, ""},
        {"back to the board", backKey(), "AllianceReviewController", {}, "", {}, ""},
        {"back to the hub", backKey(), "AllianceViewController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

}  // namespace
