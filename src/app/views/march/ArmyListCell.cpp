/*
 * Builds the row of one march and keeps its bar current. init copies the march record and asks
 * marchrules for the look of its kind; from then on look_ decides the title, the icon, the buttons
 * and the bar. makeBar hooks the bar's timer to refreshBar, which reads the copied record and, for
 * gathering, the map block. The button actions work on that same copy. detailsForm and
 * troopSections are static, so the details can be built without a row.
 */
#include "app/views/march/ArmyListCell.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/macros.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/bars/LoadingBarResCollect.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/march/MarchActions.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace bq = WholeDefine::BattleQueue_Cate;

namespace {

constexpr int kDetailsZ = 99;

// A time record with id 0 counts as no timer. rowLook and effectiveCate both get this answer, so
// the row's look and its bar text judge the march alike.
bool hasTimer(const MarchEntry& m) { return m.timeInfo && m.timeInfo->timeID != 0; }

UINavigationController* stack() { return gNavigationController().get(); }

// Gives a section that has only its translated heads. The caller adds the rows to tbData, one cell
// per head and in the same order.
InfoSection headed(std::vector<const char*> heads) {
    InfoSection s;
    for (const char* key : heads) {
        InfoCell c = InfoCell::ofText(i18nText(key));
        c.color = macros::COLOR_BLUE;
        c.fontsize = 26;
        c.align = 1;
        s.tbHead.push_back(std::move(c));
    }
    return s;
}

}  // namespace

std::shared_ptr<ArmyListCell> ArmyListCell::create(Param param) {
    return plat::makeNode<ArmyListCell>(std::move(param));
}

void ArmyListCell::init(Param param) {
    param_ = std::move(param);
    const MarchEntry& m = param_.data;
    // Set before the layout loads, so look() answers even for a row whose layout failed.
    look_ = marchrules::rowLook(m.cate, hasTimer(m));
    // Without the layout no button is wired and no bar is made; bar_ stays null, which refreshBar
    // accepts.
    if (!troopRow::loadRow(*this, "ArmyListCell", kLayout, widgets_)) return;
    // Turns the layout as it was loaded, before makeBar adds the bar, which sets its own direction
    // of filling.
    turnForReading();
    auto* city = widgets_.get<plat::ui::Text>("lab_cityname");
    if (city) {
        auto data = mgr<OtherMgr>().GetCityData(m.armyInfo.playerID, m.armyInfo.cityID);
        city->setString(data ? i18nText("lab_city_name", {{"name", data->cityName}}) : "");
    }
    const char* buttons[][2] = {{"btn_back", "str_sample_back"},
                                {"btn_army", "title_tropp_name"},
                                {"btn_goto", "btn_title_goto"},
                                {"btn_speed", "btn_title_speedup"}};
    for (const auto& [name, key] : buttons) widgets_.require<UIPushButton>(name).setButtonLabelString(i18nText(key));
    // Ties a button to a member function. The weak callback keeps a tap from reaching a row that
    // is already gone, since the army list drops its rows on every rebuild.
    auto wire = [this](const char* name, void (ArmyListCell::*action)()) {
        functionCommon::registerButtonEvent(
            &widgets_.require<UIPushButton>(name),
            plat::weakly(this, [action](ArmyListCell& row, UIButton&) { (row.*action)(); }));
    };
    wire("btn_back", &ArmyListCell::recall);
    wire("btn_army", &ArmyListCell::details);
    wire("btn_goto", &ArmyListCell::goTo);
    wire("btn_speed", &ArmyListCell::speedUp);
    // A march of unknown kind stops here: its buttons are labelled and wired, but title, position
    // and visibility stay as the layout has them, and there is no bar.
    if (!look_.known) return;

    widgets_.require<plat::ui::Text>("lab_title").setString(i18nText(look_.title));
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon")) {
        icon->loadTexture(look_.icon);
        icon->setScale(look_.iconScale);
    }
    if (auto* count = widgets_.get<plat::ui::Text>("lab_armycount")) {
        count->setVisible(look_.countShown);
        count->setString(i18nText("lab_army_count", {{"count", m.peopleCount}}));
    }
    widgets_.require<plat::ui::Text>("lab_pos").setString(
        i18nText(look_.posKey, {{"k", m.target.kingdom}, {"x", m.target.x}, {"y", m.target.y}}));
    // details, goTo and speedUp depend on the same look_ fields, so calling one of them while its
    // button is hidden does nothing.
    const std::pair<const char*, bool> shown[] = {{"btn_back", look_.recallShown},
                                                  {"btn_army", look_.details != marchrules::Details::None},
                                                  {"btn_goto", look_.goTo != marchrules::GoTo::None},
                                                  {"btn_speed", look_.speedShown}};
    for (const auto& [name, on] : shown) widgets_.require(name).setVisible(on);
    // With no bar between them the two panels move together. As y grows upwards, a data panel at y
    // 80 goes down to 60 and a button panel at y 30 goes up to 40.
    if (look_.bar == marchrules::Bar::None) {
        if (auto* p = widgets_.get("panl_data")) p->setPosition(p->getPositionX(), p->getPositionY() - kNoBarDataDrop);
        if (auto* p = widgets_.get("panl_btn")) p->setPosition(p->getPositionX(), p->getPositionY() + kNoBarButtonRise);
    } else {
        makeBar();
    }
}

void ArmyListCell::turnForReading() {
    // No right-to-left file ships: in Arabic the march's picture at the
    // right, its texts from it leftwards, the first button at the right.
    for (const auto& root : getChildren()) functionCommon::mirrorRowForArabic(*root);
    for (const char* panel : {"panl_data", "panl_btn"})
        if (auto* p = widgets_.get(panel)) functionCommon::mirrorRowForArabic(*p);
}

void ArmyListCell::makeBar() {
    auto* holder = widgets_.get("panl_loading");
    if (!holder) return;
    std::shared_ptr<LoadingBarBase> bar;
    if (look_.bar == marchrules::Bar::Gather) {
        auto gather = LoadingBarResCollect::create();
        // The icon follows the block's last resource. A block that the cache lacks gives id 0, and
        // an id without an icon leaves the bar's picture unset.
        const int64_t resource = [&] {
            auto block = mgr<WorldMapMgr>().GetPointData(param_.data.target);
            return block ? block->GetLastResource().first : 0;
        }();
        if (auto icon = DescriptionLT::GetIcon(resource)) gather->setResImage(*icon);
        bar = gather;
    } else {
        bar = LoadingBarBase::create(LoadingBarParam{std::string(), plat::Size{500, 30}});
        bar->setPosition(0, -5);
        // The march's time runs from the right in Arabic, as the gathering's.
        if (auto* fill = bar->progressbar()) look::fillInReadingDirection(*fill);
    }
    bar->setName("march_bar");
    bar->setLBPercent(100);
    // Only a borrowed pointer: the holder keeps the bar alive once it is added. It must be set
    // before refreshBar runs, which returns at once on null.
    bar_ = bar.get();
    holder->addChild(bar);
    bar->addLBUpdateEventListener(plat::weakly(this, [](ArmyListCell& row, double) { row.refreshBar(); }));
    // Each timer step redraws the bar through the listener above. The direct refreshBar call below
    // fills it at once, so the row does not show a full bar without text until the first step.
    bar->setScheduleTime(1);
    bar->startTimer();
    refreshBar();
}

void ArmyListCell::refreshBar() {
    if (!bar_) return;
    const MarchEntry& m = param_.data;
    // A march without time info counts as a default TimeInfo, so the lines below need no null
    // test.
    const TimeInfo info = m.timeInfo ? *m.timeInfo : TimeInfo{};
    const double remaining = static_cast<double>(info.remaining);
    if (look_.bar == marchrules::Bar::Gather) {
        auto block = mgr<WorldMapMgr>().GetPointData(m.target);
        // Text and percentage use the same floored amount: 250.7 gathered of 1000 shows 250 and 25
        // percent. A missing block or missing gather data gives a total of 0, which is tested
        // below so that nothing is divided by zero.
        const double gathered = block ? std::floor(block->gatheredResource()) : 0;
        const int64_t total = block && block->data().gatherData ? block->data().gatherData->maxGather : 0;
        bar_->setLBPercent(total > 0 ? gathered / static_cast<double>(total) * 100 : 0);
        bar_->setLBText(
            i18nText("resource_carry_value", {{"value", static_cast<int64_t>(gathered)}, {"total", total}}));
        // The cast holds because makeBar creates a LoadingBarResCollect exactly when look_.bar is
        // Gather, and look_ does not change after init.
        static_cast<LoadingBarResCollect*>(bar_)->setRemainTime(remaining);
        return;
    }
    bar_->setLBPercent(marchrules::barPercent(static_cast<double>(info.interval), remaining));
    if (look_.bar == marchrules::Bar::TimeNoText) return;
    // An alliance battle that has not begun shows its time under a different text. The kind comes
    // from effectiveCate, which also weighs the timer, and not from the raw cate.
    const bool notBegun =
        marchrules::effectiveCate(m.cate, hasTimer(m)) == bq::BattleQueue_AllianceBattle && !m.beginBattle;
    bar_->setLBText(i18nText(notBegun ? "loading_battle_last_time" : "loading_last_time",
                             {{"time", functionCommon::getTimeStringBySeconds(remaining)}}));
}

void ArmyListCell::recall() {
    // Copied into the callback, so that it names the army the recall was asked for. If the row is
    // gone by the time the recall calls back, nothing is reported.
    const int64_t armyID = param_.data.armyInfo.armyID;
    marchactions::recall(param_.data, plat::weakly(this, [armyID](ArmyListCell& row) {
                             if (row.param_.callback) row.param_.callback(armyID);
                         }));
}

InfoSections ArmyListCell::troopSections(const ArmyData& army) {
    InfoSections sections;
    // A titan whose level or hit points are not known is still listed, with 0 in their place.
    if (auto titan = army.getTaiTanID()) {
        InfoSection t = headed({"str_taitan", "level", "str_hp"});
        t.tbData.push_back({DescriptionLT::GetName(titan->ObjectID), army.getTaiTanLevel().value_or(0),
                            army.getTaiTanHP().value_or(0)});
        sections.push_back(std::move(t));
    }
    // Both map a troop kind to a number. With live {A: 10, B: 4} and hurt {A: 2} the section has
    // three columns and the rows A 10 2 and B 4 0.
    const auto [live, hurt] = army.GetTroopList();
    if (!live.empty() && !hurt.empty()) {
        // A kind with wounded troops only is not listed here.
        InfoSection s = headed({"mail_army1", "mail_live1", "mail_injury1"});
        for (const auto& [id, n] : live) {
            auto w = hurt.find(id);
            s.tbData.push_back({DescriptionLT::GetName(id), n, w == hurt.end() ? 0 : w->second});
        }
        sections.push_back(std::move(s));
    } else if (!live.empty() || !hurt.empty()) {
        // Only one of the maps has entries here, so two columns are enough and the second head
        // tells which map it is. When both are empty, no section is added.
        InfoSection s = headed({"mail_army1", live.empty() ? "mail_injury1" : "mail_live1"});
        for (const auto& [id, n] : live.empty() ? hurt : live) s.tbData.push_back({DescriptionLT::GetName(id), n});
        sections.push_back(std::move(s));
    }
    return sections;
}

std::optional<NewStyleFormParam> ArmyListCell::detailsForm(const MarchEntry& march, marchrules::Details kind) {
    if (kind == marchrules::Details::None) return std::nullopt;
    const ArmyData* army = mgr<ArmyMgr>().GetArmyData(march.armyInfo.armyID);
    if (!army) return std::nullopt;
    // From here on a form is returned even if no section fits: an army without hero, titan and
    // troops gives a form with a title alone.
    NewStyleFormParam form;
    form.title = i18nText("title_troop_detail");
    form.titleColor = macros::COLOR_YELLOW;
    if (army->GetHeroID().ObjectID > 0) {
        InfoSection hero = headed({"hero_title", "level"});
        hero.tbData.push_back({mgr<HeroMgr>().GetHeroName(army->GetHeroID()).value_or(""), army->GetHeroLv()});
        form.info.push_back(std::move(hero));
    }
    // Any kind other than Army and None ends up in the resource branch, so a new value of Details
    // would list resources until it gets a branch of its own.
    if (kind == marchrules::Details::Army) {
        for (InfoSection& section : troopSections(*army)) form.info.push_back(std::move(section));
    } else if (!army->GetResource().empty()) {
        InfoSection s = headed({"items_type_resource", "title_troop_count"});
        for (const auto& [id, n] : army->GetResource()) s.tbData.push_back({DescriptionLT::GetName(id), n});
        form.info.push_back(std::move(s));
    }
    return form;
}

void ArmyListCell::details() {
    // The form is built anew on each tap, so it shows the army as the model has it at that moment.
    // With no form, nothing opens.
    if (auto form = detailsForm(param_.data, look_.details))
        functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(*form)), kDetailsZ);
}

void ArmyListCell::goTo() {
    auto* nav = stack();
    if (!nav) return;
    // A March is found by its queue id, and the screens are then popped to the root so that the
    // map is in view. A Block goes by the target point, and nothing is popped here.
    if (look_.goTo == marchrules::GoTo::March) {
        nav->gotoArmyPos(param_.data.queueID);
        nav->popToRootViewControllerAnimated();
    } else if (look_.goTo == marchrules::GoTo::Block) {
        nav->gotoWorldMapPos(param_.data.target);
    }
}

void ArmyListCell::speedUp() {
    if (look_.speedShown) marchactions::speedUp(param_.data, false);
}

}  // namespace varo
