/*
 * Draws month cards from the data RechargeMgr holds and sends claims and purchases back through
 * it. The screen fills its list with one MonthCardItem per card, and the pop-up deals with a
 * single unclaimed card. Neither changes its own state after a tap: both listen for
 * MonthCardRefresh, on which the screen rebuilds its whole list and the pop-up decides whether to
 * close. The item and the pop-up share the reward tile and button helpers, and both screens are
 * registered by name at the end.
 */
#include "app/views/recharge/MonthCardViews.h"

#include <fmt/format.h>
#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/recharge/RechargeRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {

constexpr const char* kMonthCardSheet = "monthCardtp";
// Tiles stand 125 apart from x 70, so the fifth lands at 570 in a card 620 wide; a sixth would
// fall outside. Mirrored, they run from 550 down to 50.
constexpr size_t kMostRewards = 5;

// Whole values lose their decimals: 10.0 gives "10", while 2.5 stays "2.5".
std::string countText(double value) {
    const auto whole = static_cast<int64_t>(value);
    return double(whole) == value ? std::to_string(whole) : fmt::format("{}", value);
}

// An item icon with its count below it.
plat::Node::Ptr rewardTile(const GeneralLogic::KeyValue& reward, float scale) {
    // The tile's origin is the spot callers position: the icon stands above it and the count hangs
    // 50 below. If no icon layer comes back, the tile still shows its count.
    auto tile = plat::Node::create();
    auto icon = itemicon::createItemLayer(reward.key, 0, true).layer;
    if (icon) {
        icon->setScale(scale);
        // Centred across the tile's spot, over its count: placed by its left
        // edge, a mirrored row's last icon ran past the row.
        icon->setAnchorPoint({0.5f, 0});
        icon->setIgnoreAnchorPointForPosition(false);
        tile->addChild(icon);
    }
    auto count = factory::newLabel(countText(reward.value), 20, look::kGold);
    count->setName("lab_reward_count");
    count->setPosition(0, -50);
    tile->addChild(count, 1);
    return tile;
}

UIPushButton::Ptr actionButton(const char* name, const std::string& caption) {
    auto button = WindowParts::button("#btn_normal.png", "#btn_normal.png", "#btn_gray.png", caption);
    button->setName(name);
    button->setButtonSize(170, 60);
    return button;
}

}  // namespace

// ---- MonthCardItem ----

std::shared_ptr<MonthCardItem> MonthCardItem::create(const RechargeCmd::MonthCard& card) {
    // held_ must be set before init runs, because init chooses between the claim and the sale
    // layout by it.
    return plat::makeNode<MonthCardItem>(plat::beforeInit([&](MonthCardItem& n) { n.held_ = card; }), card.reward);
}

std::shared_ptr<MonthCardItem> MonthCardItem::create(RechargeMgr::RowPtr forSale) {
    // The rewards are copied out before the row pointer is moved into the node. A null row yields
    // no rewards, an empty caption and a button that does nothing.
    auto rewards = forSale ? forSale->other : std::vector<GeneralLogic::KeyValue>{};
    return plat::makeNode<MonthCardItem>(plat::beforeInit([&](MonthCardItem& n) { n.forSale_ = std::move(forSale); }),
                                         rewards);
}

// Builds both kinds of card. For Arabic each x is mirrored within the width of 620: the button
// goes from 510 to 110, the tip from 520 to 100 and the totals from 230 to 390.
void MonthCardItem::init(const std::vector<GeneralLogic::KeyValue>& rewards) {
    setName("MonthCardItem");
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    auto bg = WindowParts::stretched("bg_normal_monthcard.png", {kWidth - 10, kHeight - 10});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    // Only the background art is flipped. Labels and icons are moved instead, since flipping them
    // would turn the text backwards.
    if (arab) bg->setScaleX(-1);
    addChild(bg, 0);
    widgets_.put("img_bg", *bg);

    auto tip = plat::Node::create();
    tip->setName("panel_tip");
    tip->setPosition(arab ? 100 : kWidth - 100, kHeight - 30);
    addChild(tip, 2);
    widgets_.put("panel_tip", *tip);
    auto rewardsPanel = plat::Node::create();
    rewardsPanel->setName("panel_reward");
    rewardsPanel->setPosition(arab ? kWidth - 70 : 70, 130);
    addChild(rewardsPanel, 2);
    widgets_.put("panel_reward", *rewardsPanel);
    for (size_t i = 0; i < rewards.size() && i < kMostRewards; ++i) {
        auto tile = rewardTile(rewards[i], 0.7f);
        tile->setPosition((arab ? -1.f : 1.f) * 125.f * float(i), 0);
        rewardsPanel->addChild(tile);
        ++icons_;
    }

    // The totals line names the first two rewards.
    std::string totals;
    // Further rewards get an icon but no place in this line. The second name and count are filled
    // in only when a second reward exists, and the text key is chosen by the same test, so the
    // two-reward text is not used with gaps. With no rewards the line stays empty.
    if (!rewards.empty()) {
        const auto& a = rewards[0];
        I18nVars vars = {{"name1", DescriptionLT::GetName(a.key)},
                         {"count1", std::to_string(recharge::monthCardTotal(a.key, a.value))}};
        if (rewards.size() >= 2) {
            const auto& b = rewards[1];
            vars.insert_or_assign("name2", DescriptionLT::GetName(b.key));
            vars.insert_or_assign("count2", std::to_string(recharge::monthCardTotal(b.key, b.value)));
        }
        totals = i18nText(rewards.size() >= 2 ? "month_card_total_obtain_two" : "month_card_total_obtain_one", vars);
    }
    auto line = WindowParts::label(totals, 18, plat::colors::White,
                                   arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {400, 0});
    line->setName("lab_totals");
    auto cell = plat::Node::create();
    cell->setName("panel_cell");
    cell->setPosition(arab ? kWidth - 230 : 230, 40);
    cell->addChild(line);
    addChild(cell, 2);
    widgets_.put("panel_cell", *cell);

    std::string caption;
    bool enabled = true;
    // A held card shows its days left and can be claimed once: when already claimed, the caption
    // changes and the button is disabled. A card for sale hides the tip and shows its price on the
    // button, which stays enabled.
    if (held_) {
        caption = i18nText(held_->claimed ? "bonus_have_got_reward" : "bonus_get_reward");
        enabled = !held_->claimed;
        auto days = factory::newLabel(i18nText("month_card_remain_days", {{"days", held_->remainDay}}), 20,
                                      plat::colors::White);
        days->setName("lab_daily_give");
        // The strip is sized from the finished label, so the label has to be made first: text 140
        // wide gets a strip of 160. The strip goes in at a lower order to stay behind the text.
        auto back = WindowParts::stretched("#common_bk_2.png", {days->getContentSize().width + 20, 34});
        back->setName("spr9_text");
        tip->addChild(back, 0);
        tip->addChild(days, 1);
        widgets_.put("lab_daily_give", *days);
    } else {
        tip->setVisible(false);
        caption = forSale_ ? forSale_->priceStr : std::string();
    }
    auto button = actionButton("btn_buy", caption);
    button->setPosition(arab ? 110 : kWidth - 110, 40);
    button->setButtonEnabled(enabled);
    button->onButtonClicked(plat::weakly(this, [](MonthCardItem& self, ButtonEvent&) { self.tapButton(); }));
    addChild(button, 3);
    widgets_.put("btn_buy", *button);
}

// Relies on init having stored "img_bg", so it can be called only on an item that create has
// returned.
void MonthCardItem::setItemBg(const std::string& image) {
    widgets_.require<plat::ui::ImageView>("img_bg").loadTexture(image);
}

// held_ decides first, so an item made from a held card can never start a purchase. A claimed card
// does nothing here even if this is called without the button.
void MonthCardItem::tapButton() {
    auto& recharge = mgr<RechargeMgr>();
    if (held_) {
        // No lock: the server refuses a second claim and the view shows its answer.
        if (!held_->claimed) recharge.ReqMonthCardReward(held_->cardID);
        return;
    }
    if (forSale_) recharge.Buy(forSale_);
}

// ---- MonthCardViewController ----

std::shared_ptr<MonthCardViewController> MonthCardViewController::create() {
    return plat::makeNode<MonthCardViewController>();
}

void MonthCardViewController::init() {
    setName("MonthCardViewController");
    setTitle(i18nText("month_card_title"));
    mgr<ResLoadMgr>().loadUITexturePacker(kMonthCardSheet);
    // Records that the sheet was loaded, so that onCleanup unloads it once, however often it runs.
    sheet_ = true;
    own(mgr<RechargeMgr>().addEventListener<RechargeMgr::MonthCardRefresh>([this] { buildList(); }));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto list = plat::ui::ListView::create({win.width, win.height - 105});
    list->setName("list_month_card");
    list->setGravity(plat::ui::ListView::Gravity::Center);
    list_ = list.get();
    addChild(list, 1);
    // buildList uses list_ without a check, so the list has to be created and stored before this
    // first build.
    buildList();
}

// Held cards win: one held card is enough for the cards for sale to be left out. Every refresh
// destroys and recreates the items, so pointers taken from items() do not outlast the next build.
void MonthCardViewController::buildList() {
    list_->removeAllItems();
    // These are plain pointers to items the list has just dropped, so they must go together with
    // them.
    items_.clear();
    const auto& data = mgr<RechargeMgr>().getMonthCardData();
    const bool held = !data.monthCardData.empty();
    const size_t count = held ? data.monthCardData.size() : data.rechargeData.size();
    for (size_t i = 0; i < count; ++i) {
        // Titles go by place in the list, counted from 1, and not by cardID. If no strip is made,
        // the card is still added without a title.
        auto title = titlestrips::newCreateTitle(i18nText(recharge::monthCardTitle(i + 1)), true);
        if (title.strip) {
            title.strip->setName("title_" + std::to_string(i + 1));
            // Only the first strip carries the info button. The test looks at the sale rows even
            // while held cards are being listed, so held cards without sale rows show no info
            // button.
            if (i == 0 && !data.rechargeData.empty()) {
                auto info = UIPushButton::create("#btn_node.png");
                info->setName("btn_info");
                info->setButtonSize(50, 50);
                info->setScale(0.85f);
                info->setPosition(title.strip->getContentSize().width - 40, title.strip->getContentSize().height / 2);
                info->onButtonClicked([](ButtonEvent&) {
                    ScreenRegistry::global().open(
                        VARO_SCREEN("SimpleTipWindow"),
                        {{"title", i18nText("month_card_title")}, {"content", i18nText("month_card_suggest")}});
                });
                title.strip->addChild(info, 2);
            }
            list_->pushBackCustomItem(title.strip);
        }
        std::shared_ptr<MonthCardItem> item;
        if (held) {
            item = MonthCardItem::create(data.monthCardData[i]);
        } else {
            item = MonthCardItem::create(data.rechargeData[i]);
            // Cards for sale take a background by their place in the list; held cards keep the one
            // set in init.
            item->setItemBg(recharge::monthCardBackground(i + 1));
        }
        items_.push_back(item.get());
        list_->pushBackCustomItem(item);
    }
    list_->doLayout();
}

void MonthCardViewController::onCleanup() {
    if (sheet_) mgr<ResLoadMgr>().unloadUITexturePacker(kMonthCardSheet);
    sheet_ = false;
    SimpleControllerBase::onCleanup();
}

// ---- MonthCardPopWindowView ----

std::shared_ptr<MonthCardPopWindowView> MonthCardPopWindowView::create() {
    return plat::makeNode<MonthCardPopWindowView>();
}

void MonthCardPopWindowView::init() {
    setName("MonthCardPopWindowView");
    initWindow();
    build();
}

// The listener and the frame are set up first, then the card is picked. The card is chosen once,
// here; later refreshes are only compared with it.
void MonthCardPopWindowView::build() {
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // Its card claimed, the pop-up has done its work; a refresh that leaves
    // the card to claim (the day turning while it is open) keeps it.
    own(mgr<RechargeMgr>().addEventListener<RechargeMgr::MonthCardRefresh>([this] {
        const auto* card = recharge::firstUnclaimedCard(mgr<RechargeMgr>().getMonthCardData().monthCardData);
        // Compares by cardID, so the pop-up does not move on to another card: if it shows 11, and
        // 11 is claimed while 12 is not, it closes. With cardID_ at 0 any refresh closes it.
        if (!card || card->cardID != cardID_) closeWindow();
    }));
    auto body = plat::ui::Layout::create();
    body->setName("img_bg");
    body->setContentSize({560, 420});
    body->setTouchEnabled(true);
    auto bg = WindowParts::stretched("#common_bk_1.png", {560, 420});
    bg->setPosition(280, 210);
    body->addChild(bg, 0);
    auto title = factory::newLabel("", 30, look::kGold);
    title->setName("lab_title");
    title->setPosition(280, 385);
    body->addChild(title, 2);
    auto close = UIPushButton::create("#btn_gold_close1.png");
    close->setName("btn_close");
    close->setButtonSize(60, 60);
    close->setPosition(530, 390);
    close->onButtonClicked(plat::weakly(this, [](MonthCardPopWindowView& self, ButtonEvent&) { self.closeWindow(); }));
    body->addChild(close, 3);
    auto rewards = plat::Node::create();
    rewards->setName("panel_reward");
    rewards->setPosition(0, 220);
    body->addChild(rewards, 2);
    auto tip = WindowParts::label("", 20, plat::Color{255, 120, 60}, functionCommon::readingAlignment(), {500, 0});
    tip->setName("lab_tip");
    tip->setPosition(280, 120);
    body->addChild(tip, 2);
    auto action = actionButton("btn_action", i18nText("get"));
    action->setPosition(280, 60);
    action->onButtonClicked(plat::weakly(this, [](MonthCardPopWindowView& self, ButtonEvent&) { self.claim(); }));
    body->addChild(action, 3);
    addToWindowCenter(body);
    setTitle(i18nText("month_card_title"));

    const auto* card = recharge::firstUnclaimedCard(mgr<RechargeMgr>().getMonthCardData().monthCardData);
    // With no card left to claim the frame still opens, but without tiles or tip, and cardID_
    // stays 0 so the button has no effect.
    if (!card) return;
    cardID_ = card->cardID;
    // The expiry text appears only on the last day, when exactly 1 day remains; otherwise the
    // label is left empty.
    tip->setString(card->remainDay == 1 ? i18nText("month_crad_expire") : std::string());
    for (size_t i = 0; i < card->reward.size(); ++i) {
        auto tile = rewardTile(card->reward[i], 0.8f);
        // Places the tiles at x 90, 254 and 418 across a body 560 wide.
        tile->setPosition(50.f + 164.f * float(i) + 40.f, 0);
        rewards->addChild(tile);
        ++tiles_;
    }
}

// Sends the request and leaves the pop-up open. Closing is left to the refresh listener, so a
// claim that brings no refresh keeps the card on show and can be tapped again.
void MonthCardPopWindowView::claim() {
    // Every card claimed: nothing to take.
    if (cardID_) mgr<RechargeMgr>().ReqMonthCardReward(cardID_);
}

namespace {
// The name given to fills is the one init sets on the list, so the two have to change together.
const ScreenRegistration VARO_UNIQUE_NAME(screen){"MonthCardViewController", ScreenKind::Screen,
                                                  [](const plat::Record&) { return MonthCardViewController::create(); },
                                                  ScreenOptions().delay(3).fills("list_month_card")};
const ScreenRegistration VARO_UNIQUE_NAME(popup){"MonthCardPopWindowView", ScreenKind::Window,
                                                 [](const plat::Record&) { return MonthCardPopWindowView::create(); },
                                                 ScreenOptions().z(99).delay(3)};
}  // namespace

}  // namespace varo
