/*
 * Runs an item row for the shop and the bag, from drawing it to using the item. init loads the
 * layout and show fills it; resetData gives the same widgets another item. A shop row shows a
 * price and opens the purchase window, while a bag row shows the count and time left and its tap
 * goes through useCheck. That step may ask about a running buff, perform a special action, open a
 * page or window, or use one item through useOne. After a use the button stays disabled until the
 * waiting indicator is gone, and refreshBagNum then sets its state anew.
 */
#include "app/kit/items/ItemsCell.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/NamedItems.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Alliance.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/ItemsRules.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// Between a row's name and its frame's edge or the time left beside it.
constexpr float kRowNameMargin = 10;

// The private id of one held instance of the object; 0 when none is held.
int64_t oneHeldInstance(int64_t objID) {
    // With several instances held, the first in the container's order is taken. The 0 for none
    // goes out as the private id in useOne.
    const auto answer = mgr<ItemMgr>().GetItem(objID);
    if (!answer || answer->items.empty()) return 0;
    return answer->items.begin()->first;
}

}  // namespace

// On failure the cell still gets a row's size, so it keeps its place in a list, but no widgets are
// gathered into the store.
bool items::loadRowLayout(plat::ui::Layout& cell, WidgetStore& widgets, const std::string& file) {
    auto loaded = factory::loadLayer(file);
    if (!loaded) {
        cell.setContentSize({items::kRowWidth, items::kCellHeight});
        return false;
    }
    functionCommon::getAllChildFromWidget(loaded->root.get(), widgets);
    cell.setContentSize(loaded->root->getContentSize());
    cell.addChild(loaded->root);
    return true;
}

// Depends on the name's text and on whether lab_time is visible and how wide it is, so it has to
// run again after any of these change.
void items::fitRowName(const WidgetStore& widgets) {
    auto* name = widgets.get<plat::ui::Text>("lab_desc");
    const plat::Node* frame = widgets.get("img_bk");
    // Positions can be compared only within one parent, so a layout that nests the name elsewhere
    // is left alone.
    if (!name || !frame || name->getParent() != frame->getParent()) return;
    // The name reads from its start towards the frame's far edge: the right,
    // or the left once turned over for Arabic.
    const plat::Rect box = frame->getBoundingBox();
    const float x = name->getPositionX();
    // An anchor below 0.5 means the text runs to the right. With a frame from 100 to 500 and the
    // name at 120, the room is 500 - 120 - 10 = 370; a visible time label 80 wide leaves 370 - 80
    // - 10 = 280.
    float room = (name->getAnchorPoint().x < 0.5f ? box.maxX() - x : x - box.minX()) - kRowNameMargin;
    const plat::Node* time = widgets.get("lab_time");
    if (time && time->isVisible() && time->getContentSize().width > 0)
        room -= time->getContentSize().width + kRowNameMargin;
    shrinkToWidth(*name, room);
}

// init calls this before the first show, because fitRowName reads the anchors and positions that
// it leaves behind.
void items::turnItemRowForReading(const WidgetStore& widgets) {
    functionCommon::setAraVersionbPosition(
        widgets, {"img_bg", "img_icon", "img_num_bg", "panel_left", "btn_buy", "img_gold", "lab_time"},
        {"lab_desc", "lab_detail", "lab_own", "lab_gold"});
}

void items::drawItemRow(const WidgetStore& widgets, const RowLook& look) {
    widgets.require<plat::ui::Text>("lab_desc").setString(DescriptionLT::GetName(look.textID));
    // Comes after the name is set, since the fit measures the new text.
    fitRowName(widgets);
    widgets.require<plat::ui::Text>("lab_detail").setString(DescriptionLT::GetDes(look.textID).value_or(""));
    widgets.require<plat::ui::ImageView>("img_bg").loadTexture("#" + functionCommon::getQualityFrame1(look.frameID));
    if (auto* icon = widgets.get<plat::ui::ImageView>("img_icon")) {
        icon->loadTexture("#" + DescriptionLT::GetIconOrUnknown(look.textID));
        // A reused row may still carry the scale of a wide icon before it, so the scale goes back
        // to 1 first. An icon twice kIconWidth wide then gets 0.5, and a narrower one stays at 1.
        icon->setScale(1);
        const float w = icon->getContentSize().width;
        if (w > ItemsCell::kIconWidth) icon->setScale(ItemsCell::kIconWidth / w);
    }
    // A price of 0 still counts as priced; only a missing price hides the gold icon and its
    // figure.
    const bool priced = look.price.has_value();
    if (auto* gold = widgets.get<plat::ui::Text>("lab_gold")) {
        gold->setVisible(priced);
        if (priced) gold->setString(functionCommon::plainNumberText(*look.price));
    }
    widgets.require("img_gold").setVisible(priced);
    widgets.require<plat::ui::Text>("lab_own").setString(i18nText("items_lab_own", {{"num", int64_t(look.count)}}));
    // Only an unpriced row with at least one item held gets the use label; otherwise the text is
    // blank, so a caller that wants another label must set it after this call.
    widgets.require<UIPushButton>("btn_buy").setButtonLabelString(look.count > 0 && !priced ? i18nText("items_lab_use")
                                                                                            : "");
}

// Disables the button and polls until nothing is waiting. Enabling it again is left to restore. If
// no wait is running, restore comes at the first poll. Without a button nothing is scheduled and
// restore is not called.
plat::Subscription items::holdWhileWaiting(UIPushButton* button, std::function<void()> restore) {
    if (!button) return {};
    button->setButtonEnabled(false);
    // The timer keeps firing after the wait ends, so this flag limits restore to one call. It is
    // shared so that copies of the callback see the same value.
    auto done = std::make_shared<bool>(false);
    // The button's own timer: it ends with the button.
    return button->schedule(
        [done, restore = std::move(restore)](double) {
            if (*done || WaitingView::isWaiting()) return;
            *done = true;
            if (restore) restore();
        },
        kWaitPoll);
}

std::shared_ptr<ItemsCell> ItemsCell::create(ItemsCellParam param) {
    return plat::makeNode<ItemsCell>(std::move(param));
}

void ItemsCell::init(ItemsCellParam param) {
    param_ = std::move(param);
    items::loadRowLayout(*this, widgets_, param_.layout);
    items::turnItemRowForReading(widgets_);
    if (auto* b = button()) {
        functionCommon::bindButton(b, this, &ItemsCell::onButton);
    }
    show();
}

void ItemsCell::resetData(ItemsCellParam param) {
    // The widgets were built from the first layout and are not loaded again, so the row keeps that
    // file name whatever the new param says. It must be copied before param_ is overwritten.
    param.layout = param_.layout;
    param_ = std::move(param);
    // The time and price belong to the previous item. show sets them only on some paths, so old
    // values would otherwise stay.
    time_.reset();
    shownSeconds_ = 0;
    price_.reset();
    show();
}

UIPushButton* ItemsCell::button() const { return widgets_.get<UIPushButton>("btn_buy"); }
plat::ui::Text* ItemsCell::label(const std::string& name) const { return widgets_.get<plat::ui::Text>(name); }

// Starts from an enabled button and a hidden time label, undoing what an earlier item left in a
// reused row. The shop path returns early, so time left is set up for bag rows only.
void ItemsCell::show() {
    objID_ = param_.objID;
    auto* b = button();
    if (b) b->setButtonEnabled(true);
    if (auto* t = label("lab_time")) t->setVisible(false);
    if (param_.shopType == items::SHOP_TYPE_SHOP) {
        const int64_t shopID = param_.goods ? param_.goods->shopID : param_.objID;
        if (auto own = items::ownState(shopID)) {
            // The owned object's id can differ from the shop's id. From here on the row draws and
            // opens the window with the object's id, while the shop id is read from param_ again
            // where needed.
            objID_ = own->ObjectID;
            ownCount_ = own->Count;
            price_ = param_.goods ? param_.goods->price() : 0;
            draw(ownCount_, price_);
        } else {
            ownCount_ = 0;
            price_ = param_.goods ? std::optional<double>(param_.goods->price()) : std::nullopt;
            draw(0, price_);
        }
        if (b) b->setVisible(true);
        return;
    }
    const double rowCount = param_.bag ? double(param_.bag->Count) : 0;
    // Called here for the button's state; the count it writes is replaced by the row's own just
    // below. If the bag answers 12 for the object and this row holds 7, the label and bagCount_
    // both end at 7.
    refreshBagNum();
    draw(rowCount, std::nullopt);
    bagCount_ = rowCount;
    if (b) {
        // Has to follow draw, which writes the button's text and would overwrite this label.
        if (objID_ == SpecialItem::SENIOR_PORTIAL) b->setButtonLabelString(i18nText("items_lab_info"));
        // The special items act without a use condition (the object data
        // gives them none), so their button shows too.
        b->setVisible(ObjectLT::GetCond(objID_).has_value() || items::specialOf(objID_).has_value());
    }
    // Comes last because it may enable a button that refreshBagNum disabled, and because it fits
    // the name again beside the time.
    setUpTime();
}

void ItemsCell::draw(double count, std::optional<double> price) {
    items::drawItemRow(widgets_, {objID_, objID_, count, price});
    auto* frame = widgets_.get<plat::ui::ImageView>("img_bg");
    const bool pieces = ItemLibClassify::GetCateIDOID(objID_) == objectCateID::ARMY_PIECES;
    // The mark is made once, at the first troop pieces this row shows, and is the same for all of
    // them. Later draws only show or hide it, so reuse of the row doesn't pile up marks.
    if (pieces && !pieceMark_ && frame && frame->imageSprite())
        pieceMark_ = itemicon::addItemMoreDetail(*frame->imageSprite(), objID_, 0);
    if (pieceMark_) pieceMark_->setVisible(pieces);
}

// Updates the count of a shop row without a full redraw; a bag row is refreshed by refreshBagNum
// instead.
void ItemsCell::refreshNum() {
    if (param_.shopType != items::SHOP_TYPE_SHOP) return;
    const int64_t shopID = param_.goods ? param_.goods->shopID : param_.objID;
    if (auto own = items::ownState(shopID)) {
        ownCount_ = own->Count;
        if (auto* l = label("lab_own")) l->setString(i18nText("items_lab_own", {{"num", int64_t(ownCount_)}}));
    }
}

// Serves show and also runs after a use, when it turns the held button on again only if some of
// the item is left.
double ItemsCell::refreshBagNum() {
    const double count = mgr<BagMgr>().GetCountByOID(objID_);
    if (auto* l = label("lab_own")) l->setString(i18nText("items_lab_own", {{"num", int64_t(count)}}));
    bagCount_ = count;
    bool enabled = count > 0;
    // This item can be used only while WarFreeBuff is active and releaseProtect is not, so holding
    // some is not enough.
    if (objID_ == items::kReleaseShieldItem) {
        const auto& buffs = mgr<BuffMgr>();
        if (buffs.GetBuff(PropertyAdditionID::releaseProtect) || !buffs.GetBuff(PropertyAdditionID::WarFreeBuff))
            enabled = false;
    }
    if (auto* b = button()) b->setButtonEnabled(enabled);
    return count;
}

void ItemsCell::setUpTime() {
    if (!param_.bag) return;
    const auto answer = mgr<ItemMgr>().GetItem(param_.bag->GoodID);
    if (!answer) return;
    // Takes the first instance with time left in the container's order, which need not be the one
    // that ends soonest.
    for (const auto& [pid, held] : answer->items) {
        if (held.timeInfo && held.timeInfo->remaining > 0) {
            time_ = held.timeInfo;
            break;
        }
    }
    if (!time_) return;
    // Must be visible before updateTimeLab, since fitRowName leaves room for the time only when
    // its label is shown.
    if (auto* t = label("lab_time")) t->setVisible(true);
    // A voucher with time left can be tapped whatever refreshBagNum decided; updateTimeLab
    // disables the button again once the time is used up.
    if (items::isRechargeVoucher(objID_))
        if (auto* b = button()) b->setButtonEnabled(true);
    updateTimeLab();
}

// In both branches the label is changed before the name is fitted: a new text alters the room
// beside it, and a hidden label gives its room back to the name.
void ItemsCell::updateTimeLab() {
    const int64_t seconds = time_ ? time_->remaining : 0;
    auto* t = label("lab_time");
    if (seconds > 0) {
        shownSeconds_ = seconds;
        if (t) t->setString(items::timeLabelText(seconds));
        items::fitRowName(widgets_);
        return;
    }
    if (t) t->setVisible(false);
    items::fitRowName(widgets_);
    if (items::isRechargeVoucher(objID_))
        if (auto* b = button()) b->setButtonEnabled(false);
}

// The window gets type 1 from a shop row here and type 2 from a bag row in useCheck. A row without
// a price passes 0.
void ItemsCell::onButton() {
    if (param_.shopType == items::SHOP_TYPE_SHOP) {
        plat::Record args = plat::Record::object();
        args["objID"] = objID_;
        args["type"] = 1;
        args["bagCount"] = ownCount_;
        args["shopId"] = param_.goods ? param_.goods->shopID : param_.objID;
        args["priceGet"] = price_.value_or(0);
        ScreenRegistry::global().open(VARO_SCREEN("BagItemWindow"), args);
        return;
    }
    useCheck();
}

// The checks run in a fixed order: a running buff the item would cover, then a special action,
// then the use condition. The buff question ends the tap, and its confirm button calls useOne
// directly.
void ItemsCell::useCheck() {
    const auto result = ObjectLT::GetResult(objID_);
    if (result) {
        for (const auto& entry : *result) {
            // Effects that never warn are passed over, and the first remaining one with an active
            // personal buff raises the question, so one tap asks at most once.
            if (items::neverWarns(entry.key)) continue;
            if (!mgr<BuffMgr>().GetBuffByIdAndType(entry.key, WholeDefine::buffType::persion)) continue;
            SimpleWindow::Param p;
            p.title = i18nText("buff_cover_title");
            p.content = i18nText("buff_cover_content", {{"name", i18nText("buff_name_" + std::to_string(entry.key))}});
            // The window can outlive the row, so the callback holds it weakly and does nothing
            // once the row is gone.
            p.lBtnCallback = plat::weakly(this, [](ItemsCell& self) { self.useOne(false); });
            functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), 99);
            return;
        }
    }
    items::UseFacts facts;
    facts.objID = objID_;
    facts.bagCount = bagCount_;
    // An item without results leaves firstResultKey at its default; the test also keeps front()
    // off an empty list.
    if (result && !result->empty()) facts.firstResultKey = result->front().key;
    if (const auto special = items::specialOf(objID_)) {
        facts.special = true;
        facts.tapUsedUp = special->usesUpTap;
        // The special action runs before the use step is chosen, and tapUsedUp tells useStep
        // whether the tap is already spent.
        runSpecial(int(special->action));
    }
    const auto check = items::checkUseCond(ObjectLT::GetCond(objID_));
    facts.condMet = check.met;
    facts.page = check.page;
    switch (items::useStep(facts)) {
        case items::UseStep::Nothing:
            break;
        case items::UseStep::OpenPage:
            // Reads page without a test, so useStep may answer OpenPage only when checkUseCond
            // gave a page.
            generalUtil::openModuleById(*check.page);
            break;
        case items::UseStep::UseOne:
            useOne(true);
            break;
        case items::UseStep::OpenWindow: {
            plat::Record args = plat::Record::object();
            args["objID"] = objID_;
            args["type"] = 2;
            args["bagCount"] = bagCount_;
            ScreenRegistry::global().open(VARO_SCREEN("BagItemWindow"), args);
            break;
        }
    }
}

void ItemsCell::runSpecial(int action) {
    switch (items::SpecialAction(action)) {
        case items::SpecialAction::RandomMove:
            // The move's answer stops the indicator.
            if (auto city = mgr<CityMgr>().GetCurrentCityID()) {
                // Started only when the request is really sent. Without a current city no answer
                // would come to stop the indicator, so that case just logs.
                WaitingView::startWaiting();
                mgr<WorldMapMgr>().ReqRandomMoveCity(*city);
            } else {
                plat::logWarn("items: the random teleport is not sent: no current city");
            }
            break;
        case items::SpecialAction::RenamePlayer:
            ScreenRegistry::global().open(VARO_SCREEN("ChangeNameWindow"),
                                          plat::Record{{"title", i18nText("title_change_name")}});
            break;
        case items::SpecialAction::RenameCity:
            ScreenRegistry::global().open(VARO_SCREEN("ChangeNameWindow"),
                                          plat::Record{{"title", i18nText("title_change_name")}, {"city", true}});
            break;
        case items::SpecialAction::SeniorInfo: {
            SimpleTipWindow::Param p;
            p.title = DescriptionLT::GetName(objID_);
            p.content = DescriptionLT::GetDes(objID_).value_or("");
            p.btnTitle = i18nText("items_lab_info");
            functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), 99);
            break;
        }
        case items::SpecialAction::Recharge:
            // A voucher is used at a purchase: the recharge screen.
            ScreenRegistry::global().open(VARO_SCREEN("FirstPayLayer"));
            break;
        case items::SpecialAction::Horn:
            ScreenRegistry::global().open(VARO_SCREEN("ChatLegionHornWindow"), plat::Record{{"ObjectID", objID_}});
            break;
    }
}

// With wait true the indicator starts before the button is held, so the first poll already finds a
// wait running. With wait false the button comes back at the first poll that finds no other wait.
void ItemsCell::useOne(bool wait) {
    if (wait) WaitingView::startWaiting(button());
    // One use at a time: the button waits for the answer.
    pending_ = items::holdWhileWaiting(button(), plat::weakly(this, &ItemsCell::refreshBagNum));
    // The object id names the kind of item and the private id the single instance to use up.
    mgr<BagMgr>().UseGood({objID_, oneHeldInstance(objID_)});
}

}  // namespace varo
