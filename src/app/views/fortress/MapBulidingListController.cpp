/*
 * Draws the screen that puts an alliance turret on one map tile, and sends the build request.
 * Setup loads the layout, hooks the buttons, subscribes to turret-list and alliance changes and
 * then fills the wheel, whose selection sets the current kind. Selections and both events lead to
 * one redraw, which collects fund, fortress level, limits and costs, has the build rules judge
 * them, and rebuilds the condition rows and button states. A build tap passes only while its
 * button is enabled and nothing was sent; it then sends the request and pops the screen. The sent
 * flag ties the two paths together, since later redraws must keep the buttons off.
 */
#include "app/views/fortress/MapBulidingListController.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/building/BuildingCellLayer.h"
#include "app/kit/building/ResourceCellLayer.h"
#include "app/kit/lists/CircleScroll.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/fortress/TurretWindows.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr float kMapWheelWidth = 260;
constexpr float kWheelBottomGap = 10;
// Used twice: it sets the selection panel's height on the screen and limits the wheel's height, so
// a change here moves both.
constexpr float kMapTopReserve = 110;  // the title bar and the top strip

}  // namespace

// ---- one condition row ----

std::shared_ptr<MapBulidResLayer> MapBulidResLayer::create(const Row& row) {
    return plat::makeNode<MapBulidResLayer>(row);
}

// The row data is stored before the layout loads, so row() answers even when loading fails; the
// layer then stays empty and has no size.
void MapBulidResLayer::init(const Row& row) {
    setName("MapBulidResLayer");
    row_ = row;
    auto loaded = factory::loadLayer(ResourceCellLayer::kLayout, &widgets_);
    if (!loaded) return;
    loaded->root->setTouchEnabled(false);
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    // The layout is borrowed from the resource cell, and these widgets have no part in a condition
    // row.
    for (const char* hidden : {"lab_queue_full", "lab_queue_time", "btn_getresource"})
        widgets_.require(hidden).setVisible(false);
    auto* icon = widgets_.get<plat::ui::ImageView>("img_icon");
    if (icon) {
        icon->loadTexture(row.name);
        const float natural = icon->getContentSize().width;
        // Only the fund icon (tag 1) is fitted to a width: a picture 100 wide gets scale 0.4, one
        // 200 wide gets 0.2. A width of 0 falls back to scale 1 instead of dividing by zero. The
        // other icons keep their natural size.
        icon->setScale(row.tag == 1 && natural > 0 ? kFundIconWidth / natural : 1.0f);
    }
    auto* label = widgets_.get<plat::ui::Text>("lab_name");
    if (label) {
        label->setString(row.text);
        // An unmet condition is what the alliance lacks: the game's red,
        // outlined so that it reads on the rows' dark ground.
        look::showShortfall(*label, !row.met);
    }
    auto* mark = widgets_.get<plat::ui::ImageView>("img_yes");
    if (mark) mark->loadTexture(row.met ? ResourceCellLayer::kYes : ResourceCellLayer::kNo);
    // The row is laid out here, so the Arabic version mirrors it here: the
    // icon and the text start at the right, the mark ends at the left.
    functionCommon::setAraVersionbPosition(
        {{icon, mirrorkind::mAnchor, false}, {label, mirrorkind::mLabel, true}, {mark, mirrorkind::mAnchor, false}});
}

// Reads the label itself rather than the stored row, so it reports what is drawn, and an empty
// string when there is no label.
std::string MapBulidResLayer::text() const {
    auto* label = widgets_.get<plat::ui::Text>("lab_name");
    return label ? label->getString() : std::string();
}

std::string MapBulidResLayer::markImage() const {
    auto* mark = widgets_.get<plat::ui::ImageView>("img_yes");
    return mark ? mark->getImage() : std::string();
}

// ---- the screen ----

const std::vector<int64_t>& MapBulidingListController::kinds() {
    static const std::vector<int64_t> list{turretbuild::kTurretID};
    return list;
}

std::shared_ptr<MapBulidingListController> MapBulidingListController::create(const MapPoint& point) {
    return plat::makeNode<MapBulidingListController>(point);
}

UIPushButton* MapBulidingListController::fundButton() const { return widgets_.get<UIPushButton>("btn_fund"); }
UIPushButton* MapBulidingListController::goldButton() const { return widgets_.get<UIPushButton>("btn_gold"); }

// Counts from 0 in the order of kinds(), unlike selectItem, which counts from 1. An index past the
// end gives null.
BuildingCellLayer* MapBulidingListController::cell(size_t index) const {
    return index < cells_.size() ? cells_[index].get() : nullptr;
}

void MapBulidingListController::init(const MapPoint& point) {
    setName(kName);
    point_ = point;
    // Without the layout nothing further is set up: no listeners, no wheel, and the kind stays 0,
    // which turns refreshSelection and build into no-ops.
    if (!loadFullWindowLayout(kLayout, widgets_)) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    if (auto* selection = widgets_.get("panel_selection"))
        selection->setPosition(selection->getPositionX(),
                               win.height - kMapTopReserve - selection->getContentSize().height);
    translateWidget();
    functionCommon::registerButtonEvent(
        fundButton(), plat::weakly(this, [](MapBulidingListController& s, UIButton&) { s.btnFund(); }));
    functionCommon::registerButtonEvent(
        goldButton(), plat::weakly(this, [](MapBulidingListController& s, UIButton&) { s.btnGold(); }));
    functionCommon::registerButtonEvent(
        widgets_.get<UIPushButton>("btn_info"),
        plat::weakly(this, [](MapBulidingListController& s, UIButton&) { s.btnInfo(); }));
    // A turret list that arrives while the screen stands (the one the
    // pop-up asked for, or a later one) brings the count the rows show.
    listening_ +=
        mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::GetAllianceTurretList&) { refreshSelection(); });
    // Read once and kept: the same id filters the alliance events below and goes out with the
    // build request.
    allianceID_ = mgr<AllianceBaseMgr>().GetAllianceID();
    // The alliance's record, asked for by the first drawing when it was not
    // at hand, brings the fund: the fund row then shows it, not 0.
    listening_ += mgr<AllianceBaseMgr>().addModuleEventListener([this](const AllianceBaseMgr::AllianceChanged& e) {
        if (e.aid == allianceID_) refreshSelection();
    });
    buildWheel();
}

void MapBulidingListController::translateWidget() {
    setTitle(i18nText("building_list"));
    auto put = [this](const char* name, const std::string& text) {
        widgets_.require<plat::ui::Text>(name).setString(text);
    };
    put("lab_info", i18nText("build_condition"));
    put("lab_fund", i18nText("instant_build"));
    put("lab_gold", i18nText("build_now"));
    // Has to follow the lab_fund text above, because the fit measures the caption's width as it
    // stands.
    fitFundCaption();
}

void MapBulidingListController::fitFundCaption() {
    // The fund button's caption keeps to its button's side of the fund's
    // icon, shrunk to that room ("Построить сразу" ran under the icon).
    auto* button = fundButton();
    auto* icon = widgets_.get("img_fund");
    auto* caption = widgets_.get<plat::ui::Text>("lab_fund");
    // The sums below compare the icon's position with half the button's width, which holds only
    // when the icon is a direct child of the button, with x = 0 at its middle.
    if (!button || !icon || !caption || icon->getParent() != button) return;
    constexpr float kGap = 6, kEnd = 12;
    const float half = button->drawnButtonSize().width / 2;
    const float iconHalf = icon->getContentSize().width * std::abs(icon->getScaleX()) / 2;
    const bool iconLeft = icon->getPositionX() <= 0;
    // Example with the icon on the left: a button 200 wide gives half 100; an icon at x -60 and 40
    // wide gives iconHalf 20. The room runs from -60 + 20 + 6 = -34 to 100 - 12 = 88, so the
    // caption is centred at 27 with 122 to fill.
    const float from = iconLeft ? icon->getPositionX() + iconHalf + kGap : -half + kEnd;
    const float to = iconLeft ? half - kEnd : icon->getPositionX() - iconHalf - kGap;
    if (to <= from) return;
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition((from + to) / 2, caption->getPositionY());
    const float width = caption->getContentSize().width;
    // A caption 150 wide in a room of 122 is scaled to about 0.81; a shorter one returns to 1 and
    // is never enlarged.
    caption->setScale(width > to - from ? (to - from) / width : 1.f);
}

void MapBulidingListController::buildWheel() {
    const plat::Size win = plat::Director::shared().getWinSize();
    const auto* info = widgets_.get("panel_building_info");
    const float bottom = info ? info->getContentSize().height + kWheelBottomGap : 350;
    // On a display 1136 high with an info panel of 400, bottom is 410 and the wheel gets 1136 -
    // 410 - 110 = 616. The floor of 200 wins on very short displays, where the wheel then reaches
    // into the top reserve.
    const float height = std::max(200.0f, win.height - bottom - kMapTopReserve);
    wheel_ = CircleScroll::create(plat::Rect(0, 0, kMapWheelWidth, height));
    wheel_->setPosition(0, bottom);
    (contentLayer() ? contentLayer() : this)->addChild(wheel_, 2);
    for (int64_t id : kinds()) {
        auto c = BuildingCellLayer::create();
        // The map mode locks the cell by the fortress level's turret limit.
        c->setBuildingID(id, true, std::nullopt, {}, false, true, true);
        wheel_->pushItem(c);
        // Pushed in step with the wheel's items, so cells_ keeps the order of kinds().
        cells_.push_back(c);
    }
    // The callback is set before the first index is chosen, so a selection reported from that call
    // already reaches selectItem.
    wheel_->setSelectCallBack(plat::weakly(this, [](MapBulidingListController& s, int index) { s.selectItem(index); }));
    wheel_->setSelectIndex(1);
    wheel_->refreshView();
}

void MapBulidingListController::selectItem(int index) {
    // Wheel indexes start at 1, so index 1 is kinds()[0]. Anything outside the list leaves the
    // current kind and the drawing as they were.
    if (index < 1 || index > static_cast<int>(kinds().size())) return;
    kind_ = kinds()[size_t(index - 1)];
    refreshSelection();
}

void MapBulidingListController::refreshSelection() {
    // The listeners are in place before the wheel makes its first selection, so an event can
    // arrive while no kind is chosen.
    if (kind_ == 0) return;
    auto* list = widgets_.get<plat::ui::ListView>("list_condition");
    // Both the list and rows_ are emptied first, as every event redraws from scratch and rows
    // would otherwise pile up.
    if (list) list->removeAllItems();
    rows_.clear();

    turretbuild::Values v;
    if (auto info = mgr<AllianceBaseMgr>().GetAllianceInfo()) v.fund = double(info.value->row.allianceFund);
    auto& map = mgr<WorldMapMgr>();
    v.fortressLv = map.GetFortressDataMaxLv();
    v.limit = static_cast<int64_t>(WorldMapLT::GetFortressBatteryCountLimit(v.fortressLv));
    v.built = static_cast<int64_t>(map.getAllTurretList().size());
    // With no turret level at hand the costs of level 1 are used; a level without a cost entry
    // counts as 0.
    const int64_t buildLv = mgr<AllianceExtMgr>().getTurretMaxLv().value_or(1);
    v.fundCost = WorldMapLT::GetTurretCost(buildLv).value_or(0);
    v.goldCost = WorldMapLT::GetTurretGoldCost(buildLv).value_or(0);
    values_ = v;
    widgets_.require<plat::ui::Text>("lab_gold_cost").setString(functionCommon::plainNumberText(v.goldCost));

    const turretbuild::Gate gate = turretbuild::evaluate(v);
    // The sent flag is checked beside the gate because an event after the tap can redraw the
    // screen, and the gate alone would switch the buttons on again.
    if (auto* b = fundButton()) b->setButtonEnabled(gate.fundButton && !sent_);
    if (auto* b = goldButton()) b->setButtonEnabled(gate.goldButton && !sent_);

    for (const auto& r : gate.rows) {
        MapBulidResLayer::Row row;
        row.name = r.icon;
        row.tag = r.tag;
        row.met = r.met;
        switch (r.tag) {
            case 1:
                row.values1 = v.fundCost;
                row.values2 = v.fund;
                row.text = functionCommon::plainNumberText(v.fundCost) + "/" + functionCommon::plainNumberText(v.fund);
                break;
            case 2:
                row.values2 = double(v.fortressLv);
                // A met row names the fortress level the alliance has, an unmet one the lowest
                // level that is needed.
                row.text = i18nText(r.textKey, {{"level", r.met ? v.fortressLv : turretbuild::kMinFortressLevel}});
                break;
            default:
                row.values1 = double(v.built);
                row.values2 = double(v.limit);
                // With 2 turrets built and a limit of 5, count1 is 2 and count2 is 5.
                row.text = i18nText(r.textKey, {{"count1", v.built}, {"count2", v.limit}});
                break;
        }
        auto layer = MapBulidResLayer::create(row);
        if (list) list->pushBackCustomItem(layer);
        rows_.push_back(layer);
    }
    if (list) list->doLayout();

    widgets_.require<plat::ui::Text>("lab_name").setString(DescriptionLT::GetName(kind_));
    // A kind without an icon leaves the picture that was there before.
    if (auto* picture = widgets_.get<plat::ui::ImageView>("img_building"))
        if (auto icon = DescriptionLT::GetIcon(kind_)) picture->loadTexture(*icon);
}

void MapBulidingListController::btnFund() { build(WholeDefine::turretCreateType::allianceFund); }
void MapBulidingListController::btnGold() { build(WholeDefine::turretCreateType::gold); }

void MapBulidingListController::build(int64_t costType) {
    auto* b = costType == WholeDefine::turretCreateType::gold ? goldButton() : fundButton();
    // The button's enabled state carries the gate's verdict from the last redraw, so the
    // conditions aren't evaluated again here. The kind check lets only the turret through: another
    // kind added to the wheel would be drawn but not sent.
    if (sent_ || kind_ != turretbuild::kTurretID || !b || !b->isButtonEnabled()) return;
    // Set before the request goes out and never reset, so one screen sends at most one build. If
    // there is no navigation controller, the screen stays with both buttons off.
    sent_ = true;
    if (auto* f = fundButton()) f->setButtonEnabled(false);
    if (auto* g = goldButton()) g->setButtonEnabled(false);
    mgr<AllianceExtMgr>().ReqCreateFort(allianceID_, point_, costType);
    if (auto* stack = navigationController()) stack->popViewControllerAnimated(true);
}

void MapBulidingListController::btnInfo() {
    ScreenRegistry::global().open(std::string(TurretDeteilWindow::kName), {{"lv", 1}});
}

void MapBulidingListController::onCleanup() {
    // The listeners hold a plain pointer to this screen, so they are dropped here before the base
    // class cleans up.
    listening_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {point {kingdom, x, y}}: an idle tile by fortress 1003 of the demo
// alliance.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    MapBulidingListController::kName, ScreenKind::Screen,
    [](const plat::Record& args) {
        // Missing or malformed arguments give a default point, and a missing coordinate becomes 0.
        MapPoint p;
        if (args.is_object() && args.contains("point") && args["point"].is_object()) {
            const auto& pt = args["point"];
            p = MapPoint{plat::field<int64_t>(pt, "kingdom", 0), plat::field<int64_t>(pt, "x", 0),
                         plat::field<int64_t>(pt, "y", 0)};
        }
        return MapBulidingListController::create(p);
    },
    // As the hub's opening does: the alliance's turret list is
    // asked first, so the count is the alliance's own.
    ScreenOptions()
        .demo(R"({"point": {"kingdom": 2, "x": 141, "y": 93}})")
        .before([](const plat::Record&) { mgr<WorldMapMgr>().ReqTurretList(); })
        .delay(1)};
}  // namespace

}  // namespace varo
