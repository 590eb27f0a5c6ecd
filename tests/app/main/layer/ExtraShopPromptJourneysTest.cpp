// The start of play's discount-shop prompt over loopback: the demo's
// officer shop is open with time left, so the start-up chain (the notice and
// the daily bonus seen already) shows the secretary's prompt with the shop's
// name and description. Its go button opens the goblin shop; a tap beside
// the box only closes it. The server's push of a new discount asks for the
// shop that carries the buff and shows the same prompt, in place of one
// already up.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/globalcmd.h"
#include "app/models/shop/ShopMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/main/startup/StartupChain.h"
#include "app/views/todo/ToDoDialogueLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace {

namespace gc = varo::globalcmd;

size_t promptsBelow(plat::Node* node) {
    if (!node) return 0;
    size_t n = dynamic_cast<varo::ToDoDialogueLayer*>(node) ? 1 : 0;
    for (const auto& child : node->getChildren()) n += promptsBelow(child.get());
    return n;
}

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
    static size_t prompts() { return promptsBelow(plat::Director::shared().getRunningScene()); }
    static std::string promptText() {
        auto* text = prompt() ? dynamic_cast<plat::Label*>(testutil::namedIn(prompt(), "lab_dialogue")) : nullptr;
        return text ? text->getString() : std::string{};
    }
    static std::string textOf(int64_t buff) {
        return varo::DescriptionLT::GetName(buff) + "\n" + varo::DescriptionLT::GetDes(buff).value_or("");
    }
    // The server's push: the discount of the buff has begun.
    void pushDiscount(int64_t buff) {
        push({{"cmd", "CMD_BUFF_MODULE"},
              {"action", "STC_ADD_SHOPBUFF"},
              {"pbtype", "tutorial.SingleDataPB"},
              {"record", {{"key", buff}}}});
    }
    // The shops the client asked for, in order.
    std::vector<int64_t> shopsAskedFor() const {
        std::vector<int64_t> ids;
        for (const auto& b : sentBodies(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_DATA, "tutorial.ShopPB"))
            ids.push_back(b.value("managerID", int64_t(0)));
        return ids;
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
        EXPECT_EQ(promptText(), textOf(buff));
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

namespace {

TEST_F(ExtraShopPromptJourney, ADiscountsPushAsksForItsShopAndItsPromptsGoOpensTheShop) {
    const int64_t buff = varo::mgr<varo::ShopMgr>().extraShopDue()->buffID;
    const auto shop = varo::ShopLT::GetManagerID(buff);
    ASSERT_TRUE(shop.has_value());
    const size_t asked = shopsAskedFor().size();
    pushDiscount(buff);
    ASSERT_TRUE(settleUntil([&] { return shopsAskedFor().size() > asked; }));
    EXPECT_EQ(shopsAskedFor().back(), *shop);
    ASSERT_TRUE(settleUntil([] { return prompt() != nullptr; }));
    EXPECT_EQ(promptText(), textOf(buff));
    settle(0.6);
    tapNode(prompt()->goButton());
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "GoblinShopController"; }));
    EXPECT_EQ(prompt(), nullptr);
}

// A buff that no shop carries asks for no shop; its prompt still replaces
// the one up.
TEST_F(ExtraShopPromptJourney, APushReplacesThePromptUpAndAnUnknownBuffAsksForNoShop) {
    ASSERT_NO_FATAL_FAILURE(runTheStartUpChain());
    constexpr int64_t kNoShopsBuff = 1;
    ASSERT_FALSE(varo::ShopLT::GetManagerID(kNoShopsBuff).has_value());
    const size_t asked = shopsAskedFor().size();
    pushDiscount(kNoShopsBuff);
    ASSERT_TRUE(settleUntil([&] { return promptText() == textOf(kNoShopsBuff) && prompts() == 1; }));
    ASSERT_TRUE(settleNetwork());
    EXPECT_EQ(shopsAskedFor().size(), asked);
}

}  // namespace
