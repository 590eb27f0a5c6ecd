/*
 * Builds the goblin's menu, a scrolling list whose rows open the other lottery and shop screens.
 * Init stacks the rows of the open timed shops, the slot machine row, the three fixed panels and a
 * button for more information. From then on shop events drive it: refreshTimedShops adds and
 * removes rows to match the shops now open, and refreshGoblinShop switches the goblin shop's panel
 * between its countdown and a closed notice. Timers renew the countdown texts once a second.
 */
#include "app/views/lottery/GoblinShopController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/lottery/LotteryParts.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
// Rows of shops found open in the same pass are added in this order.
constexpr int64_t kTimedShops[] = {objectCateID::PVPLOST_SHOP_ITEM, objectCateID::HERO_DEATH_SHOP_ITEM,
                                   objectCateID::TROOP_DEATH_SHOP_ITEM};
constexpr float kGoblinRowW = 600, kGoblinRowH = 130;
constexpr float kGoblinHead = 260;

// Reads the time left on each call, so a timer needs nothing but the shop's id.
std::string goblinShopTime(int64_t shopID) {
    return i18nText(
        "goblin_shop_time",
        {{"time", functionCommon::getTimeStringBySeconds(double(mgr<ShopMgr>().GetShopOpenLastTime(shopID)))}});
}

// Gives the rows their shared background and icon; the caller adds the labels and the touch
// handling. The icon's centre is 70 points from the left edge, or from the right edge in Arabic,
// where x is 600 - 70 = 530.
std::shared_ptr<plat::ui::Layout> goblinPanel(const std::string& name, const std::string& icon) {
    auto row = plat::ui::Layout::create();
    row->setName(name);
    row->setContentSize({kGoblinRowW, kGoblinRowH});
    auto bg = WindowParts::stretched("cell_l_bk_2.png", {kGoblinRowW - 10, kGoblinRowH - 10});
    bg->setPosition(kGoblinRowW / 2, kGoblinRowH / 2);
    row->addChild(bg, 0);
    auto image = plat::ui::ImageView::create(icon);
    image->setName("img_icon");
    image->setContentSize({100, 100});
    const bool arabic = functionCommon::isArabLanguageVersion();
    image->setPosition(arabic ? kGoblinRowW - 70 : 70, kGoblinRowH / 2);
    row->addChild(image, 1);
    return row;
}

void openGoblinScreen(const ScreenName& name, const plat::Record& args = plat::Record::object()) {
    ScreenRegistry::global().open(name, args);
}
}  // namespace

std::shared_ptr<GoblinShopController> GoblinShopController::create() { return plat::makeNode<GoblinShopController>(); }

void GoblinShopController::init() {
    setName("GoblinShopController");
    setTitle(DescriptionLT::GetName(Build_Cate::Build_GoblinShop));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const float top = win.height - look::kTitleBarHeight;
    buildHead(top);
    auto list = plat::ui::ListView::create({win.width, top - kGoblinHead});
    list->setName("list_goblin");
    list->setGravity(plat::ui::ListView::Gravity::Center);
    // Set before refreshTimedShops, which adds its rows through this pointer.
    list_ = list.get();
    addChild(list, 1);
    auto blank = plat::ui::Layout::create();
    blank->setName("blank");
    blank->setContentSize({kGoblinRowW, 10});
    list_->pushBackCustomItem(blank);
    // Called ahead of the rows below, so shops already open stand at the top of the list.
    refreshTimedShops();
    // Looked at once, while the list is built; the shop listener below does not add this row.
    if (mgr<RouletteMgr>().isWheelDataBack()) list_->pushBackCustomItem(shopRow(objectCateID::SLOT_MACHINE));
    list_->pushBackCustomItem(goblinList());
    auto more = plat::ui::Layout::create();
    more->setName("panel_more_info");
    more->setContentSize({kGoblinRowW, 155});
    auto button = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                      i18nText("btn_title_moreinfo"));
    button->setName("btn_more_info");
    button->setButtonSize(240, 64);
    button->setPosition(kGoblinRowW / 2, 77);
    button->onButtonClicked(plat::weakly(this, [](GoblinShopController& self, ButtonEvent&) { self.tapMoreInfo(); }));
    more->addChild(button);
    widgets_.put("btn_more_info", *button);
    list_->pushBackCustomItem(more);
    list_->doLayout();
    // A change in any shop may open or close a timed one, so the rows are compared each time,
    // while the goblin panel follows its own shop alone. The layout comes last because the row set
    // may have changed.
    shops_ = mgr<ShopMgr>().addModuleEventListener([this](const ShopMgr::ShopChanged& e) {
        refreshTimedShops();
        if (e.managerID == objectCateID::GOBLIN_SHOP_ITEM) refreshGoblinShop();
        list_->doLayout();
    });
}

// The goblin and his speech bubble swap sides in Arabic. The text shares the bubble's centre, and
// its 360 points of width leave 20 free on either side of the 400 point bubble.
void GoblinShopController::buildHead(float top) {
    const plat::Size win = plat::Director::shared().getWinSize();
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto head = WindowParts::stretched("bg_roulette_top.png", {win.width, kGoblinHead});
    head->setName("img_head");
    head->setPosition(win.width / 2, top - kGoblinHead / 2);
    addChild(head, 1);
    auto goblin = plat::ui::ImageView::create("icon_beauty.png");
    goblin->setName("img_goblin");
    goblin->setContentSize({180, 230});
    goblin->setPosition(arabic ? win.width - 110 : 110, top - kGoblinHead / 2);
    addChild(goblin, 2);
    auto bubble = WindowParts::stretched("img_duihuakuang.png", {400, 200});
    bubble->setName("img_bubble");
    bubble->setPosition(arabic ? 220 : win.width - 220, top - kGoblinHead / 2);
    addChild(bubble, 2);
    auto describe =
        WindowParts::label(DescriptionLT::GetDes(objectCateID::GOBLIN_SHOP_ITEM).value_or(""), 24, plat::colors::White,
                           arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {360, 0});
    describe->setName("lab_goblin_des");
    describe->setPosition(arabic ? 220 : win.width - 220, top - kGoblinHead / 2);
    addChild(describe, 3);
}

// Serves the slot machine and the timed shops alike; the slot row differs in icon, name and target
// screen and has no countdown.
plat::Node::Ptr GoblinShopController::shopRow(int64_t shopID) {
    const bool slot = shopID == objectCateID::SLOT_MACHINE;
    auto row = goblinPanel("GoblinShopItem_" + std::to_string(shopID), slot ? "icon_bet.png" : "icon_shop.png");
    std::string text = slot ? i18nText("slot_machine_str") : DescriptionLT::GetName(shopID);
    // With faulty wheel data the row still appears, marked in its text, but gets no touch handler
    // and so opens nothing.
    const bool faulty = slot && mgr<RouletteMgr>().isWheelDataError();
    if (faulty) text += " data error";
    lottery::putLabel(*row, nullptr, "lab_shop_dec", text, 24, look::kGold, {kGoblinRowW / 2 + 40, 85}, 360);
    auto* time = lottery::putLabel(*row, nullptr, "lab_time", "", 20, plat::colors::White, {kGoblinRowW / 2 + 40, 40});
    if (!slot) {
        // The text is first set when the timer fires, a second after the row is made. The
        // subscriptions of all rows gather in rowTimers_ and are dropped together in onCleanup.
        rowTimers_ += row->schedule([time, shopID](double) { time->setString(goblinShopTime(shopID)); }, 1);
    }
    if (!faulty) {
        row->setTouchEnabled(true);
        // Captures the id and the flag by value, since both are locals that are gone by the time
        // of a tap.
        functionCommon::registerWidgetTouchEventListener(row.get(), [shopID, slot](plat::ui::Widget&) {
            if (slot)
                openGoblinScreen(VARO_SCREEN("SlotMachineController"));
            else
                openGoblinScreen(VARO_SCREEN("ExchangeShopController"), {{"managerID", shopID}});
        });
    }
    return row;
}

// Stacks three fixed panels in one holder, 3 * 130 = 390 points high, which the list treats as a
// single row.
plat::Node::Ptr GoblinShopController::goblinList() {
    auto holder = plat::ui::Layout::create();
    holder->setName("GoblinListLayer");
    holder->setContentSize({kGoblinRowW, 3 * kGoblinRowH});
    struct Panel {
        const char* name;
        const char* icon;
        const char* text;
        int index;
    };
    for (const Panel& p : {Panel{"panl_daily", "icon_daily.png", "goblin_daily_dec", 0},
                           Panel{"panl_bet", "icon_bet.png", "goblin_bet_dec", 1},
                           Panel{"panl_shop", "icon_shop.png", "goblin_shop_dec", 2}}) {
        auto panel = goblinPanel(p.name, p.icon);
        // Positions count up from the bottom, so the index is turned round: panel 0 lies at 260,
        // panel 1 at 130 and panel 2 at 0.
        panel->setPosition(0, kGoblinRowH * float(2 - p.index));
        // Adding 5 skips the "panl_" prefix, so "panl_shop" gives "lab_shop_dec", the name
        // refreshGoblinShop looks up. A panel name with a prefix of another length would break
        // that lookup.
        auto* label = lottery::putLabel(*panel, &widgets_, std::string("lab_") + (p.name + 5) + "_dec",
                                        i18nText(p.text), 22, plat::colors::White, {kGoblinRowW / 2 + 40, 85}, 360);
        (void)label;
        panel->setTouchEnabled(true);
        const int index = p.index;
        functionCommon::registerWidgetTouchEventListener(panel.get(), [this, index](plat::ui::Widget&) {
            if (index == 0) openGoblinScreen(VARO_SCREEN("BonusController"));
            if (index == 1) openGoblinScreen(VARO_SCREEN("RouletteController"));
            // Asks again at the tap whether the shop is open, because its state may have changed
            // since the last refresh.
            if (index == 2 && mgr<ShopMgr>().GetShopOpen(objectCateID::GOBLIN_SHOP_ITEM))
                openGoblinScreen(VARO_SCREEN("ExchangeShopController"),
                                 {{"managerID", objectCateID::GOBLIN_SHOP_ITEM}});
        });
        // Stored by name because the lines after the loop and refreshGoblinShop fetch the shop
        // panel this way.
        widgets_.put(p.name, *panel);
        holder->addChild(panel);
    }
    auto* shop = widgets_.get("panl_shop");
    // The countdown and the closed notice share one spot; refreshGoblinShop shows one and hides
    // the other.
    lottery::putLabel(*shop, &widgets_, "lab_time", "", 20, plat::colors::White, {kGoblinRowW / 2 + 40, 40});
    lottery::putLabel(*shop, &widgets_, "lab_close", i18nText("goblin_shop_close"), 20, plat::colors::White,
                      {kGoblinRowW / 2 + 40, 40}, 360);
    // Must follow the panel and its three labels, which it requires by name.
    refreshGoblinShop();
    return holder;
}

// Brings the panel in line with the shop's state and may be called any number of times. Open means
// touchable with a running countdown; closed means the notice alone and no timer.
void GoblinShopController::refreshGoblinShop() {
    const bool open = mgr<ShopMgr>().GetShopOpen(objectCateID::GOBLIN_SHOP_ITEM);
    if (auto* shop = widgets_.get<plat::ui::Layout>("panl_shop")) shop->setTouchEnabled(open);
    widgets_.require("lab_shop_dec").setVisible(open);
    widgets_.require("lab_time").setVisible(open);
    widgets_.require("lab_close").setVisible(!open);
    if (!open) {
        goblinTimer_ = {};
        // Cleared along with the timer, or a shop that opens again would get no new one.
        goblinTicking_ = false;
        return;
    }
    auto update = [this] {
        widgets_.require<plat::Label>("lab_time").setString(goblinShopTime(objectCateID::GOBLIN_SHOP_ITEM));
    };
    // Sets the text at once, so the label does not stay empty or stale until the first tick.
    update();
    // Shop events can call this again while the shop stays open; the flag keeps the running timer
    // instead of starting its second over.
    if (!goblinTicking_) goblinTimer_ = schedule([update](double) { update(); }, 1);
    goblinTicking_ = true;
}

// Compares the shops open now with the rows on show and changes just the difference, so a repeated
// call without news does nothing. A shop needs both the open state and time left to keep its row.
void GoblinShopController::refreshTimedShops() {
    auto& shops = mgr<ShopMgr>();
    for (int64_t id : kTimedShops) {
        const bool open = shops.GetShopOpen(id) && shops.GetShopOpenLastTime(id) > 0;
        auto it = timedRows_.find(id);
        if (open && it == timedRows_.end()) {
            auto row = shopRow(id);
            // The list owns the row; the map keeps a bare pointer, so that the row can be found
            // again when its shop closes.
            timedRows_[id] = row.get();
            list_->pushBackCustomItem(row);
        } else if (!open && it != timedRows_.end()) {
            // The index is looked up at this moment because other rows coming and going shift it.
            // The map entry is erased afterwards, since its pointer is needed for the lookup.
            list_->removeItem(list_->getIndex(it->second));
            timedRows_.erase(it);
        }
    }
}

// Names come in list order and include the spacer, "blank".
std::vector<std::string> GoblinShopController::rowNames() const {
    std::vector<std::string> names;
    for (const auto& item : list_->getItems()) names.push_back(item->getName());
    return names;
}

void GoblinShopController::tapMoreInfo() {
    auto* scene = functionCommon::runningScene();
    // The tag marks a window that is already open, so repeated taps do not pile up copies. Without
    // a running scene nothing is opened.
    if (!scene || scene->getChildByTag(kMoreInfoTag)) return;
    WindowWithALabel::LabelParam param;
    param.title = DescriptionLT::GetName(Build_Cate::Build_GoblinShop);
    param.content = DescriptionLT::GetMoreInfo(Build_Cate::Build_GoblinShop).value_or("");
    auto window = WindowWithALabel::create(param);
    window->setTag(kMoreInfoTag);
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

void GoblinShopController::onCleanup() {
    // The shop listener and the timers use the list, the labels and the rows, so they are dropped
    // before the base class cleans up.
    shops_ = {};
    goblinTimer_ = {};
    rowTimers_ = {};
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "GoblinShopController", ScreenKind::Screen, [](const plat::Record&) { return GoblinShopController::create(); },
    ScreenOptions().delay(2)};
}  // namespace

}  // namespace varo
