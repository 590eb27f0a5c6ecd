/*
 * A window for healing one kind of troop: it shows the kind's stats, lets the player set a count
 * and sends a single heal request. The slider, the step buttons and the model's change events all
 * alter cureCount_ and end in refreshData, which derives the costs, labels and button states from
 * it. The heal buttons go through send, which sets sent_, passes the request on and closes the
 * window without waiting for the answer.
 */
#include "app/views/hospital/CampSelectTreat.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/hospital/TreatCells.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// Up to 14 significant digits without trailing zeros: 12.50 reads "12.5", 3.0 reads "3", and a
// missing value reads "0".
std::string valueText(std::optional<double> v) { return fmt::format("{:.14g}", v.value_or(0)); }

// A kind the barracks model does not know counts as having no wounded.
int64_t woundedOf(int64_t troopID) {
    const TroopItem* item = mgr<BarracksMgr>().GetTroopItem(troopID);
    return item ? item->stateCount(StateDefine::TroopState::Troop_Injured) : 0;
}

}  // namespace

std::shared_ptr<CampSelectTreat> CampSelectTreat::create(int64_t troopID, int64_t maxCount) {
    return plat::makeNode<CampSelectTreat>(troopID, maxCount);
}

// The window frame is set up before initData, which places the loaded layout in its centre.
void CampSelectTreat::init(int64_t troopID, int64_t maxCount) {
    troopID_ = troopID;
    maxCureCount_ = maxCount;
    initWindow({DescriptionLT::GetName(troopID), std::string("Large"), std::nullopt, false});
    initData();
}

UIPushButton* CampSelectTreat::healButton() const { return widgets_.get<UIPushButton>("btn_train"); }
UIPushButton* CampSelectTreat::instantButton() const { return widgets_.get<UIPushButton>("btn_instant_train"); }

void CampSelectTreat::initData() {
    setName("CampSelectTreat");
    auto layout = factory::loadLayer(kLayout, &widgets_);
    // Without a layout the setup ends here: no slider is made and no listener is added.
    if (!layout) return;
    addToWindowCenter(layout->root);
    // No right-to-left file ships: in Arabic the picture at the right, the
    // stat column from it leftwards, each line starting at its right; the
    // count row turned over (the minus at the right, where the slider grows
    // from, the count at the left) and each cost read from its icon at the
    // right, the first cost at the right.
    functionCommon::setAraVersionbPosition(
        widgets_,
        {"image_troop", "btn_slider_down", "panel_slider", "btn_slider_up", "lab_train_num", "lab_slider_down",
         "lab_slider_up", "img_resource_1", "img_resource_2", "img_resource_3", "img_resource_4", "img_resource_5",
         "img_time", "img_gold"},
        {"lab_type", "lab_level", "lab_atk_value", "lab_def_value", "lab_hp_value", "lab_speed_value",
         "lab_resource_num_1", "lab_resource_num_2", "lab_resource_num_3", "lab_resource_num_4", "lab_resource_num_5",
         "lab_time", "lab_gold"});
    if (auto* img = widgets_.get<plat::ui::ImageView>("image_troop"))
        if (auto icon = DescriptionLT::GetIcon(troopID_)) img->loadTexture("#" + *icon);
    // A kind without a known level is shown with the stats of level 1.
    const int64_t level = mgr<BarracksMgr>().GetTroopLevel(troopID_).value_or(1);
    setText(widgets_, "lab_type",
            i18nText("troop_lab_power", {{"value", valueText(TroopLT::GetPower(troopID_, level))}}));
    setText(widgets_, "lab_level", i18nText("troop_lab_level", {{"value", std::to_string(level)}}));
    setText(widgets_, "lab_atk_value",
            i18nText("str_sky_attack_format", {{"value", valueText(TroopLT::GetRangeAttack(troopID_, level))}}));
    setText(widgets_, "lab_def_value",
            i18nText("str_ground_attack_format", {{"value", valueText(TroopLT::GetAttack(troopID_, level))}}));
    setText(widgets_, "lab_hp_value",
            i18nText("str_life_format", {{"value", valueText(TroopLT::GetHP(troopID_, level))}}));
    // The speed's text carries no value of its own: the value follows it.
    setText(widgets_, "lab_speed_value",
            i18nText("str_speed_format", {{"value", ""}}) + ": " + valueText(TroopLT::GetBattleSpeed(troopID_, level)));
    if (auto* b = healButton()) b->setButtonLabelString(i18nText("hospital_home_btn_heal"));
    if (auto* b = instantButton()) b->setButtonLabelString(i18nText("hospital_home_btn_instant_heal"));
    // Connects a button by name to a method of this window. A name the layout lacks is passed
    // over, and the handler holds the window weakly.
    auto wire = [this](const char* name, void (CampSelectTreat::*action)()) {
        if (auto* b = widgets_.get<UIButton>(name)) {
            auto run = plat::weakly(this, action);
            functionCommon::registerButtonEvent(b, [run](UIButton&) { run(); });
        }
    };
    wire("btn_slider_down", &CampSelectTreat::btnSliderDownCheck);
    wire("btn_slider_up", &CampSelectTreat::btnSliderUpCheck);
    wire("btn_train", &CampSelectTreat::btnTrainCheck);
    wire("btn_instant_train", &CampSelectTreat::btnInstantTrainCheck);
    // The slider is built in code to the width of its panel and centred in it. slider_ stays null
    // when the layout has no such panel, which is why its uses are guarded.
    if (auto* panel = widgets_.get("panel_slider")) {
        auto slider = TreatSlider::create({panel->getContentSize().width, 24});
        slider->setName("slider_train_num");
        slider->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
        slider_ = slider.get();
        panel->addChild(slider);
    }
    if (slider_)
        slider_->addEventListener(
            plat::weakly(this, [](CampSelectTreat& self, plat::ui::Slider& s, plat::ui::Slider::EventType) {
                self.sliderDismissEvent(s.getPercent());
            }));
    troops_ = mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>([this] {
        followModel();
        return true;
    });
    // The choice starts at all the wounded: a maxCount of 60 gives 60, a negative one gives 0. The
    // slider and figures are then brought in line with it.
    cureCount_ = std::max<int64_t>(maxCureCount_, 0);
    setSlider();
    refreshData();
}

// Moves the slider to match cureCount_. With no wounded it stands at 0 and is disabled, and
// percentOf is not called with a zero maximum.
void CampSelectTreat::setSlider() {
    if (!slider_) return;
    slider_->showPercent(maxCureCount_ > 0 ? treat::percentOf(cureCount_, maxCureCount_) : 0);
    slider_->setEnabled(maxCureCount_ > 0);
}

// The count follows the slider here, so setSlider is not called. Percents are whole numbers, so
// with a large maximum a drag cannot stop at every count; the minus and plus buttons move by
// exactly one.
void CampSelectTreat::sliderDismissEvent(int percent) {
    cureCount_ = treat::countAt(percent, maxCureCount_);
    refreshData();
}

// Stops at 0, which is a permitted count but leaves both heal buttons off.
void CampSelectTreat::btnSliderDownCheck() {
    if (cureCount_ <= 0) return;
    --cureCount_;
    setSlider();
    refreshData();
}

// The upper end is the current wounded count, which followModel may have changed since the window
// opened.
void CampSelectTreat::btnSliderUpCheck() {
    if (cureCount_ >= maxCureCount_) return;
    ++cureCount_;
    setSlider();
    refreshData();
}

// With 50 chosen, a wounded count falling to 30 lowers the choice to 30, while a rise to 80 leaves
// it at 50 and only lengthens the slider's range.
void CampSelectTreat::followModel() {
    // The wounded count may have changed under the window (a battle, a heal
    // from another screen): the choice stays, within the new count.
    maxCureCount_ = woundedOf(troopID_);
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires bounds in
    // order.
    cureCount_ = std::clamp<int64_t>(cureCount_, 0, std::max<int64_t>(maxCureCount_, 0));
    setSlider();
    refreshData();
}

// Every change of the count or of sent_ ends here, so that buttons, costs, time and gold describe
// the same choice.
void CampSelectTreat::refreshData() {
    const bool choice = cureCount_ > 0 && !sent_;
    if (auto* b = healButton()) b->setButtonEnabled(choice);
    if (auto* b = instantButton()) b->setButtonEnabled(choice);
    setText(widgets_, "lab_train_num", std::to_string(cureCount_));
    figures_ = HospitalLogic::GetTroopCureInfo({{troopID_, cureCount_}});
    using namespace objectCateID;
    // The position in this array picks the label: STONE goes to lab_resource_num_1 and SILVER to
    // lab_resource_num_5. The icons of the layout have to stand in the same order. A resource
    // without a cost shows 0.
    const int64_t resources[] = {STONE, WOOD, ORE, FOOD, SILVER};
    for (size_t i = 0; i < std::size(resources); ++i) {
        auto cost = figures_.ResourceCond.find(resources[i]);
        setText(widgets_, "lab_resource_num_" + std::to_string(i + 1),
                functionCommon::convertNumberWithUnit(cost == figures_.ResourceCond.end() ? 0 : cost->second));
    }
    setText(widgets_, "lab_time", functionCommon::getTimeStringBySeconds(figures_.RecruitTime));
    // Only the instant price is shown here; unlike the building's healing screen, this label adds
    // no gold for missing resources.
    auto gold = figures_.InstantCraft.find(GOLD);
    setText(widgets_, "lab_gold",
            functionCommon::convertNumberWithUnit(gold == figures_.InstantCraft.end() ? 0 : gold->second));
}

// sent_ is set before refreshData, which thereby switches both buttons off, and it is not cleared
// again, so one window sends at most one request. Closing comes last, after the kind and count
// have been handed over.
void CampSelectTreat::send(int64_t proMode) {
    if (sent_ || cureCount_ <= 0) return;
    sent_ = true;
    refreshData();
    WaitingView::startWaiting();
    mgr<BarracksMgr>().CureTroop({{troopID_, cureCount_}}, proMode);
    closeWindow();
}

// The two buttons differ only in the production mode; count and checks are the same.
void CampSelectTreat::btnTrainCheck() { send(WholeDefine::ProductionMode::PM_Resources); }
void CampSelectTreat::btnInstantTrainCheck() { send(WholeDefine::ProductionMode::PM_Instant); }

// Ends the troop listener before the base class cleans up, since its lambda captures the bare
// window pointer and writes to the widgets.
void CampSelectTreat::onCleanup() {
    troops_.cancel();
    WindowBase::onCleanup();
}

namespace {
// Opened from a wounded troop's tile with the kind and its wounded count.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "CampSelectTreat", ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // An argument missing from the record falls back to the default given here, the same
        // values the demo record uses.
        return CampSelectTreat::create(plat::field<int64_t>(args, "troopID", 80001),
                                       plat::field<int64_t>(args, "maxCount", 60));
    },
    ScreenOptions().demo(R"({"troopID": 80001, "maxCount": 60})").z(99)};
}  // namespace

}  // namespace varo
