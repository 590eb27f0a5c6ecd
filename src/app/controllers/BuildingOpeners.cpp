/*
 * Turns a building type, a task or a research category into a screen or a city event. Building
 * types are looked up in initBuildingsID, and the level of the highest such building in the
 * current city decides whether its screen opens or the player is led elsewhere. Screens go out
 * through the one replaceable Navigator, which passes them to the screen registry, and requests to
 * the city go out as events through gViewEvent. doBuildTask reads the task tables and ends in one
 * of these same paths.
 */
#include "app/controllers/BuildingOpeners.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TaskLT.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/logic/PVEChapterRules.h"
#include "app/models/ErrHandle.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

// ---- navigator -------------------------------------------------------------------

void Navigator::pushViewController(const ScreenName& screen, const plat::Record& args, bool isRoot) {
    steps_.push_back("push " + screen.str());
    // Args that are not an object are replaced by an empty one, because the flags need keys to be
    // written to. The flags are set last, so they win over entries of the same name that a caller
    // passes.
    plat::Record withFlags = args.is_object() ? args : plat::Record::object();
    withFlags["animated"] = true;
    withFlags["isRoot"] = isRoot;
    ScreenRegistry::global().open(screen, withFlags);
}

void Navigator::popToRootViewController() {
    steps_.push_back("popToRoot");
    plat::logInfo("Navigator: back to the main screen (no screen stack yet)");
}

void Navigator::gotoWorldMapPos(std::optional<MapPoint> tile) {
    steps_.push_back("worldMap");
    if (tile)
        plat::logInfof("Navigator: to the world map at {},{} (no main layer yet)", tile->x, tile->y);
    else
        plat::logInfo("Navigator: to the world map at the own city (no main layer yet)");
}

void Navigator::enterWorldMap() {
    steps_.push_back("enterWorldMap");
    plat::logInfo("Navigator: the main layer enters the world map (no main layer yet)");
}

namespace {
std::unique_ptr<Navigator>& currentNavigator() {
    static std::unique_ptr<Navigator> n = std::make_unique<Navigator>();
    return n;
}
}  // namespace

// Never null: the first use creates a default navigator, and setNavigator puts a new default in
// place of a null. A reference taken from here ends with the next setNavigator, so fetch it anew
// for each use.
Navigator& navigator() { return *currentNavigator(); }
void setNavigator(std::unique_ptr<Navigator> n) {
    currentNavigator() = n ? std::move(n) : std::make_unique<Navigator>();
}

namespace functionCommon {
namespace {

constexpr int kTipZOrder = 99;

const CityItem* currentCity() {
    ModuleMgr& m = gModuleMgr();
    return m.mgr<CityMgr>().GetCurrentCityItem();
}

// The highest level of a type in the current city and that building's id pair.
std::pair<int64_t, BuildingID> highest(int64_t type) {
    const CityItem* city = currentCity();
    // Having no current city reads as level 0 with private id 0, so callers need just the one
    // test, level > 0, for both cases.
    if (!city) return {0, {type, 0}};
    return city->GetBuildingLevel(type);
}

plat::Record buildingArgs(const BuildingID& id, const plat::Record& param = plat::Record::object()) {
    // A param that is not an object is wrapped: 5 becomes {"param": 5}. The two ids are written
    // afterwards, so a param cannot replace the building's own ids.
    plat::Record args = param.is_object() ? param : plat::Record{{"param", param}};
    args["ObjectID"] = id.ObjectID;
    args["PrivateID"] = id.PrivateID;
    return args;
}

// The event also says whether the type belongs to the inner city, so the receiver need not work
// that out from the type.
void moveToEmptyBlock(int64_t type) {
    gViewEvent().dispatchEvent(ViewEvents::CityMoveToEmptyBlock{Build_Cate::isInnerCityType(type), type});
}

std::optional<int64_t> numberOf(const TaskLT::Goal& goal, size_t i) {
    // A goal holds text cells and may be shorter than expected; a missing cell and one that is no
    // number both give nullopt, and the caller chooses the fallback.
    if (i >= goal.size()) return std::nullopt;
    auto n = toNumber(goal[i]);
    if (!n) return std::nullopt;
    return plat::doubleAs<int64_t>(*n);
}

void pushChapter(const PVEChapters::ChapterInfo& chapter, const plat::Record& extra = plat::Record::object()) {
    plat::Record zones = plat::Record::array();
    for (int64_t z : chapter.zoneList_) zones.push_back(z);
    plat::Record args = {
        {"chapterID", chapter.chapterID_}, {"open", chapter.open_}, {"cross", chapter.cross_}, {"zoneList", zones}};
    // The key is left out when there is nothing extra, so a receiver can test for its presence.
    if (!extra.empty()) args["goal"] = extra;
    navigator().pushViewController(VARO_SCREEN("BarrierController"), args, false);
}

}  // namespace

const std::map<int64_t, std::string>& initBuildingsID() {
    using namespace Build_Cate;
    // Types left out here, such as the turrets, the bunker and the titan, have no home screen, and
    // the functions below treat them as unknown.
    static const std::map<int64_t, std::string> screens = {
        {Build_Castle, VARO_SCREEN("MainBuildViewController")},
        {Build_Wall, VARO_SCREEN("DefenceProductController")},
        {Build_Barrack, VARO_SCREEN("ArmyProductController")},
        {Build_Embassy, VARO_SCREEN("EmbassyController")},
        {Build_Prison, VARO_SCREEN("PrisonViewController")},
        {Build_Villa, VARO_SCREEN("SilverHomeViewController")},
        {Build_Smithy, VARO_SCREEN("ForgeController")},
        {Build_Storehouse, VARO_SCREEN("StoreHouseViewController")},
        {Build_Institute, VARO_SCREEN("TechController")},
        {Build_Watchtower, VARO_SCREEN("LookoutTowerController")},
        {Build_HeroCemetery, VARO_SCREEN("CemeteryController")},
        {Build_HeroExpAltar, VARO_SCREEN("HeroController")},
        {Build_WarHalls, VARO_SCREEN("PalaceOfWarController")},
        {Build_Market, VARO_SCREEN("MarketController")},
        {Build_ArmouredBase, VARO_SCREEN("ArmorProductController")},
        {Build_Airport, VARO_SCREEN("PlaneProductController")},
        {Build_Farm, VARO_SCREEN("FarmViewController")},
        {Build_Loggingfield, VARO_SCREEN("WoodHomeViewController")},
        {Build_Quarry, VARO_SCREEN("StoneHomeViewController")},
        {Build_Ore, VARO_SCREEN("MineHomeViewController")},
        {Build_GoblinShop, VARO_SCREEN("GoblinShopController")},
    };
    return screens;
}

void openBuildingLayerByObjID(int64_t type, bool openWithoutBuilding) {
    // Comparing this iterator with end() from a second call is valid because both calls return the
    // same static map. Returning the map by value would break it.
    auto screen = initBuildingsID().find(type);
    if (screen == initBuildingsID().end()) {
        plat::logInfof("functionCommon.openBuildingLayerByObjID 建筑ID错误 ObjID = {}", type);
        return;
    }
    auto [level, id] = highest(type);
    // With openWithoutBuilding the screen opens at level 0 too, and the id passed along may then
    // name no real building.
    if (level > 0 || openWithoutBuilding) {
        navigator().pushViewController(screen->second, buildingArgs(id), false);
        return;
    }
    noBuildPopWindow(type);
}

void noBuildPopWindow(int64_t type) {
    SimpleTipParam tip;
    tip.title = i18nText("tip_default_title");
    tip.content = i18nText("no_building_content", {{"name", DescriptionLT::GetName(type)}});
    tip.btnTitle = i18nText("btn_title_sure");
    tip.textKey = "no_building_content";
    // The tip window may be absent, as in a session without a user interface; the text then goes
    // to the log.
    if (TipWindow* host = ErrHandle::tipWindow())
        host->openSimpleTip(tip, kTipZOrder);
    else
        plat::logInfo("functionCommon.noBuildPopWindow: " + tip.content);
}

// Unlike openBuildingLayerByObjID this does nothing, without a tip or a log line, when the type is
// unknown or not built, and it passes extra args on to the screen.
void openBuilding(int64_t type, const plat::Record& param) {
    auto screen = initBuildingsID().find(type);
    if (screen == initBuildingsID().end()) return;
    auto [level, id] = highest(type);
    if (level > 0) navigator().pushViewController(screen->second, buildingArgs(id, param), false);
}

void buildBuildingToLevel(int64_t type, int64_t level, std::optional<TroopInfo> troopInfo) {
    // Comes first because the outcomes below all happen on the main screen, in the city or on the
    // world map, which open screens would cover.
    navigator().popToRootViewController();
    if (!initBuildingsID().count(type)) {
        plat::logInfof("functionCommon.buildBuildingToLevel 建筑ID错误 ObjID = {}", type);
        navigator().gotoWorldMapPos(std::nullopt);
        return;
    }
    const CityItem* city = currentCity();
    std::optional<BuildingID> below = city ? city->GetBuildingLessThanLv(type, level) : std::nullopt;
    // Reached both when the city has no building to raise below the level and when there is no
    // current city. Either way the player is led to an empty block.
    if (!below) {
        moveToEmptyBlock(type);
        return;
    }
    ViewEvents::CityOpenBuilding event{*below, std::nullopt, false};
    // The troop wish is attached just when the caller gave one; otherwise the event's field stays
    // empty, which differs from troop 0 with count 0.
    if (troopInfo) event.troopInfo = {troopInfo->troopID, troopInfo->num};
    gViewEvent().dispatchEvent(event);
}

void openTreatController(int64_t type) {
    using namespace Build_Cate;
    // Both turret types share a screen, so the type passed in the args is what tells them apart.
    static const std::map<int64_t, std::string> screens = {
        {Build_Barrack, VARO_SCREEN("ArmyTreatController")},
        {Build_ArmouredBase, VARO_SCREEN("ArmorTreatController")},
        {Build_Airport, VARO_SCREEN("PlaneTreatController")},
        {Build_Battery_1, VARO_SCREEN("BatteryTreatController")},
        {Build_Battery_2, VARO_SCREEN("BatteryTreatController")},
    };
    auto screen = screens.find(type);
    if (screen == screens.end()) {
        plat::logErrorf("functionCommon.openTreatController: building {} heals nothing", type);
        return;
    }
    if (highest(type).first > 0) {
        navigator().pushViewController(screen->second, {{"type", type}}, false);
        return;
    }
    // Not built yet: close the screens first, then let the city show where the building can go.
    navigator().popToRootViewController();
    moveToEmptyBlock(type);
}

// The first goal cell is the task's kind, compared as text. The kinds tested by name come before
// the techType column, so for them that column is not consulted; all remaining tasks are sorted by
// their index row. An unknown task gives an empty goal, matches no kind and falls through to the
// checks on the row.
void doBuildTask(int64_t taskID) {
    TaskLT::Goal goal = TaskLT::GetTaskTarget(taskID).value_or(TaskLT::Goal{});
    const std::string kind = goal.empty() ? std::string() : goal[0];
    if (kind == "5" || kind == "2") {
        navigator().pushViewController(VARO_SCREEN("CreepsAndResFindLayer"), plat::Record::object(), false);
        return;
    }
    // May be null. The check is left to the branches that read the row, since kind 30 finds its
    // chapter from the goal alone.
    const config::Row* index = TaskLT::GetTaskIndexByTaskID(taskID);
    if (kind == "8") {
        if (!index) {
            plat::logInfof("functionCommon.doBuildTask taskID = {}", taskID);
            return;
        }
        // Goal cells 2 and 3, counted from 0, are the troop id and the number. A goal of "8", "1",
        // "101", "50" asks for 50 of troop 101; a missing cell counts as 0.
        buildBuildingToLevel(ltable::wholeCell(*index, "BuildID").value_or(0),
                             ltable::wholeCell(*index, "Lv").value_or(0),
                             TroopInfo{numberOf(goal, 2).value_or(0), numberOf(goal, 3).value_or(0)});
        return;
    }
    if (kind == "30") {
        auto zone = numberOf(goal, 2);
        // A missing zone cell and a zone that no chapter holds end in the same log line, and no
        // screen opens.
        auto chapter = zone ? PVEChapters::getChapterInfoByZoneID(*zone) : std::nullopt;
        if (!chapter) {
            plat::logInfof("functionCommon.doBuildTask taskID = {}: no chapter holds the zone", taskID);
            return;
        }
        pushChapter(*chapter);
        return;
    }
    if (!index) {
        plat::logInfof("functionCommon.doBuildTask taskID = {}", taskID);
        return;
    }
    if (auto techType = ltable::wholeCell(*index, "techType")) {
        // The research kinds 1, 2 and 3 name the army, fortification and economy categories.
        size_t position = *techType == 1 ? 3 : *techType == 2 ? 1 : *techType == 3 ? 2 : static_cast<size_t>(*techType);
        // The table's numbering differs from the list's order: techType 1 leads to position 3, 2
        // to position 1 and 3 to position 2. Other values pass unchanged, so 4 stays 4, and a
        // position without a category is caught below.
        auto categories = TechConfig::list();
        const TechConfig::Category* category = TechConfig::at(*categories, position);
        if (!category) {
            plat::logErrorf("functionCommon.doBuildTask taskID = {}: no research category {}", taskID, position);
            return;
        }
        navigator().pushViewController(VARO_SCREEN("TechCommonViewController"),
                                       {{"position", position}, {"cate", category->cate}}, false);
        return;
    }
    // The remaining tasks are plain building goals, sent without a troop wish. Empty cells become
    // 0.
    buildBuildingToLevel(ltable::wholeCell(*index, "BuildID").value_or(0), ltable::wholeCell(*index, "Lv").value_or(0));
}

}  // namespace functionCommon

namespace ResearchInstitute {

// Takes the position in the category list itself, not a techType: the army category is 3 here,
// while a task row names it 1.
void goToUnlockResearch(size_t categoryPosition) {
    // The list is kept in a local because category is taken from it and is still read when the
    // screen is pushed.
    auto categories = TechConfig::list();
    const TechConfig::Category* category = TechConfig::at(*categories, categoryPosition);
    if (!category) {
        plat::logErrorf("ResearchInstitute.goToUnlockResearch: no research category {}", categoryPosition);
        return;
    }
    const CityItem* city = functionCommon::currentCity();
    // The research screen needs an institute of level 1 or more; without one, or without a current
    // city, the player is led to an empty inner-city block to build it.
    if (city && city->GetBuildingLevel(Build_Cate::Build_Institute).first > 0) {
        navigator().pushViewController(VARO_SCREEN("TechCommonViewController"),
                                       {{"position", categoryPosition}, {"cate", category->cate}}, false);
        return;
    }
    navigator().popToRootViewController();
    gViewEvent().dispatchEvent(ViewEvents::CityMoveToEmptyBlock{true, Build_Cate::Build_Institute});
}

}  // namespace ResearchInstitute
}  // namespace varo
