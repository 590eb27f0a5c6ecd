/*
 * Combines the building table with the state of the current city, its heroes, the bag and the
 * buffs to answer the building screens. The public rules fetch the city themselves, work on plain
 * Building copies and return their results by value. IsCanUpgradeBuilding is the centre: it joins
 * conditions, queue, build time and gold price into one verdict, on which IsCanCreateBuilding and
 * through it GetCreateBuildingList rest. The output and capacity rules share the link between a
 * resource and its producing building. The functions of the city namespace at the end turn the
 * stored items into those copies.
 */
#include "app/models/city/BuildingLogic.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Heroes.h"
#include "app/models/ErrHandle.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/troops/BuildingBatteryItem.h"
#include "app/util/I18n.h"

namespace varo::BuildingLogic {

namespace {

namespace OS = StateDefine::OperateState;
namespace Post = WholeDefine::City_Position;
namespace PA = PropertyAdditionID;

// A resource, the building that produces it and the bonus property of its
// output (none for gold).
struct Producer {
    int64_t building = 0;
    std::optional<int64_t> bonus;
};
// An empty result means that no building produces the resource; CheckResourceCapacity relies on
// this to ignore other ids.
std::optional<Producer> producerOf(int64_t resource) {
    using namespace objectCateID;
    switch (resource) {
        case FOOD:
            return Producer{Build_Cate::Build_Farm, PA::FoodProduction};
        case WOOD:
            return Producer{Build_Cate::Build_Loggingfield, PA::WoodProduction};
        case STONE:
            return Producer{Build_Cate::Build_Quarry, PA::StoneProduction};
        case ORE:
            return Producer{Build_Cate::Build_Ore, PA::OreProduction};
        case SILVER:
            return Producer{Build_Cate::Build_Villa, PA::SliverProduction};
        case GOLD:
            return Producer{Build_Cate::Build_Gold, std::nullopt};
        default:
            return std::nullopt;
    }
}
// Searches producerOf backwards, so the pairs are written down once. A resource added there must
// join this list too, or its building gets no bonus. The gold building and a type that produces
// nothing both give an empty result, which the caller treats as no bonus.
std::optional<int64_t> bonusOfBuilding(int64_t type) {
    for (int64_t resource : {objectCateID::FOOD, objectCateID::WOOD, objectCateID::STONE, objectCateID::ORE,
                             objectCateID::SILVER, objectCateID::GOLD})
        if (auto p = producerOf(resource); p && p->building == type) return p->bonus;
    return std::nullopt;
}

// The result is used as a fraction: 0.15 stands for 15 per cent, as the callers compute with 1 +
// p.
double bonus(int64_t property, const HeroIdList& heroes) {
    return mgr<BuffMgr>().GetAdditionPercentage(property, heroes);
}

// Seconds divided by (1 + bonus), rounded up to a whole second. The
// quotient of a whole division (115 s at 15 per cent) may come out a hair
// above its whole value; that hair is not a further second.
int64_t afterBonus(double seconds, double p) {
    if (seconds <= 0) return 0;
    const double exact = seconds / (1 + p);
    // 100 s at 0.15 is 86.96 and becomes 87, while 115 s stays at 100. The tolerance grows with
    // values above one second, because the rounding error of a double grows with them.
    return static_cast<int64_t>(std::ceil(exact - 1e-9 * std::max(1.0, exact)));
}

// The hourly output of one building at its level: each production reward
// amount over the production time in hours. A level without a production
// time produces nothing (rather than dividing by zero).
double hourlyOutput(int64_t type, int64_t level) {
    const double seconds = BuildLT::GetProductTime(type, level).value_or(0);
    if (seconds <= 0) return 0;
    double total = 0;
    // A reward of 50 every 1800 s gives 50 / 0.5 = 100 per hour. The amounts of different ids run
    // into one sum, so the figure describes one resource only if the building yields just one.
    for (const auto& [id, amount] : BuildLT::GetProductReward(type, level).value_or(AmountMap{}))
        total += amount / (seconds / 3600);
    return total;
}

struct Production {
    double output = 0;
    double capacity = 0;
};
Production productionOf(const CityItem& city, int64_t type) {
    Production out;
    // Running work is not looked at: a building being upgraded counts with its present level, and
    // one still at level 0 adds nothing.
    for (const auto& b : city::buildings(city))
        if (b.type == type && b.level > 0) {
            out.output += hourlyOutput(type, b.level);
            out.capacity += BuildLT::GetCapacity(type, b.level).value_or(0);
        }
    return out;
}

// Consumed conditions and prerequisites checked together, as both the
// upgrade check and the area unlock need them.
struct SplitCheck {
    CondVerdict preposition;
    GeneralLogic::CondCheck consumed;
};
// Conditions whose id lies in a prerequisite range are only compared with what is held; the others
// are costs, for which the check also gives the gold that replaces missing goods.
SplitCheck checkSplit(const AmountMap& cond) {
    auto split = GeneralLogic::SeparateCond(cond, GeneralLogic::prerequisiteRanges());
    return {checkBuildingCond(split.inList), GeneralLogic::CheckCond(split.others)};
}

}  // namespace

UpgradeCheck IsCanUpgradeBuilding(int64_t type, std::optional<int64_t> instance) {
    UpgradeCheck out;
    const CityItem* city = city::current();
    std::optional<city::Building> building;
    if (city && instance) building = city::building(*city, type, *instance);
    // A new building starts from level 0 and so targets level 1. An instance that the city does
    // not have is treated the same here, and gets its NoBuilding verdict further down.
    const int64_t level = building ? building->level : 0;
    const int64_t target = level + 1;
    // The table row and the type's highest level must both allow the target. This return leaves
    // the record empty, as there is no next level to describe.
    if (!BuildLT::GetBaseInfo(type, target) || target > BuildLT::GetBuildingMaxLevel(type)) {
        out.state = Verdict::MaxLevel;
        return out;
    }

    auto checks = checkSplit(BuildLT::GetBuildCond(type, target).value_or(AmountMap{}));
    out.record.Preposition = checks.preposition.pairs;
    out.record.ResourceCond = checks.consumed.report;
    const QueueVerdict queue = checkQueue();
    out.record.EndTime = queue.EndTime;

    HeroIdList heroes;
    // Both posts speed up building and upgrading, whereas GetRealTime counts the Vindicator alone.
    if (city) heroes = city::heroes(*city, {Post::Vindicator, Post::Aediles});
    out.record.OriginalTime = BuildLT::GetNeedTime(type, target).value_or(0);
    out.record.RealTime = afterBonus(out.record.OriginalTime, bonus(PA::Construction, heroes));
    // The price adds gold for the time to gold for missing goods: 30 for the time and 12 for the
    // goods make 42. Work that takes no time is charged for the goods only.
    const double timeGold = out.record.RealTime > 0 ? GeneralLogic::GetMinGlod(out.record.RealTime) : 0;
    out.record.InstantCraft = {{objectCateID::GOLD, timeGold + checks.consumed.gold}};
    // Takes the present level, not the target, because the function adds the one itself.
    out.record.Reward = GetBuildingUpgradeReward(type, level);

    // The order of the branches is the priority of the verdicts. Once this one has passed, an
    // empty building can only mean a new one, which is why the next two test the pointer first.
    // The queue comes last, so QueueFull shows only when nothing else stands in the way.
    if (!city || (instance && !building))
        out.state = Verdict::NoBuilding;
    else if (building && building->blockState == StateDefine::BlockState::BuildingLock)
        out.state = Verdict::Locked;
    else if (building && (building->busy() || building->blockState == StateDefine::BlockState::UnderConstruction ||
                          building->blockState == StateDefine::BlockState::Demolishing))
        out.state = Verdict::Busy;
    else if (checks.preposition.state != OS::NotCond)
        out.state = checks.preposition.state;
    else if (!checks.consumed.met)
        out.state = OS::ResourceLack;
    else
        out.state = queue.state;
    return out;
}

bool IsCanCreateBuilding(int64_t type) {
    if (!city::current() || !checkOnlyOne(type)) return false;
    // Any verdict but NotCond refuses, so a full queue also makes a type unavailable.
    return IsCanUpgradeBuilding(type).state == OS::NotCond;
}

GeneralLogic::CondCheck IsCanRepairBuilding(const AmountMap& cond) { return GeneralLogic::CheckCond(cond); }

bool IsCanDemolishBuilding(int64_t type, int64_t instance) {
    const CityItem* city = city::current();
    if (!city) return false;
    auto building = city::building(*city, type, instance);
    return building && building->blockState == StateDefine::BlockState::Normal_State;
}

int64_t GetRealTime(double seconds) {
    const CityItem* city = city::current();
    // Without a city the bonus is still asked for, just with no heroes.
    return afterBonus(seconds, bonus(PA::Construction, city ? city::heroes(*city, {Post::Vindicator}) : HeroIdList{}));
}

bool checkOnlyOne(int64_t type) {
    const std::optional<int64_t> cls = BuildLT::GetOnlyOne(type, 1);
    // Types of the two "More" classes may stand any number of times. Every other type, including
    // one without a class, is allowed once.
    if (cls == OnlyOne::InnerCityMore || cls == OnlyOne::ExterCityMore) return true;
    const CityItem* city = city::current();
    if (!city) return true;
    for (const auto& b : city::buildings(*city))
        if (b.type == type) return false;
    return true;
}

CondVerdict checkBuildingCond(const AmountMap& cond) {
    CondVerdict out;
    const CityItem* city = city::current();
    // The loop goes on after a shortfall, so the screens get a pair for every condition checked.
    // Level 5 needed with level 3 held gives {3, 5} and PrepositionLack.
    for (const auto& [id, needed] : cond) {
        double held = 0;
        if (GeneralLogic::ValueIsInList(id, {specialID.BuildingID})) {
            held = city ? static_cast<double>(city->GetBuildingLevel(id).first) : 0;
        } else if (GeneralLogic::ValueIsInList(id, {specialID.PropsID})) {
            held = mgr<BagMgr>().GetCountByOID(id);
        } else {
            continue;  // a technology: the server checks it
        }
        out.pairs[id] = {held, needed};
        if (held < needed) out.state = OS::PrepositionLack;
    }
    return out;
}

QueueVerdict checkQueue() {
    QueueVerdict out;
    const CityItem* city = city::current();
    if (!city) return out;
    for (const auto& b : city::buildings(*city))
        if (b.busy()) out.EndTime.push_back(b.endTime);
    // One running build still gives NotCond, along with its end time; the second fills the queue.
    // A turret's repairTimeID is not consulted.
    out.state = out.EndTime.size() >= 2 ? OS::QueueFull : OS::NotCond;
    return out;
}

AmountMap GetBuildingUpgradeReward(int64_t type, int64_t level) {
    AmountMap out;
    const double next = BuildLT::GetPower(type, level + 1).value_or(0);
    // An upgrade gains only the difference: from 500 to 800 power is 300. From level 0 the whole
    // power of level 1 counts.
    out[objectCateID::POWER] = level > 0 ? next - BuildLT::GetPower(type, level).value_or(0) : next;
    // Assigned, not added: should the table list power itself, its amount replaces the difference
    // computed above.
    for (const auto& [id, amount] : BuildLT::GetUpgradeReward(type, level + 1).value_or(AmountMap{})) out[id] = amount;
    return out;
}

std::vector<CreateEntry> GetCreateBuildingList(bool isInner) {
    std::vector<CreateEntry> can, cannot;
    if (!city::current()) return can;
    for (int64_t type : BuildLT::GetBuildIDList()) {
        if (type == Build_Cate::Build_Bunker) continue;
        if (isInner && (type == Build_Cate::Build_Battery_1 || type == Build_Cate::Build_Battery_2)) continue;
        const std::optional<int64_t> cls = BuildLT::GetOnlyOne(type, 1);
        const bool side = isInner ? (cls == OnlyOne::InnerCityOne || cls == OnlyOne::InnerCityMore)
                                  : (cls == OnlyOne::ExterCityOne || cls == OnlyOne::ExterCityMore);
        // A type of the other side, or a single one already standing, is left out altogether. One
        // that fails only on costs, prerequisites or the queue stays listed, marked as not
        // available.
        if (!side || !checkOnlyOne(type)) continue;
        const bool now = IsCanCreateBuilding(type);
        (now ? can : cannot).push_back({type, now});
    }
    can.insert(can.end(), cannot.begin(), cannot.end());
    return can;
}

FarmInfo GetFarmInfo(int64_t type, int64_t instance) {
    FarmInfo out;
    const CityItem* city = city::current();
    if (!city) return out;
    auto building = city::building(*city, type, instance);
    if (!building) return out;
    const auto property = bonusOfBuilding(type);
    const double p = property ? bonus(*property, city::heroes(*city, {Post::Aediles})) : 0;
    const Production all = productionOf(*city, type);
    out.OutPut = std::floor(hourlyOutput(type, building->level) * (1 + p));
    // Rounded down after summing, so it can exceed the sum of the single figures: two buildings at
    // 10.6 show 10 each but 21 in total.
    out.TotalOutPut = std::floor(all.output * (1 + p));
    out.Capacity = all.capacity + kBaseCapacity;
    out.UpKeep = mgr<BarracksMgr>().GetTroopUpKeep();
    return out;
}

ResourceInfo GetResourceInfo(int64_t resource) {
    ResourceInfo out;
    // Read before the early return, so an id without a producer still reports the amount held,
    // next to the base capacity.
    out.TotalOwn = static_cast<double>(mgr<PlayerMgr>().GetGoodsCount(resource));
    const auto producer = producerOf(resource);
    const CityItem* city = city::current();
    if (!producer || !city) return out;
    const double p = producer->bonus ? bonus(*producer->bonus, city::heroes(*city, {Post::Aediles})) : 0;
    const Production all = productionOf(*city, producer->building);
    out.TotalCapacity = all.capacity + kBaseCapacity;
    out.TotalOutPut = std::floor(all.output * (1 + p));
    return out;
}

bool CheckResourceCapacity(int64_t objectId) {
    // Gold has a producer too, so it has to be excluded by name.
    if (objectId == objectCateID::GOLD || !producerOf(objectId)) return false;
    const ResourceInfo info = GetResourceInfo(objectId);
    // Holding exactly the capacity counts as full: 200000 held in a store of 200000 shows the tip.
    if (info.TotalCapacity > info.TotalOwn) return false;
    ErrHandle::PopupParam tip;
    tip.content = i18nText("tip_error_capacity_isfull", {{"name", DescriptionLT::GetName(objectId)}});
    ErrHandle::PopupTip(tip);
    return true;
}

GoldOreData GetGoldOreData(int64_t instance) {
    GoldOreData out;
    const CityItem* city = city::current();
    if (!city) return out;
    auto building = city::building(*city, Build_Cate::Build_Gold, instance);
    if (!building) return out;
    out.curGold = city->GetBuildingResource(Build_Cate::Build_Gold, instance, objectCateID::GOLD);
    const AmountMap reward = BuildLT::GetProductReward(Build_Cate::Build_Gold, building->level).value_or(AmountMap{});
    if (auto it = reward.find(objectCateID::GOLD); it != reward.end()) out.goldhour = it->second;
    out.limit = BuildLT::GetCapacity(Build_Cate::Build_Gold, building->level).value_or(0);
    return out;
}

std::optional<int64_t> GetBuildingPrivateID(int64_t type) {
    const CityItem* city = city::current();
    if (!city) return std::nullopt;
    std::optional<int64_t> best;
    int64_t bestLevel = 0;
    for (const auto& b : city::buildings(*city))
        if (b.type == type && b.level > bestLevel) {
            bestLevel = b.level;
            best = b.instance;
        }
    return best;
}

bool isBuildId(int64_t id) { return specialID.BuildingID.contains(id); }

UnlockCheck isCanUnlockTagByIndex(std::optional<int64_t> index) {
    UnlockCheck out;
    auto checks = checkSplit(BuildLT::GetUnlockTagCond(index));
    out.Preposition = checks.preposition.pairs;
    out.ResourceCond = checks.consumed.report;
    // Prerequisites come before resources, so ResourceLack tells the caller that every checked
    // prerequisite is met.
    if (checks.preposition.state != OS::NotCond)
        out.state = OS::PrepositionLack;
    else if (!checks.consumed.met)
        out.state = OS::ResourceLack;
    else
        out.state = OS::NotCond;
    return out;
}

bool isReachUnlockTagConditionByBlockTag(int64_t tag) {
    const std::optional<int64_t> index = BuildLT::getUnlockTagIndex(tag);
    // A slot without an unlock index has no area condition to meet.
    if (!index) return true;
    return isCanUnlockTagByIndex(index).state != OS::PrepositionLack;
}

}  // namespace varo::BuildingLogic

namespace varo::BuildingLogic::city {

namespace {
// Copies the values out, so a Building does not follow later changes of the item. The cast finds
// out whether the item is a turret; for others repairTimeID stays 0.
Building describe(const BuildingItem& item) {
    Building b;
    b.type = item.ObjectID();
    b.instance = item.PrivateID();
    b.level = item.level();
    b.blockState = item.mapBlock_.blockState;
    b.remaining = item.timeInfo().remaining;
    b.endTime = item.timeInfo().endTime;
    b.timeID = item.timeInfo().timeID;
    if (const auto* turret = dynamic_cast<const BuildingBatteryItem*>(&item)) b.repairTimeID = turret->getTimeID();
    return b;
}
}  // namespace

const CityItem* current() { return mgr<CityMgr>().GetCurrentCityItem(); }

std::vector<Building> buildings(const CityItem& city) {
    std::vector<Building> out;
    for (const auto& [type, instances] : city.BuildingList())
        for (const auto& [instance, item] : instances)
            if (item) out.push_back(describe(*item));
    return out;
}

std::optional<Building> building(const CityItem& city, int64_t type, int64_t instance) {
    const auto& list = city.BuildingList();
    auto byType = list.find(type);
    if (byType == list.end()) return std::nullopt;
    auto it = byType->second.find(instance);
    // An entry that holds no item counts as no building, in line with buildings(), which skips it.
    if (it == byType->second.end() || !it->second) return std::nullopt;
    return describe(*it->second);
}

std::vector<ObjectIdPair> heroes(const CityItem& city, std::initializer_list<int64_t> posts) {
    return city.GetHeroListByPositions(std::vector<int64_t>(posts));
}

}  // namespace varo::BuildingLogic::city
