// The chat's own buttons as a player uses them, over loopback to the demo
// account: the chat strip of the main scene, the expanded buttons and the
// quick phrases' screen.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace {

class ChatButtonsJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(ChatButtonsJourneys, TheQuickPhrasesFromTheExpandedButtons) {
    walk({
        {"the chat strip", widget("panel_chat"), "ChatController", {}, "", {}, ""},
        {"the expand button",
         widget("btn_expand"),
         "ChatController",
         {},
         "",
         [this] { return seen("btn_phrases"); },
         ""},
        {"the quick phrases", widget("btn_phrases"), "ChatQuickSendController", {}, "", {}, ""},
        {"back to the chat", backKey(), "ChatController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

}  // namespace
