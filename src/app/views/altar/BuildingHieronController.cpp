/*
 * Shows what an execution buff gives at the building's level and counts down the one now running.
 * loadView builds a list whose second item, loaded from the layout, puts its widgets in content_;
 * binding, translating and refreshing then look them up there by name, so they must come later.
 * refreshView fills the numbers from the building's own level table and ends in setState, which
 * also runs when the city manager reports a new execution time. setState alone starts the
 * one-second timer, and the time left is read from the current city at every use instead of being
 * kept here.
 */
#include "app/views/altar/BuildingHieronController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/GeneralLogic.h"
#include "app/config/TableLoader.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/text/DescriptionWidget.h"
#include "app/models/city/CityMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr int kHieronContentZ = 100;
constexpr const char* kNoTime = "00:00:00";

// Goes through require with no null test, so the name must be in the store; optional widgets are
// looked up with get and tested instead.
void setLabel(const WidgetStore& store, const std::string& name, const std::string& text) {
    store.require<plat::ui::Text>(name).setString(text);
}

// The altar's level row. The building lookups index only the buildings of
// the build list, which the altar is not in, so its own table is read here.
std::optional<config::Row> levelRow(int64_t type, int64_t level) {
    // The type is part of the table's name: 20013 reads buildingdata.L_Build20013.
    auto row = config::loadTable("buildingdata.L_Build" + std::to_string(type)).find("BuildID", type, "Lv", level);
    if (!row) plat::logWarnf("BuildingHieronController: building {} has no level {}", type, level);
    return row;
}

// Takes the highest Lv of all rows, so their order does not matter. A row without a whole Lv
// counts as 0, and so does an empty table.
int64_t topLevel(int64_t type) {
    int64_t top = 0;
    const config::Table& table = config::loadTable("buildingdata.L_Build" + std::to_string(type));
    for (size_t i = 0; i < table.size(); ++i) top = std::max(top, ltable::wholeCell(table.row(i), "Lv").value_or(0));
    return top;
}

// Seconds left; without a current city it is 0, which the callers treat as no buff running.
int64_t executionTimeLeft() {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    return city ? city->GetExecutionBuffTime() : 0;
}

}  // namespace

// The order is tied to the layout: entry 0 fills lab_name_1 and lab_value_1, entry 3 fills
// lab_name_4 and lab_value_4.
const int64_t BuildingHieronController::kRows[4] = {
    PropertyAdditionID::TroopAttack, PropertyAdditionID::TroopAndTrapDefense, PropertyAdditionID::TroopAndTrapHealth,
    PropertyAdditionID::MarchSpeed};

std::shared_ptr<BuildingHieronController> BuildingHieronController::create() {
    return plat::makeNode<BuildingHieronController>("BuildingHieronController");
}

// A name that is not in the layout gives an empty string.
std::string BuildingHieronController::text(const std::string& name) const {
    auto* t = content_.get<plat::ui::Text>(name);
    return t ? t->getString() : std::string();
}

void BuildingHieronController::loadView() {
    BuildingBaseController::loadView();
    factory::ListParams p;
    p.size = plat::Size{640, plat::Director::shared().getWinSize().height - kTopHeight - kHeadHeight};
    list_ = factory::newListView(p);
    list_->setName("list_hieron");
    list_->setPosition(0, 0);
    addChild(list_, kHieronContentZ);
    DescriptionWidgetParam description;
    description.width = kDescriptionWidth;
    description.text = i18nText("hieron_desc");
    auto widget = DescriptionWidget::create(description);
    widget->setName("description");
    // Centred in the list's width.
    auto row = factory::newLayer();
    // The widget's own measured width is used: one 580 wide would start at x = 30 in the 640 row.
    const plat::Size size = widget->getContentSize();
    row->setContentSize({640, size.height});
    widget->setPosition((640 - size.width) / 2, 0);
    row->addChild(widget);
    list_->pushBackCustomItem(row);
    auto loaded = factory::loadLayer(kLayout, &content_);
    if (loaded) list_->pushBackCustomItem(loaded->root);
    list_->reload();
}

void BuildingHieronController::bindWidget() {
    BuildingBaseController::bindWidget();
    functionCommon::bindButton(content_.get<UIPushButton>("btn_jump_to"), this,
                               &BuildingHieronController::btnJumpToCallback);
    functionCommon::bindButton(content_.get<UIPushButton>("btn_more"), this,
                               &BuildingHieronController::btnMoreInfoCallBack);
}

void BuildingHieronController::translateWidget() {
    BuildingBaseController::translateWidget();
    setTitle(i18nText("hieron"));
    if (auto* b = content_.get<UIPushButton>("btn_jump_to")) b->setButtonLabelString(i18nText("execute_hero"));
    if (auto* b = content_.get<UIPushButton>("btn_more")) b->setButtonLabelString(i18nText("btn_title_moreinfo"));
    setLabel(content_, "lab_state_true", i18nText("hieron_state_true"));
    setLabel(content_, "lab_state_false", i18nText("hieron_state_false"));
    // The inactive look holds until setState has read the time left.
    showActive(false);
}

void BuildingHieronController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    // A second call keeps the existing subscription, so one event does not run setState twice.
    if (executeTime_.active()) return;
    executeTime_ = mgr<CityMgr>().addEventListener<CityMgr::ExecuteTimeRefresh>([this] { setState(); });
}

void BuildingHieronController::refreshView(const CityMgr::BuildingChanged* event) {
    BuildingBaseController::refreshView(event);
    const auto level = buildingLevel();
    // Without a level the labels and the buff's state stay as they are, since setState below is
    // not reached either.
    if (!level) return;
    // The head takes the top level from the building lookups, which do not
    // know the altar: its own table gives it.
    if (auto* label = head().get<plat::ui::Text>("lab_cur_level"))
        label->setString(std::to_string(*level) + "/" + std::to_string(topLevel(oid())));
    // A level missing from the table gives an empty map, so the four rows still get their names
    // and show a zero bonus.
    const std::optional<config::Row> row = levelRow(oid(), *level);
    const std::map<int64_t, double> buff =
        row ? GeneralLogic::ArrToMap(ltable::cellOrNull(*row, "ExecuteBuff")) : std::map<int64_t, double>{};
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const std::string n = std::to_string(i + 1);
        double fraction = 0;
        if (auto it = buff.find(kRows[i]); it != buff.end()) fraction = it->second;
        setLabel(content_, "lab_name_" + n, DescriptionLT::GetName(kRows[i]));
        setLabel(content_, "lab_value_" + n, functionCommon::convertPercent(fraction).value_or("0%"));
    }
    setState();
}

void BuildingHieronController::showActive(bool on) {
    // The panel and the inactive label are opposites, so both are switched here together with the
    // flag that active() reports.
    active_ = on;
    if (auto* panel = content_.get("panel_active")) panel->setVisible(on);
    if (auto* label = content_.get("lab_state_false")) label->setVisible(!on);
}

void BuildingHieronController::setState() {
    const int64_t left = executionTimeLeft();
    if (left > 0) {
        // The old timer goes first, because setState runs again on every refresh and event and
        // only one timer may tick.
        tick_.cancel();
        // Written at once, as the timer's first call comes a second later.
        setLabel(content_, "lab_time", functionCommon::getTimeStringBySeconds(static_cast<double>(left)));
        tick_ = schedule([this](double) { tick(); }, 1.0);
        showActive(true);
        return;
    }
    tick_.cancel();
    setLabel(content_, "lab_time", kNoTime);
    showActive(false);
}

void BuildingHieronController::tick() {
    // At 0 the buff has ended: the timer stops and the screen says so,
    // without waiting for the next prison record.
    if (executionTimeLeft() <= 0) {
        // setState takes its branch for no time left here, which cancels this very timer.
        setState();
        return;
    }
    // The city is asked again rather than a counter lowered, so a time changed meanwhile shows at
    // the next tick.
    setLabel(content_, "lab_time", functionCommon::getTimeStringBySeconds(static_cast<double>(executionTimeLeft())));
}

void BuildingHieronController::btnJumpToCallback() {
    functionCommon::openBuildingLayerByObjID(Build_Cate::Build_Prison);
}

// Both subscriptions hold callbacks that capture this, so they are cancelled when the screen is
// cleaned up.
void BuildingHieronController::onCleanup() {
    BuildingBaseController::onCleanup();
    tick_.cancel();
    showActive(false);
    executeTime_.cancel();
}

namespace {
// The maker ignores its record; the building's ids are not passed on here.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BuildingHieronController", ScreenKind::Screen,
    [](const plat::Record&) { return BuildingHieronController::create(); },
    ScreenOptions().demo(R"({"ObjectID": 20013, "PrivateID": 1})")};
}  // namespace

}  // namespace varo
