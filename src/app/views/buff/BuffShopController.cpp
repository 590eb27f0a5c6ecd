/*
 * Shows the buff list in two forms, a plain layer of a given size and a full screen with a text
 * band, both around one BuffShopList. The list adds its rows tick by tick from the table in
 * buffRows and then changes single rows when the buff manager reports a property. A row does not
 * store its buff but looks it up at each draw, and it has a time bar only while the buff runs. A
 * tap on a row pushes the item or the production screen; throne rows lead nowhere.
 */
#include "app/views/buff/BuffShopController.h"

#include "app/kit/screen/ViewParts.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/items/ItemsCell.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/buff/BuffItemController.h"
#include "app/views/buff/BuffResourcesController.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr float kIconWidth = 100;
constexpr float kDescWidth = 335;
constexpr float kDescTallest = 38;

// Null when the buff is not running. Callers ask again at each draw instead of keeping the
// pointer, so a row follows what the manager holds now.
const HeldBuff* heldOf(const buffs::BuffRow& row) {
    return mgr<BuffMgr>().GetBuffByIdAndType(row.propertyID, row.buffType);
}

// Only the first property counts. No buff or an empty list gives 0, which bonusText turns into no
// label; for the throne rows the value is an id.
double firstValue(const HeldBuff* held) {
    return held && !held->addProperty.empty() ? held->addProperty.front().value : 0;
}

// Without a screen stack the new screen is dropped and only a log line remains.
void push(const std::shared_ptr<UIViewController>& screen) {
    if (auto stack = gNavigationController())
        stack->pushViewController(screen, true);
    else
        plat::logWarn("buff list: no screen stack to open the next screen on");
}

}  // namespace

// ---- a row ----

std::shared_ptr<BuffShopCell> BuffShopCell::create(const buffs::BuffRow& row) {
    return plat::makeNode<BuffShopCell>(row);
}

// The bonus label is not filled here: the list calls setBuffValue after each create. The layout
// has to come first, as all later steps look widgets up in it.
void BuffShopCell::init(const buffs::BuffRow& row) {
    row_ = row;
    items::loadRowLayout(*this, widgets_, kLayout);
    // No right-to-left file ships: in Arabic the icon at the right, the
    // texts from it leftwards, the go button at the left.
    functionCommon::setAraVersionbPosition(widgets_, {"img_item_box", "img_icon", "panel_loadingbar", "btn_to"},
                                           {"lab_name", "lab_desc", "lab_buff"});
    // The row's background and the go button lead to the same method, so a tap on either opens the
    // next screen.
    auto tap = plat::weakly(this, [](BuffShopCell& self, plat::ui::Widget&) { self.btnToCheck(); });
    functionCommon::registerWidgetTouchEventListenerWithNoMove(widgets_.get("img_bk"), tap);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_to"), this, &BuffShopCell::btnToCheck);
    drawTexts();
    refreshTime();
}

bool BuffShopCell::isActive() const { return heldOf(row_) != nullptr; }

void BuffShopCell::drawTexts() {
    std::string name, desc, icon = row_.icon;
    const std::string id = std::to_string(row_.propertyID);
    if (buffs::isThroneProperty(row_.propertyID)) {
        // A throne buff carries an id in its value, which picks the name, text and picture. A
        // title with value 900 draws icon_post_900.png.
        const auto value = int64_t(firstValue(heldOf(row_)));
        if (row_.propertyID == buffs::kThroneTitle) {
            name = DescriptionLT::GetName(value);
            // The description hangs on the buff behind the title, not on the title itself; a title
            // without one looks up id 0.
            desc = ObjectLT::GetBuffStr(PlayerLT::getBuffIdByTitleID(value).value_or(0));
            icon = "icon_post_" + std::to_string(value) + ".png";
            widgets_.require("img_item_box").setVisible(false);
        } else {
            name = DescriptionLT::GetName(value);
            desc = DescriptionLT::GetDes(value).value_or("");
            // Keeps the row's own picture when the table names none.
            icon = DescriptionLT::GetIcon(value).value_or(icon);
        }
        // Hidden because btnToCheck does nothing for throne rows.
        widgets_.require("btn_to").setVisible(false);
    } else {
        name = i18nText("buff_name_" + id);
        desc = i18nText("buff_desc_" + id);
    }
    widgets_.require<plat::ui::Text>("lab_name").setString(name);
    if (auto* l = widgets_.get<plat::ui::Text>("lab_desc")) {
        // The width and the string must be set before the height is measured; a text higher than
        // 38 drops to size 16.
        l->setTextAreaSize({kDescWidth, 0});
        l->setString(desc);
        if (l->label().getContentSize().height > kDescTallest) l->setFontSize(16);
    }
    if (auto* img = widgets_.get<plat::ui::ImageView>("img_icon")) {
        img->loadTexture("#" + icon);
        const float w = img->getContentSize().width;
        // Only shrinks: a picture 125 wide is scaled by 0.8, one 80 wide keeps its size.
        if (w > kIconWidth) img->setScale(kIconWidth / w);
    }
}

// The label hides when there is nothing to show, so a buff that ended or a value above 1 leaves no
// old text behind. A held 0.25 shows "25%".
void BuffShopCell::setBuffValue() {
    auto* label = widgets_.get<plat::ui::Text>("lab_buff");
    if (!label) return;
    const HeldBuff* held = heldOf(row_);
    const auto text = held && isNotTitleBuff() ? buffs::bonusText(firstValue(held)) : std::nullopt;
    label->setVisible(text.has_value());
    if (text) {
        label->setString(*text);
        label->setTextColor(plat::Color{0, 255, 0, 255});
    }
}

// Brings the bar in line with the buff: none held removes it, a running bar gets the new times,
// and a missing one is made. Calling it again therefore does not stack a second bar.
void BuffShopCell::refreshTime() {
    const HeldBuff* held = heldOf(row_);
    auto* panel = widgets_.get("panel_loadingbar");
    if (!held) {
        // The panel and bar_ both hold the bar, so both have to let go of it.
        if (bar_) bar_->removeFromParent();
        bar_.reset();
        return;
    }
    if (bar_) {
        bar_->refreshView(held->timeInfo);
        return;
    }
    if (!panel) return;
    TimeBarParam p;
    p.timeInfo = held->timeInfo;
    p.size = plat::Size{380, 30};
    bar_ = TimeLoadingBarBase::create(p);
    // When its time is up the bar goes without waiting for a REMOVE event. If that event follows,
    // refreshTime finds bar_ empty and has nothing to remove.
    bar_->addLBFinishEventListener(plat::weakly(this, [](BuffShopCell& self, TimeLoadingBarBase&) {
        if (self.bar_) self.bar_->removeFromParent();
        self.bar_.reset();
    }));
    panel->addChild(bar_);
}

void BuffShopCell::btnToCheck() {
    if (buffs::isThroneProperty(row_.propertyID)) return;
    if (buffs::isProductionProperty(row_.propertyID))
        push(BuffResourcesController::create(row_.propertyID));
    else
        push(BuffItemController::create(row_.propertyID, row_.buffType));
}

// ---- the list ----

std::shared_ptr<BuffShopList> BuffShopList::create(plat::Size size) { return plat::makeNode<BuffShopList>(size); }

void BuffShopList::init(plat::Size size) {
    setContentSize(size);
    // Only the height follows the given size; the rows' width is fixed at 640.
    list_ = plat::ui::ListView::create({640, size.height});
    list_->setItemsMargin(6);
    addChild(list_);
    // Listens from before the first row exists. An event for an ordinary row not built yet is
    // ignored, since that row reads the manager when its turn comes.
    listener_ = mgr<BuffMgr>().addModuleEventListener([this](const BuffMgr::PropertyChanged& e) { onBuffEvent(e); });
    timer_ = schedule([this](double) { addNextRow(); }, kRowInterval);
}

// Adds at most one row per tick. Throne rows not held are skipped within the same tick: with
// neither held, the first tick passes two entries and adds the third, and seventeen rows come out
// of nineteen.
void BuffShopList::addNextRow() {
    const auto& table = buffs::buffRows();
    while (next_ < table.size()) {
        const auto& row = table[next_++];
        if (buffs::isThroneProperty(row.propertyID) && !mgr<BuffMgr>().GetBuffByIdAndType(row.propertyID, row.buffType))
            continue;
        auto cell = BuffShopCell::create(row);
        cell->setBuffValue();
        rows_[row.propertyID] = cell.get();
        list_->pushBackCustomItem(cell);
        return;
    }
    list_->doLayout();
    timer_.cancel();
}

// Read from the list view and not from rows_, because only the view knows the order on screen,
// with throne rows put in later at the top.
std::vector<int64_t> BuffShopList::order() const {
    std::vector<int64_t> ids;
    for (size_t i = 0; auto* item = list_->getItem(i); ++i)
        if (auto* cell = dynamic_cast<BuffShopCell*>(item)) ids.push_back(cell->row().propertyID);
    return ids;
}

void BuffShopList::onBuffEvent(const BuffMgr::PropertyChanged& event) {
    const std::string& type = event.op;
    const int64_t id = event.addPropertyID;
    if (type != "CHANGE" && type != "REMOVE") return;
    if (auto it = rows_.find(id); it != rows_.end()) {
        // A throne row leaves the list with its buff. An ordinary row stays and only loses its
        // bonus and bar through the redraw below.
        if (type == "REMOVE" && buffs::isThroneProperty(id)) {
            // The index is looked up through the map's pointer, so the item goes first and the
            // entry after it; a kept entry would point to a removed row.
            list_->removeItem(list_->getIndex(it->second));
            rows_.erase(it);
            return;
        }
        it->second->setBuffValue();
        it->second->refreshTime();
        return;
    }
    // An unlisted throne property gets a new row at the top. An ordinary property without a row is
    // ignored.
    if (type == "CHANGE" && buffs::isThroneProperty(id)) {
        auto cell = BuffShopCell::create(buffs::rowOfProperty(id));
        cell->setBuffValue();
        rows_[id] = cell.get();
        list_->insertCustomItem(cell, 0);
    }
}

// Can be called before cleanup, which calls it again; stopped_ makes sure that QueueFree goes out
// once. Listener and timer end first, so no row is added after that.
void BuffShopList::stop() {
    if (stopped_) return;
    stopped_ = true;
    listener_.cancel();
    timer_.cancel();
    gViewEvent().dispatchEvent(ViewEvents::QueueFree{});
}

void BuffShopList::onCleanup() {
    stop();
    plat::ui::Layout::onCleanup();
}

// ---- the two forms ----

std::shared_ptr<BuffShopController> BuffShopController::create(plat::Size size) {
    std::shared_ptr<BuffShopController> layer(new BuffShopController());
    // One side of 0 or less replaces the whole size: 640 by 0 becomes the full window, not 640 by
    // its height.
    if (size.width <= 0 || size.height <= 0) size = plat::Director::shared().getWinSize();
    layer->setContentSize(size);
    auto list = BuffShopList::create(size);
    layer->list_ = list.get();
    layer->addChild(list);
    return layer;
}

std::shared_ptr<BuffShopControllerNew> BuffShopControllerNew::create() {
    return plat::makeNode<BuffShopControllerNew>();
}

void BuffShopControllerNew::translateWidget() { setTitle(i18nText("buff_shop_title")); }

void BuffShopControllerNew::init() {
    setName("BuffShopControllerNew");
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    translateWidget();
    auto band = factory::newImageView("#number_bk_2_1.png");
    band->setScale9Enabled(true);
    band->setContentSize({620, kBandHeight});
    band->setPosition(screen.width / 2, screen.height - kTopHeight - kBandHeight / 2);
    addChild(band, 1);
    auto text = factory::newLabel(i18nText("buff_shop_desc"), 20);
    text->setDimensions(580, 0);
    // Only the horizontal alignment follows the reading direction; the vertical one is read back
    // and passed on unchanged.
    text->setAlignment(functionCommon::readingAlignment(), text->getVerticalAlignment());
    text->setName("lab_shop_desc");
    text->setPosition(screen.width / 2, screen.height - kTopHeight - kBandHeight / 2);
    addChild(text, 2);
    // The list takes the height left under the top bar and the band, less a gap of 10, and starts
    // at the bottom edge.
    auto list = BuffShopList::create({640, screen.height - kTopHeight - kBandHeight - 10});
    list->setPosition(0, 0);
    list_ = list.get();
    addChild(list, 1);
}

namespace {

const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BuffShopControllerNew", ScreenKind::Screen, [](const plat::Record&) { return BuffShopControllerNew::create(); }};

// The castle's third tab holds the buff list.
const PartRegistration VARO_UNIQUE_NAME(part){
    "BuffShopController", [](const PartArgs& args) { return BuffShopController::create(args.size); }};

}  // namespace

}  // namespace varo
