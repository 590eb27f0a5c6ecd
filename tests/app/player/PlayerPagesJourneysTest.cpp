// The player's own pages as a player uses them, over loopback to the demo
// account (VIP below 6, heroes below level 50): the avatar's page, the
// settings, the avatars; a locked one, found further down the picker, says
// why it is locked and closes; an open one other than the current is asked
// for and the server answers it; the pages are left for the city.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Player.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/views/player/SetIconWindow.h"
#include "platform/ui/ScrollView.h"

namespace playerpages {

class PlayerPagesJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // From the main scene to the more menu's grid.
    std::vector<Step> toTheSettings() {
        return {
            {"the avatar", widget("btn_avatar"), "PlayerMainMessageController", {}, "", {}, ""},
            {"the settings", textShown(varo::i18nText("btn_title_setup")), "MoreHelpController", {}, "", {}, ""},
        };
    }
    // The picture of the first avatar cell a finger reaches that `pick` takes.
    std::function<plat::Node*()> avatar(std::function<bool(const varo::IconCellLayer&)> pick) const {
        return [this, pick]() -> plat::Node* {
            std::function<plat::Node*(plat::Node*)> look = [&](plat::Node* node) -> plat::Node* {
                auto* cell = dynamic_cast<varo::IconCellLayer*>(node);
                if (cell && pick(*cell)) {
                    plat::Node* picture = testutil::namedIn(cell, "img_icon");
                    if (picture && testutil::touchPointOf(*picture)) return picture;
                }
                for (const auto& child : node->getChildren())
                    if (plat::Node* hit = look(child.get())) return hit;
                return nullptr;
            };
            plat::Node* f = front();
            return f ? look(f) : nullptr;
        };
    }
};

TEST_F(PlayerPagesJourneys, ALockedAvatarSaysWhyAndAnOpenOneIsAskedFor) {
    const int64_t before = varo::mgr<varo::PlayerMgr>().GetIcon();
    int64_t chosen = 0;
    auto other = [&](const varo::IconCellLayer& cell) {
        if (cell.locked() || cell.iconID() == before || cell.iconID() == varo::WholeDefine::CustomAvatarIndex)
            return false;
        chosen = cell.iconID();
        return true;
    };
    auto steps = toTheSettings();
    steps.push_back({"the avatars",
                     widgetShowing("MoreHelpCell", varo::i18nText("more_help_seticon")),
                     "MoreHelpController",
                     {"Avatar"},
                     "SetIconWindow",
                     {},
                     ""});
    walk(steps);
    if (HasFatalFailure()) return;
    // The locked ones stand at the picker's foot.
    dragOver(testutil::firstOf<plat::ui::ScrollView>(front()), {0, 500});
    if (HasFatalFailure()) return;
    walk({
        {"a locked avatar",
         avatar([](const varo::IconCellLayer& cell) { return cell.locked(); }),
         "MoreHelpController",
         {"Locked"},
         "IconCellWindow",
         {},
         ""},
        {"close",
         textShown("Close"),
         "MoreHelpController",
         {},
         "SetIconWindow",
         [this] { return windows().size() == 1; },
         ""},
        {"an open avatar",
         avatar(other),
         "MoreHelpController",
         {},
         "SetIconWindow",
         [&] {
             const auto asked =
                 sentBodies(varo::globalcmd::CMD_GAME_INIT, varo::globalcmd::CTS_SET_PLAYER_ICON, "tutorial.AvatarPB");
             return chosen != 0 && asked.size() == 1 && plat::field<int64_t>(asked[0], "avatarID", 0) == chosen;
         },
         ""},
        {"the avatars closed", backKey(), "MoreHelpController", {}, "", [this] { return windows().empty(); }, ""},
        {"back to the avatar's page", backKey(), "PlayerMainMessageController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

}  // namespace playerpages
