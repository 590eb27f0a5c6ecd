/*
 * Builds the loyalty shop and the alliance catalogue: two scrolling screens of three-column grids,
 * their cells, and the pop-ups that buy or mark an item. A screen reads its rows from
 * AllianceExtLogic and makes one grid for each section, and the grid adds its cells one by one on
 * a timer. A tapped cell opens a pop-up, which sends one request through AllianceExtMgr, polls
 * until that request is no longer out and then closes. Currency events update the amounts and
 * buying limits, while ShopChanged events rebuild the lists or refresh their cells. Prices, slider
 * positions and grid sizes come from the free functions in `allianceshop`.
 */
#include "app/views/alliance/AllianceShopScreens.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Slider.h"

namespace varo {

namespace {
constexpr const char* kShopLoyaltyIcon = "icon_alliance_loyalty.png";
constexpr const char* kShopFundIcon = "icon_alliance_gold.png";
constexpr float kShopSectionHeight = 50;
// The widest a cell's price may be before setMoneyNum tries a smaller font.
constexpr float kPriceWidth = 80;

std::string shopThousands(double n) { return functionCommon::convertkDecimalStyle(n); }

// Places a named widget on its parent and in the store.
template <class T>
T* shopPlace(plat::Node& parent, WidgetStore& widgets, const char* name, std::shared_ptr<T> node, plat::Vec2 at) {
    node->setName(name);
    node->setPosition(at.x, at.y);
    // Taken while the shared pointer is at hand. The parent owns the node from here on, and the
    // returned pointer does not keep it alive.
    T* raw = node.get();
    parent.addChild(node);
    // Later code finds the widget again with `widgets_.require` under this same name, so renaming
    // one means changing both places.
    widgets.put(name, *raw);
    return raw;
}

plat::Label* shopLabel(plat::Node& parent, WidgetStore& widgets, const char* name, float size, plat::Vec2 at,
                       plat::Vec2 anchor = {0.5f, 0.5f}) {
    auto l = factory::newLabel("", size, plat::Color{255, 255, 255});
    l->setAnchorPoint(anchor);
    return shopPlace(parent, widgets, name, l, at);
}

plat::ui::ImageView* shopImage(plat::Node& parent, WidgetStore& widgets, const char* name, const std::string& file,
                               plat::Vec2 at) {
    return shopPlace(parent, widgets, name, plat::ui::ImageView::create(file), at);
}

// A money's icon beside its amount, whole within the line's height whatever
// its art's size (`scale` of that for the honour medal); at its own size the
// loyalty coin lay over the amount and the medal's card over the title bar.
constexpr float kShopMoneySide = 36;
void showShopMoney(plat::ui::ImageView& image, const std::string& file, std::optional<float> scale = std::nullopt) {
    showIconWithin(image, file, kShopMoneySide * scale.value_or(1.0f));
}
plat::ui::ImageView* shopMoneyImage(plat::Node& parent, WidgetStore& widgets, const char* name, const std::string& file,
                                    plat::Vec2 at, std::optional<float> scale = std::nullopt) {
    // The image is made empty and gets its picture and its size together from showShopMoney, the
    // same way as when the icon is changed later.
    auto* image = shopPlace(parent, widgets, name, plat::ui::ImageView::create(), at);
    showShopMoney(*image, file, scale);
    return image;
}

UIPushButton* shopButton(plat::Node& parent, WidgetStore& widgets, const char* name, const std::string& image,
                         plat::Size size, plat::Vec2 at) {
    auto b = UIPushButton::create(image);
    // The picture takes the button's size, whatever size it is drawn at, and
    // is centred on the button's place (a push button's node has no size of
    // its own: one given would move its picture off its centre).
    b->setButtonSize(size.width, size.height);
    return shopPlace(parent, widgets, name, b, at);
}

// The item cell's frame, which the icon and count badge are placed on.
constexpr float kDetailSide = 120;

// The frame of the goods a loyalty-shop row gives, grey without a row.
std::string shopGivenFrame(int64_t shopID) {
    // Only the first item that the row gives decides the frame, even when the row gives several.
    const auto result = AllianceLT::GetShopResult(shopID);
    if (!result || result->empty()) return "frame_grey_2.png";
    return functionCommon::getEquipCellBg1(result->front().key);
}
}  // namespace

// ---- rules ----

namespace allianceshop {

// Finds the one currency that a loyalty shop row is paid in. Loyalty points win: a row that lists
// 500 loyalty and 3 medals costs 500 loyalty, and medals count only when there is no loyalty
// entry. A row with neither, or with no condition at all, comes back as loyalty with the amount
// that Price starts with.
Price memberPrice(int64_t shopID) {
    Price p;
    p.money = objectCateID::LOYAL_POINT;
    const auto cond = AllianceLT::GetShopCond(shopID);
    if (!cond) return p;
    if (auto it = cond->find(objectCateID::LOYAL_POINT); it != cond->end()) {
        p.amount = it->second;
    } else if (auto honour = cond->find(objectCateID::MEDAL_OF_HONOR); honour != cond->end()) {
        p.money = objectCateID::MEDAL_OF_HONOR;
        p.amount = honour->second;
    }
    return p;
}

// Maps 0 to 100 percent onto the counts 1 to `limit`, rounding up. With a limit of 10, 0 gives 1,
// 50 gives ceil(4.5) + 1 = 6 and 100 gives 10. The limit must be at least 1, which sliderEvent
// checks first.
int64_t countAtSlider(int64_t limit, int percent) {
    return static_cast<int64_t>(std::ceil(double(limit - 1) * percent / 100.0)) + 1;
}

// The way back from a count to a slider position, rounding down: 6 of 10 gives floor(5 / 9 * 100)
// = 55, and countAtSlider turns 55 into 6 again. Rounding one way up and the other down is what
// lets the two agree here. A count outside 1 to `limit` gives 0.
int sliderAtCount(int64_t count, int64_t limit) {
    const int64_t c = count - 1, m = limit - 1;
    if (c >= 0 && m > 0 && c <= m) return static_cast<int>(std::floor(double(c) / double(m) * 100));
    // With a limit of 1 there is no range to divide by, so the slider simply stands full.
    if (c == 0 && m == 0) return 100;
    return 0;
}

// Whole items that the money pays for: 250 held at a price of 100 gives 2. A price of zero or less
// gives 0, which avoids a division by zero and means that a row without a price cannot be bought.
int64_t affordable(double held, double price) {
    if (price <= 0) return 0;
    return static_cast<int64_t>(std::floor(held / price));
}

// Lays the cells out in three columns, with four equal gaps across: two at the sides and two
// between. Seven cells need (7 + 2) / 3 = 3 rows, and the height is then three cells, two gaps
// between the rows and one more gap each above and below. With no cells, only the width and the
// gap are filled in.
GridSize gridOf(size_t cells, float cellWidth, float cellHeight) {
    GridSize g;
    g.width = AllianceShopListView::kWidth;
    g.gap = (g.width - 3 * cellWidth) / 4;
    if (cells == 0) return g;
    g.rows = static_cast<int>((cells + 2) / 3);
    g.height = cellHeight * g.rows + AllianceShopListView::kRowGap * (g.rows - 1) + 2 * AllianceShopListView::kRowGap;
    return g;
}

}  // namespace allianceshop

// ---- header ----

std::shared_ptr<AllianceShopTitleView> AllianceShopTitleView::create(int64_t cateid) {
    return plat::makeNode<AllianceShopTitleView>(cateid);
}

// Positions are written for reading from the left and mirrored by `x` in Arabic, where the labels
// are also anchored at their right end.
void AllianceShopTitleView::init(int64_t cateid) {
    setName("AllianceShopTitleView");
    const float w = plat::Director::shared().getWinSize().width;
    setContentSize({w, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    auto x = [&](float at) { return arab ? w - at : at; };
    auto bg = WindowParts::stretched("#common_bk_1.png", {w, kHeight});
    bg->setPosition(w / 2, kHeight / 2);
    addChild(bg, -1);
    shopMoneyImage(*this, widgets_, "img_icon", kShopLoyaltyIcon, {x(40), kHeight - 30});
    // The name and the amount start at the same point; placeAmount later moves the amount past the
    // name.
    shopLabel(*this, widgets_, "lab_name", 22, {x(66), kHeight - 30}, {arab ? 1.f : 0.f, 0.5f});
    shopLabel(*this, widgets_, "lab_num", 22, {x(66), kHeight - 30}, {arab ? 1.f : 0.f, 0.5f});
    auto* honour =
        shopMoneyImage(*this, widgets_, "img_honor", DescriptionLT::GetIcon(objectCateID::MEDAL_OF_HONOR).value_or(""),
                       {x(330), kHeight - 30});
    honour->setVisible(false);
    shopLabel(*this, widgets_, "lab_honor_num", 22, {x(356), kHeight - 30}, {arab ? 1.f : 0.f, 0.5f})
        ->setVisible(false);
    auto* describe =
        shopLabel(*this, widgets_, "lab_describe", 24, {x(30), (kHeight - 60) / 2 + 4}, {arab ? 1.f : 0.f, 0.5f});
    describe->setAlignment(arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    auto* help = shopButton(*this, widgets_, "btn_help", "btn_node.png", {46, 46}, {x(w - 40), kHeight - 30});
    help->onButtonClicked(plat::weakly(this, [](AllianceShopTitleView& self, ButtonEvent&) { self.btnHelp(); }));
    // Comes last because it writes into the icon, the name and the amount, which must already be
    // in the store.
    setMoneyType(cateid);
}

// Remembers the currency, which the screen's help button reads to choose its text, and shows its
// icon and name. Any other id is remembered, but the icon and the name stay as they were.
void AllianceShopTitleView::setMoneyType(int64_t cateid) {
    cateid_ = cateid;
    if (cateid == objectCateID::LOYAL_POINT) {
        setMoneyIcon(kShopLoyaltyIcon);
        setMoneyName(DescriptionLT::GetName(objectCateID::LOYAL_POINT));
    } else if (cateid == objectCateID::ALLIANCE_FUND) {
        setMoneyIcon(kShopFundIcon);
        setMoneyName(DescriptionLT::GetName(objectCateID::ALLIANCE_FUND));
    }
}

// Shows the honour pair that init left hidden.
void AllianceShopTitleView::addHonorMoney() {
    widgets_.require("img_honor").setVisible(true);
    widgets_.require("lab_honor_num").setVisible(true);
    // The Arabic header keeps the name; elsewhere the icon says it.
    if (!functionCommon::isArabLanguageVersion()) setMoneyName("");
}

void AllianceShopTitleView::setMoneyIcon(const std::string& icon) {
    showShopMoney(widgets_.require<plat::ui::ImageView>("img_icon"), icon);
}

// The amount's place depends on the width of the name, so each change of the name has to place it
// again.
void AllianceShopTitleView::setMoneyName(const std::string& name) {
    widgets_.require<plat::Label>("lab_name").setString(name);
    placeAmount();
}

// Puts the amount 5 beyond the end of the name. A name 80 wide at x 66 puts the amount at 151, and
// an empty name puts it at 66, right beside the icon. In Arabic the same distance is taken to the
// left.
void AllianceShopTitleView::placeAmount() {
    auto& name = widgets_.require<plat::Label>("lab_name");
    auto& num = widgets_.require<plat::Label>("lab_num");
    const float width = name.getString().empty() ? 0 : name.getContentSize().width + 5;
    const bool arab = functionCommon::isArabLanguageVersion();
    num.setPosition(name.getPositionX() + (arab ? -width : width), name.getPositionY());
}

// A missing value leaves its label as it is, so a caller can update one amount alone.
void AllianceShopTitleView::setMoneyNum(const std::optional<std::string>& num1,
                                        const std::optional<std::string>& num2) {
    if (num1) widgets_.require<plat::Label>("lab_num").setString(*num1);
    if (num2) widgets_.require<plat::Label>("lab_honor_num").setString(*num2);
}

// An empty function is ignored and the earlier callback stays.
void AllianceShopTitleView::setHelpCallBack(std::function<void()> listen) {
    if (listen) help_ = std::move(listen);
}

void AllianceShopTitleView::btnHelp() {
    if (help_) help_();
}

// Tries font sizes from 24 down to 16 and stops at the first whose text, wrapped at 540, is no
// higher than 59. When none fits, the text stays at 16.
void AllianceShopTitleView::setShopDescribe(const std::string& text) {
    auto& l = widgets_.require<plat::Label>("lab_describe");
    l.setString(text);
    for (float size : {24.f, 22.f, 20.f, 18.f, 16.f}) {
        l.setSystemFontSize(size);
        l.setDimensions(540, 0);
        if (l.getContentSize().height <= 59) return;
    }
}

// ---- cells ----

void AllianceTestCell::buildCell() {
    // Both kinds of cell share this set of widgets, and their init calls it before it touches any
    // of them. The count badge and the star start hidden, since not every cell shows them.
    setContentSize({kWidth, kHeight});
    auto* detail = shopButton(*this, widgets_, "btn_detail", "frame_blue_2.png", {kDetailSide, kDetailSide},
                              {kWidth / 2, kHeight - 62});
    // The list beneath scrolls with a drag that starts on a cell.
    detail->setSwallowTouches(false);
    detail->onButtonClicked(plat::weakly(this, [](AllianceTestCell& self, ButtonEvent&) { self.btnDetailCheck(); }));
    shopImage(*this, widgets_, "img_obj_icon", "na.png", {kWidth / 2, kHeight - 62});
    auto* badge = shopImage(*this, widgets_, "img_obj_num_bg", "number_bk_6.png", {30, kHeight - 108});
    badge->setVisible(false);
    shopLabel(*this, widgets_, "lab_obj_num", 23, {30, kHeight - 108})->setVisible(false);
    auto bar = WindowParts::stretched("number_bk_new_2.png", {130, 40});
    bar->setPosition(kWidth / 2, 58);
    addChild(bar);
    shopMoneyImage(*this, widgets_, "img_icon", kShopLoyaltyIcon, {22, 58});
    shopLabel(*this, widgets_, "lab_num", 23, {46, 58}, {0, 0.5f});
    auto* star = shopImage(*this, widgets_, "img_star", "star_large.png", {14, kHeight - 14});
    star->setScale(0.4f);
    star->setVisible(false);
    shopLabel(*this, widgets_, "lab_star_num", 20, {30, kHeight - 14}, {0, 0.5f})->setVisible(false);
    auto* name = shopLabel(*this, widgets_, "lab_des", 20, {kWidth / 2, 20});
    name->setDimensions(148, 0);
    name->setAlignment(plat::TextHAlignment::Center);
}

// Without an icon the present one stays, which after buildCell is the loyalty coin.
void AllianceTestCell::setMoneyIcon(const std::optional<std::string>& icon, std::optional<float> scale) {
    if (icon) showShopMoney(widgets_.require<plat::ui::ImageView>("img_icon"), *icon, scale);
}

void AllianceTestCell::setObjectIcon(const std::optional<std::string>& icon) {
    if (icon) widgets_.require<plat::ui::ImageView>("img_obj_icon").loadTexture(*icon);
}

// Both button states get the same frame; otherwise a press would bring back the frame the button
// was made with.
void AllianceTestCell::setObjectFrame(const std::optional<std::string>& frame) {
    if (!frame) return;
    auto& b = widgets_.require<UIPushButton>("btn_detail");
    b.setButtonImage("normal", {*frame});
    b.setButtonImage("pressed", {*frame});
}

// A price of zero or less is shown as an empty text. The sizes are tried again from 23 at each
// call, so a shorter price after a refresh gets its large font back, and one that fits at no size
// stays at 16.
void AllianceTestCell::setMoneyNum(double num) {
    auto& l = widgets_.require<plat::Label>("lab_num");
    l.setString(num > 0 ? shopThousands(num) : "");
    // A long price keeps to the bar, right of its icon.
    for (float size : {23.f, 20.f, 18.f, 16.f}) {
        l.setSystemFontSize(size);
        if (l.getContentSize().width <= kPriceWidth) break;
    }
}

// The badge and its number appear together, and only for a count above zero. A missing count and a
// count of 0 look the same on the cell.
void AllianceTestCell::setObjectNum(std::optional<int64_t> num) {
    const bool shown = num && *num > 0;
    widgets_.require("img_obj_num_bg").setVisible(shown);
    auto& l = widgets_.require<plat::Label>("lab_obj_num");
    l.setVisible(shown);
    if (shown) l.setString(shopThousands(double(*num)));
}

void AllianceTestCell::setStarNum(int64_t num) {
    widgets_.require<plat::Label>("lab_star_num").setString(num > 0 ? shopThousands(double(num)) : "0");
}

// The font goes back to 20 before measuring, because a refresh may find it at 14 from an earlier,
// longer name. A name higher than 30 once wrapped drops to 14.
void AllianceTestCell::setDescText(const std::string& text) {
    auto& l = widgets_.require<plat::Label>("lab_des");
    l.setSystemFontSize(20);
    l.setString(text);
    if (l.getContentSize().height > 30) l.setSystemFontSize(14);
}

std::shared_ptr<AllianceShopCell> AllianceShopCell::create(const AllianceExtLogic::ShopEntry& entry) {
    return plat::makeNode<AllianceShopCell>(entry);
}

void AllianceShopCell::init(const AllianceExtLogic::ShopEntry& entry) {
    setName("AllianceShopCell");
    entry_ = entry;
    buildCell();
    // The grid's probe cell, which only gives the size, names no row.
    if (entry_.key != 0) refreshView();
}

// memberPrice names the currency as well as the amount, so the icon and the number always come
// from the same condition. The medal is drawn at 0.8 of the usual side, 36 * 0.8 = 28.8.
void AllianceShopCell::refreshView() {
    const auto price = allianceshop::memberPrice(entry_.key);
    if (price.money == objectCateID::LOYAL_POINT)
        setMoneyIcon(kShopLoyaltyIcon);
    else
        setMoneyIcon(DescriptionLT::GetIcon(objectCateID::MEDAL_OF_HONOR), 0.8f);
    setMoneyNum(price.amount);
    setObjectIcon(DescriptionLT::GetIcon(entry_.key));
    setDescText(DescriptionLT::GetName(entry_.key));
    setObjectFrame(shopGivenFrame(entry_.key));
    setObjectNum(entry_.value);
}

// Opens the loyalty pop-up with the row's key. A cell without a row does nothing.
void AllianceShopCell::btnDetailCheck() {
    if (entry_.key == 0) return;
    functionCommon::addWidgetToCurWindow(AllianceLoyaltyShopBuyView::create(entry_.key),
                                         functionCommon::PopupZ::kWindow);
}

std::shared_ptr<AllianceCatalogueCell> AllianceCatalogueCell::create(int64_t shopID) {
    return plat::makeNode<AllianceCatalogueCell>(shopID);
}

// The id is stored before refreshView reads it, and the star widgets, hidden by buildCell, are
// turned on for this kind of cell. An id of 0 marks a cell that is only measured.
void AllianceCatalogueCell::init(int64_t shopID) {
    setName("AllianceCatalogueCell");
    shopID_ = shopID;
    buildCell();
    widgets_.require("img_star").setVisible(true);
    widgets_.require("lab_star_num").setVisible(true);
    if (shopID_ != 0) refreshView();
}

void AllianceCatalogueCell::refreshView() {
    setMoneyIcon(std::string(kShopFundIcon));
    // Without an alliance fund entry the price stays 0, and setMoneyNum then shows nothing.
    double price = 0;
    if (auto cond = AllianceLT::GetShopCond(shopID_))
        if (auto it = cond->find(objectCateID::ALLIANCE_FUND); it != cond->end()) price = it->second;
    setMoneyNum(price);
    setObjectIcon(DescriptionLT::GetIcon(shopID_));
    setDescText(DescriptionLT::GetName(shopID_));
    // The frame follows the id of the item's icon, whereas the loyalty cell takes it from the item
    // that the row gives.
    setObjectFrame(functionCommon::getEquipCellBg1(DescriptionLT::GetIconID(shopID_).value_or(0)));
    setObjectNum(std::nullopt);
    const auto* marks = AllianceExtLogic::GetfavesMarkInfo(shopID_);
    // The list of players who marked the item is copied, so the cell does not depend on the record
    // after this. No record counts as no marks and shows 0.
    players_ = marks ? marks->playerList : std::vector<int64_t>{};
    setStarNum(int64_t(players_.size()));
}

// The member's rank decides the pop-up: those with the right to use the fund shop can buy, and the
// others can only mark the item.
void AllianceCatalogueCell::btnDetailCheck() {
    if (shopID_ == 0) return;
    std::shared_ptr<plat::Node> pop;
    if (mgr<AllianceBaseMgr>().CheckPositionAuthority("UseAllianceFundShop"))
        pop = AllianceFundShopBuyView::create(shopID_);
    else
        pop = AllianceShopMarkView::create(shopID_);
    functionCommon::addWidgetToCurWindow(pop, functionCommon::PopupZ::kWindow);
}

// ---- grid ----

std::shared_ptr<AllianceShopListView> AllianceShopListView::create(std::vector<AllianceExtLogic::ShopEntry> itemList) {
    return plat::makeNode<AllianceShopListView>(std::move(itemList));
}

// Only stores the items. Nothing is measured or drawn until setCellWidget supplies the maker.
void AllianceShopListView::init(std::vector<AllianceExtLogic::ShopEntry> itemList) {
    setName("AllianceShopListView");
    items_ = std::move(itemList);
}

// Sizes the grid and starts to fill it. The maker is first called with null for a sample cell that
// is measured and dropped, so a maker must cope with null. If it returns nothing, the grid keeps
// its size and stays empty.
void AllianceShopListView::setCellWidget(CellMaker maker) {
    if (!maker) return;
    maker_ = std::move(maker);
    auto probe = maker_(nullptr);
    if (!probe) return;
    cellW_ = probe->getContentSize().width;
    cellH_ = probe->getContentSize().height;
    // The full size is set before the first cell is added, so the list can place this grid while
    // it is still filling.
    grid_ = allianceshop::gridOf(items_.size(), cellW_, cellH_);
    setContentSize({grid_.width, grid_.height});
    startAdding();
}

// Does nothing while a fill is running, so repeated calls cannot start a second timer that would
// add cells alongside the first.
void AllianceShopListView::startAdding() {
    if (items_.empty() || !maker_ || fill_.active()) return;
    fill_ = schedule([this](double) { addNext(); }, kFillStep);
}

// Adds one cell at each tick. The number of cells so far is the index of the next item, so a fill
// that was stopped goes on where it left off.
void AllianceShopListView::addNext() {
    if (cells_.size() >= items_.size()) {
        fill_.cancel();
        return;
    }
    const size_t i = cells_.size();
    auto cell = maker_(&items_[i]);
    // readingColumn picks the column out of three, and the row is the whole part of `i` / 3, so
    // item 4 is in row 1. Rows run downwards from the top: in a grid of two rows, the lower one
    // ends up exactly one row gap above the bottom edge.
    const float column = float(functionCommon::readingColumn(i, 3)), row = float(i / 3);
    cell->setPosition(grid_.gap + column * (cellW_ + grid_.gap),
                      grid_.height - kRowGap - row * (cellH_ + kRowGap) - cellH_);
    addChild(cell);
    cells_.push_back(cell);
    if (cells_.size() >= items_.size()) fill_.cancel();
}

// Refreshes the cells that are already there. With none yet, it starts the fill instead; a cell
// added later reads the current data when it is made.
void AllianceShopListView::refreshView() {
    if (cells_.empty()) return startAdding();
    for (const auto& c : cells_) c->refreshView();
}

// The timer's function holds a raw `this`, so it is stopped before the node is cleaned up.
void AllianceShopListView::onCleanup() {
    fill_.cancel();
    plat::Node::onCleanup();
}

// ---- buy pop-up ----

void AllianceShopBuyLayer::init(int64_t shopid) {
    // The id comes first because initData looks everything up by it. initWidget must run before
    // initData, which finds the widgets by name. The two buying pop-ups extend initData: they call
    // the shared part and then set the currency, the price, the stock and the limit.
    shopid_ = shopid;
    price_ = 0;
    initWindow({i18nText("alliance_shop"), std::string("Large"), std::nullopt, false});
    setName("AllianceShopBuyLayer");
    initWidget();
    initData();
}

void AllianceShopBuyLayer::initWidget() {
    auto* view = contentView();
    const auto size = getViewSize();
    const bool arab = functionCommon::isArabLanguageVersion();
    auto x = [&](float at) { return arab ? size.width - at : at; };
    const float top = size.height;
    shopImage(*view, widgets_, "img_obj_frame", "frame_blue_2.png", {x(80), top - 80});
    shopImage(*view, widgets_, "img_obj", "na.png", {x(80), top - 80});
    shopLabel(*view, widgets_, "lab_name", 26, {x(160), top - 40}, {arab ? 1.f : 0.f, 0.5f});
    auto* describe = shopLabel(*view, widgets_, "lab_describe", 20, {x(160), top - 60}, {arab ? 1.f : 0.f, 1});
    describe->setDimensions(size.width - 190, 0);
    describe->setAlignment(arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    shopLabel(*view, widgets_, "lab_have_num", 22, {x(40), top - 170}, {arab ? 1.f : 0.f, 0.5f});
    // Stays hidden unless the pop-up is for the alliance fund, which turns it on in its own
    // initData.
    shopLabel(*view, widgets_, "lab_star_num", 22, {x(40), top - 200}, {arab ? 1.f : 0.f, 0.5f})->setVisible(false);
    const float row = 150;
    // The count row reads from the right in Arabic, as every slider: the
    // minus where the count starts, the plus where it ends.
    auto* reduce = shopButton(*view, widgets_, "btn_reduce", "btn_reduce.png", {50, 50}, {x(60), row});
    functionCommon::bindButton(reduce, this, &AllianceShopBuyLayer::btnReduceCheck);
    auto* add = shopButton(*view, widgets_, "btn_add", "btn_add.png", {50, 50}, {x(size.width - 60), row});
    functionCommon::bindButton(add, this, &AllianceShopBuyLayer::btnAddCheck);
    auto s = plat::ui::Slider::create("slider_bar.png", "slider_ball.png");
    s->setName("slider_num");
    s->setContentSize({size.width - 200, 30});
    s->setPosition(size.width / 2, row);
    look::fillInReadingDirection(*s);
    s->setPercent(0);
    // A moved slider goes through sliderEvent, which turns the percentage into a count.
    s->addEventListener([this](plat::ui::Slider& sl, plat::ui::Slider::EventType) { sliderEvent(sl.getPercent()); });
    slider_ = s.get();
    view->addChild(s);
    widgets_.put("slider_num", *slider_);
    shopLabel(*view, widgets_, "lab_buy_num", 24, {size.width / 2, row - 40});
    // The price read from its icon: at its right in Arabic.
    shopMoneyImage(*view, widgets_, "img_money", kShopLoyaltyIcon, {x(size.width / 2 - 60), 50});
    shopLabel(*view, widgets_, "lab_buy_take", 24, {x(size.width / 2 - 35), 50}, {arab ? 1.f : 0.f, 0.5f});
    auto* buy = shopButton(*view, widgets_, "btn_buy", "btn_blue.png", {180, 60}, {x(size.width - 120), 50});
    buy->setButtonLabelString(i18nText("items_lab_buy"));
    functionCommon::bindButton(buy, this, &AllianceShopBuyLayer::btnBuyCheck);
}

void AllianceShopBuyLayer::initData() {
    // The shared part fills in the picture, frame, name and description; nothing here depends on
    // the currency.
    widgets_.require<plat::ui::ImageView>("img_obj").loadTexture(DescriptionLT::GetIcon(shopid_).value_or("na.png"));
    widgets_.require<plat::ui::ImageView>("img_obj_frame").loadTexture(shopGivenFrame(shopid_));
    auto& name = widgets_.require<plat::Label>("lab_name");
    name.setString(DescriptionLT::GetName(shopid_));
    // Takes the first size at which the name is at most 400 wide, or 16 when none is.
    for (float size : {26.f, 24.f, 22.f, 20.f, 18.f, 16.f}) {
        name.setSystemFontSize(size);
        if (name.getContentSize().width <= 400) break;
    }
    widgets_.require<plat::Label>("lab_describe").setString(DescriptionLT::GetDes(shopid_).value_or(""));
}

// Keeps "no stock entry" apart from "none left": a missing number gives `stocked_` false, while 0
// gives `stocked_` true, and both store 0. The loyalty pop-up treats the first as no stock limit
// and the second as sold out.
void AllianceShopBuyLayer::setHaveNum(std::optional<int64_t> num) {
    stocked_ = num.has_value();
    have_num_ = num.value_or(0);
    widgets_.require<plat::Label>("lab_have_num")
        .setString(i18nText("items_lab_alliance_own", {{"num", shopThousands(double(have_num_))}}));
}

void AllianceShopBuyLayer::enableControls(bool on) {
    for (const char* b : {"btn_buy", "btn_reduce", "btn_add"}) widgets_.require<UIPushButton>(b).setButtonEnabled(on);
    slider_->setEnabled(on);
}

// The buttons, the slider, the startup and the currency events all set the count here, so the
// count, the total and the slider stay in step. Callers pass a number within the limit; it is not
// checked against it here.
void AllianceShopBuyLayer::setBuyNum(int64_t num) {
    auto& take = widgets_.require<plat::Label>("lab_buy_take");
    auto& count = widgets_.require<plat::Label>("lab_buy_num");
    // Nothing can be bought: the price of a single item is shown in red and the controls are off.
    // `buy_num_` is left alone, so moneyChanged can return to the earlier count once there is
    // money again.
    if (num <= 0) {
        take.setTextColor(macros::COLOR_RED);
        setMoneyNum(price_);
        count.setString("0");
        enableControls(false);
        return;
    }
    take.setTextColor(plat::colors::White);
    // Controls stay off while an answer is awaited, even if a count is set in the meantime.
    enableControls(!waiting_);
    buy_num_ = num;
    count.setString(std::to_string(buy_num_));
    setMoneyNum(price_ * double(buy_num_));
    updateSlider();
}

void AllianceShopBuyLayer::updateSlider() { slider_->setPercent(allianceshop::sliderAtCount(buy_num_, limit_num_)); }

// The slider settles on the position of the count it gave: with a limit of 10, a drag to 50 makes
// the count 6, and updateSlider then moves the slider to 55. Without a positive limit there is no
// count to derive, so the event is dropped.
void AllianceShopBuyLayer::sliderEvent(int percent) {
    if (limit_num_ <= 0 || waiting_) return;
    setBuyNum(allianceshop::countAtSlider(limit_num_, percent));
}

void AllianceShopBuyLayer::btnReduceCheck() {
    // The count goes no lower than 1; 0 appears only when nothing can be bought.
    if (waiting_ || buy_num_ <= 1) return;
    setBuyNum(buy_num_ - 1);
}

void AllianceShopBuyLayer::btnAddCheck() {
    if (waiting_ || buy_num_ >= limit_num_) return;
    setBuyNum(buy_num_ + 1);
}

void AllianceShopBuyLayer::btnBuyCheck() {
    auto& ext = mgr<AllianceExtMgr>();
    // The limit is tested again because `buy_num_` can outlive it: when the limit falls to 0, the
    // old count is still stored. A request already out in the manager also blocks the purchase,
    // whichever pop-up sent it.
    if (waiting_ || buy_num_ <= 0 || buy_num_ > limit_num_ || ext.shopRequestOut()) return;
    ext.GetAllianceShopItem(shopid_, buy_num_);
    // Held until the answer, so that one tap buys once; then it closes.
    waiting_ = true;
    enableControls(false);
    // Asks the manager at each interval whether the request is still out. The window closes when
    // it no longer is, without looking at how the purchase went.
    poll_ = schedule(
        [this](double) {
            if (mgr<AllianceExtMgr>().shopRequestOut()) return;
            poll_.cancel();
            closeWindow();
        },
        kAnswerPoll);
}

void AllianceShopBuyLayer::setMoneyIcon(const std::string& icon, std::optional<float> scale) {
    showShopMoney(widgets_.require<plat::ui::ImageView>("img_money"), icon, scale);
}

void AllianceShopBuyLayer::setMoneyNum(double num) {
    widgets_.require<plat::Label>("lab_buy_take").setString(shopThousands(std::floor(num)));
}

// Needs `price_` to be set beforehand. A price of zero or less is logged and gives a maximum of 0.
void AllianceShopBuyLayer::updateBuyMaxNum(double moneyNum) {
    if (price_ <= 0) plat::logWarnf("AllianceShopBuyLayer: shop row {} has no price; it sells none", shopid_);
    max_num_ = allianceshop::affordable(moneyNum, price_);
}

// Works out the limit anew and keeps the chosen count where it still fits. With a price of 100 and
// 5 chosen, money falling to 250 gives a limit of 2 and the count becomes 2. While a purchase is
// waiting, nothing is touched.
void AllianceShopBuyLayer::moneyChanged() {
    if (waiting_) return;
    updateBuyMaxNum(moneyHeld());
    updateLimitBuyNum();
    // The zero case must be split off, since std::clamp needs its lower bound to be no greater
    // than its upper one.
    if (limit_num_ <= 0)
        setBuyNum(0);
    else
        setBuyNum(std::clamp<int64_t>(buy_num_, 1, limit_num_));
}

// The poll and the listeners call back into this window through `this`, so both end before the
// base class cleans up.
void AllianceShopBuyLayer::onCleanup() {
    poll_.cancel();
    listening_.clear();
    WindowBase::onCleanup();
}

std::shared_ptr<AllianceLoyaltyShopBuyView> AllianceLoyaltyShopBuyView::create(int64_t shopid) {
    auto view = plat::makeNode<AllianceLoyaltyShopBuyView>(shopid);
    // Replaces the name that the shared init gave.
    view->setName("AllianceLoyaltyShopBuyView");
    return view;
}

// The steps depend on each other: moneyHeld reads `moneyType_`, the affordable number needs
// `price_`, the limit needs that number and the stock, and the first count needs the limit.
void AllianceLoyaltyShopBuyView::initData() {
    AllianceShopBuyLayer::initData();
    const auto price = allianceshop::memberPrice(shopid_);
    moneyType_ = price.money;
    if (moneyType_ == objectCateID::LOYAL_POINT)
        setMoneyIcon(kShopLoyaltyIcon);
    else
        setMoneyIcon(DescriptionLT::GetIcon(objectCateID::MEDAL_OF_HONOR).value_or(""), 0.8f);
    setHaveNum(AllianceExtLogic::GetShopItemCount(shopid_));
    setPrice();
    updateBuyMaxNum(moneyHeld());
    // The member's loyalty and honour reach the alliance rows, and their
    // event, whichever message carried them.
    listening_ += mgr<AllianceBaseMgr>().addCateIDEventListener<AllianceBaseMgr::CurrencyChanged>(
        objectCateID::LOYAL_POINT, [this] { moneyChanged(); });
    updateLimitBuyNum();
    // Starts with one item when any can be bought, and otherwise in the switched-off state.
    setBuyNum(limit_num_ > 0 ? 1 : 0);
}

// Reads the currency that this row is priced in. An honour value that has not arrived counts as 0,
// so nothing can be bought with it yet.
double AllianceLoyaltyShopBuyView::moneyHeld() const {
    const auto held = AllianceExtLogic::GetAllianceLoyalty();
    return moneyType_ == objectCateID::LOYAL_POINT ? double(held.loyalty) : double(held.honor.value_or(0));
}

void AllianceLoyaltyShopBuyView::setPrice() { price_ = allianceshop::memberPrice(shopid_).amount; }

// The limit is the smaller of what is in stock and what the money pays for: 3 in stock with money
// for 5 gives 3. Without a stock entry the stock line is hidden and the money alone decides.
void AllianceLoyaltyShopBuyView::updateLimitBuyNum() {
    auto& stock = widgets_.require("lab_have_num");
    if (!stocked_) {
        stock.setVisible(false);
        limit_num_ = max_num_;
    } else if (have_num_ <= 0) {
        // Sold out: the stock entry is there with none left.
        stock.setVisible(true);
        limit_num_ = 0;
    } else {
        stock.setVisible(true);
        limit_num_ = std::min(have_num_, max_num_);
    }
}

// The loyalty-shop row that a catalogue entry stocks.
std::optional<int64_t> catalogueStockOf(int64_t shopid) {
    // Goes by the first item that the entry gives and reads the count under that item's key. An
    // entry that gives nothing has no stock, which differs from a stock of 0.
    const auto result = AllianceLT::GetShopResult(shopid);
    if (!result || result->empty()) return std::nullopt;
    return AllianceExtLogic::GetShopItemCount(result->front().key);
}

std::shared_ptr<AllianceFundShopBuyView> AllianceFundShopBuyView::create(int64_t shopid) {
    auto view = plat::makeNode<AllianceFundShopBuyView>(shopid);
    view->setName("AllianceFundShopBuyView");
    return view;
}

// The same order as in the loyalty pop-up: price, affordable number, limit, then the first count.
// The stock shown is that of the loyalty shop row which this purchase fills.
void AllianceFundShopBuyView::initData() {
    AllianceShopBuyLayer::initData();
    setMoneyIcon(kShopFundIcon);
    setHaveNum(catalogueStockOf(shopid_));
    setPrice();
    const auto* marks = AllianceExtLogic::GetfavesMarkInfo(shopid_);
    auto& star = widgets_.require<plat::Label>("lab_star_num");
    star.setVisible(true);
    // Without a record of marks the line shows 0.
    star.setString(i18nText("star_member_num", {{"num", shopThousands(double(marks ? marks->playerList.size() : 0))}}));
    updateBuyMaxNum(moneyHeld());
    listening_ += mgr<AllianceBaseMgr>().addCateIDEventListener<AllianceBaseMgr::CurrencyChanged>(
        objectCateID::ALLIANCE_FUND, [this] { moneyChanged(); });
    updateLimitBuyNum();
    setBuyNum(limit_num_ > 0 ? 1 : 0);
}

double AllianceFundShopBuyView::moneyHeld() const { return double(AllianceExtLogic::GetAllianceFund()); }

void AllianceFundShopBuyView::setPrice() {
    // Reset first, so an entry without an alliance fund price ends at 0 and cannot be bought.
    price_ = 0;
    if (auto cond = AllianceLT::GetShopCond(shopid_))
        if (auto it = cond->find(objectCateID::ALLIANCE_FUND); it != cond->end()) price_ = it->second;
}

// The stock is shown for information and does not limit the purchase; only the alliance fund does.
void AllianceFundShopBuyView::updateLimitBuyNum() {
    widgets_.require("lab_have_num").setVisible(true);
    limit_num_ = max_num_;
}

std::shared_ptr<AllianceShopMarkView> AllianceShopMarkView::create(int64_t shopid) {
    return plat::makeNode<AllianceShopMarkView>(shopid);
}

void AllianceShopMarkView::init(int64_t shopid) {
    shopid_ = shopid;
    initWindow({i18nText("alliance_shop"), std::string("Large"), std::nullopt, false});
    setName("AllianceShopMarkView");
    // Only its buttons and the back key close it.
    setOutsideTap([] {});
    auto* view = contentView();
    const auto size = getViewSize();
    const float top = size.height;
    shopImage(*view, widgets_, "img_obj_frame",
              functionCommon::getEquipCellBg1(DescriptionLT::GetIconID(shopid_).value_or(0)), {80, top - 80});
    shopImage(*view, widgets_, "img_obj", DescriptionLT::GetIcon(shopid_).value_or("na.png"), {80, top - 80});
    shopLabel(*view, widgets_, "lab_name", 26, {160, top - 40}, {0, 0.5f})->setString(DescriptionLT::GetName(shopid_));
    auto* describe = shopLabel(*view, widgets_, "lab_describe", 20, {160, top - 60}, {0, 1});
    describe->setDimensions(size.width - 190, 0);
    describe->setString(DescriptionLT::GetDes(shopid_).value_or(""));
    shopLabel(*view, widgets_, "lab_have_num", 22, {40, top - 170}, {0, 0.5f})
        ->setString(i18nText("items_lab_alliance_own",
                             {{"num", shopThousands(double(catalogueStockOf(shopid_).value_or(0)))}}));
    const auto* marks = AllianceExtLogic::GetfavesMarkInfo(shopid_);
    // Copied before the star and the button are made, because ownMark searches this list to choose
    // the star's colour and the button's text.
    player_list_ = marks ? marks->playerList : std::vector<int64_t>{};
    shopLabel(*view, widgets_, "lab_star_num", 22, {80, top - 200}, {0, 0.5f})
        ->setString(i18nText("star_member_num", {{"num", shopThousands(double(player_list_.size()))}}));
    auto* star = shopImage(*view, widgets_, "img_star", "star_large.png", {50, top - 200});
    star->setScale(0.5f);
    // The star is tinted blue while the player has not marked the item, and keeps its own colour
    // once they have.
    if (!ownMark()) star->setColor(plat::Color{80, 140, 255});
    shopLabel(*view, widgets_, "lab_member_desc", 20, {size.width / 2, top - 235})
        ->setString(i18nText("star_member_desc"));
    auto list = plat::ui::ListView::create(plat::Size{600, top - 360});
    list->setName("listview_member");
    list->setPosition((size.width - 600) / 2, 100);
    members_ = list.get();
    view->addChild(list);
    widgets_.put("listview_member", *members_);
    auto* mark = shopButton(*view, widgets_, "btn_mark", "btn_blue.png", {180, 60}, {size.width / 2, 50});
    mark->setButtonLabelString(i18nText(ownMark() ? "alliance_shop_unmark" : "alliance_shop_mark"));
    functionCommon::bindButton(mark, this, &AllianceShopMarkView::btnMarkCallback);
    fillMembers();
}

// The player's own mark is simply the presence of their id in the list, so it reflects the time
// when the window opened.
bool AllianceShopMarkView::ownMark() const {
    const int64_t self = mgr<PlayerMgr>().GetPlayerid();
    return std::find(player_list_.begin(), player_list_.end(), self) != player_list_.end();
}

// Shows the names three to a row: seven players are taken in steps 0, 3 and 6, the last with one
// name. `nameRows_` holds the same names as the rows on screen, in the same order.
void AllianceShopMarkView::fillMembers() {
    members_->removeAllItems();
    nameRows_.clear();
    for (size_t at = 0; at < player_list_.size(); at += 3) {
        std::vector<std::string> names(3);
        bool any = false;
        for (size_t k = 0; k < 3 && at + k < player_list_.size(); ++k) {
            // A player not cached yet is asked for and leaves an empty place.
            if (auto data = mgr<OtherMgr>().GetPlayerData(player_list_[at + k])) {
                names[k] = data->playerName;
                any = any || !names[k].empty();
            }
        }
        // A group of three without a single known name gets no row at all.
        if (!any) continue;
        auto row = factory::newNode();
        row->setContentSize({600, 40});
        // Fractions of the row's width of 600, so the names are centred at 120, 300 and 480. A
        // missing name leaves its place empty and the others keep their columns.
        const float places[] = {0.2f, 0.5f, 0.8f};
        for (size_t k = 0; k < 3; ++k) {
            if (names[k].empty()) continue;
            auto l = factory::newLabel(names[k], 24, plat::Color{255, 255, 255});
            l->setPosition(600 * places[k], 20);
            row->addChild(l);
        }
        nameRows_.push_back(names);
        members_->pushBackCustomItem(row);
    }
}

// One button both marks and unmarks, as ownMark decides. A tap is ignored while this window is
// polling or while the manager has any shop request out.
void AllianceShopMarkView::btnMarkCallback() {
    auto& ext = mgr<AllianceExtMgr>();
    if (poll_.active() || ext.shopRequestOut()) return;
    if (ownMark())
        ext.CancleMarkFeavesShopItem(shopid_);
    else
        ext.MarkFeavesShopItem(shopid_);
    // Held until the answer, so that one tap marks once; then it closes.
    widgets_.require<UIPushButton>("btn_mark").setButtonEnabled(false);
    // The same wait as in the buying pop-up, at the same interval: it closes as soon as the
    // request is no longer out, whatever the answer was.
    poll_ = schedule(
        [this](double) {
            if (mgr<AllianceExtMgr>().shopRequestOut()) return;
            poll_.cancel();
            closeWindow();
        },
        AllianceShopBuyLayer::kAnswerPoll);
}

void AllianceShopMarkView::onCleanup() {
    // Stops the poll, whose function would otherwise call into a window that is gone.
    poll_.cancel();
    WindowBase::onCleanup();
}

// ---- screens ----

void AllianceShopBaseController::bindWidget() {
    SimpleControllerBase::bindWidget();
    // The header pointer marks that the widgets exist, so a repeated call does not build them
    // again.
    if (widget_title_) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const float top = win.height - look::kTitleBarHeight;
    auto header = AllianceShopTitleView::create();
    header->setPosition(0, top - AllianceShopTitleView::kHeight);
    // The header's help button is routed to the screen, which chooses the text by the header's
    // currency.
    header->setHelpCallBack([this] { btnHelpCheck(); });
    header->setShopDescribe(i18nText("alliance_shop_desc"));
    widget_title_ = header.get();
    addChild(header, 2);
    factory::ListParams p;
    // The list fills the space from the bottom of the window up to the lower edge of the header.
    p.viewRect = plat::Rect(0, 0, win.width, top - AllianceShopTitleView::kHeight);
    auto list = factory::newListView(p);
    list->setName("listview");
    listview_ = list.get();
    addChild(list, 1);
}

void AllianceShopBaseController::translateWidget() {
    SimpleControllerBase::translateWidget();
    setTitle(i18nText("alliance_shop"));
}

// Every row, title or grid, goes through here, so `rows_` keeps the order of the list. Its
// pointers own nothing.
void AllianceShopBaseController::appendRow(const std::shared_ptr<plat::Node>& row) {
    rows_.push_back(row.get());
    listview_->insertCustomItem(row);
}

void AllianceShopBaseController::clearRows() {
    // The pointers are dropped before the list lets go of the nodes, so `rows_` never points at a
    // removed row.
    rows_.clear();
    listview_->removeAllItems();
}

// `flag` decides whether the background strip is visible: a missing value or true shows it, false
// hides it. The title itself appears either way.
void AllianceShopBaseController::addSubTitleWidget(const std::string& text, std::optional<bool> flag) {
    const float w = plat::Director::shared().getWinSize().width;
    auto row = factory::newNode();
    row->setName("section_title");
    row->setContentSize({w, kShopSectionHeight});
    auto bg = WindowParts::stretched("#common_bk_1.png", {w, kShopSectionHeight});
    bg->setPosition(w / 2, kShopSectionHeight / 2);
    row->addChild(bg, -1);
    // The top line sits over every section but the first.
    bg->setVisible(flag.value_or(true));
    auto l = factory::newLabel(text, 24, plat::Color{255, 205, 2});
    l->setName("lab_title");
    l->setPosition(w / 2, kShopSectionHeight / 2);
    row->addChild(l);
    appendRow(row);
}

void AllianceShopBaseController::setAllianceMoneyType() { widget_title_->addHonorMoney(); }

void AllianceShopBaseController::addShopList(const std::vector<AllianceExtLogic::ShopEntry>&) {}

// Explains the currency that the header is set to. Before there is a header, or with any other
// currency, no window opens.
void AllianceShopBaseController::btnHelpCheck() {
    WindowWithALabel::LabelParam p;
    const int64_t kind = widget_title_ ? widget_title_->cateid() : 0;
    if (kind == objectCateID::LOYAL_POINT) {
        p.title = i18nText("alliance_help_loyal_title");
        p.content = i18nText("alliance_help_loyal_desc");
    } else if (kind == objectCateID::ALLIANCE_FUND) {
        p.title = i18nText("alliance_help_found_title");
        p.content = i18nText("alliance_help_found_desc");
    } else {
        return;
    }
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(p), functionCommon::PopupZ::kWindow);
}

std::shared_ptr<AllianceShopController> AllianceShopController::create() {
    return plat::makeNode<AllianceShopController>();
}

void AllianceShopController::init() {
    setName("AllianceShopController");
    listening_ += mgr<AllianceExtMgr>().addModuleEventListener<AllianceExtMgr::ShopChanged>(
        [this](const AllianceExtMgr::ShopChanged& e) {
            // The same event also reports on the other shop, which does not concern this screen.
            if (e.managerID != objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM) return;
            // Each event its own rebuild, gone with the screen.
            own(scheduleOnce([this] { refreshShopList(); }, kRebuildDelay));
        });
}

// The header must have its currency before the amounts are written. The listener is added after
// the first update and repeats it with each change of the loyalty points.
void AllianceShopController::viewDidLoad() {
    AllianceShopBaseController::viewDidLoad();
    widget_title_->setMoneyType(objectCateID::LOYAL_POINT);
    updateLoyaltyPoints();
    listening_ += mgr<AllianceBaseMgr>().addCateIDEventListener<AllianceBaseMgr::CurrencyChanged>(
        objectCateID::LOYAL_POINT, [this] { updateLoyaltyPoints(); });
    refreshShopList();
    // Has to follow setMoneyType: outside Arabic it clears the currency's name to make room for
    // the honour amount, and setMoneyType would write the name back.
    setAllianceMoneyType();
}

// Throws all rows away and builds them again from the current item lists. An event that comes
// before the list exists is ignored.
void AllianceShopController::refreshShopList() {
    if (!listview_) return;
    ++rebuilds_;
    clearRows();
    shop_list_ = AllianceExtLogic::GetAllianceShopItemList();
    // Makes exactly three lists whatever came back, so the loop can index 0 to 2; missing ones are
    // added empty.
    shop_list_.resize(3);
    struct Section {
        const char* title;
        std::optional<bool> flag;
    };
    // Matched to the item lists by position, so the two orders must agree. Only the first section
    // hides its strip.
    const Section sections[] = {{"basic_gain", false}, {"shop_items", std::nullopt}, {"design_page", std::nullopt}};
    for (size_t i = 0; i < 3; ++i) {
        // An empty section gets neither a title nor a grid.
        if (shop_list_[i].empty()) continue;
        addSubTitleWidget(i18nText(sections[i].title), sections[i].flag);
        addShopList(shop_list_[i]);
    }
    listview_->reload();
}

void AllianceShopController::addShopList(const std::vector<AllianceExtLogic::ShopEntry>& list) {
    auto grid = AllianceShopListView::create(list);
    // The grid passes null for its sample cell, which then gets a default entry.
    grid->setCellWidget([](const AllianceExtLogic::ShopEntry* e) -> std::shared_ptr<AllianceTestCell> {
        return AllianceShopCell::create(e ? *e : AllianceExtLogic::ShopEntry{});
    });
    appendRow(grid);
}

// Honour that has not arrived is passed as a missing value, so its label keeps its text instead of
// showing 0.
void AllianceShopController::updateLoyaltyPoints() {
    if (!widget_title_) return;
    const auto held = AllianceExtLogic::GetAllianceLoyalty();
    widget_title_->setMoneyNum(
        shopThousands(double(held.loyalty)),
        held.honor ? std::optional<std::string>(shopThousands(double(*held.honor))) : std::nullopt);
}

void AllianceShopController::onCleanup() {
    AllianceShopBaseController::onCleanup();
    // The listeners capture a raw `this`, so they must not outlive the screen.
    listening_.clear();
}

std::shared_ptr<AllianceCatalogueController> AllianceCatalogueController::create() {
    return plat::makeNode<AllianceCatalogueController>();
}

// Listens from the start, before the list is built; refreshShopList returns early until there is
// one.
void AllianceCatalogueController::init() {
    setName("AllianceCatalogueController");
    listening_ += mgr<AllianceExtMgr>().addModuleEventListener<AllianceExtMgr::ShopChanged>(
        [this](const AllianceExtMgr::ShopChanged& e) {
            if (e.managerID != objectCateID::ALLIANCE_FUND_SHOP_ITME) return;
            // A mark's answer redraws the stars in place; a shop answer rebuilds.
            if (e.type == "REFRESHLIST") {
                // Each grid redraws its own cells, so the rows stay and only their contents
                // change.
                for (auto* g : grids_) g->refreshView();
                return;
            }
            refreshShopList();
        });
}

// Sets the currency first, then the amount, and builds the rows once the listener is in place.
// Unlike the loyalty shop, it leaves the honour pair hidden.
void AllianceCatalogueController::viewDidLoad() {
    AllianceShopBaseController::viewDidLoad();
    widget_title_->setMoneyType(objectCateID::ALLIANCE_FUND);
    updateFund();
    listening_ += mgr<AllianceBaseMgr>().addCateIDEventListener<AllianceBaseMgr::CurrencyChanged>(
        objectCateID::ALLIANCE_FUND, [this] { updateFund(); });
    refreshShopList();
}

void AllianceCatalogueController::updateFund() {
    if (!widget_title_) return;
    // 0 while the own alliance row is on its way; its arrival redraws.
    widget_title_->setMoneyNum(shopThousands(double(AllianceExtLogic::GetAllianceFund())));
}

void AllianceCatalogueController::refreshShopList() {
    if (!listview_) return;
    clearRows();
    // These pointers refer to grids that clearRows has just taken out of the list, so they are
    // dropped before anything can refresh them.
    grids_.clear();
    const char* titles[] = {"battle", "treasure", "hero", "speed_up"};
    // Tabs count from 1 and titles from 0, so tab 3 takes titles[2], "hero". A tab with no items
    // is skipped together with its title, and tab 1 is the one without a strip.
    for (int tab = 1; tab <= 4; ++tab) {
        const auto* ids = AllianceExtLogic::GetAllianceFundShopItemList(tab);
        if (!ids || ids->empty()) continue;
        addSubTitleWidget(i18nText(titles[tab - 1]), tab != 1);
        std::vector<AllianceExtLogic::ShopEntry> list;
        // The ids are wrapped as shop entries so that both screens can share the grid. The
        // catalogue's cells read only the key; the count of 0 is just a filler.
        for (int64_t id : *ids) list.push_back({id, 0, std::nullopt});
        addShopList(list);
    }
    listview_->reload();
}

void AllianceCatalogueController::addShopList(const std::vector<AllianceExtLogic::ShopEntry>& list) {
    auto grid = AllianceShopListView::create(list);
    grid->setCellWidget([](const AllianceExtLogic::ShopEntry* e) -> std::shared_ptr<AllianceTestCell> {
        return AllianceCatalogueCell::create(e ? e->key : 0);
    });
    // Kept beside `rows_`, which also holds the section titles, so a refresh can reach the grids
    // alone.
    grids_.push_back(grid.get());
    appendRow(grid);
}

void AllianceCatalogueController::onCleanup() {
    AllianceShopBaseController::onCleanup();
    listening_.clear();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(catalogueRegistration){
    "AllianceCatalogueController", ScreenKind::Screen,
    [](const plat::Record&) { return AllianceCatalogueController::create(); },
    ScreenOptions().demo("{}").fills("listview")};
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AllianceShopController", ScreenKind::Screen, [](const plat::Record&) { return AllianceShopController::create(); },
    ScreenOptions().demo("{}").fills("listview")};
}  // namespace

}  // namespace varo
