/*
 * Builds the draw tab as a list of four options, each laid out from its entry in drawOptions() and
 * mirrored for Arabic. A tap runs through a spacing check and drawRefusal(), and then either shows
 * the reason or sends the request and locks the option. The manager's events drive the rest: an
 * answered draw unlocks the button, and a lottery refresh switches the first option between its
 * free and its priced look.
 */
#include "app/views/techcard/ScienceCardObtainLayer.h"

#include "app/Mgr.h"
#include "app/config/ltable/ScienceCardLT.h"
#include "app/constant/objectCate.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/images/SizedImage.h"
#include "app/models/TipWindow.h"
#include "app/models/general/TimerItem.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/techcard/ScienceCardScreens.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr plat::Color kTitleColor{98, 255, 231};
constexpr plat::Color kPurple{190, 85, 248};
constexpr float kObtainW = 640, kObtainH = ScienceCardLotteryItem::CELL_HEIGHT;

// The parent keeps the label alive; the returned bare pointer is valid only as long as the label
// stays its child. Depth 2 puts the text above the background and the flag, which is at 1.
plat::Label* labelAt(plat::Node& parent, const std::string& name, const std::string& text, float size,
                     plat::Color color, plat::Vec2 at, plat::Vec2 anchor = {0, 0.5f}) {
    auto l = factory::newLabel(text, size, color);
    l->setName(name);
    l->setAnchorPoint(anchor);
    l->setPosition(at.x, at.y);
    parent.addChild(l, 2);
    return l.get();
}
}  // namespace

std::shared_ptr<ScienceCardLotteryItem> ScienceCardLotteryItem::create(int lottertIndex) {
    return plat::makeNode<ScienceCardLotteryItem>(lottertIndex);
}

void ScienceCardLotteryItem::init(int index) {
    const auto& options = sciencecard::drawOptions();
    // An index outside 1 to 4 is pulled to the nearest end, so 0 gives option 1 and 9 gives option
    // 4. The lookup relies on drawOptions() listing its entries in index order.
    option_ = options[size_t(std::clamp(index, 1, 4) - 1)];
    setName("ScienceCardLotteryItem_" + std::to_string(option_.index));
    setContentSize({kObtainW, kObtainH});
    // For Arabic the layout is mirrored by computing each x from the right edge, so the flag moves
    // from 120 to 640 - 120 = 520. Only the background picture is itself flipped; flipping the
    // whole item would turn the texts around too.
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto bg = plat::ui::ImageView::create();
    showSizedImage(*bg, option_.background, {620, kObtainH - 10});
    bg->setName("img_bg");
    bg->setPosition(kObtainW / 2, kObtainH / 2);
    if (arabic) bg->setScaleX(-1);
    addChild(bg);
    auto flag = plat::ui::ImageView::create();
    showSizedImage(*flag, option_.flag, {170, 200});
    flag->setName("img_flag");
    flag->setPosition(arabic ? kObtainW - 120 : 120, kObtainH / 2);
    addChild(flag, 1);
    const float textX = arabic ? kObtainW - 240 : 240;
    const plat::Vec2 anchor = arabic ? plat::Vec2{1, 0.5f} : plat::Vec2{0, 0.5f};
    labelAt(*this, "lab_title", i18nText(option_.title), 26, kTitleColor, {textX, 220}, anchor);
    // The second info text follows the first on the line below: the two do
    // not fit one line beside the flag.
    auto* head = labelAt(*this, "lab_info_head", i18nText(option_.info), 18, plat::colors::White, {textX, 176}, anchor);
    head->setDimensions(360, 0);
    head->setAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    labelAt(*this, "lab_info_tail", i18nText("purple_science_card"), 18, kPurple, {textX, 146}, anchor);
    time_ = labelAt(*this, "lab_time", "", 20, plat::colors::White, {arabic ? kObtainW - 280 : 280, 120}, anchor);
    auto clock = plat::ui::ImageView::create();
    showSizedImage(*clock, "icon_time.png", {28, 28});
    clock->setName("img_clock");
    clock->setPosition(arabic ? kObtainW - 256 : 256, 120);
    addChild(clock, 2);
    clock_ = clock.get();
    auto button = plat::ui::Button::create("button_confirm_normal_1.png", "button_confirm_normal_1.png",
                                           "button_confirm_disabled_1.png");
    button->setName("btn_lottery");
    // A plain button's picture, drawn by its thirds at the button's size.
    button->setScale9Enabled(true);
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({200, 70});
    button->setPosition(arabic ? 140 : kObtainW - 140, 70);
    addChild(button, 2);
    button_ = button.get();
    functionCommon::registerWidgetTouchEventListener(
        button_, plat::weakly(this, [](ScienceCardLotteryItem& self, plat::ui::Widget&) { self.tapLottery(); }));
    // This price is for display only. tapLottery() looks it up again, so the check does not depend
    // on the label.
    const double price = ScienceCardLT::getLotteryCost(option_.kind, option_.times);
    cost_ = labelAt(*this, "lab_cost", std::to_string(static_cast<int64_t>(price)), 22, plat::colors::White,
                    {button_->getPositionX() + 10, 130}, {0, 0.5f});
    auto icon = plat::ui::ImageView::create();
    showSizedImage(*icon, option_.costIcon, {30, 30});
    icon->setName("img_res");
    icon->setPosition(cost_->getPositionX() - 20, 130);
    addChild(icon, 2);
    costIcon_ = icon.get();

    // Registered before the early return below, because all four options need their button back
    // after a draw. Answers to other kinds of request are ignored.
    answered_ = mgr<ScienceCardMgr>().addEventListener([this](const ScienceCardMgr::RequestAnswered& e) {
        if (e.request == ScienceCardMgr::Request::Draw) showAnswered();
    });
    // Only the diamond single draw can be free, so the other three hide the clock and countdown
    // and never listen for a refresh.
    if (option_.index != GOLD_ONE) {
        time_->setVisible(false);
        clock_->setVisible(false);
        return;
    }
    lotteryRefresh_ = mgr<ScienceCardMgr>().addEventListener<ScienceCardMgr::LotteryRefresh>([this] { refreshFree(); });
    refreshFree();
}

// Switches between two looks. With a free draw left, the button carries the free text, and price,
// icon, clock and countdown are hidden with the timer stopped. Without one, they are shown and the
// timer updates the countdown each second.
void ScienceCardLotteryItem::refreshFree() {
    const bool free = mgr<ScienceCardMgr>().getLotteryFreeTimes() > 0;
    button_->setTitleText(free ? i18nText("de_free") : std::string());
    time_->setVisible(!free);
    clock_->setVisible(!free);
    cost_->setVisible(!free);
    costIcon_->setVisible(!free);
    if (free) {
        timer_.cancel();
        return;
    }
    timer_ = schedule([this](double) { tick(); }, 1.0);
}

void ScienceCardLotteryItem::tick() {
    // Held at zero so that a late refresh does not show a negative time. The countdown does not
    // switch the item to its free look; that waits for the manager's LotteryRefresh event.
    const int64_t left = std::max<int64_t>(0, mgr<ScienceCardMgr>().getLotteryFreeRemainSeconds());
    time_->setString(i18nText("after_time_free", {{"time", functionCommon::getTimeStringBySeconds(double(left))}}));
}

void ScienceCardLotteryItem::showAnswered() {
    waiting_ = false;
    button_->setEnabled(true);
}

void ScienceCardLotteryItem::tapLottery() {
    // The disabled button stops touches, but this method is public, so the flag also turns away
    // direct calls while an answer is pending.
    if (waiting_) return;
    const int64_t now = TimerItem::deviceSecond();
    // The clock counts whole seconds, so a difference of 1 may be only a moment. After a tap noted
    // at second 100, one at 101 is dropped and one at 102 goes on.
    if (lastTap_ && now - *lastTap_ <= 1) return;
    if (!lastTap_) lastTap_ = now;
    auto& owned = mgr<ScienceCardMgr>();
    const double price = ScienceCardLT::getLotteryCost(option_.kind, option_.times);
    auto& player = mgr<PlayerMgr>();
    // The free draws and both balances are read at the moment of the tap, so the decision does not
    // rest on what the labels last showed.
    const auto refusal =
        sciencecard::drawRefusal(option_, owned.getCardNumber(), owned.getLotteryFreeTimes(), price,
                                 player.GetGoodsCount(objectCateID::GOLD), player.GetGoodsCount(objectCateID::SILVER));
    if (refusal == sciencecard::DrawRefusal::CardLimit) {
        sciencecardscreens::tip("tip_default_title", i18nText("science_card_limit_beyond"));
        return;
    }
    lastTap_ = now;
    if (refusal == sciencecard::DrawRefusal::Diamonds) {
        functionCommon::checkDiamondIsEnough(price);  // opens the recharge tip
        return;
    }
    if (refusal == sciencecard::DrawRefusal::Silver) {
        sciencecardscreens::tip("tip_default_title", i18nText("tip_errdefine_104"));
        return;
    }
    // One draw at a time: the button comes back with the answer.
    waiting_ = true;
    button_->setEnabled(false);
    owned.RequestScienceCardLottery(option_.kind, option_.times);
}

void ScienceCardLotteryItem::onCleanup() {
    // The callbacks of these subscriptions hold a bare `this`, so they are ended here before the
    // item goes away.
    timer_.cancel();
    lotteryRefresh_.cancel();
    answered_.cancel();
    plat::ui::Layout::onCleanup();
}

// ---- the tab ----

std::shared_ptr<ScienceCardObtainLayer> ScienceCardObtainLayer::create(float width, float height) {
    return plat::makeNode<ScienceCardObtainLayer>(width, height);
}

void ScienceCardObtainLayer::init(float width, float height) {
    setName("ScienceCardObtainLayer");
    setContentSize({width, height});
    // Loaded before the options are built and given back in onCleanup(); the two calls must stay
    // paired.
    mgr<ResLoadMgr>().loadUITexturePacker("monthCardtp");
    auto list = plat::ui::ListView::create({width, height});
    list->setName("lottery_list");
    for (int i = ScienceCardLotteryItem::GOLD_ONE; i <= ScienceCardLotteryItem::SLIVER_TEN; ++i) {
        auto option = ScienceCardLotteryItem::create(i);
        // The list owns the items. `options_` keeps bare pointers for option() to use, so an item
        // taken out of the list must leave this vector too.
        options_.push_back(option.get());
        list->pushBackCustomItem(option);
    }
    list->doLayout();
    addChild(list);
}

// Counts from 1 like the LOTTERY values; 0 or 5 gives null.
ScienceCardLotteryItem* ScienceCardObtainLayer::option(int index) const {
    return index >= 1 && size_t(index) <= options_.size() ? options_[size_t(index - 1)] : nullptr;
}

void ScienceCardObtainLayer::onCleanup() {
    mgr<ResLoadMgr>().unloadUITexturePacker("monthCardtp");
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
