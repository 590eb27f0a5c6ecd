/*
 * Fills a screen of header texts and a list of rows from the barracks, city, hospital and world
 * map models, without changing them. loadView must come first: it places the layout, makes the
 * list and fills the header, and viewDidLoad then fills the rows and starts listening for troop
 * changes. Each such change runs fillHeader and fillRows again, so both read the models afresh and
 * keep no counts between calls. The list owns the row cells, while cells_ holds plain pointers to
 * them in the same order.
 */
#include "app/views/troops/overview/ArmyDetailsControll.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/logic/HospitalLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// A whole number as it stands, without units or separators.
std::string plain(double n) { return std::to_string(static_cast<int64_t>(std::floor(n + 1e-9))); }

// Copies a fixed-size group into a vector, because arrays of different lengths are different types
// and could not stand together in the one braced list that the loops below run over.
template <size_t N>
std::vector<int64_t> idsOf(const std::array<int64_t, N>& group) {
    return {group.begin(), group.end()};
}

}  // namespace

// ---- one troop kind ----

std::shared_ptr<ArmyInfoCell> ArmyInfoCell::create(const Row& row) { return plat::makeNode<ArmyInfoCell>(row); }

// row_ is stored before the layout loads, so row() answers even for a cell whose layout failed and
// which stays empty.
void ArmyInfoCell::init(const Row& row) {
    row_ = row;
    if (!troopRow::loadRow(*this, "ArmyInfoCell", kLayout, widgets_)) return;
    // The layout ships no right-to-left file: turned here, before the level
    // takes its place beside the name.
    for (const auto& root : getChildren()) functionCommon::mirrorRowForArabic(*root);
    if (auto* name = widgets_.get<plat::ui::Text>("lab_army_name")) {
        name->setString(DescriptionLT::GetName(row.troopID));
        // The name and level end before the upkeep's icon.
        std::optional<float> room;
        // Without the icon, room stays empty and the level label gets no limit. An icon 40 wide at
        // x 300 with its anchor in the middle has its left edge at 280: the text must end
        // kLevelGap before that, or in Arabic keep kLevelGap beyond the right edge at 320.
        if (auto* icon = widgets_.get("img_res")) {
            const float left = icon->getPositionX() - icon->getAnchorPoint().x * icon->getContentSize().width;
            // In Arabic the row is turned: the icon stands before the name.
            room = functionCommon::isArabLanguageVersion() ? left + icon->getContentSize().width + troopRow::kLevelGap
                                                           : left - troopRow::kLevelGap;
        }
        troopRow::addLevelLabel(*name, row.troopID, kLevelFontSize, room);
    }
    setText(widgets_, "lab_army_count", plain(static_cast<double>(row.count)));
    // The upkeep of level 1, whatever the kind's level.
    setText(widgets_, "lab_res_value", plain(TroopLT::GetUpKeep(row.troopID) * static_cast<double>(row.count)));
    if (auto* frame = widgets_.get("img_army")) {
        auto icon = plat::Sprite::create("#" + TroopLT::getTroopSmallIcon(row.troopID));
        icon->setName("img_army_icon");
        // A child's position counts from its parent's corner, so half the frame's size puts the
        // picture in the middle.
        icon->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(icon);
    }
}

// ---- the screen ----

std::shared_ptr<ArmyDetailsControll> ArmyDetailsControll::create() {
    // The constructor is private, so std::make_shared could not call it. The size is set here
    // because loadView works out every position from it.
    std::shared_ptr<ArmyDetailsControll> screen(new ArmyDetailsControll());
    screen->setName("ArmyDetailsControll");
    screen->setContentSize(plat::Director::shared().getWinSize());
    return screen;
}

void ArmyDetailsControll::loadView() {
    // A second call would add the layout and the list again on top of the first ones.
    if (loaded_) return;
    loaded_ = true;
    const float height = getContentSize().height;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setPosition(kLeft, height - kTitleBarHeight - loaded->root->getContentSize().height);
        functionCommon::mirrorRowForArabic(*loaded->root);
        addChild(loaded->root, 1);
    }
    // The list takes the height left under the header: 1136 gives 619, and a screen lower than
    // kAboveList gives 0 instead of a negative size.
    auto list = plat::ui::ListView::create({kListWidth, std::max(0.0f, height - kAboveList)});
    list->setName("list_army");
    list->setPosition((getContentSize().width - kListWidth) / 2, kListBottom);
    list_ = list.get();
    addChild(list, 1);
    fillHeader();
}

void ArmyDetailsControll::translateWidget() { setTitle(i18nText("Army_Details")); }

void ArmyDetailsControll::fillHeader() {
    const auto& barracks = mgr<BarracksMgr>();
    // There may be no current city. The commander places, the trap capacity and the healing places
    // then all show as 0.
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    setText(widgets_, "lab_my_army", i18nText("text_moreinfo_barrack_myarmy_subtitle"));
    setText(widgets_, "lab_total",
            i18nText("text_moreinfo_barrack_armycost_army", {{"count", plain(double(barracks.GetTroopTotalCount()))}}));
    const size_t commanders = city ? city->GetHeroListByPosition(WholeDefine::City_Position::Commander).size() : 0;
    setText(widgets_, "lab_march",
            i18nText("Army_lab_march", {{"num", plain(double(mgr<WorldMapMgr>().GetArmyList().size()))},
                                        {"maxsize", plain(double(commanders))}}));
    setText(widgets_, "lab_cost", i18nText("Army_lab_cost_oil", {{"num", plain(double(barracks.GetTroopUpKeep()))}}));
    setText(widgets_, "lab_trap",
            i18nText("barrack_lab_total_troops_max",
                     {{"num", plain(barracks.GetTroopPopulationTotalCount(objectCateID::TRAP_ARMY))},
                      {"maxsize", plain(city ? city->GetMarchSize(Build_Cate::Build_Wall) : 0)}}));
    int64_t wounded = 0;
    namespace group = WholeDefine::mergeTroopList;
    for (const auto& ids : {idsOf(group::Barrack), idsOf(group::Armor), idsOf(group::Plane)}) {
        const auto info = HospitalLogic::GetHospitalInfo(ids);
        // Troops being healed still take up a place, so they count together with those that wait.
        wounded += info.InjuredCount + info.CureCount;
    }
    // Summed as a double and cut to a whole number only when shown: two buildings with 10.5 places
    // each make 21, where cutting each one first would make 20.
    double healing = 0;
    if (city)
        for (int64_t type : {Build_Cate::Build_Barrack, Build_Cate::Build_ArmouredBase, Build_Cate::Build_Airport})
            healing += city->GetHealSize(type);
    // A heroes' bonus can leave a fraction of a place: only whole places count.
    setText(widgets_, "lab_wounded",
            i18nText("Army_lab_wounded", {{"num", plain(double(wounded))}, {"maxsize", plain(healing)}}));
}

// The list must exist by now, since fillRows does nothing without it.
void ArmyDetailsControll::viewDidLoad() {
    fillRows();
    // Counts that come in after the screen opened are shown, not the ones
    // read at opening (the screen owns the listener: a plain capture).
    own(mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>([this] {
        fillHeader();
        fillRows();
    }));
}

void ArmyDetailsControll::fillRows() {
    if (!list_) return;
    list_->removeAllItems();
    // The pointers are dropped together with the items they point to; the list held those cells.
    cells_.clear();
    const auto& barracks = mgr<BarracksMgr>();
    namespace group = WholeDefine::mergeTroopList;
    // The order of the rows is set here: the three groups are joined one after the other and the
    // traps come last. A group with no troops to report adds nothing.
    std::vector<TroopCount> rows;
    for (const auto& ids : {idsOf(group::Barrack), idsOf(group::Armor), idsOf(group::Plane)}) {
        auto run = barracks.GetTroopCountInfo(objectCateID::ARMY, ids);
        rows.insert(rows.end(), run.begin(), run.end());
    }
    auto traps = barracks.GetTroopCountInfo(objectCateID::TRAP_ARMY);
    rows.insert(rows.end(), traps.begin(), traps.end());
    for (const auto& r : rows) {
        auto cell = ArmyInfoCell::create({r.troopID, r.count});
        cells_.push_back(cell.get());
        list_->pushBackCustomItem(cell);
    }
    // Laid out once, after the last row is in.
    list_->doLayout();
}

// A name that is not in the layout gives an empty text.
std::string ArmyDetailsControll::text(const std::string& label) const {
    auto* t = widgets_.get<plat::ui::Text>(label);
    return t ? t->getString() : std::string();
}

namespace {
// Opened by a tap on a troop squad of the city.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ArmyDetailsControll", ScreenKind::Screen, [](const plat::Record&) { return ArmyDetailsControll::create(); },
    ScreenOptions().demo("{}").fills("list_army")};
}  // namespace

}  // namespace varo
