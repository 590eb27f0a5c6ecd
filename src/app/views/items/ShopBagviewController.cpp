/*
 * Shows the main shop and the bag in one table whose rows follow the chosen main tab and item-type
 * tab. A tab press sets shopType_ or itemType_, currentRows collects the matching entries, and the
 * data source puts them into recycled ShopBagCell views. Change events take a shorter way and
 * redraw the number of one visible cell, while an ADD in the main shop rebuilds the list. Row
 * height is worked out once for the table and once in the cell, so both must count the same
 * content lines.
 */
#include "app/views/items/ShopBagviewController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/tabs/TabBarFourBtnLayer.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/logic/ItemsRules.h"
#include "app/models/guide/GuideMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/TableView.h"

namespace varo {

namespace {

// What a shop row's goods give: the registry's row, or, for goods the
// registry does not know, what the server's record says.
std::vector<GeneralLogic::KeyValueRate> goodsResult(int shopType, const ShopBagRow& row) {
    // Bag rows end here with an empty result, which is why they have no content lines.
    if (shopType != items::SHOP_TYPE_SHOP || !row.goods) return {};
    if (auto result = ShopLT::GetResult(items::kMainShop, row.goods->shopID)) return *result;
    return row.goods->result;
}

// The line template: one load per line, each line its own copy.
const std::function<plat::Node::Ptr()>& lineTemplate() {
    static const auto make = SingleCell::templateFromLayout(ShopBagDataSource::kLineLayout);
    return make;
}

}  // namespace

// ---- the row ----

std::shared_ptr<ShopBagCell> ShopBagCell::create(int shopType, const ShopBagRow& row) {
    return plat::makeNode<ShopBagCell>(shopType, row);
}

// Refilling runs the same init as creation, so init has to replace whatever the previous row left
// behind: lines, ids, height and item cell.
void ShopBagCell::resetData(int shopType, const ShopBagRow& row) { init(shopType, row); }

// Reads the members, not init's arguments, so shopType_, row_ and goodsID_ must be set before this
// is called.
ItemsCellParam ShopBagCell::cellParam() const {
    ItemsCellParam p;
    p.shopType = shopType_;
    p.goods = row_.goods;
    p.bag = row_.bag;
    p.objID = goodsID_;
    return p;
}

void ShopBagCell::init(int shopType, const ShopBagRow& row) {
    shopType_ = shopType;
    row_ = row;
    // Goods win over a bag entry when both are set; a row with neither gets id 0.
    goodsID_ = row.goods ? row.goods->shopID : row.bag ? row.bag->GoodID.ObjectID : 0;
    // A pack: one line per entry it gives for sure, stacked up from the bottom,
    // shaded at the even places of its result list.
    const auto result = goodsResult(shopType, row);
    const auto sure = items::contentLines(result);
    size_t made = 0;
    for (size_t position = 0; position < result.size() && !sure.empty(); ++position) {
        const auto& entry = result[position];
        // An entry without a rate of 1 gets no line but still counts for position, and so for the
        // shading. With rates 1, none, 1 the two lines come from places 1 and 3, both odd, and
        // neither is shaded.
        if (!entry.rate || *entry.rate != 1) continue;
        SingleCellParam p;
        p.objID = entry.key;
        p.desc = DescriptionLT::GetName(entry.key);
        p.num = functionCommon::plainNumberText(entry.value.value_or(0));
        p.isBK = (position + 1) % 2 == 0;
        p.widget = lineTemplate();
        // Lines left from the previous row are refilled in order; new nodes are made only once
        // those run out.
        if (made < lines_.size()) {
            lines_[made]->resetData(p);
        } else {
            auto line = SingleCell::create(p);
            addChild(line);
            lines_.push_back(line);
        }
        ++made;
    }
    // After this lines_.size() equals made. The placing loop relies on it: with a surplus line,
    // made - 1 - i would wrap around, as both are unsigned.
    while (lines_.size() > made) {
        lines_.back()->removeFromParent();
        lines_.pop_back();
    }
    const float height = items::rowHeight(made);
    setContentSize({items::kRowWidth, height});
    // The first line stands highest: with three lines they sit at 2, 1 and 0 times kLineHeight,
    // and the item cell goes above them at 3.
    for (size_t i = 0; i < lines_.size(); ++i) lines_[i]->setPosition(0, items::kLineHeight * float(made - 1 - i));
    if (cell_) {
        cell_->resetData(cellParam());
    } else {
        cell_ = ItemsCell::create(cellParam());
        addChild(cell_);
    }
    cell_->setPosition(0, items::kLineHeight * float(made));
}

void ShopBagCell::refreshNum() {
    if (!cell_) return;
    if (shopType_ == items::SHOP_TYPE_SHOP)
        cell_->refreshNum();
    else
        cell_->refreshBagNum();
}

void ShopBagCell::upTimeLab() {
    if (cell_) cell_->updateTimeLab();
}

// ---- the list ----

ShopBagDataSource::ShopBagDataSource(std::shared_ptr<plat::ui::TableView> table, std::vector<ShopBagRow> rows,
                                     int shopType)
    : TableViewDataSourceBase(table), rows_(std::move(rows)), shopType_(shopType) {
    // The table's timer: it pauses with the screen; this source's end ends it.
    timer_ = table->schedule(
        [this](double) {
            // Runs once a second. cellOf gives null for a row that has no cell at the moment, so
            // only rows with a live cell are updated. The callback holds a plain this, so timer_
            // must not outlast the source.
            for (size_t i = 0; i < rows_.size(); ++i)
                if (auto* cell = cellOf(i)) cell->upTimeLab();
        },
        1.0);
}

size_t ShopBagDataSource::numberOfCellsInTableView(plat::ui::TableView&) { return rows_.size(); }

// Goes through the same goodsResult as ShopBagCell::init. If the two differed, the table would
// reserve another height than the cell draws.
size_t ShopBagDataSource::lineCount(size_t index) const {
    if (index >= rows_.size()) return 0;
    return items::contentLines(goodsResult(shopType_, rows_[index])).size();
}

std::pair<float, float> ShopBagDataSource::cellSizeForTable(plat::ui::TableView&, size_t index) {
    // Height comes first in this pair, then width.
    return {items::rowHeight(lineCount(index)), items::kRowWidth};
}

plat::ui::TableViewCell::Ptr ShopBagDataSource::tableCellAtIndex(plat::ui::TableView& table, size_t index) {
    auto cell = table.dequeueCell();
    if (!cell) cell = plat::ui::TableViewCell::create();
    if (index >= rows_.size()) return cell;
    // A recycled cell still carries the ShopBagCell of an earlier row under kContentTag, and that
    // one is refilled. A new cell has no such child and gets one below.
    if (auto* row = dynamic_cast<ShopBagCell*>(cell->getChildByTag(kContentTag))) {
        row->resetData(shopType_, rows_[index]);
    } else {
        auto made = ShopBagCell::create(shopType_, rows_[index]);
        made->setTag(kContentTag);
        made->setPosition(10, 0);
        cell->addChild(made);
    }
    return cell;
}

// Null has three causes: the table is gone, the row has no cell now, or the cell holds no
// ShopBagCell. Callers must test for it.
ShopBagCell* ShopBagDataSource::cellOf(size_t index) const {
    auto* table = tableView();
    auto* cell = table ? table->cellAtIndex(index) : nullptr;
    return cell ? dynamic_cast<ShopBagCell*>(cell->getChildByTag(kContentTag)) : nullptr;
}

// The mode decides which id counts, not which field is filled: the shop id in the shop, the object
// id in the bag. The id passed to refreshNum must be of the same kind.
int64_t ShopBagDataSource::goodsIDOf(const ShopBagRow& row) const {
    if (shopType_ == items::SHOP_TYPE_SHOP) return row.goods ? row.goods->shopID : 0;
    return row.bag ? row.bag->GoodID.ObjectID : 0;
}

void ShopBagDataSource::refresh(std::vector<ShopBagRow> rows, int shopType) {
    // Both members change before the reload, since the table asks for row count, heights and cells
    // through them.
    rows_ = std::move(rows);
    shopType_ = shopType;
    reloadTable();
}

void ShopBagDataSource::refreshShopNum(int64_t shopID) {
    // Id 0 is refused because goodsIDOf returns 0 for a row without goods, which would then match.
    if (shopType_ == items::SHOP_TYPE_SHOP && shopID != 0) refreshNum(shopID);
}

void ShopBagDataSource::refreshBagNum(int64_t objectID) {
    // Bag events also arrive while the shop is shown; without this test an object id would be
    // compared with shop ids.
    if (shopType_ != items::SHOP_TYPE_SHOP) refreshNum(objectID);
}

void ShopBagDataSource::refreshNum(int64_t id) {
    for (size_t i = 0; i < rows_.size(); ++i) {
        // Stops at the first row with this id, whether or not it has a cell, so ids are taken to
        // be unique within the list.
        if (goodsIDOf(rows_[i]) != id) continue;
        if (auto* cell = cellOf(i)) cell->refreshNum();
        return;
    }
}

void ShopBagDataSource::cleanup() { timer_.cancel(); }

// ---- the screen ----

std::shared_ptr<ShopBagviewController> ShopBagviewController::create(std::optional<int> shopType,
                                                                     std::optional<int64_t> itemType) {
    return plat::makeNode<ShopBagviewController>(shopType, itemType);
}

void ShopBagviewController::init(std::optional<int> shopType, std::optional<int64_t> itemType) {
    setName("ShopBagviewController");
    setContentSize(plat::Director::shared().getWinSize());
    // Everything but the shop value, an absent one included, becomes the bag, so loadView has just
    // two cases.
    askedShopType_ = shopType == items::SHOP_TYPE_SHOP ? items::SHOP_TYPE_SHOP : items::SHOP_TYPE_BAG;
    itemType_ = itemType.value_or(0);
    translateWidget();
    shopListener_ = items::listenToShops([this](const ShopMgr::ShopChanged& e) { onShopEvent(e); });
    bagListener_ = mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) {
        // source_ stays null until an item-type tab is first selected, and an event may come
        // before that.
        if (source_ && e.op == WholeDefine::OperateType::CHANGE) source_->refreshBagNum(e.id.ObjectID);
    });
    loadView();
}

void ShopBagviewController::translateWidget() { setTitle(i18nText("items_proptitle")); }

void ShopBagviewController::loadView() {
    // mainBar_ doubles as the mark that the view is built; a second call adds nothing.
    if (mainBar_) return;
    const plat::Size screen = getContentSize();
    // On a screen 1136 high the table is 876 high and starts at the bottom edge, leaving the upper
    // 260 to the title and tabs.
    table_ = plat::ui::TableView::create({640, screen.height - kListInset});
    table_->setVerticalFillOrder(plat::ui::TableView::FillOrder::TopDown);
    table_->setPosition(0, 0);
    addChild(table_, 1);

    auto bar = TabBarTwoBtnLayer::create();
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(screen.width / 2, screen.height - kTopHeight);
    mainBar_ = bar.get();
    addChild(bar, 2);
    // The lower edge of the main bar, from which both item-type bars hang. selectMainTab reads it,
    // so it must be set before the first click below.
    barsBottom_ = screen.height - kTopHeight - bar->getContentSize().height;
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("items_shop");
    titles.title[1] = i18nText("items_bag");
    titles.listener = plat::weakly(
        this, [](ShopBagviewController& self, plat::ui::Widget& button) { self.selectMainTab(button.getTag()); });
    mainBar_->setTitle(titles);
    // The bag stands first.
    if (auto* left = mainBar_->leftButton(), *right = mainBar_->rightButton(); left && right) {
        const auto at = left->getPosition();
        left->setPosition(right->getPosition());
        right->setPosition(at);
    }
    if (auto* left = mainBar_->leftLabel(), *right = mainBar_->rightLabel(); left && right) {
        const auto at = left->getPosition();
        left->setPosition(right->getPosition());
        right->setPosition(at);
    }
    // Comes after table, titles and listener are in place, because the selection it starts uses
    // all of them. It also leads to the creation of bagBar_, which registerGuideTabs needs.
    if (askedShopType_ == items::SHOP_TYPE_SHOP)
        mainBar_->clickLeftBtn();
    else
        mainBar_->clickRightBtn();
    registerGuideTabs();
}

void ShopBagviewController::registerGuideTabs() {
    // The speed-up and resource guides point at the bag's tabs (their fourth
    // step) and select them; only a screen opened on the bag has the bar.
    if (!bagBar_) return;
    auto& guide = mgr<GuideMgr>();
    // The second number is a tab tag: tag 3 selects item type 8 and tag 2 item type 7, by the sum
    // in selectItemTab.
    const std::pair<int64_t, int> steps[] = {{WholeDefine::guideID::op_alliancePay_64014, 3},
                                             {WholeDefine::guideID::op_alliancePay_64015, 2}};
    for (auto [guideID, tag] : steps) {
        auto* tab = bagBar_->tab(tag);
        if (!tab) continue;
        guide.SetGuideWidget(guideID, kGuideStep, tab,
                             plat::weakly(this, [tag](ShopBagviewController& self, plat::Node&) {
                                 // Bar and tab are looked up again when the guide calls, so the
                                 // callback carries a tag and no tab pointer.
                                 if (self.bagBar_)
                                     if (auto* t = self.bagBar_->tab(tag)) self.bagBar_->tabButtonCallBack(*t);
                             }));
    }
}

void ShopBagviewController::selectMainTab(int tag) {
    if (tag != items::SHOP_TYPE_SHOP && tag != items::SHOP_TYPE_BAG) return;
    if (tag != shopType_) {
        shopType_ = tag;
        // On the first selection source_ is null and the item type asked for in init survives.
        // Each later switch between the main tabs starts again from 6, the first type.
        if (source_) itemType_ = 6;
    }
    const plat::Size screen = getContentSize();
    auto listener = plat::weakly(
        this, [](ShopBagviewController& self, plat::ui::Widget& button) { self.selectItemTab(button.getTag()); });
    // Each bar is made on first use, under the main tabs, then only shown.
    auto ensure = [&](auto*& slot, auto make, int shopType) {
        // The slot is a plain pointer; addChild hands the bar itself to the screen. Tags count
        // from 1 and titles from 0, so tag 3 fills title[2].
        if (!slot) {
            auto bar = make();
            bar->setAnchorPoint({0.5f, 1});
            bar->setPosition(screen.width / 2, barsBottom_);
            slot = bar.get();
            addChild(bar, 2);
            TabBarBase::Titles titles;
            for (int t : items::tabTagsOf(shopType))
                titles.title[size_t(t - 1)] = i18nText(items::itemTypeTabs()[size_t(t - 1)].text);
            titles.listener = listener;
            slot->setTitle(titles);
        }
        slot->setVisible(true);
    };
    if (tag == items::SHOP_TYPE_SHOP) {
        if (bagBar_) bagBar_->setVisible(false);
        ensure(shopBar_, &TabBarFiveBtnLayer::create, items::SHOP_TYPE_SHOP);
        const int select = items::shopTabFor(itemType_);
        // Zero matches no tab's type, so selectItemTab will not take the coming selection for a
        // repeat and skip the rebuild. The wanted tab has to be worked out before this line.
        itemType_ = 0;
        // switchTab is given an index from 0, one less than the tag.
        shopBar_->switchTab(select - 1);
    } else {
        if (shopBar_) shopBar_->setVisible(false);
        ensure(bagBar_, &TabBarFourBtnLayer::create, items::SHOP_TYPE_BAG);
        // Cleared for the same reason as in the shop branch. The bag then opens on its first tab,
        // whatever item type was asked for.
        itemType_ = 0;
        if (auto* first = bagBar_->tab(1)) bagBar_->tabButtonCallBack(*first);
    }
}

void ShopBagviewController::selectItemTab(int tag) {
    // Tags 1 to 5 stand for item types 6 to 10.
    const int64_t type = int64_t(tag) + 5;
    // Pressing the current tab again neither reloads the table nor moves the list.
    if (type == itemType_) return;
    itemType_ = type;
    rebuild();
}

std::vector<ShopBagRow> ShopBagviewController::currentRows() const {
    std::vector<ShopBagRow> rows;
    if (shopType_ == items::SHOP_TYPE_SHOP) {
        for (auto& goods : items::loadedGoods(items::kMainShop, itemType_)) rows.push_back({std::move(goods), {}});
        return rows;
    }
    const auto sorted = mgr<BagMgr>().GetSortShopBagInfo();
    // A tab name without a group in the bag gives an empty list.
    if (auto it = sorted.find(items::bagTabName(itemType_)); it != sorted.end())
        for (const auto& entry : it->second) rows.push_back({{}, entry});
    return rows;
}

void ShopBagviewController::rebuild() {
    auto rows = currentRows();
    // The source is made once and then refilled, so its one-second timer also exists only once.
    if (!source_)
        source_ = TableViewDataSourceBase::make<ShopBagDataSource>(table_, std::move(rows), shopType_);
    else
        source_->refresh(std::move(rows), shopType_);
}

void ShopBagviewController::onShopEvent(const ShopMgr::ShopChanged& event) {
    if (event.managerID != items::kMainShop) return;
    const std::string& type = event.op;
    // An ADD can change which rows exist, so the whole list is rebuilt; a CHANGE touches the
    // number of one row. Other operations are ignored here.
    if (type == "ADD") {
        if (source_) rebuild();
    } else if (type == "CHANGE" && source_) {
        source_->refreshShopNum(event.shopID);
    }
}

void ShopBagviewController::onCleanup() {
    // The listeners hold a plain this, and the row timer a plain pointer to the source, so all are
    // cancelled before the base class tears the screen down.
    shopListener_.cancel();
    bagListener_.cancel();
    if (source_) source_->cleanup();
    SimpleControllerBase::onCleanup();
}

namespace {

// args: {shopType: 1 shop | 2 bag, itemType: 6 .. 10}; none opens the bag.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"ShopBagviewController", ScreenKind::Screen,
                                                        [](const plat::Record& args) {
                                                            std::optional<int> shopType;
                                                            std::optional<int64_t> itemType;
                                                            // Only keys that are present fill the optionals;
                                                            // init settles the defaults for those left out.
                                                            if (args.is_object() && args.contains("shopType"))
                                                                shopType = plat::field<int>(args, "shopType", 2);
                                                            if (args.is_object() && args.contains("itemType"))
                                                                itemType = plat::field<int64_t>(args, "itemType", 0);
                                                            return ShopBagviewController::create(shopType, itemType);
                                                        },
                                                        ScreenOptions().demo(R"({"shopType": 2})")};

}  // namespace

}  // namespace varo
