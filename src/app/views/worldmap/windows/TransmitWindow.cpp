/*
 * Offers one button whose meaning depends on the bag and the shop. refresh() works out state_ and
 * price_ from them, redraws, and ends in chooseTimed, which runs the countdown line for a timed
 * teleport; btnTransmit acts on the state last worked out. Goods changes and purchase answers both
 * lead back to refresh(), so once a bought teleport is in the bag the same window turns from
 * buying to moving, and another press moves the city.
 */
#include "app/views/worldmap/windows/TransmitWindow.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/NamedItems.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/logic/ShopLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/worldmap/popups/TilePopup.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
int64_t countOf(int64_t objectId) { return int64_t(mgr<BagMgr>().GetCountByOID(objectId)); }
}  // namespace

// For {0, 50, 30, -1, 40} the pick goes from index 0 to 1, as 0 has no time left, then to 2, as 30
// is less than 50; -1 is skipped and 40 is not less. Equal times keep the earlier one. When all
// have run out the answer is still index 0, so the caller must check the time itself.
std::optional<size_t> TransmitWindow::pickTimed(const std::vector<int64_t>& remaining) {
    if (remaining.empty()) return std::nullopt;
    size_t pick = 0;
    for (size_t i = 1; i < remaining.size(); ++i) {
        if (remaining[i] <= 0) continue;
        if (remaining[pick] <= 0 || remaining[i] < remaining[pick]) pick = i;
    }
    return pick;
}

std::shared_ptr<TransmitWindow> TransmitWindow::create(const MapPoint& point) {
    return plat::makeNode<TransmitWindow>(point);
}

void TransmitWindow::init(const MapPoint& point) {
    point_ = point;
    if (auto* city = mgr<CityMgr>().GetCurrentCityItem()) cityID_ = city->id();
    // The timed teleport goes first, as in refresh(). With neither kind in the bag the title names
    // the ordinary one, the kind then offered for sale.
    const int64_t titled =
        countOf(SpecialItem::TIME_SENIOR_PORTIAL) > 0 ? SpecialItem::TIME_SENIOR_PORTIAL : SpecialItem::SENIOR_PORTIAL;
    initWindow({DescriptionLT::GetName(titled), "Medium", std::nullopt, false});
    setName(kName);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (loaded) addToWindowBottom(loaded->root);
    const auto text = [this](const char* name, const std::string& value) {
        widgets_.require<plat::ui::Text>(name).setString(value);
    };
    text("lab_tip", i18nText("transmit_tip"));
    text("lab_position", i18nText("worldmap_position", {{"K", point.kingdom}, {"X", point.x}, {"Y", point.y}}));
    text("lab_desc", i18nText("transmit_desc"));
    if (functionCommon::isArabLanguageVersion())
        widgets_.require<plat::ui::Text>("lab_desc").setTextHorizontalAlignment(plat::TextHAlignment::Right);
    text("lab_own", i18nText("transmit_own"));
    functionCommon::setAraVersionbPosition(widgets_, {}, {"lab_own"});
    widgets_.require<plat::ui::Text>("lab_time").setVisible(false);
    widgets_.require<UIButton>("btn_chuansong")
        .onButtonClicked(plat::weakly(this, [](TransmitWindow& self, ButtonEvent&) { self.btnTransmit(); }));
    auto& bag = mgr<BagMgr>();
    events_ += bag.addModuleEventListener<BagMgr::GoodsChanged>([this] { refresh(); });
    // The purchase's answer, taken or refused, gives the button back.
    events_ += mgr<ShopMgr>().addModuleEventListener([this](const ShopMgr::PurchaseAnswered&) {
        // Cleared before refresh(), which reads it to decide whether the button is enabled.
        buying_ = false;
        refresh();
    });
    refresh();
}

void TransmitWindow::refresh() {
    auto* own = widgets_.get<plat::ui::Text>("lab_own");
    auto* num = widgets_.get<plat::ui::Text>("lab_num");
    auto* gold = widgets_.get<plat::ui::Widget>("img_gold");
    auto* price = widgets_.get<plat::ui::Text>("lab_gold");
    auto* button = widgets_.get<UIButton>("btn_chuansong");
    const int64_t timed = countOf(SpecialItem::TIME_SENIOR_PORTIAL);
    const int64_t ordinary = countOf(SpecialItem::SENIOR_PORTIAL);
    // Cleared on each pass, so a price from an earlier one does not outlast the Buy state.
    price_.reset();
    if (timed > 0) {
        state_ = State::Timed;
    } else if (ordinary > 0) {
        state_ = State::Ordinary;
    } else if (auto row = ShopLogic::GetInfoByShopID(SpecialItem::SHOP_SENIOR_PORTIAL); row && !row->cond.empty()) {
        state_ = State::Buy;
        // The price is the value of the row's first condition; the test above has made sure that
        // there is one.
        price_ = row->cond.front().value;
    } else {
        // Without the shop's row there is no price to show or pay.
        state_ = State::NoPrice;
    }
    if (num) {
        // Counts only the kind that would be used, not the sum: 2 timed and 5 ordinary show 2. It
        // is 0 when the window offers to buy.
        num->setString(std::to_string(timed > 0 ? timed : ordinary));
        // The count after its caption: at its left in Arabic, where the
        // caption starts at the right.
        if (own && functionCommon::isArabLanguageVersion()) {
            num->setAnchorPoint({1, num->getAnchorPoint().y});
            // With the anchor at 1 this is the number's right edge: a caption at x 300 and 80 wide
            // puts it at 300 - 80 - 5 = 215.
            num->setPosition(own->getPositionX() - own->getContentSize().width - 5, num->getPositionY());
        } else if (own) {
            // Takes the caption's x as its left edge: at x 40 and 80 wide the number goes to 125.
            num->setPosition(own->getPositionX() + own->getContentSize().width + 5, num->getPositionY());
        }
    }
    const bool buy = state_ == State::Buy || state_ == State::NoPrice;
    if (button) {
        // "Переезд к легиону" shrinks to the layout's button.
        button->setButtonLabelString(buy ? std::string() : i18nText("transmit_song")).fitButtonLabelsToButton();
        // buying_ counts here as well, because a goods change may call refresh() before the
        // purchase is answered; the button then stays disabled although the state already allows a
        // move.
        button->setButtonEnabled(state_ != State::NoPrice && !buying_);
    }
    if (gold) gold->setVisible(state_ == State::Buy);
    if (price) {
        price->setVisible(state_ == State::Buy);
        price->setString(price_ ? std::to_string(*price_) : std::string());
    }
    chooseTimed();
}

void TransmitWindow::chooseTimed() {
    // refresh() comes here each time it runs, so the running countdown is stopped before a record
    // is chosen anew.
    timer_.cancel();
    timed_.reset();
    auto* line = widgets_.get<plat::ui::Text>("lab_time");
    if (state_ == State::Timed)
        if (auto held = mgr<ItemMgr>().GetItem(SpecialItem::TIME_SENIOR_PORTIAL)) {
            // The two lists are filled side by side and skip the same items, so the index picked
            // from left also fits records.
            std::vector<std::shared_ptr<const TimeInfo>> records;
            std::vector<int64_t> left;
            for (const auto& [instance, item] : held->items) {
                if (!item.timeInfo) continue;
                records.push_back(item.timeInfo);
                left.push_back(item.timeInfo->remaining);
            }
            if (auto pick = pickTimed(left)) timed_ = records[*pick];
        }
    // The pick may have run out, since pickTimed answers an index even when no time is left on
    // any. Clearing timed_ keeps timedLeft in step with the hidden line.
    if (!timed_ || timed_->remaining <= 0) {
        if (line) line->setVisible(false);
        timed_.reset();
        return;
    }
    // Shown at once, as the timer would otherwise leave the line hidden for the first second.
    tickTimed();
    timer_ = schedule([this](double) { tickTimed(); }, 1.0);
}

// Does no counting down of its own: it reads the remaining time from the shared record at each
// tick, and hides the line and stops the timer once none is left.
void TransmitWindow::tickTimed() {
    auto* line = widgets_.get<plat::ui::Text>("lab_time");
    if (!timed_ || timed_->remaining <= 0) {
        if (line) line->setVisible(false);
        timer_.cancel();
        return;
    }
    if (line) {
        line->setVisible(true);
        line->setString(i18nText("TreasureBox_time",
                                 {{"time", functionCommon::getTimeStringBySeconds(double(timed_->remaining))}}));
    }
}

std::optional<int64_t> TransmitWindow::timedLeft() const {
    if (!timed_ || timed_->remaining <= 0) return std::nullopt;
    return timed_->remaining;
}

void TransmitWindow::btnTransmit() {
    switch (state_) {
        case State::Timed:
        case State::Ordinary:
            // The request names the city and the tile but not the kind of teleport. The window
            // closes without waiting for the answer.
            mgr<WorldMapMgr>().ReqMoveCity(cityID_, point_);
            closeWindow();
            return;
        case State::NoPrice:
            return;
        case State::Buy:
            break;
    }
    // btnTransmit is public, so a call can arrive while the button is disabled; a pending purchase
    // must not be ordered twice.
    if (buying_ || !price_) return;
    // Gold equal to the price is enough: at a price of 100, a player with 100 buys and one with 99
    // is sent to recharge.
    if (mgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD) < *price_) {
        ErrHandle::PopGoToRecharge();
        closeWindow();
        return;
    }
    // Set before the order goes out and held until PurchaseAnswered. The window stays open, since
    // buying does not yet move the city.
    buying_ = true;
    widgets_.require<UIButton>("btn_chuansong").setButtonEnabled(false);
    mgr<ShopMgr>().BuyInShop(objectCateID::SHOP_ITEM, SpecialItem::SHOP_SENIOR_PORTIAL, 1, false);
}

void TransmitWindow::onCleanup() {
    // The timer and the listeners capture a bare this, so both are stopped before the base cleans
    // up.
    timer_.cancel();
    events_.clear();
    WindowBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    TransmitWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        // The tile may come under "point" or be the record itself, so both forms open the same
        // window.
        const plat::Record point = args.is_object() && args.contains("point") ? args["point"] : args;
        return TransmitWindow::create(TilePopup::pointOf(point));
    },
    ScreenOptions().demo(R"({"point": {"kingdom": 2, "x": 101, "y": 99}})").z(TransmitWindow::kZOrder)};
}  // namespace

}  // namespace varo
