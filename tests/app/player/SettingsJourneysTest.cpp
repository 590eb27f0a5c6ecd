// The player's own pages as a player walks them over loopback to the demo
// account: the avatar's page with its rename window, the avatar picker and
// the ranking with an alliance's card; the more menu's grid, each entry
// opened and left by the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace {

class SettingsJourneys : public testutil::MainSceneJourney {
protected:
    void enter() {
        enterMainScene();
        closeTips();
    }
    // From the main scene to the more menu's grid.
    std::vector<Step> toTheMoreMenu() {
        return {
            {"the avatar", widget("btn_avatar"), "PlayerMainMessageController", {}, "", {}, ""},
            {"the settings", textShown(varo::i18nText("btn_title_setup")), "MoreHelpController", {}, "", {}, ""},
        };
    }
    // The name on the ranking's first row, which opens its card.
    std::function<plat::Node*()> firstRankedName() {
        return [this]() -> plat::Node* {
            auto* row = seen("RankDetailCell");
            if (!row) return nullptr;
            for (const auto& child : row->getChildren())
                if (auto* text = dynamic_cast<plat::ui::Text*>(child.get()); text && text->isTouchEnabled())
                    return text;
            return nullptr;
        };
    }
    // The grid's entry of that label.
    std::function<plat::Node*()> entry(const char* label) const {
        return widgetShowing("MoreHelpCell", varo::i18nText(label));
    }
};

TEST_F(SettingsJourneys, TheMoreMenusEntriesOpenAndLeaveByTheBackKey) {
    enter();
    auto steps = toTheMoreMenu();
    const std::vector<Step> more = {
        {"send to a friend", entry("send_to_friend"), "FBSharedController", {}, "", {}, ""},
        {"back to the grid", backKey(), "MoreHelpController", {}, "", {}, ""},
        {"the avatars", entry("more_help_seticon"), "MoreHelpController", {}, "SetIconWindow", {}, ""},
        {"the avatars closed", backKey(), "MoreHelpController", {}, "", [this] { return windows().empty(); }, ""},
        {"the enemies", entry("more_help_enemy"), "EnemyListContoller", {}, "", {}, ""},
        {"back to the grid", backKey(), "MoreHelpController", {}, "", {}, ""},
        {"the blacklist", entry("more_help_blacklist"), "BlackListController", {}, "", {}, ""},
        {"back to the grid", backKey(), "MoreHelpController", {}, "", {}, ""},
        {"the settings", entry("more_help_setting"), "SettingController", {}, "", {}, ""},
        {"back to the grid", backKey(), "MoreHelpController", {}, "", {}, ""},
        {"the march looks", entry("more_help_march"), "MarchAppearanceController", {}, "", {}, ""},
        {"back to the grid", backKey(), "MoreHelpController", {}, "", {}, ""},
        {"the e-mail binding", entry("bunding_mail_title"), "BundingEmailController", {}, "", {}, ""},
        {"back to the grid", backKey(), "MoreHelpController", {}, "", {}, ""},
        {"back to the avatar's page", backKey(), "PlayerMainMessageController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    };
    steps.insert(steps.end(), more.begin(), more.end());
    walk(steps);
}

TEST_F(SettingsJourneys, TheAvatarsPageRenamesAndRanks) {
    enter();
    walk({
        {"the avatar", widget("btn_avatar"), "PlayerMainMessageController", {}, "", {}, ""},
        {"rename", widget("btn_rename"), "PlayerMainMessageController", {}, "ChangeNameWindow", {}, ""},
        {"the rename closed",
         backKey(),
         "PlayerMainMessageController",
         {},
         "",
         [this] { return windows().empty(); },
         ""},
        {"the ranking", textShown(varo::i18nText("more_help_rank")), "RankController", {}, "", {}, ""},
        {"the alliances' tab", textShown(varo::i18nText("rank_title_alliance")), "RankController", {}, "", {}, ""},
        {"their power", widgetShowing("menu_item", varo::i18nText("rank_power")), "RankDetailLayer", {}, "", {}, ""},
        // The card opened by its registered name is the alliance's page.
        {"the first alliance's name", firstRankedName(), "AllianceInfoController", {"Amber Crowns"}, "", {}, ""},
        {"back to the list", backKey(), "RankDetailLayer", {}, "", {}, ""},
        {"back to the ranking", backKey(), "RankController", {}, "", {}, ""},
        {"back to the avatar's page", backKey(), "PlayerMainMessageController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

// The start-up pop-ups come as they come to a player: the day's notices
// first, closed by their button under the marquee's strip.
TEST_F(SettingsJourneys, TheDaysNoticesAtTheStartCloseByTheirButton) {
    enterMainScene(false);
    walk({{"the day's notices", {}, "", {}, "GameNoticePopView", {}, ""},
          {"their close button",
           [] {
               plat::Node* notice = testutil::namedIn(plat::Director::shared().getRunningScene(), "GameNoticePopView");
               return notice ? testutil::namedIn(notice, "btn_close") : nullptr;
           },
           "",
           {},
           "",
           [this] {
               const auto shown = windows();
               return std::find(shown.begin(), shown.end(), "GameNoticePopView") == shown.end();
           },
           ""}});
}

}  // namespace
