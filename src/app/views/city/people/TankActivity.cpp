/*
 * Puts a tappable vehicle on the city route with two offers on it, the limited shop and the
 * seasonal gift. Shop news goes through updateView, which makes a speech bubble and a one-second
 * cycle that hides and shows it. Gift news comes from an event or from a poll, and both end in
 * addIftarButton, which adds or removes the gift button; the button then reports its cooldown to
 * onGiftReport. Both offers share activityPop_ and changeContentStr_. Taps on the tank and on the
 * bubble meet in clickCallBack, where an open shop goes before the gift.
 */
#include "app/views/city/people/TankActivity.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Events.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/people/PeopleFactory.h"
#include "app/models/gViewEvent.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/views/city/menus/OnlineButton.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/UniqueName.h"

namespace varo {

namespace {
namespace Iftar = WholeDefine::IftarActivityState;
using objectCateID::LIMIT_SHOP_ITEM;

// Without gift data the gift event counts as ended.
int64_t iftarState() {
    TaskMgr* tasks = &mgr<TaskMgr>();
    return tasks ? tasks->getIftarActivityState() : Iftar::activity_end;
}
}  // namespace

TankActivity::Ptr TankActivity::create(std::shared_ptr<PeopleBase> people) {
    return plat::makeNode<TankActivity>(plat::constructWith(std::move(people)));
}

TankActivity::TankActivity(std::shared_ptr<PeopleBase> people) : CarBase(std::move(people)) { setName("TankActivity"); }

void TankActivity::init() {
    // Only the car animation of the body shows; the vehicle sprite carries
    // the gift's action sequence, which no walk step touches.
    carSpr_->setSpriteFrame("car11.png");
    carSpr_->setOpacity(0);
    addTouchLayer();
    updateView(LIMIT_SHOP_ITEM);
    shopDataBack_ =
        mgr<ShopMgr>().addModuleEventListener([this](const ShopMgr::ShopChanged& e) { updateView(e.managerID); });
    // The event and the poll below lead to the same method. Its check of giftBtn_ keeps whichever
    // comes second from adding another button.
    iftarRefresh_ = mgr<TaskMgr>().addEventListener<TaskMgr::IftarDataBack>([this] { addIftarButton(); });
    iftarCount_ = 0;
    iftarActivityScheduler_ = schedule([this](double) { updateIftarListener(); }, kTick);
}

bool TankActivity::checkIsShopOpen() const {
    // Without shop data the shop counts as closed.
    return mgr<ShopMgr>().GetShopOpen(LIMIT_SHOP_ITEM);
}

void TankActivity::updateView(int64_t managerID) {
    if (managerID != LIMIT_SHOP_ITEM) return;
    // An existing bubble is left alone, so repeated shop events neither stack bubbles nor restart
    // the cycle.
    if (checkIsShopOpen() && !activityPop_) createPopView(i18nText("exchange_star_moon_box"), false);
}

// The caller hangs its tap handler on the inner layout and adds the outer one to the scene; the
// inner is already the outer's child and goes with it.
std::pair<plat::ui::Layout::Ptr, plat::ui::Layout::Ptr> TankActivity::createTouchLayer(plat::Size size) {
    auto outer = plat::ui::Layout::create();
    outer->setContentSize(size);
    outer->setAnchorPoint({0, 0});
    outer->setTouchEnabled(true);
    outer->setSwallowTouches(true);
    auto inner = plat::ui::Layout::create();
    inner->setName("touch_inner");
    inner->setContentSize(size);
    inner->setTouchEnabled(true);
    inner->setSwallowTouches(true);
    outer->addChild(inner);
    return {outer, inner};
}

void TankActivity::addTouchLayer() {
    auto [outer, inner] = createTouchLayer(kTouchSize);
    outer->setName("tank_touch");
    outer->setAnchorPoint({0.5f, 0});
    // Anchored at the middle of its bottom edge, the 120 by 100 area reaches from 30 below the
    // node's origin to 70 above it, and 60 to either side.
    outer->setPosition(0, -kTouchDrop);
    functionCommon::registerWidgetTouchEventListener(inner.get(), [this](plat::ui::Widget&) { clickCallBack(); });
    inner->setSwallowTouches(true);
    addChild(outer);
    touch_ = outer;
}

void TankActivity::createPopView(const std::string& text, bool manual) {
    changeContentStr_ = text;
    auto pop = ChatPopLayer::create(text);
    pop->setAnchorPoint({0, 0.5f});
    pop->setPosition(0, 50);
    addChild(pop);
    activityPop_ = pop;
    // A manual bubble is only built here: it gets no timer, and the greeting sequence of
    // onGiftReport decides when it shows. The shop's bubble shows at once and starts its own
    // cycle, after any earlier one is cancelled, so that two timers never advance activityIndex_
    // together.
    if (!manual) {
        pop->show();
        stopBubbleCycle();
        schedulerIndex_ = schedule([this](double) { updateActivity(); }, kTick);
    }
    auto [outer, inner] = createTouchLayer(pop->getContentSize());
    functionCommon::registerWidgetTouchEventListener(inner.get(), [this](plat::ui::Widget&) { clickCallBack(); });
    inner->setSwallowTouches(true);
    pop->addChild(outer);
}

void TankActivity::updateActivity() {
    ++activityIndex_;
    if (!activityPop_) return;
    // With 20 and 25 as the limits, the bubble hides on tick 20 and returns on tick 25, where the
    // count starts again from 0: twenty seconds shown, five hidden. Without that reset the two
    // multiples would drift apart.
    if (activityIndex_ % kShopHide == 0) {
        activityPop_->hide();
    } else if (activityIndex_ % kShopShow == 0) {
        activityPop_->show(changeContentStr_);
        activityIndex_ = 0;
    }
}

void TankActivity::stopBubbleCycle() { schedulerIndex_.cancel(); }

void TankActivity::clickCallBack() {
    if (checkIsShopOpen()) {
        updateView(LIMIT_SHOP_ITEM);
        ScreenRegistry::global().open(VARO_SCREEN("ExchangeShopController"),
                                      plat::Record{{"managerID", LIMIT_SHOP_ITEM}});
        return;
    }
    stopBubbleCycle();
    const int64_t state = iftarState();
    // While the gift event runs, the bubble stays, because the greeting sequence still needs it. A
    // gift that is cooling down gets no claim from the tap.
    if (activityPop_ && state == Iftar::activity_end) {
        activityPop_->removeFromParent();
        activityPop_.reset();
    }
    if (state == Iftar::activity_active) mgr<TaskMgr>().getIftarReward();
}

void TankActivity::updateIftarListener() {
    ++iftarCount_;
    // The count is raised before it is compared, so polls 1 to 30 pass and the 31st cancels the
    // timer. That last tick still looks for the data below.
    if (iftarCount_ > kIftarPolls) stopIftarTimer();
    TaskMgr* tasks = &mgr<TaskMgr>();
    if (tasks && tasks->isIftarDataBack()) {
        addIftarButton();
        stopIftarTimer();
    }
}

void TankActivity::stopIftarTimer() { iftarActivityScheduler_.cancel(); }

void TankActivity::addIftarButton() {
    const int64_t state = iftarState();
    if (!giftBtn_ && state != Iftar::activity_end) {
        // The bubble has to exist before the button, whose first report may already scale it away
        // or start the sequence that shows it.
        createPopView(i18nText("iftar_happy"), true);
        // Forgetting the last report lets the first one of a new button through, even if it equals
        // the last one of a button removed earlier.
        stateFlag_.reset();
        // The holder stands first: the button reports as soon as it is made.
        auto holder = plat::ui::Layout::create();
        holder->setName("gift_holder");
        holder->setContentSize(OnlineButton::kSize);
        holder->setAnchorPoint({0.5f, 0});
        holder->setPosition(0, 50);
        holder->setRotation(kGiftRotation);
        holder->setTouchEnabled(true);
        holder->setSwallowTouches(true);
        addChild(holder);
        giftBtn_ = holder;
        auto button = OnlineButton::create(objectCateID::IFTAR_GIFT, {[this](bool cooling) { onGiftReport(cooling); }});
        button->setAnchorPoint({0.5f, 0});
        button->setPosition(OnlineButton::kSize.width / 2, 0);
        button->setTouchEnabled(true);
        button->setSwallowTouches(true);
        holder->addChild(button, 0, kGiftButtonTag);
    }
    if (state == Iftar::activity_end && giftBtn_) {
        // The greeting sequence runs on the vehicle sprite, not on the holder, so removing the
        // holder would not end it.
        carSpr_->stopActionByTag(kGiftSequenceTag);
        if (auto* button = dynamic_cast<OnlineButton*>(giftBtn_->getChildByTag(kGiftButtonTag)))
            button->stopTimerAndRemove();
        // The empty holder would go on swallowing taps on the tank: it
        // leaves with its button.
        giftBtn_->runAction(
            plat::Sequence::create({plat::DelayTime::create(OnlineButton::kRemoveDelay), plat::RemoveSelf::create()}));
        // The parent keeps the holder alive until the delayed removal. Letting go of it now stops
        // a second call from removing it twice and leaves room for a new button.
        giftBtn_.reset();
    }
}

void TankActivity::onGiftReport(bool cooling) {
    // An empty stateFlag_ equals neither true nor false, so a first report always passes; a
    // repeated one must not restart the sequence halfway.
    if (stateFlag_ == cooling) return;
    stateFlag_ = cooling;
    carSpr_->stopActionByTag(kGiftSequenceTag);
    if (cooling) {
        // One round takes 11 seconds: 5 with the countdown, then 6 with the greeting. The button
        // comes back when the bubble has finished hiding, which already falls into the next
        // round's wait.
        auto sequence = plat::RepeatForever::create(plat::Sequence::create({
            plat::DelayTime::create(kGreetingWait),
            plat::CallFunc::create([this] {
                if (giftBtn_) giftBtn_->setVisible(false);
                if (activityPop_) activityPop_->show(changeContentStr_);
            }),
            plat::DelayTime::create(kGreetingShown),
            plat::CallFunc::create([this] {
                if (!activityPop_) return;
                activityPop_->hideWithCallBack([this] {
                    if (giftBtn_) giftBtn_->setVisible(true);
                });
            }),
        }));
        sequence->setTag(kGiftSequenceTag);
        carSpr_->runAction(sequence);
    } else {
        // The sequence may have been stopped in the middle of a greeting, with the bubble up and
        // the button hidden, so both are put right here.
        if (activityPop_) activityPop_->setScale(0);
        if (giftBtn_) giftBtn_->setVisible(true);
    }
}

void TankActivity::onCleanup() {
    // The node's cleanup has ended its two timers before it comes here.
    shopDataBack_.cancel();
    // The listeners hold a bare this, so they have to be cut before the node is gone.
    iftarRefresh_.cancel();
    CarBase::onCleanup();
}

namespace {
// The figure factory of the kit makes the event tank through the city.
const bool VARO_UNIQUE_NAME(installed) = [] {
    // Runs while static objects are initialised; the constant exists only to make this call
    // happen. The tank itself is made later, when the maker is called with a figure.
    PeopleFactory::setActivityMaker(
        [](std::shared_ptr<PeopleBase> people) -> PeopleView::Ptr { return TankActivity::create(std::move(people)); });
    return true;
}();
}  // namespace

}  // namespace varo
