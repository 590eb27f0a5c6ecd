// The alliance's own pages as its vice-president walks them over loopback
// to the demo account: the hub's member row and the management menu's
// entries, each opened and left by the back key.
#include <gtest/gtest.h>

#include <string>

#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/util/I18n.h"

namespace {

class AllianceManageJourneys : public testutil::AllianceHubJourney {
protected:
    void SetUp() override { enterWithFeedback(); }
    // The management menu's row of that title.
    std::function<plat::Node*()> manageRow(const char* title) const {
        return widgetShowing("menu_item", varo::i18nText(title));
    }
};

TEST_F(AllianceManageJourneys, TheManagementMenusEntriesOpenAndLeave) {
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

TEST_F(AllianceManageJourneys, TheHubsMembersRow) {
    walk({
        toTheHub(),
        {"the hub's members row", hubRow(7), "AllianceMemberController", {}, "", {}, ""},
        {"back to the hub", backKey(), "AllianceViewController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

}  // namespace
