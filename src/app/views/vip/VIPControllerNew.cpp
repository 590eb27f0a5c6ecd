/*
 * Builds the VIP screen: a header panel with the player's level, points and active time, and below
 * it a pager with one page of buff rows per level. init fills the header from the player's goods
 * counts, then builds the pager, whose touch callback feeds the shown level back to the header's
 * badge pair. After that, goods listeners redraw level and points, a one-second timer redraws the
 * remaining time, and a faster timer fills the pages one by one. The refresh methods find header
 * widgets by name through widgets_, so those names must match the ones buildPanel gives.
 */
#include "app/views/vip/VIPControllerNew.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/objectCate.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/buff/VipLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/page/UIPageViewEx.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"

namespace varo {

namespace {
constexpr const char* kVipSheet = "vipBufftp";
constexpr plat::Color kActiveCyan{0, 223, 229};
// Both are x positions for left-to-right reading. 410 leaves room for the lower badge at 250 and
// the arrow at 330; 315 serves the top level, where those two are hidden.
constexpr float kNextBadgeX = 410, kCentredBadgeX = 315;

// Level and points are read from the player's goods on each call and not kept in the screen, so a
// redraw has no stale copy to show.
int64_t heldVipLevel() { return mgr<PlayerMgr>().GetGoodsCount(objectCateID::VIP_LV); }
int64_t heldVipPoints() { return mgr<PlayerMgr>().GetGoodsCount(objectCateID::VIP_EXP); }
WindowWithALabel::LabelParam labelParam(const char* title, const char* text) {
    WindowWithALabel::LabelParam p;
    p.title = i18nText(title);
    p.content = i18nText(text);
    return p;
}
std::string badgeOf(int64_t level) { return "vip_num" + std::to_string(level) + ".png"; }

// Outside type 1 the fraction is cut off, not rounded: 12.9 shows as 12.
std::string buffValueText(const vip::BuffRow& row, double value) {
    if (row.type == 1) return vip::percentText(value);
    return std::to_string(static_cast<int64_t>(value));
}
}  // namespace

// ---- VIPBuffCell ----

std::shared_ptr<VIPBuffCell> VIPBuffCell::create(const vip::BuffRow& row) { return plat::makeNode<VIPBuffCell>(row); }

// All widgets are created for every row, and those a row has no use for are only hidden. The
// lookup names and the mirroring list at the end are therefore the same for each type.
void VIPBuffCell::init(const vip::BuffRow& row) {
    setName("VIPBuffCell_" + std::to_string(row.key));
    setContentSize({kWidth, kHeight});
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto panel = WindowParts::stretched("spr9_gray_1.png", {kWidth - 10, kHeight - 10});
    panel->setName("panel_buff");
    panel->setPosition(kWidth / 2, kHeight / 2);
    addChild(panel, 0);
    widgets_.put("panel_buff", *panel);
    auto icon = plat::ui::ImageView::create(vip::iconOf(row.key));
    icon->setName("img_icon");
    icon->setContentSize({64, 64});
    icon->setPosition(50, kHeight / 2 + 10);
    addChild(icon, 1);
    widgets_.put("img_icon", *icon);
    std::string name = DescriptionLT::GetName(row.key);
    // A type 4 name is itself the count argument of a text pattern.
    if (row.type == 4) name = i18nText("obj_num", {{"count", name}});
    auto label = WindowParts::label(name, 19, look::kGold,
                                    arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {210, 0});
    label->setName("lab_buff_name");
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(95, kHeight - 42);
    addChild(label, 1);
    widgets_.put("lab_buff_name", *label);
    const bool next = vip::showsNext(row);
    // Type 5 brings its own finished text, which bypasses the number formatting. Type 3 still gets
    // a label here, but it is hidden below.
    auto value1 = factory::newLabel(row.type == 5 ? row.text : buffValueText(row, row.value1), 22, plat::colors::White);
    value1->setName("lab_value1");
    value1->setPosition(140, 40);
    value1->setVisible(row.type != 3);
    addChild(value1, 1);
    widgets_.put("lab_value1", *value1);
    auto arrow = plat::ui::ImageView::create("icon_arrow_green.png");
    arrow->setName("img_arrow");
    arrow->setContentSize({30, 24});
    arrow->setPosition(205, 40);
    arrow->setVisible(next);
    arrow->setRotation(look::arrowTurnForReading());
    addChild(arrow, 1);
    widgets_.put("img_arrow", *arrow);
    auto value2 = factory::newLabel(buffValueText(row, row.value2), 22, plat::Color{120, 230, 90});
    value2->setName("lab_value2");
    value2->setPosition(265, 40);
    value2->setVisible(next);
    addChild(value2, 1);
    widgets_.put("lab_value2", *value2);
    // The positions above are meant for left-to-right reading, so this comes after the last of
    // them; a later setPosition would overwrite its result. A newly added child has to be listed
    // here too.
    functionCommon::setAraVersionbPosition({{icon.get(), "Anchor"},
                                            {label.get(), "Label", true},
                                            {value1.get(), "Anchor"},
                                            {arrow.get(), "Anchor"},
                                            {value2.get(), "Anchor"},
                                            {panel.get(), "Anchor"}});
}

// ---- VIPBuffLayer ----

std::shared_ptr<VIPBuffLayer> VIPBuffLayer::create(int64_t level) {
    std::shared_ptr<VIPBuffLayer> layer(new VIPBuffLayer());
    layer->setName("VIPBuffLayer_" + std::to_string(level));
    const auto rows = vip::rowsOf(level);
    // Two cells share a line, and the division rounds up so that an odd last cell gets its own: 5
    // rows give (5 + 1) / 2 = 3 lines, 0 rows give 0 and a layer without height.
    const size_t lines = (rows.size() + 1) / 2;
    const float height = VIPBuffCell::kHeight * float(lines);
    layer->setContentSize({640, height});
    for (size_t i = 0; i < rows.size(); ++i) {
        auto cell = VIPBuffCell::create(rows[i]);
        // Even indexes go left, odd ones right. y grows upwards, so lines are counted down from
        // the top edge: with 3 lines, cells 0 and 1 sit at 2 * kHeight and cell 4 at 0. i / 2 has
        // to stay an integer division, or the two cells of a line would get different heights.
        cell->setPosition(i % 2 == 0 ? 0 : VIPBuffCell::kWidth, height - VIPBuffCell::kHeight * float(i / 2 + 1));
        // cells_ holds plain pointers; the cells live on as children of the layer.
        layer->cells_.push_back(cell.get());
        layer->addChild(cell);
    }
    return layer;
}

// ---- VIPControllerNew ----

std::shared_ptr<VIPControllerNew> VIPControllerNew::create() { return plat::makeNode<VIPControllerNew>(); }

// The order counts. The content size must be set before buildPanel and initView read it, and the
// header widgets must exist before the refresh calls, timeUpdate and the pager's callback look
// them up.
void VIPControllerNew::init() {
    setName("VIPControllerNew");
    setTitle(i18nText("vip_title"));
    mgr<ResLoadMgr>().loadUITexturePacker(kVipSheet);
    sheet_ = true;
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const float top = win.height - look::kTitleBarHeight;
    buildPanel(top);
    refreshVIPLV();
    // Level 0 has no page, so the badge pair then starts as for page 1, showing badges 1 and 2.
    setImageVip(std::max<int64_t>(heldVipLevel(), 1));
    auto& player = mgr<PlayerMgr>();
    // New points redraw just the bar and its text. A new level also changes the badge and the two
    // level figures, and refreshVIPLV ends by redrawing the bar. Neither listener moves the pager.
    own(player.addObjectIDEventListener(objectCateID::VIP_EXP, 0,
                                        [this](const PlayerMgr::GoodsChanged&) { refreshVIPEXP(); }));
    own(player.addObjectIDEventListener(objectCateID::VIP_LV, 0,
                                        [this](const PlayerMgr::GoodsChanged&) { refreshVIPLV(); }));
    // The tip label is created empty, so it is filled once here without waiting for the timer's
    // first tick.
    timeUpdate();
    timer_ = schedule([this](double) { timeUpdate(); }, 1.0);
    widgets_.get<plat::Label>("lab_VIP_prompt")
        ->setString(i18nText("vip_prompt", {{"point", vip::streakPoints(player.GetSerialLoginDays())}}));
    // The pager takes what is left between the strip of dots at the bottom and the lower edge of
    // the header panel.
    initView(kDotsHeight, top - kPanelHeight - kDotsHeight);
}

// top is the y of the panel's upper edge. Children are placed by their distance below that edge,
// as h minus an offset.
void VIPControllerNew::buildPanel(float top) {
    const float width = getContentSize().width;
    auto panel = plat::ui::Layout::create();
    panel->setName("Player_VIP_New");
    panel->setContentSize({width, kPanelHeight});
    panel->setPosition(0, top - kPanelHeight);
    addChild(panel, 2);
    auto back = WindowParts::stretched("spr9_gray_1.png", {width - 10, kPanelHeight - 6});
    back->setPosition(width / 2, kPanelHeight / 2);
    panel->addChild(back);
    const float h = kPanelHeight;
    // Collects every widget whose place depends on the reading direction, for one mirroring call
    // at the end. The three helpers below add theirs themselves; the background is centred and
    // stays out.
    std::vector<functionCommon::MirrorEntry> mirrored;
    // A size of zero keeps the picture's own: the level badges are figures
    // that read only at their own shape.
    auto image = [&](const char* name, const std::string& file, plat::Size size, plat::Vec2 at) {
        auto view = plat::ui::ImageView::create(file);
        view->setName(name);
        if (size.width > 0) view->setContentSize(size);
        view->setPosition(at);
        panel->addChild(view, 1);
        widgets_.put(name, *view);
        mirrored.push_back({view.get(), "Anchor"});
        return view.get();
    };
    // Labels start without text: init sets the prompt, refreshVIPLV the two level figures,
    // refreshVIPEXP the points and timeUpdate the tip.
    auto label = [&](const char* name, float size, plat::Color color, plat::Vec2 at, float boxWidth = 0) {
        auto text = WindowParts::label("", size, color, plat::TextHAlignment::Center, {boxWidth, 0});
        text->setName(name);
        text->setPosition(at);
        panel->addChild(text, 2);
        widgets_.put(name, *text);
        mirrored.push_back({text.get(), "Anchor"});
        return text.get();
    };
    auto button = [&](const char* name, const char* file, plat::Size size, plat::Vec2 at,
                      void (VIPControllerNew::*tap)()) {
        auto b = UIPushButton::create(file);
        b->setName(name);
        b->setButtonSize(size.width, size.height);
        b->setPosition(at);
        functionCommon::bindButton(b.get(), this, tap);
        panel->addChild(b, 2);
        widgets_.put(name, *b);
        mirrored.push_back({b.get(), "Button"});
        return b.get();
    };

    // The avatar and the bar do not come from the helpers, so each must be put into widgets_ and
    // into mirrored by hand.
    auto avatar = UpdateCustomAvatar::newAvatarView(110);
    avatar->setName("img_VIP_playerheader");
    avatar->setPosition(80, h - 85);
    panel->addChild(avatar, 1);
    widgets_.put("img_VIP_playerheader", *avatar);
    mirrored.push_back({avatar.get(), "Anchor"});
    UpdateCustomAvatar::updateIcon(avatar, mgr<PlayerMgr>().GetIcon(), mgr<PlayerMgr>().GetPlayerid(), 110);
    // Badge 0 is just a starting picture; refreshVIPLV loads the badge of the held level before
    // init ends.
    image("img_display_vip", badgeOf(0), {}, {80, h - 170});
    label("lab_VIP_prompt", 19, plat::colors::White, {370, h - 40}, 400);
    button("btn_more", "btn_node.png", {46, 46}, {605, h - 40}, &VIPControllerNew::btnMoreCallBack);
    label("lab_VIP_grade1", 22, look::kGold, {175, h - 105});
    // The tree's bar, drawn at its width between the two level figures; it
    // fills from the current level's end, the right in the Arabic version.
    auto bar = LoadingBarBase::sized({320, 26});
    bar->setName("LoadingBar_VIP_experience");
    look::fillInReadingDirection(*bar->progressbar());
    bar->setPosition(370, h - 105);
    panel->addChild(bar, 1);
    widgets_.put("LoadingBar_VIP_experience", *bar);
    mirrored.push_back({bar.get(), "Anchor"});
    label("lab_VIP_experience", 18, plat::colors::White, {370, h - 105});
    label("lab_VIP_grade2", 22, look::kGold, {560, h - 105});
    button("btn_VIP_add_btn", "btn_add.png", {44, 44}, {605, h - 105}, &VIPControllerNew::btnAddEXPCallBack);
    button("btn_VIP_hurglass", "icon_vip_unactive.png", {46, 46}, {200, h - 170},
           &VIPControllerNew::btnOpenVIPCallBack);
    // A tap on the time text does the same as the hourglass and arrow buttons on either side of
    // it.
    auto* tip = label("lab_VIP_tip", 20, kActiveCyan, {370, h - 170}, 280);
    tip->setTouchEnabled(true);
    functionCommon::addWidgetTouchEventListener(
        tip, plat::weakly(this, [](VIPControllerNew& self, plat::Node&) { self.btnOpenVIPCallBack(); }));
    button("btn_VIP_arrow1", "icon_arrow_right.png", {40, 40}, {560, h - 170}, &VIPControllerNew::btnOpenVIPCallBack)
        ->setRotation(look::arrowTurnForReading());
    // Badges 1 and 2 are starting pictures as well; setImageVip replaces them and may move the
    // second one.
    image("img_cup_vip", badgeOf(1), {}, {250, h - 245});
    image("img_VIP_arrow2", "icon_arrow_green.png", {40, 30}, {330, h - 245})->setRotation(look::arrowTurnForReading());
    image("img_next_vip", badgeOf(2), {}, {kNextBadgeX, h - 245});
    functionCommon::setAraVersionbPosition(mirrored);
}

void VIPControllerNew::refreshVIPLV() {
    const int64_t level = heldVipLevel();
    const int64_t top = vip::topLevel();
    widgets_.require<plat::ui::ImageView>("img_display_vip").loadTexture(badgeOf(level));
    widgets_.require<plat::Label>("lab_VIP_grade1").setString(std::to_string(level));
    // The right figure is the level being worked towards. With a top level of 10, level 4 shows 4
    // and 5, while level 10 shows 10 on both sides.
    widgets_.require<plat::Label>("lab_VIP_grade2").setString(std::to_string(level >= top ? level : level + 1));
    // Progress is worked out from level and points together, so a level change makes the bar out
    // of date even if the points stay the same.
    refreshVIPEXP();
}

void VIPControllerNew::refreshVIPEXP() {
    const auto progress = vip::progressOf(heldVipLevel(), heldVipPoints());
    widgets_.require<LoadingBarBase>("LoadingBar_VIP_experience").setLBPercent(progress.percent);
    widgets_.require<plat::Label>("lab_VIP_experience").setString(progress.text);
}

// pageLevel is the level of the page in view, not the player's own. With a top level of 10, page 4
// shows badge 4, the arrow and badge 5; page 10 hides the first two and shows badge 10 alone in
// the middle.
void VIPControllerNew::setImageVip(int64_t pageLevel) {
    const int64_t top = vip::topLevel();
    auto* cup = widgets_.get<plat::ui::ImageView>("img_cup_vip");
    auto* arrow = widgets_.get("img_VIP_arrow2");
    auto* next = widgets_.get<plat::ui::ImageView>("img_next_vip");
    const bool atTop = pageLevel >= top;
    cup->setVisible(!atTop);
    arrow->setVisible(!atTop);
    cup->loadTexture(badgeOf(pageLevel));
    next->loadTexture(badgeOf(atTop ? top : pageLevel + 1));
    const float width = next->getParent() ? next->getParent()->getContentSize().width : 640;
    const float x = atTop ? kCentredBadgeX : kNextBadgeX;
    // This overwrites the x that buildPanel's mirroring call set, so the Arabic position is worked
    // out again here. In a panel 640 wide, 410 becomes 230 and 315 becomes 325.
    next->setPosition(functionCommon::isArabLanguageVersion() ? width - x : x, next->getPosition().y);
}

// Runs every second, so the switch between countdown and activation text needs no listener. The
// countdown needs both the active state and a time to show; if either is absent, the activation
// text appears.
void VIPControllerNew::timeUpdate() {
    auto* tip = widgets_.get<plat::Label>("lab_VIP_tip");
    const auto active = VipLogic::GetActiveTime();
    if (VipLogic::IsVipActive() && active) {
        tip->setString(functionCommon::getTimeStringBySeconds(double(active->remaining)));
        tip->setColor(kActiveCyan);
    } else {
        tip->setString(i18nText("TreasureBox_lab_isActivate"));
        tip->setColor(plat::colors::White);
    }
}

void VIPControllerNew::initView(float bottom, float height) {
    const float width = getContentSize().width;
    const int64_t top = vip::topLevel();
    auto dots = plat::ui::Layout::create();
    dots->setName("panel_dots");
    dots->setContentSize({width, kDotsHeight});
    addChild(dots, 2);
    dots_ = dots.get();
    auto strip = WindowParts::stretched("number_bk_2_1.png", {635, kDotsHeight});
    strip->setPosition(width / 2, kDotsHeight / 2);
    dots->addChild(strip);
    const float first = width / 2 + look::pageDotOffset(1, int(top), 30);
    for (int64_t l = 1; l <= top; ++l) {
        auto dot = plat::ui::ImageView::create("icon_dot_gray.png");
        // onTouchPage finds the dot by this name, so the two must be changed together.
        dot->setName("img_dot_" + std::to_string(l));
        dot->setContentSize({20, 20});
        dot->setScale(0.7f);
        dot->setPosition(width / 2 + look::pageDotOffset(int(l), int(top), 30), kDotsHeight / 2);
        dots->addChild(dot, 1);
    }
    // Without levels there is no red dot, which is why onTouchPage tests redDot_ before using it.
    if (top > 0) {
        auto red = plat::ui::ImageView::create("icon_dot_red.png");
        red->setName("img_dot_red");
        red->setContentSize({20, 20});
        red->setScale(0.7f);
        red->setPosition(first, kDotsHeight / 2);
        redDot_ = red.get();
        dots->addChild(red, 2);
    }

    plat::ui::PageView::Params params;
    params.viewRect = plat::Rect(0, bottom, width, height);
    params.bCirc = true;
    auto pages = UIPageViewHorizontal::create(params);
    pages->setName("pageview_vip");
    pages_ = pages.get();
    addChild(pages, 1);
    // The pages are added empty, all of them before reload, and get their lists later. Level l is
    // at index l - 1 in pageItems_ and likewise in layers_.
    for (int64_t l = 1; l <= top; ++l) {
        auto item = pages->newItem();
        item->setName("page_" + std::to_string(l));
        pageItems_.push_back(item.get());
        pages->addItem(item);
    }
    // One empty slot per level, needed before the first addListViewContent call. The max keeps a
    // negative level count from turning into a huge size_t.
    layers_.assign(size_t(std::max<int64_t>(top, 0)), nullptr);
    pages->onTouch(
        plat::weakly(this, [](VIPControllerNew& self, const PageViewEvent& e) { self.onTouchPage(e.pageIdx); }));
    pages->reload(1);
    // At level 0 the pages open on level 1's.
    const int64_t level = std::clamp<int64_t>(heldVipLevel(), 1, std::max<int64_t>(top, 1));
    // The first level of the order is filled at once and the others one per 0.1 second tick, so
    // opening the screen does not build every page in one go. next_ starts at 1 because index 0 is
    // already done.
    order_ = vip::fillOrder(level, top);
    if (!order_.empty()) addListViewContent(order_.front());
    next_ = 1;
    fillTimer_ = schedule([this](double) { updateLoadContent(); }, 0.1);
    pages->gotoPage(int(level));
}

// With 10 entries, nine ticks fill indexes 1 to 9 and the tenth cancels the timer. An empty order
// cancels it on the first tick.
void VIPControllerNew::updateLoadContent() {
    if (next_ >= order_.size()) {
        fillTimer_.cancel();
        return;
    }
    addListViewContent(order_[next_++]);
}

void VIPControllerNew::addListViewContent(int64_t level) {
    // A level out of range or already filled is ignored, so asking twice adds no second list. The
    // range tests must come first, as they protect the index into layers_.
    if (level < 1 || size_t(level) > pageItems_.size() || layers_[size_t(level) - 1]) return;
    plat::Node* item = pageItems_[size_t(level) - 1];
    const plat::Size size = item->getContentSize();
    auto list = plat::ui::ListView::create(size);
    list->setName("list_vip_" + std::to_string(level));
    auto layer = VIPBuffLayer::create(level);
    layers_[size_t(level) - 1] = layer.get();
    list->pushBackCustomItem(layer);
    list->doLayout();
    item->addChild(list);
    filled_.push_back(level);
}

// Null means either that the level has no page or that its page is not filled yet, so callers have
// to test the result.
VIPBuffLayer* VIPControllerNew::pageLayer(int64_t level) const {
    if (level < 1 || size_t(level) > layers_.size()) return nullptr;
    return layers_[size_t(level) - 1];
}

// Page numbers start at 1 and equal the level, so pageIdx serves both as the dot's name and as the
// badge level. The red dot copies the grey dot's position; if no dot has that number, it stays
// where it is.
void VIPControllerNew::onTouchPage(int pageIdx) {
    if (redDot_ && dots_) {
        if (auto* dot = dots_->getChildByName("img_dot_" + std::to_string(pageIdx)))
            redDot_->setPosition(dot->getPosition());
    }
    setImageVip(pageIdx);
}

void VIPControllerNew::btnOpenVIPCallBack() {
    const int64_t shop = objectCateID::VIP_ACTIVITY_SHOP_ITEM;
    navigator().pushViewController(VARO_SCREEN("PropGetController"),
                                   {{"managerid", shop}, {"title", DescriptionLT::GetName(shop)}, {"isCanUse", true}},
                                   false);
}

// At the top level there is no next level to gain points for, so a notice opens in place of the
// shop. The level is read at the tap, which covers a level gained while the screen is open.
void VIPControllerNew::btnAddEXPCallBack() {
    if (heldVipLevel() >= vip::topLevel()) {
        functionCommon::addWidgetToCurWindow(
            WindowWithALabel::create(labelParam("tip_default_title", "recharge_maxlv")), 99);
        return;
    }
    const int64_t shop = objectCateID::VIP_GET_EXP_SHOP_ITEM;
    navigator().pushViewController(VARO_SCREEN("PropGetController"),
                                   {{"managerid", shop}, {"title", DescriptionLT::GetName(shop)}, {"isCanUse", true}},
                                   false);
}

void VIPControllerNew::btnMoreCallBack() {
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(labelParam("btn_title_info", "vip_desc")), 99);
}

// The timers stop first, as their callbacks use this screen's widgets and pages. sheet_ pairs the
// one load in init with one unload, so a second cleanup does not unload the sheet again. The base
// class cleans up last.
void VIPControllerNew::onCleanup() {
    fillTimer_.cancel();
    timer_.cancel();
    if (sheet_) mgr<ResLoadMgr>().unloadUITexturePacker(kVipSheet);
    sheet_ = false;
    SimpleControllerBase::onCleanup();
}

namespace {
// Makes the screen available by name to code that does not include this class. The opening record
// is ignored, so parameters passed when opening it have no effect.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"VIPControllerNew", ScreenKind::Screen,
                                                        [](const plat::Record&) { return VIPControllerNew::create(); },
                                                        ScreenOptions().delay(1)};
}  // namespace

}  // namespace varo
