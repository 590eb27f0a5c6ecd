/*
 * Builds one row of an item-use list and answers its button, for four kinds of row: a free
 * speed-up, a held good that is not sold, a way to take a gem off, and a shop good. init loads the
 * layout, collects its widgets and hands over to the setup for the row's kind. refreshNum then
 * turns the bag's state into the object to act on, the count, the price and a buy-or-use flag, and
 * btnTap works from those stored values. So refreshNum has to run again after the bag changes, or
 * a tap acts on the old count. The free row has no count and follows a one-second tick on the
 * queue's remaining time instead.
 */
#include "app/views/items/use/UseItemCell.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/general/BagMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/items/use/UseItemGoods.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/uiloader.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr float kLockScale = 0.6f;

std::string useItemIconOf(int64_t id) { return "#" + DescriptionLT::GetIconOrUnknown(id); }

// The bag's count can carry a fraction; rounding down means 1.8 held counts as 1 and 0.8 as none,
// so a part of an item never offers a use.
int64_t heldOf(int64_t objectID) { return static_cast<int64_t>(std::floor(mgr<BagMgr>().GetCountByOID(objectID))); }

// A missing node or one that is not a text label is skipped silently, so a layout without some
// label still works.
void setText(plat::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<plat::ui::Text*>(node)) label->setString(text);
}

void setShown(plat::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// init switches on the kind in param_, so the parameters have to be in place before it runs.
std::shared_ptr<UseItemCell> UseItemCell::create(UseItemCellParam param) {
    return plat::makeNode<UseItemCell>(plat::beforeInit([&](UseItemCell& n) { n.param_ = std::move(param); }));
}

plat::ui::Button* UseItemCell::button() const { return widgets_.get<plat::ui::Button>("btn_buy"); }

void UseItemCell::init() {
    // The engine's reader keeps the layout's buttons engine buttons; the
    // Arabic version reads the right-to-left file, or turns the row over
    // where that file does not ship.
    const std::string file = uiloader::shared().chooseFile(kLayout);
    auto loaded = plat::ui::LayoutReader::shared().load(file);
    if (loaded.root) {
        if (file == kLayout) {
            functionCommon::mirrorRowForArabic(*loaded.root);
            // The description wraps in its box: its lines end at the box's right.
            auto* detail = dynamic_cast<plat::ui::Text*>(loaded.root->getChildByName("lab_detail"));
            if (detail && functionCommon::isArabLanguageVersion())
                detail->setTextHorizontalAlignment(plat::TextHAlignment::Right);
        }
        // button() and widget() look names up in widgets_, so this has to come before the touch
        // listener and the kind's setup below.
        functionCommon::getAllChildFromWidget(loaded.root.get(), widgets_);
        setContentSize(loaded.root->getContentSize());
        addChild(loaded.root);
    }
    functionCommon::registerWidgetTouchEventListener(
        button(), plat::weakly(this, [](UseItemCell& self, plat::ui::Widget& widget) {
            if (auto* tapped = dynamic_cast<plat::ui::Button*>(&widget)) self.btnTap(*tapped);
        }));
    switch (param_.kind) {
        case UseItemCellParam::Kind::Free:
            buildFree();
            break;
        case UseItemCellParam::Kind::NotForSale:
            refreshNum();
            break;
        case UseItemCellParam::Kind::Gem:
            buildGem();
            break;
        // Name, description and icon are set here as well as in refreshView, because refreshNum
        // returns before refreshView when the good has no own state; the row would otherwise keep
        // the layout's placeholder content.
        case UseItemCellParam::Kind::Shop: {
            const int64_t shopID = param_.index;
            setText(widget("lab_desc"), DescriptionLT::GetName(shopID));
            setText(widget("lab_detail"), DescriptionLT::GetDes(shopID).value_or(""));
            widgets_.require<plat::ui::ImageView>("img_icon").loadTexture(useItemIconOf(shopID));
            // The frame is set just once, here: refreshView leaves it alone. It follows the
            // quality of the object the goods stand for, or the shop id when there is no such
            // state.
            const auto own = UseItemGoods::GetOwnStateInfo(shopID);
            widgets_.require<plat::ui::ImageView>("img_bg").loadTexture(
                "#" + functionCommon::getQualityFrame1(own ? own->ObjectID : shopID));
            refreshNum();
            break;
        }
    }
}

// The lock picture has to exist before the first freeTick, which shows or hides it. That first
// tick also fills the label at once and decides whether a timer is needed at all.
void UseItemCell::buildFree() {
    setFreeSpeedState();
    setShown(widget("img_gold"), false);
    setShown(widget("lab_gold"), false);
    setShown(widget("lab_detail"), false);
    widgets_.require<plat::ui::ImageView>("img_icon").loadTexture("#speedup.png");
    if (auto* b = button()) {
        b->loadTextures("#button_shop_gold_1.png", "#button_shop_gold_1.png", "#button_confirm_disabled_1.png");
        lock_ = plat::ui::ImageView::create("#lock_small.png");
        lock_->setScale(kLockScale);
        const plat::Size size = b->getContentSize();
        lock_->setPosition(size.width / 2, size.height / 2);
        b->addChild(lock_, 5);
    }
    freeTick();
    if (freeUsable_) return;
    // The callback holds a bare pointer to the cell, so the timer must end with it: freeTick
    // cancels it on unlocking and onCleanup in every other case.
    freeTimer_ = schedule([this](double) { freeTick(); }, 1);
}

void UseItemCell::buildGem() {
    const auto gem = param_.gemItemInfo.value_or(UseItemCellParam::GemRemoval{});
    // Storing the gem kind's shop id as the index lets refreshNum look the good up just as it does
    // for a shop row. Zero marks the free way, which has no good, no price and no count.
    param_.index = gem.shopID;
    if (gem.shopID == 0) {
        setFreeSpeedState();
        setShown(widget("img_gold"), false);
        setShown(widget("lab_gold"), false);
        setText(widget("lab_desc"), i18nText("gems_free"));
        setText(widget("lab_detail"), i18nText("gems_default_down"));
        widgets_.require<plat::ui::ImageView>("img_bg").loadTexture("#frame_blue_1.png");
        widgets_.require<plat::ui::ImageView>("img_icon").loadTexture("#102011.png");
        if (auto* b = button()) {
            b->loadTextures("#button_confirm_free_normal_1.png", "#button_confirm_free_normal_1.png",
                            "#button_confirm_disabled_1.png");
            b->setTitleText(i18nText("btn_title_free"));
        }
    } else {
        setText(widget("lab_desc"), DescriptionLT::GetName(gem.shopID));
        setText(widget("lab_detail"), DescriptionLT::GetDes(gem.shopID).value_or(""));
        widgets_.require<plat::ui::ImageView>("img_icon").loadTexture(useItemIconOf(gem.shopID));
        widgets_.require<plat::ui::ImageView>("img_bg").loadTexture("#" + functionCommon::getQualityFrame1(gem.gemoid));
        refreshNum();
    }
    // A kind that handles only lower gem levels cannot take this gem off.
    const auto handles = EquipGemLT::GetGemDownLV(gem.downCate);
    // Equal levels are allowed: a kind that handles level 4 keeps its button for a level 4 gem and
    // loses it for level 5. When either level is unknown the button stays enabled.
    const auto level = EquipGemLT::GetGemLV(gem.gemoid);
    if (auto* b = button(); b && handles && level && *handles < *level) b->setEnabled(false);
}

// The row unlocks when the remaining time falls to the free allowance. With an allowance of 300 s
// and 420 s left, t is 120, so the label counts down from 120 and the lock shows; at 300 s left t
// is 0 and the button opens. Without a record the remaining time counts as 0.
void UseItemCell::freeTick() {
    const int64_t remaining = param_.timeInfo ? param_.timeInfo->remaining : 0;
    const int64_t t = remaining - QueueLogic::freeSpeedUpSeconds();
    if (t > 0) {
        setText(widget("lab_desc"),
                i18nText("free_speedup_remaining_tip", {{"time", functionCommon::getTimeStringBySeconds(double(t))}}));
        if (auto* b = button()) b->setTitleText("");
        setShown(lock_.get(), true);
        freeUsable_ = false;
        return;
    }
    // Once unlocked, the row needs no more ticks: the timer ends here and setTimeInfo skips
    // freeTick while freeUsable_ is set.
    freeTimer_.cancel();
    setText(widget("lab_desc"), i18nText("free_speedup_tip"));
    if (auto* b = button()) b->setTitleText(i18nText("btn_title_free"));
    setShown(lock_.get(), false);
    freeUsable_ = true;
}

// A locked free row is redrawn at once rather than at the next one-second tick. The other kinds
// read the record when tapped, so storing it is enough for them.
void UseItemCell::setTimeInfo(std::shared_ptr<TimeInfo> record) {
    param_.timeInfo = std::move(record);
    if (param_.kind == UseItemCellParam::Kind::Free && !freeUsable_) freeTick();
}

void UseItemCell::setFreeSpeedState() {
    setShown(widget("img_num_bg"), false);
    setShown(widget("lab_own"), false);
}

// Price and count exclude each other on the button: 3 held gives the "use" title and hides the
// gold, while 0 held with a price of 50 shows the gold and 50 with an empty title. With neither,
// both stay blank.
void UseItemCell::refreshView(int64_t objectID, int64_t count, std::optional<int64_t> price) {
    setText(widget("lab_desc"), DescriptionLT::GetName(objectID));
    setText(widget("lab_detail"), DescriptionLT::GetDes(objectID).value_or(""));
    widgets_.require<plat::ui::ImageView>("img_icon").loadTexture(useItemIconOf(objectID));
    const bool priced = price && count == 0;
    setShown(widget("img_gold"), priced);
    setShown(widget("lab_gold"), priced);
    if (priced) setText(widget("lab_gold"), std::to_string(*price));
    setText(widget("lab_own"), i18nText("items_lab_own", {{"num", count}}));
    if (auto* b = button()) b->setTitleText(count > 0 ? i18nText("items_lab_use") : "");
}

// Sets everything btnTap later reads. actsOn_ changes meaning with the count: the held object's id
// while some are owned, the shop id once the row has to buy, so it must change together with
// buyAndUse_.
void UseItemCell::refreshNum() {
    switch (param_.kind) {
        case UseItemCellParam::Kind::Free:
            return;
        case UseItemCellParam::Kind::NotForSale:
            actsOn_ = param_.index;
            count_ = heldOf(actsOn_);
            buyAndUse_ = false;
            refreshView(actsOn_, count_, std::nullopt);
            return;
        case UseItemCellParam::Kind::Gem:
            if (param_.index == 0) return;
            [[fallthrough]];
        case UseItemCellParam::Kind::Shop: {
            const auto own = UseItemGoods::GetOwnStateInfo(param_.index);
            // Without an own state the earlier count, target and display are left as they were.
            if (!own) return;
            count_ = own->Count;
            if (count_ > 0) {
                actsOn_ = own->ObjectID;
                buyAndUse_ = false;
                refreshView(actsOn_, count_, std::nullopt);
            } else {
                actsOn_ = param_.index;
                buyAndUse_ = true;
                price_ = param_.kind == UseItemCellParam::Kind::Gem ? UseItemGoods::goldPrice(param_.index)
                                                                    : UseItemGoods::goodsPrice(param_.index);
                refreshView(actsOn_, 0, price_.value_or(0));
            }
            return;
        }
    }
}

// A row without a time record counts as not being a march, so a tap takes the ordinary queue path.
bool UseItemCell::isMarch() const {
    return param_.timeInfo && param_.timeInfo->queueCate == WholeDefine::QueueType::MarchQue;
}

// The order of the checks matters: gem and free rows send their own requests and return before the
// buy-or-use choice, which is meant for goods spent on a timer.
void UseItemCell::btnTap(plat::ui::Button& button) {
    const int64_t timeID = param_.timeInfo ? param_.timeInfo->timeID : 0;
    const int64_t queueCate = param_.timeInfo ? param_.timeInfo->queueCate : 0;
    // The window finds the live record of the queue by its type and timer.
    auto window = [&](int64_t type) {
        plat::Record args = {{"objID", actsOn_},
                             {"type", type},
                             {"bagCount", count_},
                             {"timeInfo", plat::Record{{"timeID", timeID}, {"queueCate", queueCate}}}};
        if (type == kBuyAndUse) {
            args["shopId"] = param_.index;
            args["priceGet"] = price_.value_or(0);
        }
        if (!ScreenRegistry::global().open(kBagItemWindow, args))
            plat::logWarnf("UseItemCell: no item window to use {} on timer {}", actsOn_, timeID);
    };
    if (param_.kind == UseItemCellParam::Kind::Gem) {
        const auto gem = param_.gemItemInfo.value_or(UseItemCellParam::GemRemoval{});
        Feedback::playSound(WholeDefine::Sound::PUT_BAG);
        // Gold is spent just when the chosen way needs a good and none is held. The free way has
        // shop id 0 and so sends no purchase.
        const bool buy = buyAndUse_ && gem.shopID != 0;
        QueueRequests::UnloadGem(gem.equipid, gem.gemoid, gem.slot, gem.downCate, buy,
                                 buy ? std::optional<int64_t>(gem.shopID) : std::nullopt);
        if (param_.closeGemScreen) {
            // Closing the screen may destroy this cell and the callback stored in it, so a copy is
            // run and nothing of the cell is touched afterwards.
            auto close = param_.closeGemScreen;
            close();
        }
        return;
    }
    if (param_.kind == UseItemCellParam::Kind::Free) {
        if (!freeUsable_) return;
        WaitingView::startWaiting(&button);
        QueueRequests::SpeedUpUpgradeByVip(param_.ObjectID.value_or(0), param_.PrivateID.value_or(0));
        return;
    }
    if (buyAndUse_) {
        if (isMarch()) {
            // While an earlier purchase is still waiting, another tap is dropped here even if it
            // reaches this handler.
            if (pending_.active()) return;
            // Waiting has to start before the hold: the hold's poll gives the button back as soon
            // as it finds no waiting in progress.
            WaitingView::startWaiting(&button);
            holdUntilAnswered(button);
            QueueRequests::ReqSpeedUpBattleQueue(param_.armyID.value_or(0), timeID, param_.index, true, param_.index);
        } else {
            window(kBuyAndUse);
        }
        return;
    }
    if (isMarch()) {
        WaitingView::startWaiting(&button);
        // Outside a march, one held item is spent straight away, while 5 held open the window.
        // With none held the tap does nothing.
        QueueRequests::ReqSpeedUpBattleQueue(param_.armyID.value_or(0), timeID, actsOn_);
    } else if (count_ == 1) {
        WaitingView::startWaiting(&button);
        mgr<TimeQueueMgr>().SpeedUp(timeID, actsOn_);
    } else if (count_ > 1) {
        window(kUseOwn);
    }
}

void UseItemCell::holdUntilAnswered(plat::ui::Button& button) {
    // A second tap would buy a second item with gold; the button comes back
    // when the waiting ends, by the answer or its time-out.
    button.setEnabled(false);
    // Polls every 0.1 s, so the button returns shortly after the waiting ends. Cancelling also
    // makes pending_ inactive, which is what lets btnTap accept the next purchase.
    pending_ = button.schedule(plat::weakly(this,
                                            [](UseItemCell& cell, double) {
                                                if (WaitingView::isWaiting()) return;
                                                cell.pending_.cancel();
                                                if (auto* b = cell.button()) b->setEnabled(true);
                                            }),
                               0.1);
}

// Both timers call back into this cell, so they are stopped before the base class takes the row
// down.
void UseItemCell::onCleanup() {
    freeTimer_.cancel();
    pending_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
