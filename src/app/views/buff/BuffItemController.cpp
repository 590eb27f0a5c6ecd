/*
 * Lists the shop goods that start one buff and turns a tap on a row into a purchase or a use. The
 * screen reads the goods through buffShopGoods and stacks one cell for each; after that a cell
 * works alone and redraws from the bag and buff managers. A tap runs btnClick, which may put a
 * confirm window in between, and ends in act, which sends one request and pops the screen. The
 * release item without a shield takes its own branch and leaves the screen open. Both paths share
 * sent_ as their lock.
 */
#include "app/views/buff/BuffItemController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/Quality.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/items/ItemsCell.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/ItemShop.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/buff/BuffRows.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr double kWaitSeconds = 10;
constexpr int64_t kBuffShop = 2501;
}  // namespace

// A property without shop rows gives an empty vector, so the screen opens with no cells. A missing
// cell reads as 0 and its row is still listed.
std::vector<BuffShopGoods> buffShopGoods(int64_t propertyID) {
    std::vector<BuffShopGoods> out;
    const auto* rows = ShopLT::GetBuffShopItemList(propertyID);
    if (!rows) return out;
    for (const auto& row : *rows) {
        BuffShopGoods g;
        g.shopID = ltable::wholeCell(row, "Index").value_or(0);
        g.price = ltable::amountOf(row, "Cond", objectCateID::GOLD).value_or(0);
        const auto result = GeneralLogic::ResultToMap(ltable::cellOrNull(row, "Result"));
        // Only the first entry of the result names the item. The check comes first because front()
        // needs a non-empty result; otherwise item stays 0.
        if (!result.empty()) g.item = result.front().key;
        out.push_back(g);
    }
    return out;
}

// ---- a row ----

std::shared_ptr<BuffItemCell> BuffItemCell::create(const BuffShopGoods& goods, int64_t propertyID, int64_t buffType) {
    return plat::makeNode<BuffItemCell>(goods, propertyID, buffType);
}

// The layout must be loaded before the button is bound or the row drawn, since both look their
// widgets up in widgets_. The goods and the property must be set before refreshView reads them.
void BuffItemCell::init(const BuffShopGoods& goods, int64_t propertyID, int64_t buffType) {
    goods_ = goods;
    propertyID_ = propertyID;
    buffType_ = buffType;
    items::loadRowLayout(*this, widgets_, kLayout);
    items::turnItemRowForReading(widgets_);
    functionCommon::bindButton(button(), this, &BuffItemCell::btnClick);
    // The listener holds a bare this, so onCleanup has to cancel it. It redraws on a change of any
    // goods, not only of this row's item.
    bagListener_ = mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] { refreshView(); });
    refreshView();
}

UIPushButton* BuffItemCell::button() const { return widgets_.get<UIPushButton>("btn_buy"); }

// The row keeps no count of its own: each draw reads the bag and both shield buffs anew and leaves
// the choice to buffs::itemButton. Three owned of an ordinary item show the use title; none owned
// show the price.
void BuffItemCell::refreshView() {
    const double count = mgr<BagMgr>().GetCountByOID(goods_.item);
    const auto& buffMgr = mgr<BuffMgr>();
    const auto state = buffs::itemButton(propertyID_, count, buffMgr.GetBuff(PropertyAdditionID::releaseProtect),
                                         buffMgr.GetBuff(PropertyAdditionID::WarFreeBuff));
    items::drawItemRow(widgets_, {goods_.item, goods_.item, count,
                                  state.showPrice ? std::optional<double>(goods_.price) : std::nullopt});
    if (auto* l = widgets_.get<plat::ui::Text>("lab_detail")) {
        // The width is fixed before the height is measured. A text that comes out higher than 60
        // drops to font size 16.
        l->setTextAreaSize({325, 0});
        if (l->label().getContentSize().height > 60) l->setFontSize(16);
    }
    // A bag change can enable the button again while a request is out; sent_ still turns the tap
    // away.
    if (auto* b = button()) {
        b->setButtonEnabled(state.enabled);
        b->setButtonLabelString(state.useTitle ? i18nText("items_lab_use") : "");
    }
    widgets_.require("lab_time").setVisible(false);
}

// True only when this property runs with this very buff type and its items are not exempt from the
// question.
bool BuffItemCell::isBuffCover() const {
    return !buffs::coverNeverAsked(propertyID_) && mgr<BuffMgr>().GetBuffByIdAndType(propertyID_, buffType_);
}

void BuffItemCell::btnClick() {
    // A request of this row is out: the screen is closing or waits.
    if (sent_) return;
    if (propertyID_ == PropertyAdditionID::releaseProtect && !mgr<BuffMgr>().GetBuff(PropertyAdditionID::WarFreeBuff)) {
        // Without a shield the release item can only be bought for later.
        WaitingView::startWaiting(button(), kWaitSeconds);
        // Set before the callback is handed over, so that a callback run at once would not have
        // its reset overwritten.
        sent_ = true;
        pending_ = items::holdWhileWaiting(button(), plat::weakly(this, [](BuffItemCell& self) {
                                               // The only place that clears sent_. The path through
                                               // act leaves it set, because there the screen
                                               // closes.
                                               self.sent_ = false;
                                               self.refreshView();
                                           }));
        // The last argument is false here and true in act, and this branch does not close the
        // screen.
        items::buy(2500, goods_.shopID, 1, false);
        return;
    }
    // Ownership is asked again at the tap. No answer counts as not owned, which leads to a
    // purchase.
    const auto own = items::ownState(goods_.shopID, kBuffShop);
    const bool owned = own && own->Count > 0;
    if (!isBuffCover()) {
        act(!owned);
        return;
    }
    SimpleWindow::Param p;
    p.title = i18nText("buff_cover_title");
    p.content = i18nText("buff_cover_content", {{"name", i18nText("buff_name_" + std::to_string(propertyID_))}});
    // The choice is copied into the callback: with two owned at the tap, confirming uses one
    // instead of buying, whatever the bag holds by then.
    p.lBtnCallback = plat::weakly(this, [owned](BuffItemCell& self) { self.act(!owned); });
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), 99);
}

// btnClick leaves sent_ unset while the confirm window is up, so the lock is checked again here.
// Two confirmed windows still send one request.
void BuffItemCell::act(bool buy) {
    if (sent_) return;
    sent_ = true;
    if (auto* b = button()) b->setButtonEnabled(false);
    WaitingView::startWaitingFullWindow(kWaitSeconds);
    if (buy) {
        items::buy(2500, goods_.shopID, 1, true);
    } else {
        // An object can have several instances; the first one in the map is used. When none is
        // found the request goes out with instance 0.
        int64_t instance = 0;
        if (const auto answer = mgr<ItemMgr>().GetItem(goods_.item); answer && !answer->items.empty())
            instance = answer->items.begin()->first;
        mgr<BagMgr>().UseGood({goods_.item, instance});
    }
    // Closes right after sending, without waiting for the answer.
    closeScreen();
}

void BuffItemCell::closeScreen() {
    if (auto stack = gNavigationController()) stack->popViewControllerAnimated(true);
}

void BuffItemCell::onCleanup() {
    bagListener_.cancel();
    plat::ui::Layout::onCleanup();
}

// ---- the screen ----

std::shared_ptr<BuffItemController> BuffItemController::create(int64_t propertyID, int64_t buffType) {
    return plat::makeNode<BuffItemController>(propertyID, buffType);
}

void BuffItemController::translateWidget() { setTitle(i18nText("buff_name_" + std::to_string(propertyID_))); }

void BuffItemController::init(int64_t propertyID, int64_t buffType) {
    // translateWidget builds the title from propertyID_, so this has to come first. The buff type
    // is not kept; it only goes on to the cells.
    propertyID_ = propertyID;
    setName("BuffItemController");
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    translateWidget();
    // y counts from the bottom: on a screen 960 high the band's centre lies at 960 - 105 - 40 =
    // 815.
    const float bandY = screen.height - kTopHeight - kBandHeight / 2;
    auto band = factory::newImageView("#number_bk_2_1.png");
    band->setScale9Enabled(true);
    band->setContentSize({620, kBandHeight});
    band->setPosition(screen.width / 2, bandY);
    addChild(band, 1);
    auto text = factory::newLabel(i18nText("buff_desc_" + std::to_string(propertyID)), 20);
    text->setDimensions(580, 0);
    text->setAlignment(plat::TextHAlignment::Center, plat::TextVAlignment::Center);
    text->setPosition(screen.width / 2, bandY);
    addChild(text, 2);

    const float viewHeight = screen.height - kTopHeight - kBandHeight - 10;
    auto scroll = factory::newScrollView({std::nullopt, {640, viewHeight}, std::nullopt});
    addChild(scroll, 1);
    // Two passes, because cells are placed from the top down and the inner height must be known
    // first. Seven cells 120 high with a gap of 6 need 882: the first sits at 756, the last at 0.
    std::vector<std::shared_ptr<BuffItemCell>> made;
    float total = 0;
    for (const auto& goods : buffShopGoods(propertyID)) {
        auto cell = BuffItemCell::create(goods, propertyID, buffType);
        total += cell->getContentSize().height + 6;
        made.push_back(cell);
    }
    // At least the view's height, so that a short list starts at the top instead of the bottom.
    const float inner = std::max(total, viewHeight);
    scroll->setInnerContainerSize({640, inner});
    float y = inner;
    for (auto& cell : made) {
        y -= cell->getContentSize().height + 6;
        cell->setPosition(10, y);
        // Into the inner container, which scrolls; the view itself stays put.
        scroll->getInnerContainer().addChild(cell);
        // Bare pointers: once init returns, the inner container is what keeps the cells alive.
        cells_.push_back(cell.get());
    }
}

namespace {

// args: {Detail: the property id, buffType}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BuffItemController", ScreenKind::Screen,
    [](const plat::Record& args) {
        return BuffItemController::create(plat::field<int64_t>(args, "Detail", PropertyAdditionID::MarchAmountAdd),
                                          plat::field<int64_t>(args, "buffType", 3));
    },
    ScreenOptions().demo(R"({"Detail": 426, "buffType": 3})")};

}  // namespace

}  // namespace varo
