// A build queue's legion help as a player asks it from the main screen's
// queue list, over loopback to the demo account: the queue's "Help" sends
// the request, the server tells the player's own requests again, and the
// queue's button turns to its speed-up.
#include <gtest/gtest.h>

#include "app/constant/globalcmd.h"
#include "app/support/MainSceneJourney.h"

namespace queuehelp {

namespace gc = varo::globalcmd;

class QueueHelpJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(QueueHelpJourneys, AQueuesHelpAskedTurnsItsButtonToTheSpeedUp) {
    auto asked = [this] {
        return sentBodies(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_REQUEST_HELP, "tutorial.AllianceRequestHelpPB")
                   .size() == 1;
    };
    walk({
        {"the queue's help", widgetShowing("btn_state", "Help"), "", {}, "", asked, ""},
        {"its speed-up",
         {},
         "",
         {},
         "",
         [this] { return seen("btn_state") && !widgetShowing("btn_state", "Help")(); },
         ""},
    });
}

}  // namespace queuehelp
