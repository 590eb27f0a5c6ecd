// The more menu as a player walks it over loopback to the demo account:
// from the world map, the avatar, the settings and the secretary entry,
// which goes back to the city as the home button does and shows the
// secretary there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"

namespace {

class MoreMenuJourneys : public testutil::MainSceneJourney {};

TEST_F(MoreMenuJourneys, TheSecretaryEntryOnTheWorldMapGoesBackToTheCity) {
    enterMainScene();
    closeTips();
    walk({
        {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
        {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
        {"the avatar", widget("btn_avatar"), "PlayerMainMessageController", {}, "", {}, ""},
        {"the settings", textShown(varo::i18nText("btn_title_setup")), "MoreHelpController", {}, "", {}, ""},
        {"the secretary",
         widgetShowing("MoreHelpCell", varo::i18nText("secretary_name")),
         "",
         {},
         "SecretaryController",
         [this] { return !mainLayer().isWorldViewType(); },
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    // The cloud that covers the switch lifts over the city and the secretary.
    EXPECT_TRUE(settleUntil([this] {
        const auto shown = windows();
        return mainLayer().layerWorldMap() == nullptr &&
               std::find(shown.begin(), shown.end(), "CloudLayer") == shown.end();
    }));
    EXPECT_EQ(windows(), std::vector<std::string>{"SecretaryController"});
    // A tap beside its buttons closes it.
    kit.tapAt({10, 300});
    EXPECT_TRUE(settleUntil([this] { return windows().empty(); })) << "the secretary closes on the city";
    EXPECT_EQ(topScreen(), "");
}

}  // namespace
