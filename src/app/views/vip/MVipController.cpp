/*
 * Draws the M-VIP screen as one scrolling list: dates, level, a header with badges and progress
 * bar, the pack of a level and its privileges. readData copies the manager's data into the screen;
 * drawHeader draws the player's own level from these copies, while showLevel draws the pack and
 * the privileges of whichever level is chosen. A badge tap calls showLevel alone; the data event
 * runs all three. init builds the widgets and registers them in widgets_ by name, and the draw
 * methods find them there, so building must come first.
 */
#include "app/views/vip/MVipController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/vip/VipRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr plat::Color kPaleYellow{255, 240, 170};
constexpr plat::Color kCyan{0, 223, 229};
constexpr float kHeaderHeight = 300, kTitleHeight = 50;
constexpr size_t kRewardsARow = 5;
constexpr float kRewardStep = 90, kRewardRow = 90;

ChestsMgr& mvipData() { return mgr<ChestsMgr>(); }
// A player at level 0 looks at level 1, whose pack tapBuy then refuses, as 0 is below 1.
int64_t shownLevel(int64_t level) { return level == 0 ? 1 : level; }

std::shared_ptr<plat::Node> titleBar(WidgetStore& store, const char* name, const std::string& text) {
    const float width = plat::Director::shared().getWinSize().width;
    auto bar = titlestrips::createTitle(text, true, plat::Size{width, kTitleHeight});
    if (!bar.strip) return plat::Node::create();
    bar.strip->setName(name);
    if (bar.label) {
        bar.label->setName(std::string(name) + "_label");
        // setBarText finds the label under this key, the bar's name plus "_label".
        store.put(std::string(name) + "_label", *bar.label);
    }
    return bar.strip;
}

void setBarText(WidgetStore& store, const char* name, const std::string& text) {
    store.require<plat::Label>(std::string(name) + "_label").setString(text);
}

}  // namespace

// ---- MVipCell ----

std::shared_ptr<MVipCell> MVipCell::create() { return plat::makeNode<MVipCell>(); }

void MVipCell::init() {
    build();
    // initData only fills the fields; the owner draws with initWidgetData and upItemCell.
    initData();
}

void MVipCell::build() {
    setName("m_vip_cell");
    setContentSize({kWidth, 200});
    auto grid = plat::Node::create();
    grid->setName("panel_reward");
    addChild(grid, 1);
    grid_ = grid.get();
    // Icon and amount sit in one node, so upItemCell moves them together and initWidgetData shows
    // or hides them together.
    auto price = plat::Node::create();
    price->setName("panel_price");
    addChild(price, 2);
    widgets_.put("panel_price", *price);
    auto icon = plat::ui::ImageView::create("icon_diamond.png");
    icon->setName("img_price");
    icon->setContentSize({34, 34});
    icon->setPosition(-70, 0);
    price->addChild(icon);
    widgets_.put("img_price", *icon);
    auto amount = factory::newLabel("", 22, look::kGold);
    amount->setName("lab_price");
    amount->setPosition(30, 0);
    price->addChild(amount);
    widgets_.put("lab_price", *amount);
    auto got = factory::newLabel(i18nText("MVIP_lab_get"), 22, plat::Color{120, 230, 90});
    got->setName("lab_get");
    addChild(got, 2);
    widgets_.put("lab_get", *got);
    auto buy = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                   i18nText("Investment_buy"));
    buy->setName("btn_buy");
    buy->setButtonSize(180, 64);
    functionCommon::bindButton(buy.get(), this, &MVipCell::tapBuy);
    addChild(buy, 2);
    widgets_.put("btn_buy", *buy);
}

void MVipCell::initData() { upMVipCellDate(shownLevel(mvipData().getMvipLV())); }

// Copies a level's entry into the cell without drawing it. The old price, rewards and flag are
// cleared before the lookup result is used, so a level without an entry shows nothing of the
// previous one.
void MVipCell::upMVipCellDate(int64_t level) {
    level_ = level;
    const auto* entry = mvipData().getMVipLevelList(level);
    known_ = entry != nullptr;
    price_.reset();
    rewards_.clear();
    bought_ = false;
    if (!entry) {
        // Whatever the server left out shows as an empty pack; nothing is sent.
        if (mvipData().getMVipDataList())
            plat::logErrorf("MVipController: the M-VIP data lists no level {}; its pack shows empty", level);
        return;
    }
    // The last condition is the price; a pack without one has no price and cannot be bought.
    if (!entry->cond.empty()) price_ = entry->cond.back();
    rewards_ = entry->reward;
    bought_ = mvipData().isMVipMaxLevelBuy(level);
}

// Everything starts hidden, then one case applies. An unknown level shows nothing. A bought pack
// shows the label and a disabled button; a level above the player's, or one without a price, shows
// neither price nor button; otherwise both show and the button works. With the player at 2, an
// unbought pack of 2 can be bought and that of 3 only looked at.
void MVipCell::initWidgetData() {
    const int64_t lv = mvipData().getMvipLV();
    auto* price = widgets_.get("panel_price");
    auto* got = widgets_.get("lab_get");
    auto* buy = widgets_.get<UIPushButton>("btn_buy");
    price->setVisible(false);
    got->setVisible(false);
    buy->setVisible(false);
    buy->setButtonEnabled(false);
    if (!known_) return;
    if (bought_) {
        got->setVisible(true);
        buy->setVisible(true);
        return;
    }
    if (lv < level_ || !price_) return;
    price->setVisible(true);
    if (auto icon = DescriptionLT::GetIcon(price_->key))
        widgets_.require<plat::ui::ImageView>("img_price").loadTexture(*icon);
    widgets_.require<plat::Label>("lab_price").setString(i18nText("MVIP_lab_buy", {{"price", price_->value}}));
    buy->setVisible(true);
    buy->setButtonEnabled(true);
}

// Rebuilds the reward icons and sets the cell's height from the number of rows. The height changes
// with the level, so the list needs doLayout afterwards, as showLevel does.
void MVipCell::upItemCell() {
    grid_->removeAllChildren();
    // Rounds up to full rows, with one row even for no rewards: 7 rewards give (7 + 4) / 5 = 2
    // rows, a grid of 180 and a cell of 270.
    const size_t rows = std::max<size_t>(1, (rewards_.size() + kRewardsARow - 1) / kRewardsARow);
    const float gridHeight = kRewardRow * float(rows);
    // The extra 90 is the strip under the grid for price and button, centred at actionY 45.
    const float height = gridHeight + 90;
    setContentSize({kWidth, height});
    const bool arabic = functionCommon::isArabLanguageVersion();
    // The centre of the first column when all five are centred in the cell: a width of 640 gives
    // 95 + 45 = 140.
    const float left = (kWidth - kRewardStep * float(kRewardsARow)) / 2 + kRewardStep / 2;
    for (size_t i = 0; i < rewards_.size(); ++i) {
        auto icon = itemicon::createItemObject(0, {{"itemKey", rewards_[i].key},
                                                   {"itemCount", rewards_[i].value},
                                                   {"isSetRedCount", true},
                                                   {"isClickPopDetail", true}});
        // A reward without an icon leaves its place empty; the others do not move up.
        if (!icon) continue;
        icon->setName("item_reward_" + std::to_string(i + 1));
        icon->setScale(0.6f);
        const size_t column = i % kRewardsARow;
        // Arabic fills each row from the right: column 0 goes to place 4.
        const float x = left + kRewardStep * float(arabic ? kRewardsARow - 1 - column : column);
        // The cell is drawn from its corner: centred on its place.
        const plat::Size size = icon->getContentSize();
        // 0.3 is half of the 0.6 scale: an icon 100 wide is drawn 60 wide and shifts by 30. Reward
        // 7 lies in the second row, its centre 135 below the cell's top.
        icon->setPosition(x - size.width * 0.3f,
                          height - kRewardRow * (float(i / kRewardsARow) + 0.5f) - size.height * 0.3f);
        grid_->addChild(icon);
    }
    const float actionY = 45;
    widgets_.require("panel_price").setPosition(arabic ? kWidth - 190 : 190, actionY);
    widgets_.require("lab_get").setPosition(arabic ? kWidth - 190 : 190, actionY);
    widgets_.require("btn_buy").setPosition(arabic ? 150 : kWidth - 150, actionY);
}

// Repeats the conditions of initWidgetData, so a tap sends nothing that the drawn state would not
// allow; then the price is checked against the diamonds.
void MVipCell::tapBuy() {
    if (!known_ || bought_ || !price_ || mvipData().getMvipLV() < level_) return;
    if (!functionCommon::checkDiamondIsEnough(double(price_->value))) return;
    mvipData().ReqMVipOpreate(0, level_);  // 0: buy the level's pack
}

// ---- MVipPrivilegeCell ----

std::shared_ptr<MVipPrivilegeCell> MVipPrivilegeCell::create(const ChestsCmd::Benefit& benefit) {
    return plat::makeNode<MVipPrivilegeCell>(benefit);
}

void MVipPrivilegeCell::init(const ChestsCmd::Benefit& benefit) {
    build();
    initData(benefit);
}

void MVipPrivilegeCell::build() {
    setName("m_vip_privilege");
    setContentSize({kWidth, kHeight});
    auto strip = WindowParts::stretched("spr9_gray_1.png", {kWidth - 20, kHeight - 6});
    strip->setPosition(kWidth / 2, kHeight / 2);
    addChild(strip);
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto name = factory::newLabel("", 21, plat::colors::White);
    name->setName("lab_name");
    // Each label is anchored at its outer edge, so long texts grow towards the middle.
    name->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
    name->setPosition(arabic ? kWidth - 40 : 40, kHeight / 2);
    addChild(name, 1);
    widgets_.put("lab_name", *name);
    auto value = factory::newLabel("", 21, plat::Color{120, 230, 90});
    value->setName("lab_value");
    value->setAnchorPoint({arabic ? 0.f : 1.f, 0.5f});
    value->setPosition(arabic ? 40 : kWidth - 40, kHeight / 2);
    addChild(value, 1);
    widgets_.put("lab_value", *value);
}

// An empty benefit returns at once and the row keeps what it showed.
void MVipPrivilegeCell::initData(const std::optional<ChestsCmd::Benefit>& benefit) {
    if (!benefit) return;
    benefit_ = *benefit;
    initWidgetData();
}

void MVipPrivilegeCell::initWidgetData() {
    widgets_.get<plat::Label>("lab_name")
        ->setString(i18nText("MVIP_lab_plus", {{"name", DescriptionLT::GetName(benefit_.addPropertyID)}}));
    widgets_.get<plat::Label>("lab_value")
        ->setString(i18nText("MVIP_lab_number", {{"num", vip::mvipBenefitText(benefit_.value)}}));
}

// ---- MVipController ----

std::shared_ptr<MVipController> MVipController::create() { return plat::makeNode<MVipController>(); }

void MVipController::readData() {
    const auto& data = mvipData().getMVipDataList();
    // Without data the screen stands at level 0 with no experience, closed.
    lv_ = data ? data->lv : 0;
    exp_ = data ? data->exp : 0;
    open_ = data && data->open;
    time_ = data ? data->timeInfo : ChestsCmd::MvipTime{};
    // Needs lv_ set above. The pair is the next level and the experience it takes; drawBar reads a
    // first equal to lv_ as the top level.
    next_ = mvipData().isMVipMaxLevelList(lv_);
}

void MVipController::init() {
    setName("MVipController");
    setTitle(i18nText("MVIP"));
    own(mgr<ChestsMgr>().addEventListener<ChestsMgr::MVipDataOpen>([this] { upMVipDate(); }));
    readData();
    const plat::Size win = plat::Director::shared().getWinSize();
    // buildHeader takes its width from this size, so it must be set before.
    setContentSize(win);
    auto list = plat::ui::ListView::create({win.width, win.height - look::kTitleBarHeight});
    list->setName("list_mvip");
    list->setGravity(plat::ui::ListView::Gravity::Center);
    // The members keep plain pointers: the nodes live through the parents they are added to.
    list_ = list.get();
    addChild(list, 1);
    // The bars start without text: drawHeader writes dates and level, showLevel package and
    // privilege.
    list->pushBackCustomItem(titleBar(widgets_, "title_dates", ""));
    list->pushBackCustomItem(titleBar(widgets_, "title_level", ""));
    list->pushBackCustomItem(buildHeader());
    list->pushBackCustomItem(titleBar(widgets_, "title_package", ""));
    auto pack = MVipCell::create();
    pack_ = pack.get();
    pack->initWidgetData();
    pack->upItemCell();
    list->pushBackCustomItem(pack);
    list->pushBackCustomItem(titleBar(widgets_, "title_privilege", ""));
    // Made once, for the benefits of the level shown now.
    if (const auto* entry = mvipData().getMVipLevelList(shownLevel(lv_)))
        for (const auto& benefit : entry->benefit) {
            auto row = MVipPrivilegeCell::create(benefit);
            privileges_.push_back(row.get());
            list->pushBackCustomItem(row);
        }
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto text = WindowParts::label(i18nText("Mvip_reward"), 19, plat::colors::White,
                                   arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Center, {580, 0});
    text->setName("lab_description");
    // At least 60, otherwise the wrapped text with 22 to spare: text of 80 gives 102.
    const float height = std::max(60.f, text->getContentSize().height + 22);
    auto block = plat::ui::Layout::create();
    block->setName("panel_description");
    block->setContentSize({win.width, height});
    auto bg = WindowParts::stretched("spr9_gray_1.png", {win.width - 20, height});
    bg->setPosition(win.width / 2, height / 2);
    block->addChild(bg);
    text->setPosition(win.width / 2, height / 2);
    block->addChild(text, 1);
    list->pushBackCustomItem(block);
    // Fills the widgets made above, so it cannot run before buildHeader has stored them.
    drawHeader();
    showLevel(shownLevel(lv_));
    list->doLayout();
}

std::shared_ptr<plat::Node> MVipController::buildHeader() {
    const float width = getContentSize().width;
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Mirrors distances from the reading start: with a width of 640, 60 stays 60 but becomes 580
    // in Arabic.
    auto x = [&](float fromStart) { return arabic ? width - fromStart : fromStart; };
    auto header = plat::ui::Layout::create();
    header->setName("m_vip");
    header->setContentSize({width, kHeaderHeight});
    const float stripY = kHeaderHeight - 50, step = 60, first = 50;
    for (int64_t k = 1; k <= vip::kMvipBadges; ++k) {
        // Badges stand 60 apart from 50 on: the third is at 50 + 120 = 170.
        const float at = x(first + step * float(k - 1));
        if (k > 1) {
            auto link = plat::ui::ImageView::create("img_mvip_link.png");
            link->setName("img_link_" + std::to_string(k));
            link->setContentSize({20, 8});
            // Halfway between two badges: link 3 is at 50 + 90 = 140, between 110 and 170. A link
            // carries the number of the badge after it, so there is no link 1.
            link->setPosition(x(first + step * (float(k) - 1.5f)), stripY);
            header->addChild(link, 0);
            widgets_.put("img_link_" + std::to_string(k), *link);
        }
        auto badge = UIPushButton::create("img_mvip_bg.png");
        badge->setName("btn_badge_" + std::to_string(k));
        badge->setButtonSize(46, 46);
        badge->setPosition(at, stripY);
        // k is captured by value, so each badge keeps its own level after the loop moves on.
        badge->onButtonClicked(plat::weakly(this, [k](MVipController& self, ButtonEvent&) { self.tapBadge(k); }));
        header->addChild(badge, 1);
        widgets_.put("btn_badge_" + std::to_string(k), *badge);
        auto number = factory::newLabel(std::to_string(k), 20, kPaleYellow);
        number->setName("lab_badge_" + std::to_string(k));
        number->setPosition(at, stripY);
        header->addChild(number, 2);
        widgets_.put("lab_badge_" + std::to_string(k), *number);
    }
    auto bar = LoadingBarCommon::create(std::string("loadingbar_hero_exp.json"));
    bar->setName("loadingbar_mvip");
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setIgnoreAnchorPointForPosition(false);
    bar->setPosition(width / 2, kHeaderHeight - 115);
    bar->removeLightEffect();
    bar->addSpecialEffect();
    // From the current level towards the next: from the right in Arabic,
    // where the current level stands at the right.
    if (auto* fill = bar->progressbar()) look::fillInReadingDirection(*fill);
    bar_ = bar.get();
    header->addChild(bar, 1);
    auto label = [&](const char* name, float size, plat::Color color, plat::Vec2 at, float boxWidth = 0) {
        auto text = WindowParts::label("", size, color, plat::TextHAlignment::Center, {boxWidth, 0});
        text->setName(name);
        text->setPosition(at);
        header->addChild(text, 2);
        widgets_.put(name, *text);
        return text.get();
    };
    label("lab_lv_cur", 20, look::kGold, {x(60), kHeaderHeight - 115});
    label("lab_lv_next", 20, look::kGold, {x(width - 60), kHeaderHeight - 115});
    label("lab_describe", 20, plat::colors::White, {width / 2, kHeaderHeight - 165}, width - 60);
    auto recharge = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                        i18nText("Investment_recharge"));
    recharge->setName("btn_recharge");
    recharge->setButtonSize(200, 64);
    recharge->setPosition(x(150), 60);
    functionCommon::bindButton(recharge.get(), this, &MVipController::tapRecharge);
    header->addChild(recharge, 2);
    widgets_.put("btn_recharge", *recharge);
    auto reward = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                      i18nText("MVIP_lab_reward"));
    reward->setName("btn_reward");
    reward->setButtonSize(200, 64);
    reward->setPosition(x(width - 150), 60);
    functionCommon::bindButton(reward.get(), this, &MVipController::tapReward);
    header->addChild(reward, 2);
    widgets_.put("btn_reward", *reward);
    auto marker = plat::ui::ImageView::create("icon_red_point.png");
    marker->setName("img_reward_marker");
    marker->setContentSize({24, 24});
    // On the outer upper corner of the reward button: at width 640 the button spans 390 to 590 and
    // the marker stands at 580.
    marker->setPosition(x(width - 60), 85);
    header->addChild(marker, 3);
    widgets_.put("img_reward_marker", *marker);
    return header;
}

void MVipController::drawHeader() {
    const std::string from = vip::dateOf(time_.beginTime), to = vip::dateOf(time_.endTime);
    // One empty end is enough for both dates to fall back to the fixed one.
    const bool missing = time_.beginTime.empty() || time_.endTime.empty();
    setBarText(
        widgets_, "title_dates",
        i18nText("MVIP_activity", {{"time", missing ? "2000-01-01" : from}, {"timeStr", missing ? "2000-01-01" : to}}));
    setBarText(widgets_, "title_level", i18nText("MVIP_lab_VIP", {{"vip", lv_}}));
    widgets_.require<plat::Label>("lab_lv_cur").setString(i18nText("MVIP_lab_lv", {{"num", lv_}}));
    widgets_.require<plat::Label>("lab_lv_next").setString(i18nText("MVIP_lab_lv", {{"num", next_.first}}));
    auto* describe = widgets_.get<plat::Label>("lab_describe");
    // At the top level there is no next level to describe. Below it the rest is never negative:
    // 620 experience of 500 needed shows 0.
    if (mvipData().GetMVipLevelMax() <= lv_)
        describe->setString("");
    else
        describe->setString(i18nText("MVIP_lab_describe",
                                     {{"price", std::max<int64_t>(next_.second - exp_, 0)}, {"vip", next_.first}}));
    drawStrip();
    drawBar();
    // The button follows the refresh time, while tapReward also asks open_: both must hold before
    // the reward screen opens.
    const bool open = vip::mvipRewardOpen(mvipData().getMVipRefreshTime());
    widgets_.require<UIPushButton>("btn_reward").setButtonEnabled(open);
    widgets_.require("img_reward_marker").setVisible(open);
}

void MVipController::drawStrip() {
    // At level 3 badge 3 stands out and links 2 and 3 show; at level 0 no badge does and the links
    // are hidden.
    for (int64_t k = 1; k <= vip::kMvipBadges; ++k) {
        const bool current = k == lv_;
        auto* badge = widgets_.get<UIPushButton>("btn_badge_" + std::to_string(k));
        badge->loadTextureNormal(current ? "img_mvip.png" : "img_mvip_bg.png");
        // Set again after the new picture, so that both pictures show at the same size.
        badge->setButtonSize(46, 46);
        widgets_.require<plat::Label>("lab_badge_" + std::to_string(k)).setColor(current ? kCyan : kPaleYellow);
        if (k > 1) widgets_.require("img_link_" + std::to_string(k)).setVisible(k <= lv_);
    }
}

void MVipController::drawBar() {
    // Guards the division: 150 of 600 gives 25 percent. Without a target only the number shows and
    // the light is off.
    if (next_.second != 0) {
        bar_->setLBText(std::to_string(exp_) + "/" + std::to_string(next_.second));
        bar_->setLBPercent(100.0 * double(exp_) / double(next_.second));
        bar_->setEffetLightPosition(true);
    } else {
        bar_->setLBText(std::to_string(exp_));
        bar_->setEffetLightPosition(false);
    }
    // Runs last because it overrides the text and percentage set above.
    if (next_.first == lv_) {
        bar_->setLBText(i18nText("hero_lv_max"));
        bar_->setLBPercent(100);
        bar_->setEffetLightPosition(true);
    }
}

// Data first, then the drawing from it, then the layout, since the pack's height depends on its
// rewards.
void MVipController::showLevel(int64_t level) {
    setBarText(widgets_, "title_package", i18nText("MVIP_lab_package", {{"vip", level}}));
    setBarText(widgets_, "title_privilege", i18nText("MVIP_lab_privilege", {{"vip", level}}));
    pack_->upMVipCellDate(level);
    pack_->initWidgetData();
    pack_->upItemCell();
    fillPrivileges(level);
    list_->doLayout();
}

void MVipController::fillPrivileges(int64_t level) {
    const auto* entry = mvipData().getMVipLevelList(level);
    // The number of rows is fixed by init; benefit i goes to row i.
    for (size_t i = 0; i < privileges_.size(); ++i) {
        std::optional<ChestsCmd::Benefit> benefit;
        if (entry && i < entry->benefit.size()) benefit = entry->benefit[i];
        privileges_[i]->initData(benefit);
    }
}

void MVipController::tapBadge(int64_t level) {
    if (level < 1 || level > vip::kMvipBadges) return;
    showLevel(level);
}

void MVipController::tapRecharge() {
    navigator().pushViewController(VARO_SCREEN("FirstPayLayer"), plat::Record::object(), false);
}

void MVipController::tapReward() {
    if (!open_) return;
    navigator().pushViewController(VARO_SCREEN("ActivityMvipController"), plat::Record::object(), false);
}

// Goes back to the player's own level, even when another badge was chosen. readData runs first, as
// both draw steps use its copies.
void MVipController::upMVipDate() {
    readData();
    drawHeader();
    showLevel(shownLevel(lv_));
}

namespace {
// The before step asks for the data, and upMVipDate redraws when the open event comes. The name
// "list_mvip" must match the one init gives the list.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "MVipController", ScreenKind::Screen, [](const plat::Record&) { return MVipController::create(); },
    ScreenOptions()
        .before([](const plat::Record&) { mgr<ChestsMgr>().ReqRequestMVipData(); })
        .delay(1)
        .fills("list_mvip")};
}  // namespace

}  // namespace varo
