/*
 * Turns the queue books held by the managers into display records for the current city. Each
 * getter picks a book, filters its entries and fills in texts and flags, mostly through the
 * collect helper; GetTimeQueue chooses the getter by queue type, and GetAllTimeQueue merges the
 * results into one sorted list. The records are built anew on each call but share the TimeInfo of
 * the book's entry, so a countdown running there shows through, and a write to it reaches the
 * book.
 */
#include "app/models/queue/QueueLogic.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/VIPLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/buff/VipLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"

namespace varo::QueueLogic {

namespace {

std::optional<int64_t> currentCityID() {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    // No city is told apart from city 0, because in the books 0 marks entries that belong to the
    // player and not to a city.
    if (!city) return std::nullopt;
    return city->cityID();
}

std::string name(int64_t objectID) { return DescriptionLT::GetName(objectID); }

// The records of a book's queues of the current city (and the player's own,
// city 0) that `take` admits, each made by `make`.
template <class Take, class Make>
QueueRecords collect(const TimeQueueBook& book, Take take, Make make) {
    QueueRecords records;
    const auto city = currentCityID();
    // Without a current city even the player's own entries are left out, so callers get an empty
    // list and not a partial one.
    if (!city) return records;
    book.forEach([&](const QueueEntry& e) {
        if ((e.cityID != 0 && e.cityID != *city) || !take(e)) return;
        QueueRecord r;
        // The pointer is shared, not the values copied: `remaining` in the record keeps following
        // the book after this call returns.
        r.timeInfo = e.timeInfo;
        make(e, r);
        records.push_back(std::move(r));
    });
    return records;
}

int64_t unitCount(const QueueEntry& e) {
    int64_t count = 0;
    // Adds the amounts over all unit kinds: 10 of one and 5 of another give 15.
    for (const auto& [id, amount] : e.units) count += amount;
    return count;
}

// The last unit kind stands for the whole entry in the texts, so a mixed batch is named after one
// kind only. An entry without units gives id 0.
int64_t lastUnit(const QueueEntry& e) { return e.units.empty() ? 0 : e.units.back().first; }

bool running(const QueueEntry& e) { return e.timeInfo->remaining > 0; }

struct TypeRow {
    int64_t type;
    const char* title;
    const char* icon;
};

// The title and row icon of every type that has one.
const std::vector<TypeRow>& typeRows() {
    // Built on first use and never changed afterwards, so the row pointers that typeRow gives out
    // stay valid.
    static const std::vector<TypeRow> rows{
        {WholeDefine::QueueType::BuildingProQue, "speedup_build", "icon_do_building.png"},
        {WholeDefine::QueueType::ArmyProQue, "speedup_product_troop", "icon_todo_expedition.png"},
        {WholeDefine::QueueType::TechProQue, "speedup_research", "icon_todo_academy.png"},
        {WholeDefine::QueueType::TrapProQue, "speedup_build_trap", "icon_todo_city_defense.png"},
        {WholeDefine::QueueType::EquipMergeProQue, "speedup_merge", "icon_blacksmith.png"},
        {WholeDefine::QueueType::MarchQue, "speedup_march", "icon_march.png"},
        {WholeDefine::QueueType::CureProQue, "speedup_cure", "icon_blacksmith.png"},
        {WholeDefine::QueueType::DailyQuestProQue, "speedup_daily_task", "icon_quest.png"},
        {WholeDefine::QueueType::AllianceQuestProQue, "speedup_alliance_task", "icon_alliance.png"},
        {WholeDefine::QueueType::ArmoredProQue, "speedup_product_troop", "icon_todo_expedition.png"},
        {WholeDefine::QueueType::AirharborProQue, "speedup_product_troop", "icon_todo_expedition.png"},
        {WholeDefine::QueueType::ArmyCureProQue, "speedup_cure", "icon_blacksmith.png"},
        {WholeDefine::QueueType::ArmoredCureProQue, "speedup_cure", "icon_blacksmith.png"},
        {WholeDefine::QueueType::AirharborCureProQue, "speedup_cure", "icon_blacksmith.png"},
        {WholeDefine::QueueType::TaiTanRepair, "speedup_cure", "icon_blacksmith.png"},
        {WholeDefine::QueueType::BatteryCureQue, "speedup_battery_repair", "icon_blacksmith.png"},
    };
    return rows;
}

const TypeRow* typeRow(int64_t type) {
    for (const auto& row : typeRows())
        if (row.type == type) return &row;
    // Types without a row, such as OnlineQuestProQue, end here; speedTitle and rowIcon each have
    // their own fallback for null.
    return nullptr;
}

}  // namespace

QueueRecords GetBuildingTimeQueue() {
    return collect(mgr<CityMgr>().buildingQueues(), running, [](const QueueEntry& e, QueueRecord& r) {
        r.ObjectID = e.object.ObjectID;
        r.PrivateID = e.object.PrivateID;
        const std::string building = name(e.object.ObjectID);
        // The text names the level being worked on: an upgrade from level 4 shows 5, a demolition
        // at level 4 shows 4.
        const int64_t level = e.demolishing ? e.level : e.level + 1;
        r.Desc = {i18nText(e.demolishing ? "lab_queue_demolishing" : "lab_queue_create"),
                  i18nText("lab_queue_upgrade_desc", {{"level", level}, {"name", building}})};
        r.key = "building";
        r.pushDesc = i18nText("push_build_complete", {{"name", building}});
        // A demolition still gets a push text, but this flag makes PushLogic::addPush pass over
        // it.
        r.needPush = !e.demolishing;
        r.isFree = CheckQueueIsFree(*e.timeInfo);
        // Help is looked at only when the record is not free, so a building record never carries
        // both flags.
        if (!r.isFree) r.isHelp = CheckQueueIsHelp(*e.timeInfo);
    });
}

QueueRecords GetTechnologyTimeQueue() {
    return collect(mgr<ResearchInstituteMgr>().researchQueues(), running, [](const QueueEntry& e, QueueRecord& r) {
        r.ObjectID = e.object.ObjectID;
        const std::string tech = name(e.object.ObjectID);
        r.Desc = {i18nText("lab_queue_research"),
                  i18nText("lab_queue_upgrade_desc", {{"level", e.level + 1}, {"name", tech}})};
        r.key = "Technology";
        r.pushDesc = i18nText("push_technology_complete", {{"name", tech}});
        // No free check here: CheckQueueIsFree admits building queues only.
        r.isHelp = CheckQueueIsHelp(*e.timeInfo);
    });
}

QueueRecords GetCreateTroopTimeQueue(int64_t queueType) {
    // One book holds the training of all troop types, so the entry's queueCate picks the type.
    // Remaining time is not tested: an entry at 0 seconds is still listed as long as the book
    // holds it.
    return collect(
        mgr<BarracksMgr>().trainingQueues(), [&](const QueueEntry& e) { return e.timeInfo->queueCate == queueType; },
        [&](const QueueEntry& e, QueueRecord& r) {
            r.count = unitCount(e);
            const std::string troop = name(lastUnit(e));
            r.Desc = {i18nText("lab_queue_troop"),
                      i18nText("lab_queue_troop_desc", {{"count", r.count}, {"name", troop}})};
            // The type is part of the key, so the army, armored and airharbor queues have separate
            // notification keys.
            r.key = "soldier" + std::to_string(queueType);
            r.pushDesc = i18nText("push_troop_complete", {{"name", troop}});
        });
}

QueueRecords GetCreateTrapTroopTimeQueue() {
    // Every trap entry is admitted, even one at 0 seconds; the filter by city still applies.
    return collect(
        mgr<BarracksMgr>().trapQueues(), [](const QueueEntry&) { return true; },
        [](const QueueEntry& e, QueueRecord& r) {
            r.count = unitCount(e);
            const std::string trap = name(lastUnit(e));
            r.Desc = {i18nText("lab_queue_build_trap"),
                      i18nText("lab_queue_troop_desc", {{"count", r.count}, {"name", trap}})};
            r.key = "TrapTroop";
            r.pushDesc = i18nText("push_traptroop_complete", {{"name", trap}});
        });
}

QueueRecords GetCureTroopTimeQueue(int64_t queueType) {
    return collect(
        mgr<BarracksMgr>().cureQueues(), [&](const QueueEntry& e) { return e.timeInfo->queueCate == queueType; },
        [&](const QueueEntry& e, QueueRecord& r) {
            r.count = unitCount(e);
            std::string detail;
            // A TaiTanRepair record shows the name of its last unit, or nothing without units; the
            // other cure types show how many units are being cured.
            if (queueType == WholeDefine::QueueType::TaiTanRepair)
                detail = e.units.empty() ? std::string() : name(lastUnit(e));
            else
                detail = i18nText("lab_queue_cure_desc", {{"count", r.count}});
            r.Desc = {i18nText("lab_queue_cure"), detail};
            r.key = "CureTroop";
            r.isHelp = CheckQueueIsHelp(*e.timeInfo);
        });
}

QueueRecords GetMergeEquipTimeQueue() {
    return collect(
        mgr<EquipCardMgr>().craftQueues(), [](const QueueEntry&) { return true; },
        [](const QueueEntry& e, QueueRecord& r) {
            r.reelID = e.object.ObjectID;
            for (const auto& [id, amount] : e.materials)
                for (int64_t i = 0; i < amount; ++i) r.materialList.push_back(id);
            r.Desc = {i18nText("lab_queue_craft"), name(e.object.ObjectID)};
            r.key = "craft";
            r.pushDesc = i18nText("push_craft_complete");
        });
}

QueueRecords GetBattleTimeQueue() {
    QueueRecords records;
    const auto city = currentCityID();
    if (!city) return records;
    // Walks the book itself instead of using collect, because the city must match exactly here:
    // entries of city 0 are not marches of this city.
    mgr<WorldMapMgr>().marchQueues().forEach([&](const QueueEntry& e) {
        if (e.cityID != *city) return;
        // Writes through the shared TimeInfo into the book's entry, so whoever reads that
        // queueCate later finds the march type. It comes before the BattleQueue_Err test, so
        // entries dropped there are marked too.
        e.timeInfo->queueCate = WholeDefine::QueueType::MarchQue;
        if (e.cate == WholeDefine::BattleQueue_Cate::BattleQueue_Err) return;
        QueueRecord r;
        r.timeInfo = e.timeInfo;
        r.Desc = {i18nText("lab_queue_battle"),
                  i18nText("lab_queue_battle_desc", {{"k", e.target.kingdom}, {"x", e.target.x}, {"y", e.target.y}})};
        r.key = "battle";
        r.target = e.target;
        r.armyInfo = e.armyInfo;
        r.cate = e.cate;
        records.push_back(std::move(r));
    });
    return records;
}

QueueRecords GetQuestQueue(int64_t questCate) {
    // Quests are told apart by the entry's cate, not by the queueCate of its time record as in the
    // troop getters. Only running ones are listed.
    return collect(
        mgr<TaskMgr>().questQueues(), [&](const QueueEntry& e) { return e.cate == questCate && running(e); },
        [&](const QueueEntry&, QueueRecord& r) {
            // Any category other than daily or alliance gets the online text.
            const char* kind = questCate == objectCateID::DAILY_TASK      ? "lab_queue_quest_daily"
                               : questCate == objectCateID::ALLIANCE_TASK ? "lab_queue_quest_alliance"
                                                                          : "lab_queue_quest_online";
            // Must be filled before pushDesc, which puts Desc[1], the quest kind, into its text.
            r.Desc = {i18nText("lab_queue_quest"), i18nText(kind)};
            r.key = "quest" + std::to_string(questCate);
            if (questCate == objectCateID::ONLINE_TASK)
                r.pushDesc = i18nText("push_dailytask_complete");
            else
                r.pushDesc = i18nText("push_task_complete", {{"task", r.Desc[1]}});
        });
}

QueueRecords getRepairTimeQueue(int64_t queueType, std::optional<int64_t> timeID) {
    return collect(
        mgr<BuildingBattryMgr>().repairQueues(),
        [&](const QueueEntry& e) {
            // With a timeID only that one repair is admitted; without one, all running repairs of
            // the type are.
            return e.timeInfo->queueCate == queueType && running(e) && (!timeID || *timeID == e.timeID());
        },
        [](const QueueEntry& e, QueueRecord& r) {
            r.ObjectID = e.object.ObjectID;
            r.PrivateID = e.object.PrivateID;
            // Only one line of description here, where the other getters give two, so a reader
            // must check the size before taking Desc[1]. Key and push text are not set either.
            r.Desc = {i18nText("lab_queue_battery_repair", {{"name", name(e.object.ObjectID)}})};
        });
}

std::optional<QueueRecords> GetTimeQueue(int64_t queueType) {
    switch (queueType) {
        case WholeDefine::QueueType::BuildingProQue:
            return GetBuildingTimeQueue();
        case WholeDefine::QueueType::TechProQue:
            return GetTechnologyTimeQueue();
        case WholeDefine::QueueType::ArmyProQue:
        case WholeDefine::QueueType::ArmoredProQue:
        case WholeDefine::QueueType::AirharborProQue:
            return GetCreateTroopTimeQueue(queueType);
        case WholeDefine::QueueType::TrapProQue:
            return GetCreateTrapTroopTimeQueue();
        case WholeDefine::QueueType::ArmyCureProQue:
        case WholeDefine::QueueType::ArmoredCureProQue:
        case WholeDefine::QueueType::AirharborCureProQue:
        case WholeDefine::QueueType::TaiTanRepair:
            return GetCureTroopTimeQueue(queueType);
        case WholeDefine::QueueType::EquipMergeProQue:
            return GetMergeEquipTimeQueue();
        case WholeDefine::QueueType::MarchQue:
            return GetBattleTimeQueue();
        case WholeDefine::QueueType::OnlineQuestProQue:
            return GetQuestQueue(objectCateID::ONLINE_TASK);
        case WholeDefine::QueueType::DailyQuestProQue:
            return GetQuestQueue(objectCateID::DAILY_TASK);
        case WholeDefine::QueueType::AllianceQuestProQue:
            return GetQuestQueue(objectCateID::ALLIANCE_TASK);
        case WholeDefine::QueueType::BatteryCureQue:
            return getRepairTimeQueue(queueType);
        default:
            // A type without a case gives nullopt, which is not the same as an empty list: the
            // empty list means a known type with nothing to show. CheckQueue and GetAllTimeQueue
            // handle both.
            return std::nullopt;
    }
}

std::optional<QueueRecord> GetTimeQueue(int64_t queueType, int64_t timeID) {
    auto records = GetTimeQueue(queueType);
    if (!records) return std::nullopt;
    // Searches only what the getter for the type admits, so a building or research entry that has
    // reached 0 is not found even if the book still holds it. An unknown type and an unknown
    // timeID give the same nullopt.
    for (auto& r : *records)
        if (r.timeID() == timeID) return std::move(r);
    return std::nullopt;
}

bool CheckQueue(int64_t queueType) {
    auto records = GetTimeQueue(queueType);
    // True means no records: nothing is listed for the type, or the type has no getter at all.
    return !records || records->empty();
}

QueueRecords GetAllTimeQueue() {
    QueueRecords free, help, general;
    // Puts a record into exactly one group. Free is tested first, so a record with both flags set
    // would count as free.
    auto place = [&](QueueRecord r, int64_t type) {
        r.QueueType = type;
        // Read once per record; every record comes from the same server, so
        // one reading of the texts keeps their order.
        r.beginTimestamp = functionCommon::convertToSecondByTimeStr(r.timeInfo->beginTime);
        if (r.isFree)
            free.push_back(std::move(r));
        else if (r.isHelp)
            help.push_back(std::move(r));
        else
            general.push_back(std::move(r));
    };
    // Buildings are taken outside the loop because the loop clears isFree; this way they are the
    // only records that can reach the free group.
    for (auto& r : GetBuildingTimeQueue()) place(std::move(r), WholeDefine::QueueType::BuildingProQue);
    // Walks the type constants as a number range, both ends included. A type numbered outside it
    // would not be listed, and numbers without a getter are skipped by the nullopt test.
    for (int64_t type = WholeDefine::QueueType::NoDefineQue; type <= WholeDefine::QueueType::BatteryCureQue; ++type) {
        // Buildings are already placed, and a second pass would list them twice. Online quests are
        // left out of the list on purpose of this test alone; GetTimeQueue does return them.
        if (type == WholeDefine::QueueType::BuildingProQue || type == WholeDefine::QueueType::OnlineQuestProQue)
            continue;
        auto records = GetTimeQueue(type);
        if (!records) continue;
        for (auto& r : *records) {
            r.isFree = false;
            place(std::move(r), type);
        }
    }
    // Latest start first; a record without a valid begin time goes last.
    auto later = [](const QueueRecord& a, const QueueRecord& b) {
        // Begin times 200, none and 300 come out as 300, 200, none. Two records without a time
        // compare as equal, which keeps this a valid order for the sort.
        if (a.beginTimestamp && b.beginTimestamp) return *a.beginTimestamp > *b.beginTimestamp;
        return a.beginTimestamp.has_value() && !b.beginTimestamp.has_value();
    };
    QueueRecords all;
    // The groups are sorted one by one and then joined, so a free record stands before a help
    // record however late that one began. The stable sort keeps the collection order among equal
    // times.
    for (QueueRecords* group : {&free, &help, &general}) {
        std::stable_sort(group->begin(), group->end(), later);
        for (auto& r : *group) all.push_back(std::move(r));
    }
    return all;
}

std::shared_ptr<TimeInfo> GetBuildQueueByObjectID(int64_t objectID, int64_t privateID) {
    for (const auto& r : GetBuildingTimeQueue())
        if (r.ObjectID == objectID && r.PrivateID == privateID) return r.timeInfo;
    // Never null: when no running queue matches, the caller gets a fresh TimeInfo that belongs to
    // no book, so changing it has no effect on any queue.
    return std::make_shared<TimeInfo>();
}

std::pair<std::shared_ptr<TimeInfo>, bool> checkReserachQueue() {
    auto records = GetTechnologyTimeQueue();
    // Unlike GetBuildQueueByObjectID this gives a null pointer when nothing runs, so callers must
    // test it before use.
    if (records.empty()) return {nullptr, false};
    // Only the first running research in book order is reported, even if there are more.
    return {records.front().timeInfo, CheckQueueIsHelp(*records.front().timeInfo)};
}

int64_t freeSpeedUpSeconds() { return VipLogic::GetBuildingSpeedUpTime(); }

bool CheckQueueIsFree(const TimeInfo& record) {
    // The limit itself is included: with 300 free seconds a building at 300 is free and one at 301
    // is not.
    return record.queueCate == WholeDefine::QueueType::BuildingProQue && record.remaining <= freeSpeedUpSeconds();
}

bool CheckQueueIsHelp(const TimeInfo& record, std::optional<int64_t> buildingType) {
    const int64_t type = record.queueCate;
    if (type != WholeDefine::QueueType::BuildingProQue && type != WholeDefine::QueueType::TechProQue &&
        type != WholeDefine::QueueType::CureProQue)
        return false;
    // An alliance id of 0 or below means the player has no alliance, so there is nobody to ask.
    if (mgr<AllianceBaseMgr>().GetAllianceID() <= 0) return false;
    // A queue already in the request list is not offered for help a second time.
    if (mgr<AllianceExtMgr>().TimeInfoInRequestHelpList(record.timeID)) return false;
    // An empty buildingType never equals the castle, so this rule works only for callers that pass
    // the type. A castle still at level 1 gets no help.
    if (buildingType == Build_Cate::Build_Castle) {
        if (mgr<CityMgr>().GetCastleLevel() == 1) return false;
    }
    return true;
}

std::string speedTitle(int64_t queueType) {
    const TypeRow* row = typeRow(queueType);
    // A type without a row gets the general title, so the result is a looked-up text in either
    // case.
    return i18nText(row ? row->title : "speed_up");
}

plat::Record speedUpArgs(int64_t queueCate, int64_t timeID, const std::string& title, int64_t cateid) {
    // The queue is named by its type and timeID, the pair the two-argument GetTimeQueue looks up,
    // instead of passing the record itself.
    return {{"cateid", cateid}, {"title", title}, {"queueCate", queueCate}, {"timeID", timeID}};
}

std::string rowIcon(int64_t queueType) {
    const TypeRow* row = typeRow(queueType);
    // An empty string means the type has no icon; unlike speedTitle there is no general one to
    // fall back on.
    return row ? row->icon : "";
}

}  // namespace varo::QueueLogic
