// The rename gift over loopback: a player still under the default name
// collects the notice that carries the rename card (title code "103"); the
// secretary's prompt offers the rename window. Its go button opens the
// window; a tap beside the box only closes the prompt.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Mail.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/ScenarioVariants.h"
#include "app/util/I18n.h"
#include "app/views/mail/MailCells.h"
#include "app/views/mail/MailController.h"
#include "app/views/mail/MailReportScreens.h"
#include "app/views/todo/ToDoDialogueLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace {

namespace gc = varo::globalcmd;
constexpr int64_t kRenameGift = 20018;  // the notice whose attachment is the rename card

// The demo account under the name a new player has: "Player." and the id.
plat::Record underTheDefaultName() {
    plat::Record scenario = startofplay::demoAccount();
    testutil::forEveryObject(scenario, [](plat::Record& o) {
        const auto id = o.find("playerID");
        const auto name = o.find("name");
        if (id != o.end() && *id == 5001 && name != o.end() && *name == "Aurelia") o["name"] = "Player.5001";
    });
    return scenario;
}

class RenameGiftJourney : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        // The rename window opens on the scene as in the client.
        varo::Feedback::setHost(&varo::screenFeedbackHost());
        enterMainScene(true, underTheDefaultName());
        closeTips();
    }
    void TearDown() override { varo::Feedback::setHost(nullptr); }
    static varo::ToDoDialogueLayer* prompt() {
        return testutil::firstOf<varo::ToDoDialogueLayer>(plat::Director::shared().getRunningScene());
    }
    // The bar's mail button, the notices, the rename card's notice and its
    // collect: the card is in the bag and the prompt stands.
    void collectTheRenameCard() {
        // The staged start of play leaves out the player's property (the
        // name): asked as the game's start asks it.
        auto& player = varo::mgr<varo::PlayerMgr>();
        player.PlayerProperty();
        ASSERT_TRUE(settleUntil([&] { return player.GetName() == "Player.5001"; }));
        tapNode(testutil::namedIn(testutil::namedIn(&mainLayer(), "btn_panel_4"), "btn_bg"));
        ASSERT_TRUE(settleUntil([&] { return topScreen() == "MailController"; }));
        auto* box = top<varo::MailController>();
        tapNode(box->tabBar()->tab(2));
        ASSERT_EQ(box->mailType(), varo::WholeDefine::MailType::NOTICE_MAIL);
        ASSERT_TRUE(settleUntil([&] { return box->rowOf(kRenameGift) != nullptr; }));
        plat::Node* row = dragIntoView([&]() -> plat::Node* {
            auto* cell = box->rowOf(kRenameGift);
            return cell ? cell->widgets().get("btn_click") : nullptr;
        });
        ASSERT_NE(row, nullptr);
        tapNode(row);
        ASSERT_TRUE(settleUntil([&] { return topScreen() == "MailNoticeController"; }));
        auto& bag = varo::mgr<varo::BagMgr>();
        const int64_t cards = bag.GetCountByOID(102005);
        tapNode(top<varo::MailNoticeController>()->button());
        ASSERT_TRUE(settleUntil([&] { return prompt() != nullptr; }));
        ASSERT_TRUE(settleUntil([&] { return bag.GetCountByOID(102005) == cards + 1; }));
        EXPECT_EQ(receivedFor(gc::CMD_GAME_MAIL, gc::CTS_MAIL_GET_ITEM_MAIL).size(), 1u);
        auto* text = dynamic_cast<plat::Label*>(testutil::namedIn(prompt(), "lab_dialogue"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), varo::i18nText("changeNameTip"));
        // The box fades in before it takes a tap.
        settle(0.6);
    }
};

TEST_F(RenameGiftJourney, ThePromptsGoOpensTheRenameWindow) {
    ASSERT_NO_FATAL_FAILURE(collectTheRenameCard());
    tapNode(prompt()->goButton());
    ASSERT_TRUE(settleUntil([&] { return kit.find("ChangeNameWindow") != nullptr; }));
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(topScreen(), "MailNoticeController");
}

TEST_F(RenameGiftJourney, ATapBesideThePromptOnlyClosesIt) {
    ASSERT_NO_FATAL_FAILURE(collectTheRenameCard());
    // The screen's corner, far from the box.
    ASSERT_TRUE(kit.tapAt({8, 8}));
    ASSERT_TRUE(settleUntil([&] { return prompt() == nullptr; }));
    settle(1);
    EXPECT_EQ(kit.find("ChangeNameWindow"), nullptr);
    EXPECT_EQ(topScreen(), "MailNoticeController");
}

}  // namespace
