/*
 * Runs a shop whose cells are added by a timer, one per tick, from the lowest catalogue id to the
 * highest. Each cell copies its item, the count already bought, the effect of the held fortresses
 * and both currencies into its own fields, and drawing and buying work from that copy. Buying only
 * sends a request: no number changes until the purchase event comes back and all cells read and
 * draw themselves again. Gained and lost fortresses refresh the cells the same way. Cleanup stops
 * the timer and drops the subscriptions.
 */
#include "app/views/fortress/AllianceFortressShop.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/fortress/FortressParts.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace fv = fortressvalues;

namespace {
constexpr plat::Color kOrange{255, 160, 40, 255};
constexpr float kHeadingHeight = 40;

std::string amount(double n) { return i18nText("fortress_lab_num", {{"mun", functionCommon::plainNumberText(n)}}); }

// key is used twice, as the translation key of the message and, behind "tip_", as the name of its
// node.
void tell(const char* key) {
    WindowWithALabel::LabelParam p;
    p.title = i18nText("tip_default_title");
    p.content = i18nText(key);
    auto message = WindowWithALabel::create(p);
    message->setName(std::string("tip_") + key);
    functionCommon::addWidgetToCurWindow(message, functionCommon::PopupZ::kWindow);
}
}  // namespace

// ---- one item ----

std::shared_ptr<AllianceFortressShopCell> AllianceFortressShopCell::create(int64_t shopID) {
    return plat::makeNode<AllianceFortressShopCell>(shopID);
}

void AllianceFortressShopCell::init(int64_t shopID) {
    setName("AllianceFortressShopCell");
    // Has to be set before initData, which looks everything up by this id.
    item_.shopID = shopID;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
        // Drawn left to right: the Arabic cell reads the item from the
        // right, the buy button at the left.
        fortressparts::mirrorRowForArabic(*loaded->root);
    }
    // Runs ahead of the icon, which needs goodsID and goodsCount from the item, and ahead of
    // initWidgetData at the end.
    initData();
    if (auto* panel = widgets_.get("panel_icon")) {
        auto icon = itemicon::createItemLayer(item_.goodsID, item_.goodsCount, true);
        if (icon.layer) {
            // The item frame fills the panel from its corner.
            const plat::Size room = panel->getContentSize();
            // This is the unscaled size, and half its width later serves as the mirror line for
            // the count, which is placed in the icon's own coordinates.
            const plat::Size size = icon.layer->getContentSize();
            // The width alone sets the scale: a frame 120 wide in a panel 90 wide gets 0.75 in
            // both directions. The check avoids dividing by a width of 0.
            if (size.width > 0) icon.layer->setScale(room.width / size.width);
            icon.layer->setAnchorPoint({0, 0});
            icon.layer->setPosition(0, 0);
            panel->addChild(icon.layer);
            // Turned with its row, the icon carries its count at the top
            // corner on the row's side: at its own outer corner the count
            // ran past the row and the screen's edge.
            for (plat::Node* part : {icon.countBadge, icon.countLabel})
                if (part) functionCommon::mirrorAcrossMiddleForArabic(*part, size.width / 2);
        }
    }
    if (auto* b = widgets_.get<UIButton>("btn_buy")) {
        b->setButtonLabelString(i18nText("items_lab_buy"));
        b->onButtonClicked(plat::weakly(this, [](AllianceFortressShopCell& self, ButtonEvent&) { self.btnBuy(); }));
    }
    initWidgetData();
}

void AllianceFortressShopCell::initData() {
    // No purchase record for the item comes back as null and counts as 0 bought.
    const AllianceExtMgr::FortressItem* bought = mgr<AllianceExtMgr>().getFortressShopIDList(item_.shopID);
    // The item is replaced as a whole, so its gate, limit and remaining count always stem from the
    // same reading.
    item_ = fv::shopItem(item_.shopID, fv::heldLevels(mgr<WorldMapMgr>().GetAllianceFortressList()),
                         bought ? bought->count : 0);
    loyalty_ = static_cast<double>(AllianceExtLogic::GetAllianceLoyalty().loyalty);
    coin_ = static_cast<double>(AllianceExtLogic::GetFortressCoin());
}

void AllianceFortressShopCell::initWidgetData() {
    // A text with a verdict shows what the player lacks as a shortfall.
    auto text = [this](const char* name, const std::string& s, std::optional<bool> lacking = std::nullopt) {
        // A layout without the widget is skipped. Texts called without a verdict keep their
        // colour, since showShortfall is reached only when lacking has a value.
        auto* t = widgets_.get<plat::ui::Text>(name);
        if (!t) return;
        t->setString(s);
        if (lacking) look::showShortfall(*t, *lacking);
    };
    auto icon = [this](const char* name, int64_t goods) {
        auto* image = widgets_.get<plat::ui::ImageView>(name);
        if (!image) return;
        const auto file = DescriptionLT::GetIcon(goods);
        image->setVisible(file.has_value());
        if (file) image->loadTexture(*file);
    };
    text("lab_name", i18nText("fortress_lab_troops_name", {{"name", DescriptionLT::GetName(item_.goodsID)}}));
    text("lab_produce", i18nText("alliance_fortress_shop_produce"));
    icon("img_loyalty", item_.loyaltyID);
    // Strictly less, so a player holding exactly the price lacks nothing: 500 against a price of
    // 500 is enough.
    text("lab_loyalty", amount(item_.loyaltyPrice), loyalty_ < item_.loyaltyPrice);
    icon("img_coin", item_.coinID);
    text("lab_coin", amount(item_.coinPrice), coin_ < item_.coinPrice);
    text("lab_level", i18nText("alliance_fortress_shop_level", {{"level", item_.gate}}), !item_.gateMet());
    // A limit of 0 counts as sold out whatever remaining says, and the label then reads 0 out of
    // 0.
    const bool out = item_.remaining == 0 || item_.limit == 0;
    text("lab_count", i18nText("alliance_fortress_num", {{"member", out ? 0 : item_.remaining}, {"mun", item_.limit}}),
         out);
    // canBuy() knows nothing of the currencies. A player short of them can still press the button
    // and is told by btnBuy which one is missing.
    widgets_.require<UIButton>("btn_buy").setButtonEnabled(item_.canBuy());
}

void AllianceFortressShopCell::btnBuy() {
    // Repeats the button's condition because btnBuy is public and can be called without the
    // button.
    if (!item_.canBuy()) return;
    // Decides by the currencies copied in the last initData and gives a single verdict, so a
    // player short of both sees one message at a time.
    switch (fv::purchase(item_, loyalty_, coin_)) {
        case fv::Purchase::NoLoyalty:
            return tell("alliance_fortress_shop_no");
        case fv::Purchase::NoCoin:
            return tell("alliance_fortress_shop_noMilitary");
        case fv::Purchase::Buy:
            // Asks for one piece and leaves the cell as it is. The PurchaseFortressShop event
            // brings the new count and currencies to the screen.
            mgr<AllianceExtMgr>().ReqFortressShopItem(item_.shopID, 1);
            return;
    }
}

// ---- the screen ----

std::shared_ptr<AllianceFortressShop> AllianceFortressShop::create() { return plat::makeNode<AllianceFortressShop>(); }

void AllianceFortressShop::translateWidget() { setTitle(i18nText("alliance_fortress_shop")); }

void AllianceFortressShop::loadView() {
    // list_ is made further down, so a repeated call can't subscribe again or start a second
    // timer.
    if (list_) return;
    events_ += mgr<AllianceExtMgr>().addEventListener([this](const AllianceExtMgr::PurchaseFortressShop& e) {
        // An event with a shopID of 0 names no item and leaves the screen unchanged.
        if (e.shopID == 0) return;
        // Every cell is refreshed, not just the one bought, because a purchase spends currencies
        // that each cell compares with its own price.
        refreshCells();
        drawCurrencies();
    });
    // The held fortresses go into each item's gate and limit. The currency bar doesn't depend on
    // them and is not redrawn.
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::IncreaseFortress&) { refreshCells(); });
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::LoseFortress&) { refreshCells(); });

    const plat::Size win = plat::Director::shared().getWinSize();
    // There is no head on this screen, so the bar starts right below the title bar, and top moves
    // down with each block placed.
    float top = win.height - look::kTitleBarHeight;
    top = fortressparts::addInfoBar(*this, widgets_, top);
    // Of the shared bar's three slots this screen uses the second for loyalty and the third for
    // fortress coin.
    widgets_.require("img_icon_1").setVisible(false);
    widgets_.require("lab_info_1").setVisible(false);
    for (const char* hidden : {"img_contribution", "lab_contribution"}) widgets_.require(hidden).setVisible(false);
    widgets_.require<plat::ui::ImageView>("img_icon_2").loadTexture("icon_alliance_loyalty.png");
    widgets_.require<plat::ui::ImageView>("img_icon_3").loadTexture("icon_fortress_contribution.png");
    drawCurrencies();

    auto box = fortressparts::explainBox(i18nText("alliance_fortress_shop_detailed"), "panel_explain");
    top -= box->getContentSize().height;
    box->setPosition(0, top);
    addChild(box, 1);

    auto heading = plat::ui::Text::create();
    heading->setName("lab_prop");
    heading->setFontSize(22);
    heading->setTextColor(kOrange);
    heading->setString(i18nText("alliance_fortress_shop_prop"));
    // The heading gets a band of its own height and is centred in it: with top at 600 the band
    // runs from 560 to 600 and the text stands at 580.
    top -= kHeadingHeight;
    heading->setPosition(win.width / 2, top + kHeadingHeight / 2);
    addChild(heading, 1);

    factory::ListParams p;
    p.viewRect = plat::Rect(0, 0, win.width, top);
    list_ = factory::newListView(p);
    list_->setName("list_shop");
    addChild(list_, 1);

    // Both ends are inclusive: with ids 1 to 3, three cells are made and nextID_ ends at 4. The
    // range and list_ must be set before the timer starts, since addNext uses them.
    nextID_ = ShopLT::GetFortressShopMinID();
    lastID_ = ShopLT::GetFortressShopMaxID();
    // The timer ends with the screen, so a closed shop stops filling.
    fill_ = schedule([this](double) { addNext(); }, kFillStep);
}

// One tick adds at most one cell. Ids without a row are passed over within the tick, so they cause
// no pause in the filling.
void AllianceFortressShop::addNext() {
    // The catalogue has no gaps; an id without a row is skipped.
    while (nextID_ <= lastID_ && !ShopLT::GetFortressShopID(nextID_)) ++nextID_;
    // Covers an empty catalogue and a range whose last ids have no row, where the check at the end
    // of an earlier tick could not stop the timer.
    if (nextID_ > lastID_) {
        fill_.cancel();
        return;
    }
    auto cell = AllianceFortressShopCell::create(nextID_++);
    cells_.push_back(cell);
    list_->insertCustomItem(cell);
    list_->reload();
    // Stops the timer along with the last cell, without spending another tick to find out that
    // nothing is left.
    if (nextID_ > lastID_) fill_.cancel();
}

// Reads the currencies directly and not from the cells, so the bar is right even before the first
// cell exists.
void AllianceFortressShop::drawCurrencies() {
    auto text = [this](const char* name, double n) { widgets_.require<plat::ui::Text>(name).setString(amount(n)); };
    text("lab_info_2", static_cast<double>(AllianceExtLogic::GetAllianceLoyalty().loyalty));
    text("lab_info_3", static_cast<double>(AllianceExtLogic::GetFortressCoin()));
}

// Cells still to come need no refresh, as each reads the current state when it is created.
void AllianceFortressShop::refreshCells() {
    for (const auto& cell : cells_) {
        cell->initData();
        cell->initWidgetData();
    }
}

void AllianceFortressShop::onCleanup() {
    // Timer and event handlers both hold a plain this, so both end before the base class cleans
    // up.
    fill_.cancel();
    events_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// The name given to fills is the one loadView sets on the list; rename them together.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    AllianceFortressShop::kName, ScreenKind::Screen, [](const plat::Record&) { return AllianceFortressShop::create(); },
    ScreenOptions().demo("{}").fills("list_shop")};
}  // namespace

}  // namespace varo
