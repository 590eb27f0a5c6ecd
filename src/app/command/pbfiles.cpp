/*
 * Holds the fixed table that maps a module key to the protobuf descriptor files the module needs,
 * and looks keys up in it. The table is built once, on the first call of all(), and is const from
 * then on; find() goes through all(), so it needs no setup call before it.
 */
#include "app/command/pbfiles.h"
#include "app/ModuleCatalogue.h"

namespace varo::pbfiles {

// Building the table inside the function lets a static initializer in another file use it whatever
// the order in which files are initialized. Keys must be unique: the map keeps the first entry of
// a key and silently drops a later one. Lists may overlap, so code that loads two keys can meet
// the same file twice; "Shop" and "Troop", for instance, both name TimeInfoPB.pb. In each list
// that has ObjectID.pb, it comes first.
const std::map<std::string, PbFiles, std::less<>>& all() {
    static const std::map<std::string, PbFiles, std::less<>> table = {
        {"login", {"LoginPB.pb"}},
        {"timeInfo", {"TimeInfoPB.pb"}},
        {"newhandAct", {"SingleDataPB.pb", "MiracleEventPB.pb"}},
        {"ScienceCard", {"ObjectID.pb", "SingleDataPB.pb", "TitanTechCardPB.pb"}},
        {"architect", {"ObjectID.pb", "TimeInfoPB.pb", "ArmyPB.pb", "TitanTechCardPB.pb", "BuildPB.pb"}},
        {"itemcenter",
         {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "BelongPB.pb", "EquipPB.pb", "HeroData.pb",
          "TechnologyPB.pb", "NamePB.pb", "BuffPB.pb", "SkillPB.pb", "TroopPB.pb", "ArmyPB.pb", "TitanTechCardPB.pb",
          "BuildPB.pb", "StoreHouse.pb"}},
        {"citybuilding",
         {"ObjectID.pb", "PrisonPB.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "BelongPB.pb", "NamePB.pb", "BuffPB.pb",
          "SkillPB.pb", "TroopPB.pb", "ArmyPB.pb", "TitanTechCardPB.pb", "BuildPB.pb"}},
        {"Shop", {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "ShopPB.pb"}},
        {"ResearchInstitute", {"ObjectID.pb", "TimeInfoPB.pb", "TechnologyPB.pb"}},
        {"Troop", {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "TroopPB.pb"}},
        {"Task",
         {"ObjectID.pb", "TimeInfoPB.pb", "QuestPB.pb", "GameTask.pb", "SingleDataPB.pb", "AllianceWelfarePB.pb"}},
        {"EquipCard",
         {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "MergeGemPB.pb", "MergeEquipPB.pb", "BelongPB.pb",
          "EquipPB.pb", "HeroData.pb"}},
        {"Hero",
         {"ObjectID.pb", "PrisonPB.pb", "SingleDataPB.pb", "BelongPB.pb", "EquipPB.pb", "BuffPB.pb", "SkillPB.pb",
          "HeroData.pb"}},
        {"TimeUpdate", {"ObjectID.pb", "TimeInfoPB.pb"}},
        {"Buff", {"ObjectID.pb", "TimeInfoPB.pb", "BuffPB.pb"}},
        {"Army",
         {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "BuffPB.pb", "SkillPB.pb", "TroopPB.pb", "ArmyPB.pb",
          "TitanTechCardPB.pb", "BuildPB.pb", "BattleRecord.pb"}},
        {"AllianceBase",
         {"ObjectID.pb", "SingleDataPB.pb", "PlayerMessagePB.pb", "AllianceBasePB.pb", "AllianceNotifyPB.pb"}},
        {"AllianceLogic",
         {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "PlayerMessagePB.pb", "AllianceLogic.pb",
          "AllianceShopPB.pb", "BadgePB.pb", "AllianceHelp.pb", "AllianceMessageBoardPB.pb", "AllianceNotifyPB.pb",
          "AllianceThroneWarPB.pb", "AllianceWelfarePB.pb", "AllianceTechnologyPB.pb"}},
        {"WorldMap", {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "WorldMapPB.pb"}},
        {"Notity", {"ObjectID.pb", "NotityDataPB.pb", "SingleDataPB.pb", "PlayInfoPB.pb"}},
        {"VIP", {}},
        {"Mail",
         {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "BuffPB.pb", "BelongPB.pb", "EquipPB.pb", "HeroData.pb",
          "InvestigatePB.pb", "EarlyWarningPB.pb", "ArmyPB.pb", "BattleRecord.pb", "MailPB.pb"}},
        {"Rank", {"RankingListPB.pb"}},
        {"Player",
         {"ObjectID.pb", "NamePB.pb", "SingleDataPB.pb", "PlayInfoPB.pb", "PushDataPB.pb", "DailyPB.pb",
          "CollectSitePB.pb"}},
        {"Investigate", {"ObjectID.pb", "SingleDataPB.pb", "BuffPB.pb", "HeroData.pb", "InvestigatePB.pb"}},
        {"Comment", {"AllianceMessageBoardPB.pb"}},
        {"Guide", {"StepStatePB.pb"}},
        {"Recharge", {"ObjectID.pb", "SingleDataPB.pb", "RechargePB.pb"}},
        {"Activity", {"GameTask.pb", "RoulettePB.pb", "SingleDataPB.pb", "MiracleEventPB.pb"}},
        {"Titan", {"ObjectID.pb", "SingleDataPB.pb", "EquipPB.pb", "TitanData.pb"}},
        {"GameNotice", {"GMNoticePB.pb"}},
        {"PVE", {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "ZoneChapter.pb"}},
        {"GrowPlan", {"ObjectID.pb", "SingleDataPB.pb", "GrowPlanPB.pb"}},
        {"Chat", {"ChatDataPB.pb"}},
        {"Chests", {"ChestPB.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "BuffPB.pb", "MvipPB.pb"}},
        {"Appearance", {"TimeInfoPB.pb", "BuffPB.pb", "MiracleEventPB.pb", "NotityDataPB.pb"}},
        {"ZergTask", {"SingleDataPB.pb", "TimeInfoPB.pb", "ZergTaskPB.pb"}},
        {"Barttery",
         {"ObjectID.pb", "TimeInfoPB.pb", "BelongPB.pb", "SingleDataPB.pb", "NamePB.pb", "ArmyPB.pb",
          "TitanTechCardPB.pb"}},
        {"CrossService", {"ObjectID.pb", "TimeInfoPB.pb", "CrossServerPB.pb"}},
    };
    return table;
}

// Null means the key is unknown, which differs from a known key with no files: "VIP" gives a
// pointer to an empty list. Keys match exactly, case and spelling included, so "Army" is found and
// "army" is not. The pointer leads into the static table, so the caller doesn't own it and may
// keep it while the program runs.
const PbFiles* find(std::string_view key) {
    const auto& table = all();
    // The map's std::less<> comparator is what allows a search by string_view; with the default
    // comparator a std::string would have to be made first.
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace varo::pbfiles

namespace varo {
namespace {
// An object at namespace scope, so its constructor runs during static initialization with no call
// from elsewhere. It is given only the module's name, not the table.
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.pbfiles"};
}  // namespace
}  // namespace varo
