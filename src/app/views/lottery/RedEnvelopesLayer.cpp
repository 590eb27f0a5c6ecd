/*
 * Builds the red-pack screen with its voucher tab and its diamonds tab, and sends the packs. Both
 * ways end in the same form: it stands directly on the diamonds tab, while a voucher's button
 * pushes a screen that holds it with the amount fixed. A grant checks the form, then sends
 * diamonds, uses a voucher from the bag or starts a purchase whose credit sends the pack later.
 * The manager's sent event posts the pack to the chosen chat channel and pops the screens. More
 * than one form can be alive and listening, so the waiting and buying flags decide which one acts.
 */
#include "app/views/lottery/RedEnvelopesLayer.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Shops.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Text.h"
#include "app/views/lottery/LotteryParts.h"
#include "app/views/lottery/RedPackRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {

// Each voucher cell loads this sheet in init and unloads it in onCleanup, so both must use the
// same name.
constexpr const char* kRedPackSheet = "rechargetp";
// The item whose bag count the form's head shows.
constexpr int64_t kRedPackHeadItem = 100005;
constexpr float kRedPackRowHeight = 90;
constexpr float kRedPackFormWidth = 600;

UIPushButton::Ptr redPackButton(const std::string& name, const std::string& title, float width, float size = 24) {
    auto button = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, title);
    button->setName(name);
    button->setButtonSize(width, 64);
    if (auto* label = button->getButtonLabel()) label->setSystemFontSize(size);
    return button;
}

void redPackTip(const std::string& key, const I18nVars& vars = {}) {
    functionCommon::popTipWindow({i18nText("tip_default_title"), i18nText(key, vars), {}, {}, false, false, key});
}

// What a voucher pack holds: the first diamonds of the voucher's result.
int64_t voucherValue(int64_t cashID) {
    // Only a voucher missing from the tables is logged; an entry whose result is empty, or whose
    // first result has no value, gives 0 without a word.
    if (!ObjectLT::entry(cashID)) {
        plat::logWarnf("CashPaymentCell: the tables hold no voucher {}; its pack is worth 0", cashID);
        return 0;
    }
    const auto result = ObjectLT::GetResult(cashID);
    if (!result || result->empty() || !result->front().value) return 0;
    return int64_t(*result->front().value);
}

}  // namespace

// ---- DiamondPaymentCell ----

std::shared_ptr<DiamondPaymentCell> DiamondPaymentCell::create(const Param& param) {
    return plat::makeNode<DiamondPaymentCell>(param);
}

// Lays out one row: title, edit box and, when asked for, the owned diamonds. The Arabic layout
// mirrors each x across the 600-wide row, and the title and the box change their anchor side with
// it: a title 10 from the left edge becomes one 10 from the right.
void DiamondPaymentCell::init(const Param& param) {
    numeric_ = param.numeric;
    setContentSize({kRedPackFormWidth, kRedPackRowHeight});
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto title = WindowParts::label(param.title, 22, look::kGold,
                                    arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {170, 0});
    title->setName("lab_title");
    // A long title is drawn smaller so that it stays within its row.
    if (const float tall = title->getContentSize().height; tall > kRedPackRowHeight - 6)
        title->setScale((kRedPackRowHeight - 6) / tall);
    title->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
    title->setPosition(arabic ? kRedPackFormWidth - 10 : 10, kRedPackRowHeight / 2);
    addChild(title, 1);
    auto box = plat::ui::EditBox::create({param.boxWidth, 50}, "input_box_bg.png");
    box->setName("edit_box");
    box->setFontSize(22);
    box->setPlaceHolder(param.placeholder);
    // The message's limit is set on the number rows as well; what counts as a number is decided by
    // redpack::wholeNumber, not by length.
    box->setMaxLength(int(redpack::kMessageChars));
    box->setInputMode(param.numeric ? plat::ui::EditBox::InputMode::Numeric : plat::ui::EditBox::InputMode::Any);
    box->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
    box->setPosition(arabic ? kRedPackFormWidth - 190 : 190, kRedPackRowHeight / 2);
    // A plain pointer, good only while the box remains this row's child.
    box_ = box.get();
    box->registerEditHandler(
        plat::weakly(this, [](DiamondPaymentCell& self, plat::ui::EditBox::EditEvent e, plat::ui::EditBox& b) {
            using E = plat::ui::EditBox::EditEvent;
            // accepted_ follows the box on each change: after "12" it holds "12", and an emoji
            // typed next brings "12" back. Numbers are checked only on Return, so a half-typed
            // value is not refused while the player is still writing.
            if (e == E::Changed) {
                // An emoji puts the last accepted text back.
                if (functionCommon::haveEmoji(b.getText()))
                    b.setText(self.accepted_);
                else
                    self.accepted_ = b.getText();
            } else if (e == E::Return && self.numeric_ && !redpack::wholeNumber(b.getText())) {
                // The accepted text is cleared along with the box; otherwise a later emoji would
                // bring the refused number back.
                b.setText("");
                self.accepted_.clear();
                redPackTip("redPack_number");
            }
        }));
    addChild(box, 1);
    if (param.ownDiamonds) {
        auto own = WindowParts::label(
            i18nText("troop_lab_own", {{"value", mgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD)}}), 18,
            plat::colors::White, plat::TextHAlignment::Center, {140, 0});
        own->setName("lab_own");
        // Places the count's centre beyond the box: with the amount row's box of 220 that is 190 +
        // 220 + 80 = 490, or 110 in the Arabic layout.
        const float at = 190 + param.boxWidth + 80;
        own->setPosition(arabic ? kRedPackFormWidth - at : at, kRedPackRowHeight / 2);
        own_ = own.get();
        addChild(own, 1);
    }
}

std::string DiamondPaymentCell::text() const { return box_->getText(); }

// Enters text through the box's editing calls instead of setText, with pressReturn saying whether
// the edit ends by Return, the event on which a number row checks its text.
void DiamondPaymentCell::type(const std::string& text, bool pressReturn) {
    box_->beginEditing();
    box_->replaceText(text);
    box_->endEditing(pressReturn);
}

// ---- DiamondPaymentLayer ----

std::shared_ptr<DiamondPaymentLayer> DiamondPaymentLayer::create(const Param& param) {
    // init takes no arguments but reads param_ to choose between the voucher and the diamonds
    // layout, so the parameters must be in place before it runs.
    return plat::makeNode<DiamondPaymentLayer>(plat::beforeInit([&](DiamondPaymentLayer& n) { n.param_ = param; }));
}

void DiamondPaymentLayer::init() {
    setName("DiamondPaymentLayer");
    const auto lim = redpack::limits();
    constexpr float kHead = 150;
    // 150 for the head, three rows of 90 and 220 for the description and the grant button make
    // 640. From here y starts at the top edge and is lowered past each block as it is placed.
    const float height = kHead + 3 * kRedPackRowHeight + 220;
    setContentSize({kRedPackFormWidth, height});
    float y = height;

    // The head: the heading, the two channel toggles and the bag count.
    lottery::putLabel(*this, nullptr, "lab_head_title", i18nText("diamonds_head_title"), 24, look::kGold,
                      {kRedPackFormWidth / 2, y - 25});
    // The name does more than label the toggle: the tick is stored as name + "_tick", which choose
    // looks up, and the label as "lab_" + name. Renaming a toggle means changing choose as well.
    struct Toggle {
        const char* name;
        const char* text;
        float x;
    };
    // The head reads from the right in the Arabic layout.
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Mirrors an x across the form for the Arabic layout: the alliance toggle at 90 moves to 510.
    auto across = [arabic](float x) { return arabic ? kRedPackFormWidth - x : x; };
    for (const Toggle& t :
         {Toggle{"btn_alliance", "diamonds_lab_alliance", 150}, Toggle{"btn_world", "diamonds_lab_world", 400}}) {
        auto toggle = UIPushButton::create("check_box_bg.png");
        toggle->setName(t.name);
        toggle->setButtonSize(40, 40);
        toggle->setPosition(across(t.x - 60), y - 80);
        // Worked out here and captured by value, because t is gone by the time the button is
        // tapped.
        const bool alliance = std::string_view(t.name) == "btn_alliance";
        toggle->onButtonClicked(plat::weakly(this, [alliance](DiamondPaymentLayer& self, ButtonEvent&) {
            alliance ? self.tapAlliance() : self.tapKingdom();
        }));
        addChild(toggle, 2);
        widgets_.put(t.name, *toggle);
        auto tick = plat::ui::ImageView::create("check_box_tick.png");
        tick->setName(std::string(t.name) + "_tick");
        tick->setContentSize({34, 34});
        tick->setPosition(across(t.x - 60), y - 80);
        // The tick is a separate picture over the toggle, hidden until choose shows it for the
        // selected channel.
        tick->setVisible(false);
        addChild(tick, 3);
        widgets_.put(tick->getName(), *tick);
        auto* label = lottery::putLabel(*this, nullptr, std::string("lab_") + t.name, i18nText(t.text), 22,
                                        plat::colors::White, {across(t.x + 40), y - 80}, 150);
        widgets_.put(label->getName(), *label);
    }
    auto box = plat::ui::ImageView::create("icon_box.png");
    box->setName("img_box");
    box->setContentSize({40, 40});
    box->setPosition(across(kRedPackFormWidth - 90), y - 125);
    addChild(box, 2);
    auto* count = lottery::putLabel(*this, nullptr, "lab_box_count",
                                    std::to_string(int64_t(mgr<BagMgr>().GetCountByOID(kRedPackHeadItem))), 20,
                                    plat::colors::White, {across(kRedPackFormWidth - 45), y - 125});
    widgets_.put("img_box", *box);
    widgets_.put("lab_box_count", *count);
    y -= kHead;

    // The three rows. Only the amount's row has its owned count beside the
    // box: the others take the row's width, which their hints need.
    const DiamondPaymentCell::Param params[] = {
        {i18nText("enter_diamonss_count1"), i18nText("enter_diamonss_count", {{"count", lim.limit}}), 220, true, true},
        {i18nText("set_get_people"), i18nText("enter_count_handle"), 380, true, false},
        {i18nText("diamonds_message"), i18nText("enter_message_handle"), 380, false, false},
    };
    // rows_ is filled in the order of params: amount, receivers, message. Each row is placed by
    // its lower edge, hence y less the row's height; the first stands at 490 - 90 = 400.
    for (const auto& p : params) {
        auto row = DiamondPaymentCell::create(p);
        row->setPosition(0, y - kRedPackRowHeight);
        rows_.push_back(row.get());
        addChild(row, 1);
        y -= kRedPackRowHeight;
    }
    if (param_.isCash) {
        // The voucher's value stands in place of the amount, fixed.
        box->setVisible(false);
        count->setVisible(false);
        // The hidden box still carries the price as its text, but tapGrant takes a voucher's
        // amount from param_.price and does not read the box.
        auto& amount = amountRow().box();
        amount.setText(std::to_string(param_.price));
        amount.setVisible(false);
        amount.setTouchEnabled(false);
        auto* fixed = lottery::putLabel(amountRow(), nullptr, "lab_price", std::to_string(param_.price), 22,
                                        plat::colors::White, {300, kRedPackRowHeight / 2});
        widgets_.put("lab_price", *fixed);
        // The owned diamonds show only while the bag holds no such voucher. With one in the bag,
        // the grant goes out on the voucher itself.
        if (auto* own = amountRow().own()) own->setVisible(mgr<BagMgr>().GetCountByOID(param_.cashID) < 1);
    }
    auto* describe = lottery::putLabel(*this, nullptr, "lab_desc",
                                       i18nText(param_.isCash ? "diamond_lab__cash_desc" : "diamond_lab_desc"), 20,
                                       plat::colors::White, {kRedPackFormWidth / 2, y - 20}, 550);
    // Anchored by its top edge, so a description that wraps to more lines grows downward from y -
    // 20, here 200, toward the button instead of up into the rows.
    describe->setAnchorPoint({0.5f, 1});
    widgets_.put("lab_desc", *describe);
    auto grant = redPackButton("btn_grant", i18nText("diamonds_btn_title"), 240, 26);
    grant->setPosition(kRedPackFormWidth / 2, 50);
    grant->onButtonClicked(plat::weakly(this, [](DiamondPaymentLayer& self, ButtonEvent&) { self.tapGrant(); }));
    addChild(grant, 2);
    widgets_.put("btn_grant", *grant);

    auto& roulette = mgr<RouletteMgr>();
    // The event listeners capture this directly, unlike the button handlers wrapped in weakly, so
    // they must not outlive the form: listening_ holds them and onCleanup lets them go.
    listening_ +=
        roulette.addEventListener([this](const RouletteMgr::RedPackSent& e) { onSent(e.redPackID, e.content); });
    // A refusal only ends the wait. The form stays open with what was typed, and the player can
    // grant again.
    listening_ += roulette.addEventListener([this](const RouletteMgr::RedPackSendRefused&) {
        if (waiting_) endWait();
    });
    listening_ += mgr<RechargeMgr>().addEventListener([this](const RechargeMgr::GetPaySuccessRefresh& e) {
        // Only the credit of the purchase this form started sends its pack.
        if (!buying_ || !param_.isCash || e.id != param_.objectID) return;
        // Cleared before the send, so that a second credit event for the same package does not
        // send a second pack.
        buying_ = false;
        send(param_.cashID, param_.price, WholeDefine::red_pack::gold);
    });
}

// Selects a channel, or clears the selection when the selected one is tapped again; 0 stands for
// none. Both ticks are set from channel_ each time, so choosing the world channel also takes the
// alliance's tick away.
void DiamondPaymentLayer::choose(int64_t channel) {
    channel_ = channel_ == channel ? 0 : channel;
    widgets_.require("btn_alliance_tick").setVisible(channel_ == WholeDefine::ChatType::UNION_CHAT);
    widgets_.require("btn_world_tick").setVisible(channel_ == WholeDefine::ChatType::COUNTRY_CHAT);
}

void DiamondPaymentLayer::tapAlliance() { choose(WholeDefine::ChatType::UNION_CHAT); }
void DiamondPaymentLayer::tapKingdom() { choose(WholeDefine::ChatType::COUNTRY_CHAT); }

// Reads the form, lets redpack::grantCheck refuse it with a tip, and only then takes one of three
// ways: diamonds are sent at once, a voucher in the bag is sent at once, and a missing voucher is
// bought first. In the last case the pack goes out from the GetPaySuccessRefresh listener set up
// in init.
void DiamondPaymentLayer::tapGrant() {
    // Another tap is ignored while a sent pack is unanswered or a started purchase is not yet
    // credited; without this one form could send or buy twice.
    if (waiting_ || buying_) return;
    auto& player = mgr<PlayerMgr>();
    redpack::Form form;
    form.cash = param_.isCash;
    // Text that is not a whole number counts as 0 and goes through the same check as a typed 0, so
    // there is one place that decides on refusals.
    form.amount = param_.isCash ? param_.price : redpack::wholeNumber(amountRow().text()).value_or(0);
    form.receivers = redpack::wholeNumber(receiversRow().text()).value_or(0);
    form.channel = channel_;
    form.diamonds = player.GetGoodsCount(objectCateID::GOLD);
    form.vip = player.GetGoodsCount(objectCateID::VIP_LV);
    if (auto refusal = redpack::grantCheck(form, redpack::limits())) {
        redPackTip(refusal->key, refusal->vars);
        return;
    }
    // Kept in a member because a purchase is credited long after this method has returned, and
    // send must still have the message then.
    message_ = redpack::preparedMessage(messageRow().text());
    if (!param_.isCash) {
        // Coupon 0 marks a pack paid in diamonds; the voucher ways pass the cashID and the gold
        // kind instead of pay.
        send(0, form.amount, WholeDefine::red_pack::pay);
        return;
    }
    // A voucher already in the bag is used before any purchase is started.
    if (mgr<BagMgr>().GetCountByOID(param_.cashID) >= 1) {
        send(param_.cashID, param_.price, WholeDefine::red_pack::gold);
        return;
    }
    auto row = mgr<RechargeMgr>().GetRechargeInfo(param_.objectID);
    if (!row) {
        // Nothing to buy the voucher with: the player is told, not left waiting.
        plat::logWarnf("DiamondPaymentLayer: recharge package {} is not in the recharge list", param_.objectID);
        redPackTip("recharge_pack_unlisted");
        return;
    }
    // buying_ takes Recharge's own answer: when it is false the form does not wait for a credit,
    // and the grant button works again at once.
    buying_ = mgr<RechargeMgr>().Recharge(row);
}

// Sends the request and puts the form into its waiting state. Callers must have set message_ and
// passed the check, since nothing is checked again here. The wait ends in endWait in each case: on
// the sent event, on a refusal, or after kAnswerWait when neither comes.
void DiamondPaymentLayer::send(int64_t coupon, int64_t amount, int64_t way) {
    const int64_t receivers = redpack::wholeNumber(receiversRow().text()).value_or(0);
    mgr<RouletteMgr>().getRedPack({coupon, amount, receivers, way, channel_, message_});
    waiting_ = true;
    widgets_.require<UIPushButton>("btn_grant").setButtonEnabled(false);
    wait_ = scheduleOnce([this] { endWait(); }, kAnswerWait);
}

// Undoes what send set up. The timer is dropped with the flag, so that one left from an answered
// send cannot cut short the wait of the next.
void DiamondPaymentLayer::endWait() {
    waiting_ = false;
    wait_ = {};
    widgets_.require<UIPushButton>("btn_grant").setButtonEnabled(true);
}

void DiamondPaymentLayer::onSent(int64_t redPackID, const std::string& content) {
    // Another live form's pack is not this one's.
    if (!waiting_) return;
    // Ends the wait before anything else: with waiting_ false, a repeated event neither posts a
    // second chat line nor pops further screens.
    endWait();
    const int64_t channel = channel_;
    // A channel line: the sender is the player (the line carries the own id).
    mgr<ChatMgr>().SendChatMsg(channel, redpack::chatLine(redPackID, content), std::nullopt,
                               WholeDefine::ChatCate::Chat_RedPack);
    auto stack = gNavigationController();
    if (!stack) return;
    // The voucher screen and the red-pack screen under it, or the red-pack screen.
    const int pops = param_.isCash ? 2 : 1;
    // pops and stack are locals, read before the first pop: popping may take down the screen that
    // holds this form, so the loop touches no member.
    for (int i = 0; i < pops; ++i) stack->popViewControllerAnimated();
}

// Lets go of the listeners and the timer, whose callbacks use this, before the base class cleans
// up.
void DiamondPaymentLayer::onCleanup() {
    listening_ = {};
    wait_ = {};
    plat::ui::Layout::onCleanup();
}

// ---- CashPaymentCell ----

std::shared_ptr<CashPaymentCell> CashPaymentCell::create(int64_t objectID, int64_t cashID) {
    // Both ids are set before init, which names the cell after cashID_ and looks up the voucher's
    // value by it.
    return plat::makeNode<CashPaymentCell>(plat::beforeInit([&](CashPaymentCell& n) {
        n.objectID_ = objectID;
        n.cashID_ = cashID;
    }));
}

void CashPaymentCell::init() {
    setName("CashPaymentCell_" + std::to_string(cashID_));
    // Loaded before the cell's pictures are made; onCleanup gives it back once for each cell.
    mgr<ResLoadMgr>().loadUITexturePacker(kRedPackSheet);
    // Must come before refreshPay, which falls back on value_ for the button's title.
    value_ = voucherValue(cashID_);
    setContentSize({kRedPackFormWidth, 110});
    auto bg = WindowParts::stretched("cell_l_bk_2.png", {kRedPackFormWidth - 10, 100});
    bg->setPosition(kRedPackFormWidth / 2, 55);
    addChild(bg, 0);
    auto icon = plat::ui::ImageView::create("icon_redpack.png");
    icon->setName("img_icon");
    icon->setContentSize({80, 80});
    icon->setPosition(60, 55);
    addChild(icon, 1);
    lottery::putLabel(*this, nullptr, "lab_price", std::to_string(value_), 26, look::kGold,
                      {kRedPackFormWidth / 2 - 40, 55});
    // The title is left empty because refreshPay fills it; pay_ therefore has to be set before
    // that call.
    auto pay = redPackButton("btn_pay", "", 200, 22);
    pay->setPosition(kRedPackFormWidth - 120, 55);
    pay->onButtonClicked(plat::weakly(this, [](CashPaymentCell& self, ButtonEvent&) { self.tapPay(); }));
    pay_ = pay.get();
    addChild(pay, 2);
    refreshPay();
    // Vouchers bought or used while the cell is on screen change the title between the owned count
    // and the price.
    bag_ = mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] { refreshPay(); });
    // Opened before the recharge list came in, the button would keep the
    // voucher's value for good: the list's arrival titles it with the price.
    prices_ = mgr<RechargeMgr>().addModuleEventListener([this](const RechargeMgr::RechargeChanged&) { refreshPay(); });
}

// Titles the button by what a tap will lead to. With 2 vouchers in the bag it shows the owned line
// with 2; with none, the package's price text; and when the package is unlisted or its price text
// is empty, the voucher's value.
void CashPaymentCell::refreshPay() {
    const int64_t held = int64_t(mgr<BagMgr>().GetCountByOID(cashID_));
    std::string title;
    if (held > 0) {
        title = i18nText("troop_lab_own", {{"value", held}});
    } else if (auto row = mgr<RechargeMgr>().GetRechargeInfo(objectID_)) {
        title = row->priceStr;
    }
    // A package the recharge list lacks shows the voucher's value.
    if (title.empty()) title = std::to_string(value_);
    pay_->setButtonLabelString(title);
}

// Opens the same form whether or not a voucher is held; the choice between using one and buying
// one is made later, in the form's tapGrant, from the bag as it is then.
void CashPaymentCell::tapPay() {
    if (auto stack = gNavigationController())
        stack->pushViewController(CashDiamondLayer::create(value_, cashID_, objectID_));
}

void CashPaymentCell::onCleanup() {
    bag_ = {};
    prices_ = {};
    mgr<ResLoadMgr>().unloadUITexturePacker(kRedPackSheet);
    plat::ui::Layout::onCleanup();
}

// ---- CashPaymentLayer ----

std::shared_ptr<CashPaymentLayer> CashPaymentLayer::create(float height) {
    return plat::makeNode<CashPaymentLayer>(height);
}

// Stacks the title strip, one cell for each voucher and the two record buttons from the top down,
// with y as the running upper edge. Both record buttons share the last line, one in each half of
// the screen.
void CashPaymentLayer::init(float height) {
    setName("CashPaymentLayer");
    const float width = plat::Director::shared().getWinSize().width;
    setContentSize({width, height});
    auto strip = titlestrips::newCreateTitle(i18nText("buy_diamond"), true, 26.f);
    float y = height;
    // Without a strip nothing is taken off y, and the cells move up into its place.
    if (strip.strip) {
        strip.strip->setAnchorPoint({0, 0});
        strip.strip->setPosition((width - strip.strip->getContentSize().width) / 2,
                                 y - 8 - strip.strip->getContentSize().height);
        y -= strip.strip->getContentSize().height + 8;
        addChild(strip.strip, 1);
    }
    y -= 10;
    // Each cell is 110 high and y drops by 115, which leaves a gap of 5 between cells.
    for (const auto& v : RedEnvelopesLayer::kVouchers) {
        auto cell = CashPaymentCell::create(v.objectID, v.cashID);
        cell->setPosition((width - kRedPackFormWidth) / 2, y - 110);
        cells_.push_back(cell.get());
        addChild(cell, 1);
        y -= 115;
    }
    auto grant = redPackButton("btn_grant_record", i18nText("Package_grant"), 240);
    grant->setPosition(width / 4 + 10, y - 50);
    grant->onButtonClicked(plat::weakly(this, [](CashPaymentLayer& self, ButtonEvent&) { self.tapGrant(); }));
    grant_ = grant.get();
    addChild(grant, 2);
    auto receive = redPackButton("btn_receive_record", i18nText("Package_receive"), 240);
    receive->setPosition(width * 3 / 4 - 10, y - 50);
    receive->onButtonClicked(plat::weakly(this, [](CashPaymentLayer& self, ButtonEvent&) { self.tapReceive(); }));
    receive_ = receive.get();
    addChild(receive, 2);

    auto& roulette = mgr<RouletteMgr>();
    // The button is enabled again before the error is looked at, so a failed request can be
    // repeated; only an answer with err 0 opens the window.
    listening_ += roulette.addEventListener([this](const RouletteMgr::GrantRedPackData& e) {
        grant_->setButtonEnabled(true);
        if (e.err == 0)
            ScreenRegistry::global().open(VARO_SCREEN("RedPackGrantDetailedWindow"), plat::Record::object());
    });
    listening_ += roulette.addEventListener([this](const RouletteMgr::AllRedPackData& e) {
        receive_->setButtonEnabled(true);
        if (e.err == 0) ScreenRegistry::global().open(VARO_SCREEN("RedPackDeteilWindow"), plat::Record::object());
    });
}

// The button's enabled state doubles as the mark of a running request: it is switched off here and
// on again by the GrantRedPackData listener, so a second tap in between asks for nothing.
void CashPaymentLayer::tapGrant() {
    if (!grant_->isButtonEnabled()) return;
    grant_->setButtonEnabled(false);
    mgr<RouletteMgr>().getRedPackData();
}

// Works as tapGrant does, but with its own button and the AllRedPackData listener, so the two
// record requests can run side by side.
void CashPaymentLayer::tapReceive() {
    if (!receive_->isButtonEnabled()) return;
    receive_->setButtonEnabled(false);
    mgr<RouletteMgr>().getRedPackRecord();
}

// ---- RedEnvelopesLayer ----

std::shared_ptr<RedEnvelopesLayer> RedEnvelopesLayer::create() { return plat::makeNode<RedEnvelopesLayer>(); }

// Builds the frame only: title, tab bar and the height left beneath them. The tabs' contents are
// made by selectTab when they are first needed.
void RedEnvelopesLayer::init() {
    setName("RedEnvelopesLayer");
    setTitle(i18nText("RedEnvelopes_title"));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto bar = TabBarTwoBtnLayer::create();
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(win.width / 2, win.height - look::kTitleBarHeight);
    tabs_ = bar.get();
    addChild(bar, 2);
    // The upper edge of both tabs' contents; selectTab sizes the voucher list and places the form
    // by it, so it has to be known before a tab is selected.
    contentTop_ = win.height - look::kTitleBarHeight - bar->getContentSize().height;
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("cash_title");
    titles.title[1] = i18nText("diamonds_title");
    // The tab bar's button tags are the tab numbers selectTab expects: 1 for vouchers, 2 for
    // diamonds.
    titles.listener =
        plat::weakly(this, [](RedEnvelopesLayer& self, plat::ui::Widget& button) { self.selectTab(button.getTag()); });
    tabs_->setTitle(titles);
    tabs_->clickBtnByIndex(1);
}

// Creates a tab's content on its first visit and from then on only shows or hides it, so text
// typed into the diamonds form is still there after a look at the vouchers. Any other tab number
// changes nothing.
void RedEnvelopesLayer::selectTab(int tab) {
    if (tab != 1 && tab != 2) return;
    const float width = plat::Director::shared().getWinSize().width;
    if (tab == 1 && !cash_) {
        auto layer = CashPaymentLayer::create(contentTop_);
        cash_ = layer.get();
        addChild(layer, 1);
    }
    if (tab == 2 && !diamonds_) {
        auto form = DiamondPaymentLayer::create({});
        form->setPosition((width - kRedPackFormWidth) / 2, contentTop_ - form->getContentSize().height);
        diamonds_ = form.get();
        addChild(form, 1);
    }
    // Either pointer is null until its tab has been visited.
    if (cash_) cash_->setVisible(tab == 1);
    if (diamonds_) diamonds_->setVisible(tab == 2);
}

// ---- CashDiamondLayer ----

std::shared_ptr<CashDiamondLayer> CashDiamondLayer::create(int64_t price, int64_t cashID, int64_t objectID) {
    return plat::makeNode<CashDiamondLayer>(price, cashID, objectID);
}

void CashDiamondLayer::init(int64_t price, int64_t cashID, int64_t objectID) {
    setName("CashDiamondLayer");
    setTitle(i18nText("cash_title"));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The leading true makes this the voucher form: it shows the price as a fixed amount, and
    // after a successful send it pops two screens, this one and the red-pack screen beneath it.
    auto form = DiamondPaymentLayer::create({true, price, cashID, objectID});
    form->setPosition((win.width - kRedPackFormWidth) / 2,
                      win.height - look::kTitleBarHeight - 20 - form->getContentSize().height);
    form_ = form.get();
    addChild(form, 1);
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(envelopes){"RedEnvelopesLayer", ScreenKind::Screen,
                                                     [](const plat::Record&) { return RedEnvelopesLayer::create(); },
                                                     ScreenOptions()};
// args: {price, cashID, objectID}.
const ScreenRegistration VARO_UNIQUE_NAME(cash){
    "CashDiamondLayer", ScreenKind::Screen,
    [](const plat::Record& args) {
        // A missing argument becomes 0. CashPaymentCell does not come this way: it creates the
        // screen directly and pushes it.
        return CashDiamondLayer::create(plat::field<int64_t>(args, "price", 0), plat::field<int64_t>(args, "cashID", 0),
                                        plat::field<int64_t>(args, "objectID", 0));
    },
    ScreenOptions().demo(R"({"price": 60, "cashID": 9000, "objectID": 123021})")};
}  // namespace

}  // namespace varo
