#pragma once
// The lottery's roads shared by its journeys and the unattended session:
// the roulette reached from the city's goblin shop, the goblin exchange
// shop from the city, the red pack's screen from the chat and a diamond red
// pack sent into the kingdom's chat, a pack's bubble there. `Journey` is the
// fixture they walk in (a MainSceneJourney).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/TypedTap.h"
#include "app/util/I18n.h"
#include "app/views/chat/ChatController.h"
#include "app/views/chat/ChtatViewExpandButton.h"
#include "app/views/chat/DialogCell.h"
#include "app/views/lottery/ExchangeShopController.h"
#include "app/views/lottery/RedEnvelopesLayer.h"
#include "app/views/lottery/RouletteController.h"

namespace testutil {

template <class Journey>
class LotteryRoads : public Journey {
protected:
    using Step = typename Journey::Step;
    static constexpr int64_t kGoblinShopAt = 2012;  // the demo city's slot

    // The grab button of the red pack's bubble in the kingdom's list of the
    // chat on top; null while no bubble of it is made.
    std::function<plat::Node*()> packBubble(const std::string& redPackID) const {
        return [this, redPackID]() -> plat::Node* {
            auto* chat = this->template top<varo::ChatController>();
            if (!chat) return nullptr;
            for (auto* cell : chat->bubbles(varo::ChatController::kKingdom))
                if (cell->content().redPackID == redPackID) return namedIn(cell, "btn_redPack");
            return nullptr;
        };
    }

    // From the main scene, once its first requests brought the roulette's
    // prizes: the city's goblin shop, its hub's bet entry and the lucky
    // roulette with its sixteen cells. (No item's ways to get it lead
    // there in the demo: the roulette's prizes are none a screen asks the
    // player to get.)
    std::vector<Step> toTheLuckyRoulette() {
        return {
            {"the goblin shop",
             [shop = this->cityBuilding(kGoblinShopAt)]() -> plat::Node* {
                 return varo::mgr<varo::RouletteMgr>().getRouletteData().held ? shop() : nullptr;
             },
             "GoblinShopController",
             {},
             "",
             {},
             ""},
            {"its bet, the lucky roulette",
             this->widget("panl_bet"),
             "RouletteController",
             {},
             "",
             [this] {
                 auto* roulette = this->template top<varo::RouletteController>();
                 return roulette && roulette->cells() == 16;
             },
             ""},
        };
    }

    // From the main scene, once the start of play brought the goblin
    // exchange shop open: the city's goblin shop, its hub's shop entry and
    // the exchange shop with its first cell built.
    std::vector<Step> toTheGoblinExchangeShop() {
        return {
            {"the goblin shop",
             [shop = this->cityBuilding(kGoblinShopAt)]() -> plat::Node* {
                 return varo::mgr<varo::ShopMgr>().GetShopOpen(varo::objectCateID::GOBLIN_SHOP_ITEM) ? shop() : nullptr;
             },
             "GoblinShopController",
             {},
             "",
             {},
             ""},
            {"its exchange shop",
             this->widget("panl_shop"),
             "ExchangeShopController",
             {varo::i18nText("obj_exchange_obj")},
             "",
             [this] {
                 auto* shop = this->template top<varo::ExchangeShopController>();
                 return shop && shop->builtCells() > 0;
             },
             ""},
        };
    }

    // From the main scene, once the world's chat is in: the chat, its menu
    // opened and the red pack's screen on its vouchers' tab.
    std::vector<Step> toTheRedPackScreen() {
        auto chat = [this] { return this->template top<varo::ChatController>(); };
        return {
            {"the chat strip",
             [this, strip = this->widget("panel_chat")]() -> plat::Node* {
                 return varo::mgr<varo::ChatMgr>().GetWorldChat().empty() ? nullptr : strip();
             },
             "ChatController",
             {},
             "",
             {},
             ""},
            {"its menu opened",
             [chat]() -> plat::Node* {
                 auto* c = chat();
                 return c && c->expandMenu() ? c->expandMenu()->expandButton() : nullptr;
             },
             "ChatController",
             {},
             "",
             [chat] { return chat() && chat()->expandMenu()->expanded(); },
             ""},
            {"the red pack",
             [chat]() -> plat::Node* {
                 auto* c = chat();
                 return c && c->expandMenu() ? c->expandMenu()->entry(varo::ChtatViewExpandButton::kRedBag) : nullptr;
             },
             "RedEnvelopesLayer",
             {},
             "",
             {},
             ""},
        };
    }

    // From the main scene, once the world's chat is in (a player of VIP 5
    // or more): the chat, its menu opened, the red pack's screen, the
    // diamonds' form filled (100 diamonds, 5 receivers, "hi") for the
    // kingdom and granted; back on the chat.
    std::vector<Step> diamondPackSentIntoTheKingdom() {
        auto form = [this]() -> varo::DiamondPaymentLayer* {
            auto* envelopes = this->template top<varo::RedEnvelopesLayer>();
            return envelopes ? envelopes->diamonds() : nullptr;
        };
        auto row = [form](varo::DiamondPaymentCell& (varo::DiamondPaymentLayer::*which)()) {
            return [form, which]() -> plat::Node* {
                auto* f = form();
                return f ? &(f->*which)().box() : nullptr;
            };
        };
        auto formButton = [form](const char* name) {
            return [form, name]() -> plat::Node* {
                auto* f = form();
                return f ? f->widgets().get(name) : nullptr;
            };
        };
        auto steps = toTheRedPackScreen();
        const std::vector<Step> formSteps{
            {"the diamonds' form",
             this->widget("btn_right"),
             "RedEnvelopesLayer",
             {},
             "",
             [form] { return form() != nullptr; },
             ""},
            {"the amount's box", row(&varo::DiamondPaymentLayer::amountRow), "RedEnvelopesLayer", {}, "", {}, ""},
            {"100, then the receivers' box",
             typedThen(this->kit, "100", row(&varo::DiamondPaymentLayer::receiversRow)),
             "RedEnvelopesLayer",
             {},
             "",
             {},
             ""},
            {"5, then the message's box",
             typedThen(this->kit, "5", row(&varo::DiamondPaymentLayer::messageRow)),
             "RedEnvelopesLayer",
             {},
             "",
             {},
             ""},
            {"hi, then the kingdom",
             typedThen(this->kit, "hi", formButton("btn_world")),
             "RedEnvelopesLayer",
             {},
             "",
             {},
             ""},
            {"grant", formButton("btn_grant"), "ChatController", {}, "", {}, ""},
        };
        steps.insert(steps.end(), formSteps.begin(), formSteps.end());
        return steps;
    }
};

}  // namespace testutil
