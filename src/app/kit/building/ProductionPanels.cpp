/*
 * Fills the production panels of the farm, the gold mine and the other producers from the figures
 * of BuildingLogic. The shared base loads the layout, and its setBuildingID stores the ids, draws
 * the figures, subscribes to building and bonus changes, then places icons and titles. Each later
 * event ends in the panel's own drawFigures, which reads the figures afresh, so no amounts are
 * kept here. The homes helpers at the top do the label, number and icon work.
 */
#include "app/kit/building/ProductionPanels.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/alliance/embassy/EmbassyMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Text.h"

namespace varo {

namespace homes {

// A null event means a refresh not tied to a building, as from a bonus change or the first fill,
// and it counts as a match. Otherwise both type and instance must agree.
bool namesBuilding(const CityMgr::BuildingChanged* event, int64_t type, int64_t instance) {
    return !event || event->id == ObjectIdPair{type, instance};
}

std::string textOf(const WidgetStore& widgets, const std::string& name) {
    auto* t = widgets.get<plat::ui::Text>(name);
    return t ? t->getString() : std::string();
}

void setLabel(const WidgetStore& widgets, const std::string& name, const std::string& text) {
    widgets.require<plat::ui::Text>(name).setString(text);
}

// Rounds down, not toward zero: 12.9 gives 12 and -0.5 gives -1. Infinity and NaN are caught
// first, because converting them to an integer is undefined.
std::string plainNumber(double value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<long long>(std::floor(value)));
}

// Puts a 36 by 36 icon beside each label, as a sibling at the label's position. A null label or
// one without a parent is skipped, so the result can be shorter than the input. The returned
// pointers do not own the icons; the parent node does.
std::vector<plat::Node*> placeIcons(const std::vector<std::pair<plat::Node*, std::string>>& labelsAndImages) {
    std::vector<plat::Node*> icons;
    const bool arabic = functionCommon::isArabLanguageVersion();
    for (const auto& [label, image] : labelsAndImages) {
        if (!label || !label->getParent()) continue;
        auto icon = plat::Sprite::create(image, {36, 36});
        // Anchor x 1 puts the icon's right edge on the label's position so that it extends to the
        // left; in Arabic, 0 makes it extend to the right.
        icon->setAnchorPoint({arabic ? 0.f : 1.f, 0.5f});
        icon->setPosition(label->getPosition());
        label->getParent()->addChild(icon);
        icons.push_back(icon.get());
    }
    return icons;
}

}  // namespace homes

void ProductionPanel::init() {
    auto loaded = factory::loadLayer(layout_, &widgets_);
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
}

// May be called again for another building. The ids come first, since the figures, icons and
// titles are all chosen by them.
void ProductionPanel::setBuildingID(int64_t oid, int64_t pid) {
    oid_ = oid;
    pid_ = pid;
    refreshResource();
    // One subscription serves later calls too: the callbacks read oid_ and pid_ when they run, so
    // they follow a change of building.
    if (!listener_.active()) {
        listener_ =
            mgr<CityMgr>().addModuleEventListener([this](const CityMgr::BuildingChanged& e) { refreshResource(&e); });
        bonus_ = mgr<BuffMgr>().addModuleEventListener<BuffMgr::SourceDataIn>([this] { refreshResource(); });
    }
    // Icon images can depend on the building type, so the old ones are taken off before new ones
    // are placed; otherwise they would pile up on each call.
    for (auto* icon : icons_) icon->removeFromParent();
    icons_ = homes::placeIcons(iconLabels());
    setTitles();
}

void ProductionPanel::refreshResource(const CityMgr::BuildingChanged* event) {
    // A change to another building of the city is dropped here without a redraw.
    if (homes::namesBuilding(event, oid_, pid_)) drawFigures();
}

// The callbacks hold a plain this, so they must end with the panel.
void ProductionPanel::onCleanup() {
    listener_.cancel();
    bonus_.cancel();
    plat::ui::Layout::onCleanup();
}

// ---- the farm ----

std::shared_ptr<FarmLayer> FarmLayer::create() {
    std::shared_ptr<FarmLayer> panel = plat::makeNode<FarmLayer>();
    // Troop events may arrive before setBuildingID has run; with a type id of 0 there is nothing
    // to look up, so they are passed over.
    const auto redraw = [raw = panel.get()] {
        if (raw->oid()) raw->drawFigures();
    };
    // Upkeep also moves with troops and the embassy, which the base's building and bonus listeners
    // do not report.
    panel->troops_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>(redraw);
    panel->troops_ += mgr<EmbassyMgr>().addModuleEventListener<EmbassyMgr::EmbassyChanged>(redraw);
    if (auto* detail = panel->widgets_.get<UIPushButton>("btn_detail")) {
        detail->setSwallowTouches(false);
        functionCommon::registerButtonEvent(
            detail, plat::weakly(panel, [](FarmLayer& s, UIButton&) { s.btnDetailCallBack(); }));
    }
    if (auto* help = panel->widgets_.get("btn_help")) {
        // One round is a pause and then four hops, repeated for ever. Each hop goes up and down by
        // the same kBounceHeight, so the button ends where it began and does not drift.
        std::vector<plat::FinitePtr> steps{plat::DelayTime::create(kBounceWait)};
        steps.push_back(
            plat::Repeat::create(plat::Sequence::create({plat::MoveBy::create(kBounceUp, {0, kBounceHeight}),
                                                         plat::MoveBy::create(kBounceDown, {0, -kBounceHeight})}),
                                 4));
        help->runAction(plat::RepeatForever::create(plat::Sequence::create(std::move(steps))));
    }
    return panel;
}

// troops_ belongs to the farm alone and its callbacks hold a raw pointer to the panel, so it is
// emptied here before the base drops its own two.
void FarmLayer::onCleanup() {
    troops_.clear();
    ProductionPanel::onCleanup();
}

void FarmLayer::btnDetailCallBack() {
    WindowWithALabel::LabelParam p;
    p.title = i18nText("farm_help_title");
    p.content = i18nText("farm_help_desc");
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(p), functionCommon::PopupZ::kWindow);
}

void FarmLayer::drawFigures() {
    const auto info = BuildingLogic::GetFarmInfo(oid(), pid());
    homes::setLabel(widgets_, "lab_hourlyincome", homes::plainNumber(info.OutPut));
    homes::setLabel(widgets_, "lab_totalhourlyupkeep", homes::plainNumber(info.UpKeep));
    if (auto* upkeep = widgets_.get<plat::ui::Text>("lab_totalhourlyupkeep"))
        upkeep->setTextColor(look::onSlate(upkeep->getTextColor()));
    homes::setLabel(widgets_, "lab_overallhourlyincome", homes::plainNumber(info.TotalOutPut));
}

void FarmLayer::setTitles() {
    homes::setLabel(widgets_, "lab_hourlyincome_title", i18nText("lab_hourlyincome_title"));
    homes::setLabel(widgets_, "lab_totalhourlyupkeep_title", i18nText("lab_totalhourlyupkeep_title"));
    homes::setLabel(widgets_, "lab_overallhourlyincome_title", i18nText("lab_overallhourlyincome_title"));
    widgets_.require<UIPushButton>("btn_detail").setButtonLabelString(i18nText("btn_title_moreinfo"));
}

// The produce image is named by building type: type 1201 would give #icon_produce1201.png. The
// upkeep row has the food cost icon whatever the type.
std::vector<std::pair<plat::Node*, std::string>> FarmLayer::iconLabels() {
    const std::string produce = "#icon_produce" + std::to_string(oid()) + ".png";
    return {{widgets_.get("lab_hourlyincome_title"), produce},
            {widgets_.get("lab_totalhourlyupkeep_title"), "#icon_cost_food.png"},
            {widgets_.get("lab_overallhourlyincome_title"), produce}};
}

// ---- the gold mine ----

std::shared_ptr<GoldInfoLayer> GoldInfoLayer::create() {
    std::shared_ptr<GoldInfoLayer> panel = plat::makeNode<GoldInfoLayer>();
    // The note and the recharge button belong to the mine's own screen.
    panel->widgets_.require("lab_limit").setVisible(false);
    panel->widgets_.require("btn_getgold").setVisible(false);
    return panel;
}

void GoldInfoLayer::drawFigures() {
    // Looked up by private id alone, unlike the other panels, which pass the type as well.
    const auto gold = BuildingLogic::GetGoldOreData(pid());
    homes::setLabel(widgets_, "lab_hourlyincome", homes::plainNumber(gold.goldhour));
    // Stored gold over its limit, each rounded down: 12.7 of 100 reads 12/100.
    homes::setLabel(widgets_, "lab_gold_upkeep",
                    homes::plainNumber(gold.curGold) + "/" + homes::plainNumber(gold.limit));
}

void GoldInfoLayer::setTitles() {
    homes::setLabel(widgets_, "lab_hourlyincome_title", i18nText("res_home_lab_hourlyincome_title"));
    homes::setLabel(widgets_, "lab_gold_upkeep_title", i18nText("lab_gold_upkeep"));
}

// ---- the other producers ----

std::shared_ptr<ResourceInfoLayer> ResourceInfoLayer::create() {
    std::shared_ptr<ResourceInfoLayer> panel = plat::makeNode<ResourceInfoLayer>();
    for (const char* name : {"img_row_2_bk", "lab_capacity_title", "lab_capacity", "btn_moreinfo", "btn_getresources"})
        panel->widgets_.require(name).setVisible(false);
    // The overall row moves up into the capacity row's place.
    auto* capacityRow = panel->widgets_.get("img_row_2_bk");
    auto* overallRow = panel->widgets_.get("img_row_3_bk");
    if (capacityRow && overallRow) {
        // The hidden capacity row still has its position. With that row at y 80 and the overall
        // row at 40, up is 40; the bar and both its labels move by the same amount and so keep
        // their places relative to each other.
        const float up = capacityRow->getPositionY() - overallRow->getPositionY();
        for (const char* name : {"img_row_3_bk", "lab_overallhourlyincome_title", "lab_overallhourlyincome"})
            if (auto* n = panel->widgets_.get(name)) n->setPosition(n->getPositionX(), n->getPositionY() + up);
    }
    return panel;
}

// Types without a line of their own get the general title, so a new producer still shows a text.
const char* ResourceInfoLayer::overallTitleOf(int64_t type) {
    using namespace Build_Cate;
    if (type == Build_Quarry) return "res_stone_lab_overallhourlyincome_title";
    if (type == Build_Loggingfield) return "res_wood_lab_overallhourlyincome_title";
    if (type == Build_Villa) return "res_silver_lab_overallhourlyincome_title";
    return "res_home_lab_overallhourlyincome_title";
}

// The farm's query serves these producers too; its upkeep figure is left out, as this panel has no
// row for it.
void ResourceInfoLayer::drawFigures() {
    const auto info = BuildingLogic::GetFarmInfo(oid(), pid());
    homes::setLabel(widgets_, "lab_hourlyincome", homes::plainNumber(info.OutPut));
    homes::setLabel(widgets_, "lab_overallhourlyincome", homes::plainNumber(info.TotalOutPut));
}

void ResourceInfoLayer::setTitles() {
    homes::setLabel(widgets_, "lab_hourlyincome_title", i18nText("res_home_lab_hourlyincome_title"));
    homes::setLabel(widgets_, "lab_overallhourlyincome_title", i18nText(overallTitleOf(oid())));
}

// Both rows count the same resource and share one image. It is built from the type id, so the ids
// must be set before this is called.
std::vector<std::pair<plat::Node*, std::string>> ResourceInfoLayer::iconLabels() {
    const std::string produce = "#icon_produce" + std::to_string(oid()) + ".png";
    return {{widgets_.get("lab_hourlyincome_title"), produce},
            {widgets_.get("lab_overallhourlyincome_title"), produce}};
}

}  // namespace varo
