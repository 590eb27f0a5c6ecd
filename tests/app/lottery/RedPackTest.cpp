// Sending and grabbing red packs. The grant checks in their order, the
// message as it goes (masked, the greeting for an empty one, cut to 30
// characters) and the chat line of a created pack; the form over the demo
// account: only the form that sent a pack reacts to its answer, its grant
// button is off until the answer or a time-out, a voucher form sends on the
// credit of its own purchase only; the records windows' rows. The journey:
// from the chat to a diamond pack whose line comes into the kingdom chat,
// and the cache's pack bubble grabbed, with its receivers.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Chat.h"
#include "app/logic/FilterIllegalLogic.h"
#include "app/lottery/LotteryRoads.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Text.h"
#include "app/views/chat/ChatController.h"
#include "app/views/chat/ChtatViewExpandButton.h"
#include "app/views/chat/DialogCell.h"
#include "app/views/lottery/RedEnvelopesLayer.h"
#include "app/views/lottery/RedPackRules.h"
#include "app/views/lottery/RedPackWindows.h"
#include "app/views/main/bottom/MainBottomLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/ui/EditBox.h"

namespace {

namespace gc = varo::globalcmd;
namespace redpack = varo::redpack;
using testutil::firstOf;
using varo::RouletteMgr;

// The chat lines the server got: the channel byte, then the line.
std::vector<plat::Record> chatLinesIn(const std::vector<testserver::ReceivedCommand>& commands) {
    std::vector<plat::Record> out;
    for (const auto& c : commands) {
        plat::CommandMessage m;
        m.setBody(c.body);
        m.ReadByte();
        plat::Record body;
        if (varo::CmdPB::decode("tutorial.ChatDataPB", m.ReadBinary(), body)) out.push_back(body);
    }
    return out;
}

void holdGoods(int64_t goods, int64_t count) {
    const int64_t held = varo::mgr<varo::PlayerMgr>().GetGoodsCount(goods);
    varo::mgr<varo::ItemMgr>().AddItem({goods, 0}, count - held, varo::ItemMgr::IfMissing::Create);
}

TEST(RedPackRules, TheGrantChecksComeInTheirOrder) {
    testutil::useShippedTexts();
    const redpack::Limits lim;  // 10,000 / 3 / 50 / VIP 5
    constexpr int64_t K = varo::WholeDefine::ChatType::COUNTRY_CHAT;
    struct Case {
        const char* what;
        redpack::Form form;
        const char* refusal;  // nullptr: it goes
    } cases[] = {
        {"50 diamonds pass", {false, 50, 3, K, 1000, 5}, nullptr},
        {"10,000 pass", {false, 10000, 50, K, 10000, 5}, nullptr},
        {"49 diamonds", {false, 49, 3, K, 1000, 5}, "tip_over_diamonds"},
        {"10,001 diamonds", {false, 10001, 3, K, 20000, 5}, "tip_over_diamonds"},
        {"100 with 99 owned, before the receivers", {false, 100, 0, 0, 99, 5}, "tip_errdefine_1703"},
        {"2 receivers", {false, 100, 2, K, 1000, 5}, "enter_count_handle"},
        {"51 receivers", {false, 100, 51, K, 1000, 5}, "enter_count_handle"},
        {"no channel, before the VIP", {false, 100, 5, 0, 1000, 4}, "tip_title_dimonds"},
        {"VIP 4", {false, 100, 5, K, 1000, 4}, "redPack_vip_Limit"},
        {"a voucher pack: no amount, diamonds or VIP checks", {true, 1, 3, K, 0, 0}, nullptr},
        {"a voucher pack still counts its receivers", {true, 1, 51, K, 0, 0}, "enter_count_handle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refusal = redpack::grantCheck(c.form, lim);
        if (!c.refusal) {
            EXPECT_FALSE(refusal) << refusal->key;
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->key, c.refusal);
    }
    const auto over = redpack::grantCheck({false, 49, 3, K, 1000, 5}, lim);
    EXPECT_EQ(varo::i18nText(over->key, over->vars),
              varo::i18nText("tip_over_diamonds", {{"count1", 50}, {"count2", 10000}}));
    const auto vip = redpack::grantCheck({false, 100, 5, K, 1000, 4}, lim);
    EXPECT_EQ(vip->vars.at("lv").text(), "5");
}

TEST(RedPackRules, TheMessageIsMaskedCutAndPutAfterThePackIdOnce) {
    testutil::useShippedTexts();
    const std::string forty(40, 'a');
    EXPECT_EQ(redpack::preparedMessage(forty), std::string(30, 'a'));
    // Thirty characters, not bytes.
    std::string hanzi;
    for (int i = 0; i < 35; ++i) hanzi += "红";
    EXPECT_EQ(redpack::preparedMessage(hanzi).size(), 30u * 3);
    EXPECT_EQ(redpack::preparedMessage(""), varo::functionCommon::utf8sub(varo::i18nText("redPack_massege"), 1, 30));
    const auto& words = varo::FilterIllegalLogic::illegalWordsList();
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(redpack::preparedMessage("hey " + words.front()).find(words.front()), std::string::npos)
        << "a bad word goes masked";
    EXPECT_EQ(redpack::chatLine(123, "hi"), "123,hi");
    EXPECT_EQ(redpack::chatLine(123, ""), "123,");
    // A message that reads like a placeholder stays as it was typed.
    EXPECT_EQ(redpack::chatLine(7, "%{name}"), "7,%{name}");
    struct Number {
        const char* text;
        std::optional<int64_t> value;
    } numbers[] = {{"12", 12},
                   {"0", 0},
                   {"", std::nullopt},
                   {"-3", std::nullopt},
                   {"2.5", std::nullopt},
                   {"1e3", std::nullopt},
                   {"abc", std::nullopt}};
    for (const auto& n : numbers) EXPECT_EQ(redpack::wholeNumber(n.text), n.value) << n.text;
}

class RedPackScreens : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        loadDemoCity();
        varo::mgr<varo::PlayerMgr>().SetPayerid(5001);
        holdGoods(varo::objectCateID::VIP_LV, 5);
    }
    void TearDown() override { kit.scene().removeAllChildren(); }
    size_t packsSent() const { return receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_SEND_RED_PACK).size(); }
    static void fill(varo::DiamondPaymentLayer& form, const std::string& amount, const std::string& receivers,
                     const std::string& message) {
        form.amountRow().type(amount);
        form.receiversRow().type(receivers);
        form.messageRow().type(message, false);
    }
};

TEST_F(RedPackScreens, OnlyTheFormThatSentReactsAndItsButtonWaitsForTheAnswer) {
    auto sender = kit.show(varo::DiamondPaymentLayer::create({}));
    auto other = kit.show(varo::DiamondPaymentLayer::create({}));
    fill(*sender, "100", "5", "hi");
    sender->tapKingdom();
    sender->tapGrant();
    EXPECT_TRUE(sender->waiting());
    EXPECT_FALSE(sender->widgets().get<varo::UIPushButton>("btn_grant")->isButtonEnabled());
    sender->tapGrant();  // a second tap while the answer is out sends nothing
    ASSERT_TRUE(stepUntil([&] { return !sender->waiting(); }));
    ASSERT_TRUE(waitForRequests(gc::CMD_GAME_CHAT, gc::CTS_USER_CHAT_PB, 1));
    EXPECT_EQ(packsSent(), 1u);
    const auto lines = chatLinesIn(receivedFor(gc::CMD_GAME_CHAT, gc::CTS_USER_CHAT_PB));
    ASSERT_EQ(lines.size(), 1u) << "one chat line, from the form that sent";
    EXPECT_EQ(lines[0]["content"], "123,hi");
    EXPECT_FALSE(other->waiting());

    // No answer at all: the button comes back after its wait.
    auto quiet = kit.show(varo::DiamondPaymentLayer::create({}));
    fill(*quiet, "100", "5", "");
    quiet->tapAlliance();
    quiet->tapAlliance();  // the chosen one again: none
    EXPECT_EQ(quiet->channel(), 0);
    quiet->tapGrant();
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips.back().textKey, "tip_title_dimonds");
}

TEST_F(RedPackScreens, ARefusedOrUnansweredSendGivesTheButtonBack) {
    auto form = kit.show(varo::DiamondPaymentLayer::create({}));
    fill(*form, "100", "5", "hi");
    form->tapKingdom();
    form->tapGrant();
    ASSERT_TRUE(form->waiting());
    varo::mgr<RouletteMgr>().reqSendRedPack({{"err", 1703}});
    EXPECT_FALSE(form->waiting());
    EXPECT_TRUE(form->widgets().get<varo::UIPushButton>("btn_grant")->isButtonEnabled());
    // Sent again, and the answer never heard: the wait ends.
    form->tapGrant();
    ASSERT_TRUE(form->waiting());
    kit.advance(varo::DiamondPaymentLayer::kAnswerWait + 0.1);
    EXPECT_FALSE(form->waiting());
}

TEST_F(RedPackScreens, AVoucherFormSendsNothingOnACreditItDidNotStart) {
    auto form = kit.show(varo::DiamondPaymentLayer::create({true, 100, 9000, 123021}));
    fill(*form, "", "5", "hi");
    form->tapKingdom();
    // A purchase of that package that this form did not start sends nothing.
    varo::mgr<varo::RechargeMgr>().dispatchEvent(varo::RechargeMgr::GetPaySuccessRefresh{123021});
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(packsSent(), 0u);
    // Without the voucher the grant buys it first; a package the recharge
    // list lacks buys nothing and sends nothing.
    form->tapGrant();
    EXPECT_FALSE(form->buying());
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(packsSent(), 0u);
    EXPECT_EQ(log.count("recharge package 123021 is not in the recharge list"), 1u);
    ASSERT_FALSE(tips.tips.empty());
    EXPECT_EQ(tips.tips.back().textKey, "recharge_pack_unlisted") << "the player is told";
    varo::mgr<varo::RechargeMgr>().dispatchEvent(varo::RechargeMgr::GetPaySuccessRefresh{123021});
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(packsSent(), 0u);
}

// Each voucher row shows the Gold of its pack, from the voucher's item row,
// and on its button the price of its package in the demo's recharge list,
// also when the tab was opened before the list came in.
TEST_F(RedPackScreens, TheVoucherRowsShowTheirPacksGoldAndPrice) {
    auto& recharge = varo::mgr<varo::RechargeMgr>();
    ASSERT_FALSE(recharge.isRechargeDataBack());
    auto tab = kit.show(varo::CashPaymentLayer::create(900));
    const struct {
        int64_t cashID, gold;
        const char* price;
    } kRows[] = {{9000, 60, "$0.99"}, {9001, 300, "$4.99"}, {9002, 1500, "$19.99"}, {9003, 3000, "$29.99"}};
    ASSERT_EQ(tab->cells().size(), std::size(kRows));
    EXPECT_EQ(tab->cells()[0]->payButton()->getButtonLabel()->getString(), "60") << "no price known yet";
    recharge.ReqRechargeList();
    ASSERT_TRUE(stepUntil([&] { return recharge.isRechargeDataBack(); }));
    for (size_t i = 0; i < std::size(kRows); ++i) {
        SCOPED_TRACE(kRows[i].cashID);
        auto* cell = tab->cells()[i];
        EXPECT_EQ(cell->getName(), "CashPaymentCell_" + std::to_string(kRows[i].cashID)) << "in the list's order";
        EXPECT_EQ(cell->value(), kRows[i].gold);
        auto* price = testutil::namedIn(cell, "lab_price");
        ASSERT_TRUE(price);
        EXPECT_EQ(plat::testkit::ScreenKit::textOf(*price), std::to_string(kRows[i].gold));
        EXPECT_EQ(cell->payButton()->getButtonLabel()->getString(), kRows[i].price);
    }
}

// Each row's hint shows whole in its box, drawn with the shipped fonts, in
// the four languages (the receivers' stopped at "Enter the number o").
TEST_F(RedPackScreens, EachRowsHintFitsItsBoxInEveryLanguage) {
    testutil::DrawnFonts fonts;
    for (int language : {varo::LanguageType::ENGLISH, varo::LanguageType::CHINESE, varo::LanguageType::ARABIC,
                         varo::LanguageType::RUSSIAN}) {
        SCOPED_TRACE(language);
        varo::functionCommon::setGameLanguage(language);
        for (bool cash : {false, true}) {
            auto form = kit.show(varo::DiamondPaymentLayer::create({cash, 100, 9000, 123021}));
            for (auto* row : {&form->amountRow(), &form->receiversRow(), &form->messageRow()}) {
                const plat::ui::EditBox& box = row->box();
                if (!box.isVisible()) continue;
                SCOPED_TRACE(box.getPlaceHolder());
                ASSERT_FALSE(box.getPlaceHolder().empty());
                EXPECT_EQ(box.shownText(), box.getPlaceHolder());
                EXPECT_LE(box.label().getContentSize().width * box.label().getScaleX(),
                          box.getContentSize().width - 2 * plat::ui::EditBox::kPadding);
            }
            form->removeFromParent();
        }
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
}

// A voucher the server hands over lands in the bag's library, so its row
// says how many are held, without the tab being opened again; the other
// rows keep their prices.
TEST_F(RedPackScreens, AVoucherThatComesIntoTheBagShowsItsCountOnItsRow) {
    auto& recharge = varo::mgr<varo::RechargeMgr>();
    recharge.ReqRechargeList();
    ASSERT_TRUE(stepUntil([&] { return recharge.isRechargeDataBack(); }));
    auto tab = kit.show(varo::CashPaymentLayer::create(900));
    ASSERT_EQ(tab->cells().size(), 4u);
    const auto title = [&](size_t row) { return tab->cells()[row]->payButton()->getButtonLabel()->getString(); };
    ASSERT_EQ(title(1), "$4.99");
    pushAndWait(
        {{"cmd", "CMD_STORE_HOUSE"},
         {"action", "STC_USE_OR_ADD_OBJECT_BACK"},
         {"pbtype", "tutorial.StoreHouseMsg"},
         {"record",
          {{"item", plat::Record::array({{{"objectid", {{"ObjectID", 9001}, {"PrivateID", 0}}}, {"Count", 2}}})}}}});
    EXPECT_EQ(varo::mgr<varo::BagMgr>().GetCountByOID(9001), 2);
    EXPECT_EQ(title(1), varo::i18nText("troop_lab_own", {{"value", 2}}));
    EXPECT_EQ(title(0), "$0.99");
    EXPECT_EQ(title(2), "$19.99");
}

TEST_F(RedPackScreens, TheReceiversListOnlyTakenSharesAndTheRecordsShowTheirRows) {
    RouletteMgr::Pack pack;
    pack.data = {{1, "A", 10, true, false},
                 {2, "B", 20, false, false},
                 {3, "C", 30, true, true},
                 {0, "", 0, false, false},
                 {4, "D", 40, true, false}};
    const auto rows = varo::RedPackReceiveDetailedWindow::rowsOf(pack);
    ASSERT_EQ(rows.size(), 4u) << "the heading and three taken shares";
    EXPECT_EQ(rows[1].name, "A");
    EXPECT_FALSE(rows[1].background);
    EXPECT_TRUE(rows[2].background);
    EXPECT_TRUE(rows[2].luck);
    EXPECT_FALSE(rows[3].background);

    // A player who never grabbed a pack: a total of 0 and a summary of 0 and 0.
    auto none = kit.show(varo::RedPackDeteilWindow::create());
    ASSERT_EQ(none->rows().size(), 3u);
    EXPECT_EQ(none->rows()[1].name, "0");
    EXPECT_EQ(none->rows()[1].amount, "0");
    auto& roulette = varo::mgr<RouletteMgr>();
    roulette.getRedPackRecord();
    ASSERT_TRUE(stepUntil([&] { return roulette.getTotleMoney() == 220; }));
    auto grabs = kit.show(varo::RedPackDeteilWindow::create());
    ASSERT_EQ(grabs->rows().size(), 5u);
    for (const auto& r : grabs->rows()) EXPECT_FALSE(r.luck) << "no row of the grabs shows the mark";
    EXPECT_FALSE(grabs->rows()[3].background);
    EXPECT_TRUE(grabs->rows()[4].background);

    // An empty-pack answer's window still lists that pack's receivers.
    auto empty = kit.show(varo::RedPackRobWindow::create({5002, 2, "Brannoc", 0, "", false, 91, true}));
    EXPECT_EQ(empty->message(), varo::i18nText("redPack_massege"));
    EXPECT_FALSE(empty->widgets().get("panel_price")->isVisible());
    auto got = kit.show(varo::RedPackRobWindow::create({5002, 2, "Brannoc", 120, "hi", true, 88, false}));
    EXPECT_TRUE(got->widgets().get("img_luck")->isVisible());
}

class RedPackJourney : public testutil::LotteryRoads<testutil::MainSceneJourney> {};

TEST_F(RedPackJourney, FromTheChatADiamondPackGoesIntoTheKingdomAndTheCachesPackIsGrabbed) {
    varo::Feedback::setHost(&varo::screenFeedbackHost());
    enterMainScene();
    closeTips();
    holdGoods(varo::objectCateID::VIP_LV, 5);
    ASSERT_TRUE(settleUntil([] { return !varo::mgr<varo::ChatMgr>().GetWorldChat().empty(); }));
    walk(diamondPackSentIntoTheKingdom());
    if (HasFatalFailure() || IsSkipped()) return;
    auto* chat = top<varo::ChatController>();
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "ChatController"; })) << "the form pops";
    ASSERT_TRUE(settleUntil([&] {
        const auto cells = chat->bubbles(varo::ChatController::kKingdom);
        return !cells.empty() && cells.back()->line() && cells.back()->line()->content == "123,hi";
    }));
    const auto lines = chatLinesIn(receivedFor(gc::CMD_GAME_CHAT, gc::CTS_USER_CHAT_PB));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["messageId"], varo::WholeDefine::ChatCate::Chat_RedPack);

    // Brannoc's pack 88 of the cache: grabbed, its share and its receivers.
    // Its line is older: the player pulls the list down past its top until
    // its bubble comes, drags it into view and taps it.
    ASSERT_TRUE(dragUntil(chat->shownList(), {0, -600}, [&] { return packBubble("88")() != nullptr; }));
    plat::Node* rob = dragIntoView(packBubble("88"));
    ASSERT_NE(rob, nullptr);
    tapNode(rob);
    ASSERT_TRUE(settleUntil([&] { return !windows().empty() && windows().back() == "RedPackRobWindow"; }));
    auto* got = firstOf<varo::RedPackRobWindow>(plat::Director::shared().getRunningScene());
    EXPECT_EQ(got->widgets().get<plat::Label>("lab_price")->getString(), "120");
    tapNode(got->widgets().get("btn_record"));
    auto* receivers = firstOf<varo::RedPackReceiveDetailedWindow>(plat::Director::shared().getRunningScene());
    ASSERT_NE(receivers, nullptr);
    EXPECT_EQ(receivers->rows().size(), 4u) << "three of five shares taken";
    varo::Feedback::setHost(nullptr);
}

}  // namespace
