// The red packs a player grabbed, as he looks them up from the chat over
// loopback to the demo account (a player of VIP 5 or more, the world's chat
// in): the chat strip, the chat's menu opened by its button, the red pack
// entry, the packs received with what each gave, and back to the city.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"

namespace redpackrecords {

class RedPackRecordsJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(RedPackRecordsJourneys, TheReceivedPacksFromTheChatsMenu) {
    walk({
        {"the chat strip",
         [strip = widget("panel_chat")]() -> plat::Node* {
             return varo::mgr<varo::ChatMgr>().GetWorldChat().empty() ? nullptr : strip();
         },
         "ChatController",
         {},
         "",
         {},
         ""},
        {"the chat's menu", widget("btn_expand"), "ChatController", {}, "", {}, ""},
        {"the red pack", widget("btn_redBag"), "RedEnvelopesLayer", {varo::i18nText("Package_receive")}, "", {}, ""},
        {"the packs received",
         widget("btn_receive_record"),
         "RedEnvelopesLayer",
         {varo::i18nText("lab_get_window_title")},
         "RedPackDeteilWindow",
         [] { return !varo::mgr<varo::RouletteMgr>().getAllRedPackData().empty(); },
         ""},
        {"closed", backKey(), "RedEnvelopesLayer", {}, "", [this] { return windows().empty(); }, ""},
        {"back to the chat", titleBar("btn_return"), "ChatController", {}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace redpackrecords
