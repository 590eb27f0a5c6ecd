// The start of play's discount-shop prompt over loopback: the demo's
// officer shop is open with time left, so the start-up chain (the notice and
// the daily bonus seen already) shows the secretary's prompt with the shop's
// name and description. Its go button opens the goblin shop; a tap beside
// the box only closes it.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/models/shop/ShopMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/main/startup/StartupChain.h"
#include "app/views/todo/ToDoDialogueLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace {

class ExtraShopPromptJourney : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
        ASSERT_TRUE(settleUntil([] { return varo::mgr<varo::ShopMgr>().extraShopDue().has_value(); }));
    }
    static varo::ToDoDialogueLayer* prompt() {
        return testutil::firstOf<varo::ToDoDialogueLayer>(plat::Director::shared().getRunningScene());
    }
    // The chain as the main layer runs it, past the pop-ups before the
    // shop's; its five-hour stamp left alone, so that a test may run it
    // again. The prompt stands once its box has faded in.
    void runTheStartUpChain() {
        varo::StartupChain chain = varo::StartupChain::standard();
        chain.noticeWanted = [] { return false; };
        chain.dailyBonusWaiting = [] { return false; };
        chain.stampExtraShop = [](const std::string&) {};
        varo::StartupChain::holdPopUps(false);
        ASSERT_EQ(chain.run(), "ExtraShopTodo");
        ASSERT_NE(prompt(), nullptr);
        const int64_t buff = varo::mgr<varo::ShopMgr>().extraShopDue()->buffID;
        auto* text = dynamic_cast<plat::Label*>(testutil::namedIn(prompt(), "lab_dialogue"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(),
                  varo::DescriptionLT::GetName(buff) + "\n" + varo::DescriptionLT::GetDes(buff).value_or(""));
        settle(0.6);
    }
};

TEST_F(ExtraShopPromptJourney, ItsGoOpensTheGoblinShopAndATapBesideOnlyClosesIt) {
    ASSERT_NO_FATAL_FAILURE(runTheStartUpChain());
    // The screen's corner, far from the box.
    ASSERT_TRUE(kit.tapAt({8, 8}));
    ASSERT_TRUE(settleUntil([&] { return prompt() == nullptr; }));
    settle(1);
    EXPECT_EQ(topScreen(), "") << "a tap beside the prompt opens nothing";

    ASSERT_NO_FATAL_FAILURE(runTheStartUpChain());
    tapNode(prompt()->goButton());
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "GoblinShopController"; }));
    EXPECT_EQ(prompt(), nullptr);
}

}  // namespace
