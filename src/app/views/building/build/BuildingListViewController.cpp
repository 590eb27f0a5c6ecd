/*
 * Runs a build screen where a wheel picks a building type and the rest of the page follows the
 * pick. showBuildingList fills the wheel and hooks it to selectItem, which stores the choice and
 * then updates the buttons, the grids, the queue row and the tutorial hooks, in that order. Build
 * states and costs come from BuildingLogic::IsCanUpgradeBuilding, asked again on every refresh. A
 * build tap ends in the private create, which raises sent_, sends the request and leaves; a
 * BuildingChanged event lowers sent_ again.
 */
#include "app/views/building/build/BuildingListViewController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/building/BuildScreens.h"
#include "app/kit/building/BuildingCellLayer.h"
#include "app/kit/building/BuildingInfoController.h"
#include "app/kit/lists/CircleScroll.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/util/I18n.h"
#include "app/views/building/build/BuildingCellView.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

namespace OS = StateDefine::OperateState;
namespace guide = WholeDefine::guideID;

// The grids fill the band from 130 to 540, so the list is 410 high; the wheel starts a spacer
// above it, at 550.
constexpr float kGridTop = 540, kGridBottom = 130, kSpacer = 10;
constexpr float kOlderWheelWidth = 260, kOlderTopReserve = 110;

// The instant button's step of the tutorial by the type asked for.
const std::map<int64_t, std::pair<int64_t, int64_t>>& instantGuides() {
    // Keyed by building type, with the guide and its step as the value: 21000 gives op_BuildFarm,
    // step 4. The table is built once, on the first call.
    static const std::map<int64_t, std::pair<int64_t, int64_t>> table{
        {21000, {guide::op_BuildFarm, 4}},  {20002, {guide::op_BuildBarrack, 5}}, {20009, {guide::op_BuildAcademy, 5}},
        {20017, {guide::op_BuildArmor, 5}}, {20007, {guide::op_BuildForge, 5}},
    };
    return table;
}
// The build button's steps, and the guides told, in this order.
constexpr std::pair<int64_t, int64_t> kOlderBuildGuides[] = {
    {guide::op_Market, 4},     {guide::op_WarHalls, 4},     {guide::op_Embassy, 4},    {guide::op_HeroExpAltar, 4},
    {guide::op_BuildStone, 5}, {guide::op_Loggingfield, 4}, {guide::op_Storehouse, 5}, {guide::op_BuildAirfield, 5}};

void showListWidget(const WidgetStore& w, const char* name, bool shown) { w.require(name).setVisible(shown); }

// One row of a grid: `perRow` cells side by side across the screen.
std::shared_ptr<plat::ui::Layout> gridRow(const std::vector<std::shared_ptr<BuildingCellView>>& cells, size_t perRow,
                                          float width) {
    // Scales cells down to their slot but never up. With a width of 640 and four per row a slot is
    // 160, so a cell 200 wide gets scale 0.8 and one 120 wide keeps 1.
    auto row = plat::ui::Layout::create();
    const float slot = width / float(perRow);
    float height = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const plat::Size size = cells[i]->getContentSize();
        // The inner max keeps a cell that reports no width from causing a division by zero.
        const float scale = std::min(1.0f, slot / std::max(1.0f, size.width));
        cells[i]->setScale(scale);
        cells[i]->setPosition(slot * float(i), 0);
        // The row is as high as its tallest cell after scaling, so a shrunken cell leaves no gap
        // above it.
        height = std::max(height, size.height * scale);
        row->addChild(cells[i]);
    }
    row->setContentSize({width, height});
    return row;
}

}  // namespace

std::shared_ptr<BuildingListViewController> BuildingListViewController::create(std::optional<int64_t> type) {
    return plat::makeNode<BuildingListViewController>(type);
}

// Null when the layout has no button of that name, which is why the callers test the result before
// using it.
UIPushButton* BuildingListViewController::button(const char* name) const { return widgets_.get<UIPushButton>(name); }

void BuildingListViewController::init(std::optional<int64_t> type) {
    setName("BuildingListViewController");
    // This is the type asked for, and it stays fixed while the wheel turns; the selected type is
    // kept apart in oid_.
    curBuildingID_ = type.value_or(kDefaultType);
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // Children go into the content layer where there is one, else onto the screen itself; the
    // wheel and the queue row make the same choice later.
    plat::Node* parent = contentLayer() ? contentLayer() : this;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setContentSize(win);
        parent->addChild(loaded->root);
    }
    grids_ = plat::ui::ListView::create({win.width, kGridTop - kGridBottom});
    grids_->setPosition(0, kGridBottom);
    parent->addChild(grids_, 1);
    // Has to follow loadLayer, which fills widgets_ with the labels named here.
    translateWidget();

    using Self = BuildingListViewController;
    for (auto [name, action] : {std::pair{"btn_bulide", &Self::btnNormalCallback},
                                {"btn_bulidFast", &Self::btnNowCallback},
                                {"btn_upgrade_now", &Self::btnInstantCallback},
                                {"btn_building_info", &Self::btnShowBuildingInfo}})
        functionCommon::registerButtonEvent(button(name),
                                            plat::weakly(this, [action](Self& s, UIButton&) { (s.*action)(); }));
    // Only design drawings matter among the goods: other changes in the bag leave the buttons as
    // they are.
    listening_ += mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) {
        if (buildscreens::isDesignDrawing(e.id.ObjectID)) refreshUpgradeBtn();
    });
    // Acts only while a request of this screen is out. The flag must drop before the refresh,
    // because refreshUpgradeBtn keeps every build button disabled as long as sent_ is set.
    listening_ += mgr<CityMgr>().addModuleEventListener<CityMgr::BuildingChanged>([this] {
        if (!sent_) return;
        sent_ = false;
        refreshUpgradeBtn();
    });
}

void BuildingListViewController::translateWidget() {
    setTitle(i18nText("building_list"));
    setText(widgets_, "Label_5", i18nText("btn_title_build"));
    // Only a starting caption: setCellposition sets Label_6 again for each selected building.
    setText(widgets_, "Label_6", i18nText("instant_build"));
    setText(widgets_, "Label_19", i18nText("instant_build"));
}

// Stores the side and the slot, then builds the wheel from the types BuildingLogic lists for that
// side. The position is kept because create sends it with the request.
void BuildingListViewController::showBuildingList(bool isInner, int64_t position) {
    isInner_ = isInner;
    position_ = position;
    const plat::Size win = plat::Director::shared().getWinSize();
    const float bottom = kGridTop + kSpacer;
    // The wheel takes the height left above the grids, less 110 at the top, but at least 200. A
    // window 1136 high gives 1136 - 550 - 110 = 476; one 800 high would give 140 and so gets 200.
    wheel_ = CircleScroll::create(
        plat::Rect(0, 0, kOlderWheelWidth, std::max(200.0f, win.height - bottom - kOlderTopReserve)));
    wheel_->setPosition(0, bottom);
    (contentLayer() ? contentLayer() : this)->addChild(wheel_, 2);
    // Wheel indexes count from 1, as at is raised before use. If the type asked for is third in
    // the list, initial becomes 3; if it is not listed, the first entry is chosen.
    int at = 0, initial = 1;
    for (const auto& entry : BuildingLogic::GetCreateBuildingList(isInner)) {
        ++at;
        if (entry.BuildID == curBuildingID_) initial = at;
        auto cell = BuildingCellLayer::create();
        auto* stack = navigationController();
        // The cell gets a weak pointer, so it does not keep the navigation stack alive; without a
        // stack the pointer stays empty.
        std::weak_ptr<UINavigationController> nav;
        if (stack) nav = std::static_pointer_cast<UINavigationController>(stack->shared_from_this());
        cell->setBuildingID(entry.BuildID, entry.isCanCreate, position, nav, isInner, true, false);
        wheel_->pushItem(cell);
        // Maps the wheel's index back to a building type; selectItem relies on it and ignores an
        // index that has no entry.
        cellListItem_[at] = entry.BuildID;
        itemList_[entry.BuildID] = cell;
    }
    // The callback is set before the index, so that a selection the wheel reports from here on
    // reaches selectItem.
    wheel_->setSelectCallBack(plat::weakly(this, [](BuildingListViewController& s, int i) { s.selectItem(i); }));
    wheel_->setSelectIndex(initial);
    wheel_->refreshView();
}

void BuildingListViewController::selectItem(int index) {
    // A repeated report of the same index stops here, which spares rebuilding the grids and
    // telling the guides again.
    if (index_ == index) return;
    auto it = cellListItem_.find(index);
    if (it == cellListItem_.end()) return;
    // Both fields must be set before the calls below: refreshUpgradeBtn returns at once without an
    // index, and the others read oid_.
    index_ = index;
    oid_ = it->second;
    // The resource buildings have a picture of their own; the rest their
    // level-1 model.
    const std::string picture = oid_ >= 21000 && oid_ <= 21004
                                    ? std::to_string(oid_) + "_4.png"
                                    : BuildLT::GetModelID(oid_, 1).value_or(std::to_string(oid_)) + ".png";
    widgets_.require<plat::ui::ImageView>("img_bigBulid").loadTexture(picture);
    setText(widgets_, "lab_name", DescriptionLT::GetName(oid_));
    refreshUpgradeBtn();
    setCellposition();
    // Comes after refreshUpgradeBtn, because addGuide looks at whether the build button is
    // visible.
    addGuide();
}

// Rebuilds the grids for the selected type, then decides whether the fast button offers an instant
// build or leads to the gold design, the diamond page. Ends by refreshing the queue row.
void BuildingListViewController::setCellposition() {
    grids_->removeAllItems();
    // grid_ holds plain pointers that own nothing, so it has to be emptied together with the rows
    // that carry the cells.
    grid_.clear();
    isDiamondPage_ = false;
    const auto check = BuildingLogic::IsCanUpgradeBuilding(oid_);
    const float width = grids_->getContentSize().width;
    auto spacer = plat::ui::Layout::create();
    spacer->setContentSize({width, kSpacer});
    grids_->pushBackCustomItem(spacer);
    // Cuts the cells into rows of perRow and records them in grid_ in the same order. Seven cells
    // at four per row make rows of four and three; an empty group adds no row.
    auto addGrid = [&](std::vector<std::shared_ptr<BuildingCellView>> cells, size_t perRow) {
        for (size_t from = 0; from < cells.size(); from += perRow) {
            std::vector<std::shared_ptr<BuildingCellView>> row(
                cells.begin() + long(from), cells.begin() + long(std::min(cells.size(), from + perRow)));
            for (auto& c : row) grid_.push_back(c.get());
            grids_->pushBackCustomItem(gridRow(row, perRow, width));
        }
    };
    std::vector<std::shared_ptr<BuildingCellView>> resources, rewards, prerequisites;
    for (const auto& [id, line] : check.record.ResourceCond) {
        // Entries without a positive id get no cell.
        if (id <= 0) continue;
        auto c = BuildingCellView::create(false);
        c->setCondition(id, line.stock, line.needed);
        resources.push_back(c);
    }
    for (const auto& [id, value] : check.record.Reward) {
        auto c = BuildingCellView::create();
        c->setReward(id, value);
        rewards.push_back(c);
    }
    bool diamond = false;
    for (const auto& [id, line] : check.record.Preposition) {
        auto c = BuildingCellView::create();
        c->setBuildCondition(id, line.stock, line.needed);
        prerequisites.push_back(c);
        // Needing the gold design makes this a diamond page, except on desktop, where the usual
        // instant button stays.
        if (id == buildscreens::kGoldDesign && !buildscreens::isDesktop()) diamond = true;
    }
    // The order of these three calls is the order that gridCells promises.
    addGrid(resources, 4);
    addGrid(rewards, 3);
    addGrid(prerequisites, 2);
    grids_->doLayout();
    if (diamond) {
        isDiamondPage_ = true;
        // selectItem refreshed the buttons before this page's flag was known, so the fast button
        // is enabled here, unless a request is still out.
        if (auto* b = button("btn_bulidFast")) b->setButtonEnabled(!sent_);
        setText(widgets_, "Label_6", i18nText("btn_title_getresource"));
        widgets_.require<plat::ui::ImageView>("img_jingbi1")
            .loadTexture(DescriptionLT::GetIcon(buildscreens::kGoldDesign).value_or(""));
    } else {
        setText(widgets_, "Label_6", i18nText("instant_build"));
        widgets_.require<plat::ui::ImageView>("img_jingbi1").loadTexture("icon_price.png");
    }
    // The diamond page has no gold price to show, as its button opens another screen and builds
    // nothing.
    showListWidget(widgets_, "lab_bulidPrice", !isDiamondPage_);
    showListWidget(widgets_, "Label_6", true);
    setQueueposition();
}

void BuildingListViewController::setQueueposition() {
    // The old row goes first, so repeated calls never leave two rows on the screen.
    if (queueRow_) {
        queueRow_->removeFromParent(true);
        queueRow_.reset();
    }
    const auto check = BuildingLogic::IsCanUpgradeBuilding(oid_);
    // NotCond is the state in which nothing stands in the way of building, so the queue row is
    // left out even if an end time is present.
    const bool shown = !check.record.EndTime.empty() && check.state != OS::NotCond;
    if (shown) {
        queueRow_ = BuildingCellView::create();
        queueRow_->setBuildQueue(check.record.EndTime, WholeDefine::QueueType::BuildingProQue);
        // Keeps the row's y plus its height at 140: a row 60 high sits at 80, and a higher one
        // reaches further down.
        queueRow_->setPosition(20, kGridBottom - queueRow_->getContentSize().height + 10);
        (contentLayer() ? contentLayer() : this)->addChild(queueRow_, 3);
    }
    // The build time and its icon give way to the queue row and come back when it is gone.
    showListWidget(widgets_, "lab_real_time", !shown);
    showListWidget(widgets_, "img_time", !shown);
}

// Sets the time, the price and the three buttons from the current state. It also runs from the
// listeners, which can fire before anything is selected; oid_ is still 0 then, hence the test of
// index_.
void BuildingListViewController::refreshUpgradeBtn() {
    if (!index_) return;
    const auto check = BuildingLogic::IsCanUpgradeBuilding(oid_);
    setText(widgets_, "lab_real_time", buildscreens::timeText(check.record.RealTime));
    const std::string price = buildscreens::priceText(buildscreens::instantGold(check.record));
    // The same price goes to two labels, one for each form of the instant button.
    setText(widgets_, "lab_bulidPrice", price);
    setText(widgets_, "lab_bulidPrice2", price);
    struct Row {
        bool build, fast, now;  // shown and enabled; the now button alone otherwise hidden
    };
    Row row{false, false, false};
    bool alone = false;
    // NotCond allows both ways of building, and a full queue leaves only the instant one. Short
    // resources swap the pair for the single button. In any other state the pair is shown but
    // disabled, apart from the fast button on a diamond page.
    switch (check.state) {
        case OS::NotCond:
            row = {true, true, false};
            break;
        case OS::QueueFull:
            row = {false, true, false};
            break;
        case OS::ResourceLack:
            row = {false, false, true};
            alone = true;
            break;
        default:
            break;
    }
    auto set = [&](const char* name, bool shown, bool enabled) {
        if (auto* b = button(name)) {
            b->setVisible(shown);
            // An outstanding request overrides the state, so a refresh cannot open a button for a
            // second send.
            b->setButtonEnabled(enabled && !sent_);
        }
    };
    set("btn_bulide", !alone, row.build);
    set("btn_bulidFast", !alone, row.fast || (isDiamondPage_ && !alone));
    set("btn_upgrade_now", alone, row.now);
    // The time panel under the single button, else beside the two.
    if (auto* panel = widgets_.get("panel_really_time")) {
        const float w = plat::Director::shared().getWinSize().width;
        // Centred when alone: a panel 300 wide in a window of 640 goes to x = 170. Beside the pair
        // x is fixed at 220.
        panel->setPosition(alone ? (w - panel->getContentSize().width) / 2 : 220, 110);
    }
}

void BuildingListViewController::btnNormalCallback() {
    auto* b = button("btn_bulide");
    // The handler tests the button's state itself and does not count on the tap having done so;
    // btnNowCallback does the same because the tutorial calls it directly.
    if (sent_ || !index_ || !b || !b->isVisible() || !b->isButtonEnabled()) return;
    create(WholeDefine::ProductionMode::PM_Resources);
}

void BuildingListViewController::btnNowCallback() {
    auto* b = button("btn_bulidFast");
    if (sent_ || !index_ || !b || !b->isVisible() || !b->isButtonEnabled()) return;
    // On a diamond page nothing is sent, so sent_ stays down and the button can be used again.
    if (isDiamondPage_) {
        ScreenRegistry::global().open(VARO_SCREEN("FBSharedController"), {{"tab", "REWARD"}});
        return;
    }
    create(WholeDefine::ProductionMode::PM_Replace);
}

void BuildingListViewController::btnInstantCallback() {
    auto* b = button("btn_upgrade_now");
    if (sent_ || !index_ || !b || !b->isVisible() || !b->isButtonEnabled()) return;
    // Same mode as the fast button; this one is shown only when resources are short.
    create(WholeDefine::ProductionMode::PM_Replace);
}

void BuildingListViewController::btnShowBuildingInfo() {
    if (!index_) return;
    const auto page = MoreInfoLogic::GetMoreInfo(oid_);
    // A type with no information opens no window.
    if (page.empty()) return;
    NewStyleFormParam p;
    p.title = DescriptionLT::GetName(oid_);
    p.info = infoSectionsOf(page);
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(p)), 99);
}

// Shares its name with the static factory. A call with a mode picks this one, since an integer
// fits int64_t better than std::optional<int64_t>.
void BuildingListViewController::create(int64_t mode) {
    // Raised before the request goes out, so that a BuildingChanged event arriving during the call
    // finds it set and can lower it.
    sent_ = true;
    for (const char* name : {"btn_bulide", "btn_bulidFast", "btn_upgrade_now"})
        if (auto* b = button(name)) b->setButtonEnabled(false);
    mgr<CityMgr>().CreateBuilding(oid_, position_, mode);
    functionCommon::popToMain();
}

void BuildingListViewController::addGuide() {
    auto& guides = mgr<GuideMgr>();
    // Through the same checks as a tap.
    if (auto it = instantGuides().find(curBuildingID_); it != instantGuides().end())
        guides.SetGuideWidget(
            it->second.first, it->second.second, button("btn_bulidFast"),
            plat::weakly(this, [](BuildingListViewController& s, plat::Node&) { s.btnNowCallback(); }));
    if (auto* build = button("btn_bulide"); build && build->isVisible())
        for (const auto& [id, step] : kOlderBuildGuides) guides.SetGuideWidget(id, step, build);
    // Told for all eight guides even when the build button is hidden, and after the widgets are
    // set, so a listener finds them in place.
    for (const auto& [id, step] : kOlderBuildGuides) guides.dispatchModuleEvent(GuideMgr::GuideFinished{id});
}

void BuildingListViewController::onCleanup() {
    // Some listeners capture a plain this, so they must be dropped before the screen goes away.
    listening_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {

// args: {type, isInner, position}; the demo city's empty inner slot.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BuildingListViewController", ScreenKind::Screen,
    [](const plat::Record& args) {
        std::optional<int64_t> type;
        // A missing or non-integer type stays empty, and init then falls back to kDefaultType.
        if (args.contains("type") && args["type"].is_number_integer()) type = args["type"].get<int64_t>();
        auto screen = BuildingListViewController::create(type);
        screen->showBuildingList(plat::field<bool>(args, "isInner", true),
                                 plat::field<int64_t>(args, "position", 1025));
        return screen;
    },
    ScreenOptions().demo(R"({"type": 20002, "isInner": true, "position": 1025})")};

}  // namespace

}  // namespace varo
