/*
 * Shows goods that the player can buy or use, on two screens: one for the goods of a manager, one
 * for resources behind tabs. Both fetch their lists from the items rules, add one row per timer
 * tick and lay the list out after the last. A row decides at the tap whether to send a request at
 * once or to open the item window. Bag events bring the counts up to date through refreshNum. The
 * bag listeners and timers hold a bare pointer to their screen, so onCleanup has to cancel them.
 */
#include "app/views/items/obtain/PropGetController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/ItemsCell.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/logic/ItemsRules.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr const char* kLayout = "prop_item_cell.json";
// Ids from here up count as titans: 24000 is one, 23999 is not.
constexpr int64_t kFirstTitanID = 24000;

// The first result stands for the whole entry; an entry without results gives 0.
int64_t firstGood(const items::ShopGoods& g) { return g.result.empty() ? 0 : g.result.front().key; }

// The key of the first entry held of this object, sent as the second half of the id pair in
// UseGood. It is 0 when the manager has no answer or an empty one.
int64_t propHeldInstance(int64_t objID) {
    const auto answer = mgr<ItemMgr>().GetItem(objID);
    return answer && !answer->items.empty() ? answer->items.begin()->first : 0;
}

void wrapDetail(const WidgetStore& widgets) {
    widgets.require<plat::ui::Text>("lab_detail").setTextAreaSize({256, 0});
    widgets.require("lab_time").setVisible(false);
}

// Serves both row types by binding the button to a member of the row. The row is held weakly, as
// the button is itself a part of it.
template <class Cell>
void hearButton(Cell& cell, UIPushButton* button, void (Cell::*action)()) {
    functionCommon::registerButtonEvent(button,
                                        plat::weakly(&cell, [action](Cell& self, UIButton&) { (self.*action)(); }));
}

void openBagItemWindow(plat::Record args) { ScreenRegistry::global().open(VARO_SCREEN("BagItemWindow"), args); }

// The experience of heroes is applied by their manager, which takes no
// single item from this row yet.
void experienceNotSent(int64_t shopID) {
    plat::logWarn("items: experience of goods " + std::to_string(shopID) +
                  " is not applied: the hero manager takes no experience items from this row yet");
}

// An absent id is no titan, so callers need not check first.
bool isTitan(const std::optional<ObjectIdPair>& id) { return id && id->ObjectID >= kFirstTitanID; }

}  // namespace

// ---- PropItemCell ----

std::shared_ptr<PropItemCell> PropItemCell::create(Param param) {
    // The order counts: the layout brings the widgets in, and only then can the label be wrapped
    // and the button be found. The handler is bound once here, since resetData keeps the widgets
    // and binds nothing.
    std::shared_ptr<PropItemCell> cell(new PropItemCell());
    items::loadRowLayout(*cell, cell->widgets_, kLayout);
    items::turnItemRowForReading(cell->widgets_);
    wrapDetail(cell->widgets_);
    hearButton(*cell, cell->button(), &PropItemCell::onBuy);
    cell->param_ = std::move(param);
    cell->show();
    return cell;
}

void PropItemCell::resetData(Param param) {
    param_ = std::move(param);
    show();
}

UIPushButton* PropItemCell::button() const { return widgets_.get<UIPushButton>("btn_buy"); }

void PropItemCell::show() {
    // The count follows the first good the entry gives, whereas the row is drawn under the entry's
    // shop id.
    objID_ = firstGood(param_.itemInfo);
    propCount_ = mgr<BagMgr>().GetCountByOID(objID_);
    items::drawItemRow(widgets_, {param_.itemInfo.shopID, param_.itemInfo.shopID, propCount_, param_.itemInfo.price()});
}

// Rewrites the count alone, as the rest of the row does not depend on the bag.
void PropItemCell::refreshNum() {
    propCount_ = mgr<BagMgr>().GetCountByOID(objID_);
    widgets_.require<plat::ui::Text>("lab_own").setString(i18nText("items_lab_own", {{"num", int64_t(propCount_)}}));
}

void PropItemCell::onBuy() {
    if (propCount_ == 1) {
        WaitingView::startWaiting(button());
        // Kept in pending_ so that the hold outlasts this call; its callback enables the button
        // again.
        pending_ = items::holdWhileWaiting(button(), plat::weakly(this, [](PropItemCell& self) {
                                               if (auto* b = self.button()) b->setButtonEnabled(true);
                                           }));
        items::buy(param_.managerID, param_.itemInfo.shopID, 1);
        return;
    }
    openBagItemWindow(plat::Record{{"type", 3},
                                   {"objID", param_.itemInfo.shopID},
                                   {"bagCount", propCount_},
                                   {"managerID", param_.managerID},
                                   {"priceGet", param_.itemInfo.price()}});
}

// ---- ResourceGoodsItem ----

std::shared_ptr<ResourceGoodsItem> ResourceGoodsItem::create(Param param) {
    // The same steps in the same order as for PropItemCell, with the tap led to onTap.
    std::shared_ptr<ResourceGoodsItem> cell(new ResourceGoodsItem());
    items::loadRowLayout(*cell, cell->widgets_, kLayout);
    items::turnItemRowForReading(cell->widgets_);
    wrapDetail(cell->widgets_);
    hearButton(*cell, cell->button(), &ResourceGoodsItem::onTap);
    cell->param_ = std::move(param);
    cell->show();
    return cell;
}

void ResourceGoodsItem::resetData(Param param) {
    param_ = std::move(param);
    show();
}

UIPushButton* ResourceGoodsItem::button() const { return widgets_.get<UIPushButton>("btn_buy"); }

// An owned row answers with its good, a shop row with its shop id, and a row with neither with 0.
// openWindow passes this on as objID.
int64_t ResourceGoodsItem::getObjID() const {
    if (param_.owned) return param_.owned->GoodID.ObjectID;
    return param_.itemInfo ? param_.itemInfo->shopID : 0;
}

// For a shop row this is the object found at the last draw, which may differ from the shop id.
// ResourceGetController compares bag events with it.
int64_t ResourceGoodsItem::getItemID() const { return param_.owned ? param_.owned->GoodID.ObjectID : stateObject_; }

// Only owned rows can run out; a shop row stays at count 0, since it can then be bought.
bool ResourceGoodsItem::isRemainGoods() const { return !param_.owned || resCount_ > 0; }

void ResourceGoodsItem::show() {
    // The owned form wins when both are set. It is drawn without a price, as there is nothing to
    // buy.
    if (param_.owned) {
        const int64_t good = param_.owned->GoodID.ObjectID;
        resCount_ = double(param_.owned->Count);
        items::drawItemRow(widgets_, {good, good, resCount_, std::nullopt});
        return;
    }
    if (!param_.itemInfo) return;
    const auto& goods = *param_.itemInfo;
    const auto own = items::ownState(goods.shopID, param_.managerID);
    // When nothing is held, the shop id stands for the object and the count is 0.
    stateObject_ = own ? own->ObjectID : goods.shopID;
    resCount_ = own ? own->Count : 0;
    // The price is passed only at count 0: with 3 held the row has no price, with none it shows
    // what one costs.
    items::drawItemRow(widgets_, {goods.shopID, stateObject_, resCount_,
                                  resCount_ == 0 ? std::optional<double>(goods.price()) : std::nullopt});
}

void ResourceGoodsItem::refreshNum() {
    if (param_.owned) {
        resCount_ = mgr<BagMgr>().GetCountByOID(param_.owned->GoodID.ObjectID);
        // Written back because show() takes the count from param_.owned and would otherwise draw
        // the old one.
        param_.owned->Count = int64_t(resCount_);
    }
    show();
}

// Adds the fields common to all types to the caller's own. A type, objID or bagCount already in
// args is overwritten.
void ResourceGoodsItem::openWindow(int type, plat::Record args) {
    args["type"] = type;
    args["objID"] = getObjID();
    args["bagCount"] = resCount_;
    openBagItemWindow(std::move(args));
}

void ResourceGoodsItem::sendOnce(const std::function<void()>& send) {
    // The waiting starts and the hold is stored before send() runs, so a request never leaves
    // ahead of them. Each request this row sends directly goes through here.
    WaitingView::startWaiting(button());
    pending_ = items::holdWhileWaiting(button(), plat::weakly(this, [](ResourceGoodsItem& self) {
                                           if (auto* b = self.button()) b->setButtonEnabled(true);
                                       }));
    send();
}

// An owned row can only be used; a shop row is bought or used. For a shop row the first question
// is whether anything is held, then whether a hero or titan is the target, and last whether the
// drawn count is exactly one.
void ResourceGoodsItem::onTap() {
    if (param_.owned) {
        const int64_t good = param_.owned->GoodID.ObjectID;
        if (resCount_ == 1) {
            // The good is captured by value, and the held entry is looked up when the request goes
            // out.
            sendOnce([good] { mgr<BagMgr>().UseGood({good, propHeldInstance(good)}); });
        } else {
            openWindow(4, plat::Record::object());
        }
        return;
    }
    if (!param_.itemInfo) return;
    const auto& goods = *param_.itemInfo;
    const int64_t good = firstGood(goods);
    // Asked again at the tap, so that buying or using goes by what is held now.
    const auto own = items::ownState(goods.shopID, param_.managerID);
    const double held = own ? own->Count : 0;
    const bool hero = param_.heroid.has_value();
    const bool one = resCount_ == 1;
    if (held == 0) {
        if (isTitan(param_.heroid) && one) {
            const ObjectIdPair titan = *param_.heroid;
            const int64_t shopID = goods.shopID;
            sendOnce([titan, shopID] { mgr<TaiTanMgr>().AddExp(titan, {}, TaiTanCmd::ExpPurchase{shopID, 1}); });
        } else if (hero && one) {
            experienceNotSent(goods.shopID);
        } else if (hero) {
            openWindow(5,
                       plat::Record{
                           {"heroId", {{"ObjectID", param_.heroid->ObjectID}, {"PrivateID", param_.heroid->PrivateID}}},
                           {"shopId", goods.shopID},
                           {"priceGet", goods.price()}});
        } else if (one) {
            const int64_t shopID = goods.shopID;
            sendOnce([shopID] { items::buy(items::kMainShop, shopID, 1, true); });
        } else {
            openWindow(6, plat::Record{
                              {"managerID", param_.managerID}, {"shopId", goods.shopID}, {"priceGet", goods.price()}});
        }
        return;
    }
    // A good meant for a hero or titan returns from here, before the use condition below is asked.
    // For a titan AddExp gets the held good and a count of 1, and no purchase.
    if (hero) {
        if (one && isTitan(param_.heroid))
            sendOnce([titan = *param_.heroid, good] { mgr<TaiTanMgr>().AddExp(titan, {good, 0}, std::nullopt, 1); });
        else if (one)
            experienceNotSent(goods.shopID);
        else
            openWindow(7,
                       plat::Record{
                           {"heroId", {{"ObjectID", param_.heroid->ObjectID}, {"PrivateID", param_.heroid->PrivateID}}},
                           {"propId", {{"ObjectID", good}, {"PrivateID", 0}}},
                           {"titan", param_.heroid->ObjectID >= kFirstTitanID}});
        return;
    }
    // An unmet condition ends the tap: this row then sends no request and opens no item window.
    if (!items::checkUseCond(ObjectLT::GetCond(good)).met) return;
    if (one) {
        sendOnce([good] { mgr<BagMgr>().UseGood({good, propHeldInstance(good)}); });
    } else {
        openWindow(8, plat::Record{{"propId", {{"ObjectID", good}, {"PrivateID", 0}}}, {"newObjectId", good}});
    }
}

// ---- PropGetController ----

std::shared_ptr<PropGetController> PropGetController::create(Param param) {
    return plat::makeNode<PropGetController>(std::move(param));
}

void PropGetController::translateWidget() { setTitle(param_.title); }

void PropGetController::init(Param param) {
    param_ = std::move(param);
    setName("PropGetController");
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    translateWidget();
    // Leaves the top kTopHeight points of the screen free.
    list_ = plat::ui::ListView::create({640, screen.height - ResourceGetController::kTopHeight});
    list_->setItemsMargin(6);
    addChild(list_, 1);
    // An event that comes while the list is still filling reaches just the rows already made;
    // later rows read the counts when they are created.
    bagListener_ =
        mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) { onBagEvent(e.id.ObjectID); });
    rows_ = items::registryGoods(param_.managerid, param_.condIDs);
    // One row per tick spreads the cost of loading a layout for each row, which would otherwise
    // fall on a single frame.
    timer_ = schedule([this](double) { addNext(); }, kFillInterval);
}

void PropGetController::addNext() {
    // The number of cells is also the index of the next row. With 3 rows the first three ticks add
    // them, and the fourth lays out the list and stops the timer; an empty list stops at the first
    // tick.
    if (cells_.size() >= rows_.size()) {
        list_->doLayout();
        timer_.cancel();
        return;
    }
    const auto& row = rows_[cells_.size()];
    plat::Node::Ptr cell;
    // The flag belongs to the screen, so all its rows are of one type.
    if (param_.isCanUse) {
        ResourceGoodsItem::Param p;
        p.itemInfo = row;
        p.managerID = param_.managerid;
        p.heroid = param_.heroid;
        cell = ResourceGoodsItem::create(std::move(p));
    } else {
        cell = PropItemCell::create({row, param_.managerid});
    }
    // Plain pointers for onBagEvent. The list holds the rows, and this screen removes none of them
    // while it fills or refreshes.
    cells_.push_back(cell.get());
    list_->pushBackCustomItem(cell);
}

void PropGetController::onBagEvent(int64_t id) {
    // A batch of changes comes as one event without an id: every row may
    // have changed.
    auto changed = [id](int64_t row) { return id == 0 || row == id; };
    // A cast gives null for the other row type, so one loop serves both.
    for (auto* node : cells_) {
        if (auto* prop = dynamic_cast<PropItemCell*>(node); prop && changed(prop->getObjID())) prop->refreshNum();
        if (auto* goods = dynamic_cast<ResourceGoodsItem*>(node); goods && changed(goods->getObjID()))
            goods->refreshNum();
    }
}

void PropGetController::onCleanup() {
    // Stopped before the base cleans up, so that neither can call into a screen half taken down.
    bagListener_.cancel();
    timer_.cancel();
    SimpleControllerBase::onCleanup();
}

// ---- ResourceGetController ----

const std::vector<int64_t>& ResourceGetController::tabResources() {
    // This order is shared: tabs_ is filled by it, and tab() and refreshTabs() use one index for
    // both. The tab width follows from the number of entries.
    static const std::vector<int64_t> order = {359, 358, 360, 357, 341};
    return order;
}

std::shared_ptr<ResourceGetController> ResourceGetController::create(int64_t resource) {
    return plat::makeNode<ResourceGetController>(resource);
}

void ResourceGetController::translateWidget() { setTitle(i18nText("items_type_resource")); }

namespace {
// Five tabs across the screen, each a little narrower than its fifth.
plat::Size resourceTabSize() {
    // A screen 640 wide gives each tab 640 / 5 - 6 = 122 points.
    return {plat::Director::shared().getWinSize().width / float(ResourceGetController::tabResources().size()) - 6,
            ResourceGetController::kTabHeight - 8};
}
}  // namespace

void ResourceGetController::init(int64_t resource) {
    setName("ResourceGetController");
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    translateWidget();
    // The five resources with the player's counts; the chosen one disabled.
    const float width = screen.width / float(tabResources().size());
    for (size_t i = 0; i < tabResources().size(); ++i) {
        const int64_t res = tabResources()[i];
        factory::ButtonParams look;
        look.normal = look.pressed = "button_confirm_normal_1.png";
        look.disabled = "button_confirm_disabled_1.png";
        // Just the name for now; selectResource at the end of init adds the count.
        look.text = DescriptionLT::GetName(res);
        look.fontSize = 18;
        auto button = factory::newButton(look);
        button->setName("tab_" + std::to_string(res));
        const plat::Size size = resourceTabSize();
        button->setButtonSize(size.width, size.height);
        // The centre of each fifth: 64, 192, 320, 448 and 576 on a screen 640 wide.
        button->setPosition(width * (float(i) + 0.5f), screen.height - kTopHeight - kTabHeight / 2);
        functionCommon::registerButtonEvent(
            button.get(),
            plat::weakly(this, [res](ResourceGetController& self, UIButton&) { self.selectResource(res); }));
        tabs_.push_back(button.get());
        addChild(button, 2);
    }
    list_ = plat::ui::ListView::create({640, screen.height - kTopHeight - kTabHeight});
    list_->setItemsMargin(6);
    addChild(list_, 1);
    bagListener_ =
        mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) { onBagEvent(e.id.ObjectID); });
    // Sounds on each shop change while the screen stands. The handler takes nothing from the
    // screen, but the subscription still has to be cancelled in onCleanup.
    shopListener_ = items::listenToShops(
        [](const ShopMgr::ShopChanged&) { functionCommon::playSoundDeffect(WholeDefine::Sound::EQUIP_GEMS); });
    const auto& all = tabResources();
    // Comes last, because it needs the tabs and the list. A resource without a tab falls back to
    // 359, so one tab is chosen from the start.
    selectResource(std::find(all.begin(), all.end(), resource) != all.end() ? resource : 359);
}

// Null for a resource without a tab. tabs_ is indexed without a check, so init must have filled
// it.
UIPushButton* ResourceGetController::tab(int64_t resource) const {
    const auto& all = tabResources();
    const auto it = std::find(all.begin(), all.end(), resource);
    return it == all.end() ? nullptr : tabs_[size_t(it - all.begin())];
}

void ResourceGetController::refreshTabs() {
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const int64_t res = tabResources()[i];
        tabs_[i]->setButtonLabelString(DescriptionLT::GetName(res) + "\n" +
                                       functionCommon::convertNumberWithUnit(mgr<BagMgr>().GetCountByOID(res)));
        // The chosen tab cannot be tapped, so a tap does not refill the list already shown.
        tabs_[i]->setButtonEnabled(res != resource_);
        // Fitted after the text is set, since a longer count needs more room: 122 - 8 = 114 points
        // on a screen 640 wide.
        tabs_[i]->fitButtonLabels(resourceTabSize().width - 8);
    }
}

void ResourceGetController::selectResource(int64_t resource) {
    // Set before refreshTabs, which reads it to find the chosen tab.
    resource_ = resource;
    refreshTabs();
    // The rows leave the list but live on in cache_. With next_ back at 0, addNext hands them out
    // again from the first.
    list_->removeAllItems();
    lists_ = items::resourceGoods(resource);
    next_ = 0;
    timer_ = schedule([this](double) { addNext(); }, kFillInterval);
}

void ResourceGetController::addNext() {
    const size_t total = lists_.owned.size() + lists_.shop.size();
    if (next_ >= total) {
        list_->doLayout();
        timer_.cancel();
        return;
    }
    ResourceGoodsItem::Param p;
    // Owned goods come first, then the shop's: with 2 owned and 3 in the shop, a next_ of 3 takes
    // shop[1].
    if (next_ < lists_.owned.size())
        p.owned = lists_.owned[next_];
    else
        p.itemInfo = lists_.shop[next_ - lists_.owned.size()];
    // next_ climbs by one from 0, so cache_ grows only when next_ equals its size, and
    // cache_[next_] exists after either branch. A reused row gets a whole new Param, so an owned
    // row can become a shop row.
    if (next_ < cache_.size()) {
        cache_[next_]->resetData(std::move(p));
    } else {
        cache_.push_back(ResourceGoodsItem::create(std::move(p)));
    }
    list_->pushBackCustomItem(cache_[next_]);
    ++next_;
}

std::vector<ResourceGoodsItem*> ResourceGetController::shownCells() const {
    std::vector<ResourceGoodsItem*> out;
    // A null from getItem marks the end of the list; items of another type are passed over.
    for (size_t i = 0; auto* item = list_->getItem(i); ++i)
        if (auto* cell = dynamic_cast<ResourceGoodsItem*>(item)) out.push_back(cell);
    return out;
}

void ResourceGetController::onBagEvent(int64_t id) {
    // Done whatever the id, as the changed good may be a resource counted on a tab.
    refreshTabs();
    for (size_t i = 0; auto* item = list_->getItem(i); ++i) {
        auto* cell = dynamic_cast<ResourceGoodsItem*>(item);
        if (!cell || cell->getItemID() != id) continue;
        cell->refreshNum();
        // A used-up owned row leaves the list, while cache_ keeps it for reuse. Removal shifts the
        // rows after it, and the break ends the loop before the index is used again.
        if (!cell->isRemainGoods()) list_->removeItem(i);
        break;
    }
}

void ResourceGetController::onCleanup() {
    timer_.cancel();
    SimpleControllerBase::onCleanup();
    bagListener_.cancel();
    shopListener_.cancel();
    // The cache keeps rows alive that the list no longer shows, so it is emptied separately.
    cache_.clear();
    // Dispatched last, when the screen has already let go of its timer, listeners and rows.
    gViewEvent().dispatchEvent(ViewEvents::CloseResourceGet{});
}

namespace {

// args: {managerid, title, isCanUse, condIDs}; the hero or titan as heroid {ObjectID, PrivateID}.
const ScreenRegistration VARO_UNIQUE_NAME(propRegistration){
    "PropGetController", ScreenKind::Screen,
    [](const plat::Record& args) {
        PropGetController::Param p;
        p.managerid = plat::field<int64_t>(args, "managerid", 2519);
        p.title = plat::textField(args, "title");
        // Without a title the name of the manager's id is shown.
        if (p.title.empty()) p.title = DescriptionLT::GetName(p.managerid);
        p.isCanUse = plat::field<bool>(args, "isCanUse", false);
        // Anything but an object leaves heroid unset, and the rows then act as if there were no
        // target. Missing parts of the pair read as 0.
        if (args.is_object() && args.contains("heroid") && args["heroid"].is_object())
            p.heroid = ObjectIdPair{plat::field<int64_t>(args["heroid"], "ObjectID", 0),
                                    plat::field<int64_t>(args["heroid"], "PrivateID", 0)};
        if (args.is_object() && args.contains("condIDs") && args["condIDs"].is_array()) {
            std::vector<int64_t> ids;
            // Entries that are not whole numbers are passed over, so one bad entry does not spoil
            // the rest.
            for (const auto& id : args["condIDs"])
                if (id.is_number_integer()) ids.push_back(id.get<int64_t>());
            p.condIDs = std::move(ids);
        }
        return PropGetController::create(std::move(p));
    },
    ScreenOptions().demo(R"({"managerid": 2519, "isCanUse": true})")};

// args: {resource}: 341 silver, 357 food, 358 wood, 359 stone (the default), 360 ore.
const ScreenRegistration VARO_UNIQUE_NAME(resourceRegistration){
    "ResourceGetController", ScreenKind::Screen,
    [](const plat::Record& args) { return ResourceGetController::create(plat::field<int64_t>(args, "resource", 359)); },
    ScreenOptions().demo(R"({"resource": 357})")};

}  // namespace

}  // namespace varo
