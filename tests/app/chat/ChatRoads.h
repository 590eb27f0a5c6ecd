#pragma once
// The chat's roads from the main scene, shared by the journeys that pass
// through it: the bottom bar's chat strip to the kingdom's lines, and a
// shared report's bubble among the older lines, pulled in and brought into
// view. `Journey` is the fixture they walk in (a MainSceneJourney).
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/whole/Chat.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/chat/ChatMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/chat/ChatController.h"
#include "app/views/chat/DialogCell.h"
#include "app/views/main/bottom/MainBottomLayer.h"

namespace testutil {

template <class Journey>
class ChatRoads : public Journey {
protected:
    // The main scene with the kingdom's lines in. Windows a model asks for
    // (a fetched shared report) open as in the client: the fixture's
    // TearDown gives the feedback host back (`Feedback::setHost(nullptr)`).
    void enterWithTheKingdomsLines() {
        varo::Feedback::setHost(&varo::screenFeedbackHost());
        this->enterMainScene();
        this->closeTips();
        ASSERT_TRUE(this->settleUntil([] { return !varo::mgr<varo::ChatMgr>().GetWorldChat().empty(); }));
    }
    varo::MainBottomLayer* bottom() const { return this->mainLayer().layerBottom(); }
    varo::ChatController* chat() const {
        auto* nav = this->stack();
        return nav ? dynamic_cast<varo::ChatController*>(nav->topViewController()) : nullptr;
    }
    void openFromTheStrip() {
        this->tapNode(bottom()->widget("panel_chat"));
        ASSERT_TRUE(this->settleUntil([&] { return this->topScreen() == "ChatController"; }));
    }
    // The telescope of the shared report's bubble among the kingdom's lines
    // loaded; null while none is.
    plat::Node* sharedReportTelescope() const {
        for (auto* cell : chat()->bubbles(varo::ChatController::kKingdom))
            if (cell->line() && cell->line()->messageId == varo::WholeDefine::ChatCate::Chat_AllianceMember_ShareMail)
                return cell->widgets().get("btn_translate");
        return nullptr;
    }
    // The shared report is among the older lines: the player pulls the list
    // down past its top until its bubble comes, then drags it into view.
    void bringTheSharedReportIntoView(plat::Node*& telescope) {
        const auto find = [this] { return sharedReportTelescope(); };
        ASSERT_TRUE(this->dragUntil(chat()->shownList(), {0, -600}, [&] { return find() != nullptr; }));
        telescope = this->dragIntoView(find);
        ASSERT_NE(telescope, nullptr);
    }
};

}  // namespace testutil
