#include "app/config/ltable/TroopLT.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/Quality.h"
#include "app/config/ltable/TroopIntensify.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/Troops.h"
#include "platform/core/Log.h"

namespace varo::TroopLT {
namespace {

struct TroopLevel {
    config::Row row;
    detail::LiveStats stats;
};

struct Index {
    ltable::FlatIndex<TroopLevel> levels;
    std::vector<int64_t> ids;
    std::unordered_map<int64_t, std::vector<int64_t>> levelsOf;  // troop -> its levels
    ltable::Key2Map<config::Row> intensify;
    std::vector<int64_t> elite;
};

Index build() {
    Index index;
    ltable::Key2Map<TroopLevel> levels;
    for (const config::Row& row : config::loadTable("L_Troops").rows()) {
        auto id = ltable::wholeCell(row, "TroopsID");
        auto level = ltable::wholeCell(row, "level");
        if (!id || !level) {
            plat::logError(row.describe("TroopsID", "a troop row needs TroopsID and level; skipped"));
            continue;
        }
        auto& of = index.levelsOf[*id];
        if (of.empty()) index.ids.push_back(*id);
        if (std::find(of.begin(), of.end(), *level) == of.end()) of.push_back(*level);
        TroopLevel t{row, {}};
        const char* columns[] = {"Power", "Load", "HP", "Attack", "RangeAttack"};
        for (int k = 0; k < 5; ++k) {
            if (auto v = ltable::numberCell(row, columns[k])) {
                t.stats.value[k] = *v;
                t.stats.present |= 1u << k;
            }
        }
        levels.insert_or_assign(ltable::Key2{*id, *level}, std::move(t));
    }
    index.levels = ltable::FlatIndex<TroopLevel>(std::move(levels));
    index.intensify = ltable::rowsBy(config::loadTable("L_TroopIntensive"), "TroopID", "Lv");
    for (int64_t id : WholeDefine::eliteTroop::Barrack) index.elite.push_back(id);
    for (int64_t id : WholeDefine::eliteTroop::Armor) index.elite.push_back(id);
    for (int64_t id : WholeDefine::eliteTroop::Plane) index.elite.push_back(id);
    return index;
}

const Index& index() {
    static const Index i = build();
    return i;
}

const TroopLevel* levelOf(int64_t troopID, int64_t level, const char* getter) {
    if (const TroopLevel* t = index().levels.find(troopID, level)) return t;
    plat::logInfof("TroopLT.{} 兵种ID不存在troopID={}", getter, troopID);
    return nullptr;
}

std::optional<double> column(int64_t troopID, int64_t level, const char* getter, const char* name) {
    const TroopLevel* t = levelOf(troopID, level, getter);
    return t ? ltable::numberCell(t->row, name) : std::nullopt;
}

std::optional<AmountMap> amounts(int64_t troopID, int64_t level, const char* getter, const char* name) {
    const TroopLevel* t = levelOf(troopID, level, getter);
    if (!t) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(t->row, name));
}

const config::Row* intensifyRow(int64_t troopID, int64_t lv) {
    auto it = index().intensify.find({troopID, lv});
    return it == index().intensify.end() ? nullptr : &it->second;
}

struct IntensifyCells {
    std::vector<GeneralLogic::KeyValueRate> addResult;
    std::vector<GeneralLogic::KeyValueRate> maxBuff;
};

const IntensifyCells& intensifyCells(int64_t troopID) {
    static std::unordered_map<int64_t, IntensifyCells> decoded;
    auto [it, added] = decoded.try_emplace(troopID);
    if (added) {
        if (const config::Row* row = intensifyRow(troopID, 1)) {
            it->second.addResult = GeneralLogic::ResultToMap(ltable::cellOrNull(*row, "AddResult"));
            it->second.maxBuff = GeneralLogic::ResultToMap(ltable::cellOrNull(*row, "MaxBuffMap"));
        }
    }
    return it->second;
}

std::string iconDigits(int64_t troopID) {
    std::string icon = DescriptionLT::GetIcon(troopID).value_or("");
    return icon.size() > 4 ? icon.substr(4, 5) : std::string();
}

}  // namespace

namespace detail {

const LiveStats* liveStats(int64_t troopID, int64_t level, const char* getter) {
    const TroopLevel* t = levelOf(troopID, level, getter);
    return t ? &t->stats : nullptr;
}

double liveBonus(const LiveStats& s, int64_t troopID, Stat stat) {
    namespace Key = WholeDefine::intensiveBuffKey;
    int64_t key = stat == Stat::Power    ? objectCateID::POWER
                  : stat == Stat::Load   ? Key::Load
                  : stat == Stat::HP     ? Key::HP
                  : stat == Stat::Attack ? Key::GroundAttack
                                         : Key::SkyAttack;
    const TroopIntensifyBook* book = liveTroopIntensify();
    if (!book) {
        makeTroopIntensify();
        book = liveTroopIntensify();
        if (!book) return 0;
    }
    if (s.generation != book->generation()) {
        s.generation = book->generation();
        s.state = book->stateOf(troopID);
    }
    return TroopIntensifyBook::bonusOf(s.state, key);
}

}  // namespace detail

const std::vector<int64_t>& TroopIDList() { return index().ids; }

const config::Row* GetTroopInfo(int64_t troopID, int64_t level) {
    const TroopLevel* t = levelOf(troopID, level, "GetTroopInfo");
    return t ? &t->row : nullptr;
}

std::optional<int64_t> GetTroopCate(int64_t troopID, int64_t level) {
    const TroopLevel* t = levelOf(troopID, level, "GetTroopCate");
    return t ? ltable::wholeCell(t->row, "Cate") : std::nullopt;
}

std::optional<AmountMap> GetUnlockCond(int64_t id, int64_t lv) { return amounts(id, lv, "GetUnlockCond", "Cond"); }
std::optional<AmountMap> GetRecruitCond(int64_t id, int64_t lv) {
    return amounts(id, lv, "GetRecruitCond", "RecruitCond");
}
std::optional<AmountMap> GetCureCond(int64_t id, int64_t lv) {
    const TroopLevel* t = levelOf(id, lv, "GetCureCond");
    if (!t) return std::nullopt;
    return ltable::amountsIfPresent(t->row, "CureCond").value_or(AmountMap{});
}
double GetRecruitTime(int64_t id, int64_t lv) { return column(id, lv, "GetRecruitTime", "RecruitTime").value_or(0); }
std::optional<double> GetAtkRank(int64_t id, int64_t lv) { return column(id, lv, "GetAtkRank", "AtkRank"); }
std::optional<double> GetDefRank(int64_t id, int64_t lv) { return column(id, lv, "GetDefRank", "DefRank"); }
std::optional<double> GetHPRank(int64_t id, int64_t lv) { return column(id, lv, "GetHPRank", "HPRank"); }
std::optional<double> GetSpeedRank(int64_t id, int64_t lv) { return column(id, lv, "GetSpeedRank", "SpeedRank"); }

double GetUpKeep(int64_t id, int64_t lv) {
    const TroopLevel* t = index().levels.find(id, lv);
    if (!t) {
        plat::logInfof("TroopLT.GetUpKeep 兵种ID不存在troopID={},{}", id, lv);
        return 0;
    }
    return ltable::numberCell(t->row, "Upkeep").value_or(0);
}

std::optional<double> GetSiegeAttack(int64_t id, int64_t lv) { return column(id, lv, "GetSiegeAttack", "SiegeAttack"); }
std::optional<double> GetDefence(int64_t id, int64_t lv) { return column(id, lv, "GetDefence", "Defence"); }
std::optional<double> GetAttackInterval(int64_t id, int64_t lv) {
    return column(id, lv, "GetAttackInterval", "AttackInterval");
}
std::optional<double> GetBattleSpeed(int64_t id, int64_t lv) { return column(id, lv, "GetBattleSpeed", "BattleSpeed"); }
std::optional<double> GetRange(int64_t id, int64_t lv) { return column(id, lv, "GetRange", "Range"); }
std::optional<AmountMap> GetInhibit(int64_t id, int64_t lv) { return amounts(id, lv, "GetInhibit", "Inhibit"); }
std::optional<AmountMap> GetResistance(int64_t id, int64_t lv) {
    return amounts(id, lv, "GetResistance", "Resistance");
}
double GetPopulation(int64_t id, int64_t lv) { return column(id, lv, "GetPopulation", "Popul").value_or(0); }

std::optional<std::vector<GeneralLogic::KeyValueRate>> GetExPropertyByLevel(int64_t id, int64_t lv) {
    const TroopLevel* t = index().levels.find(id, lv);
    if (!t || !t->row.has("ExProperty")) {
        plat::logInfof("TroopLT.GetExPropertyByLevel 兵种ID不存在troopID={}", id);
        return std::nullopt;
    }
    return GeneralLogic::ResultToMap(ltable::cellOrNull(t->row, "ExProperty"));
}

std::pair<int64_t, int64_t> GetMinAndMaxLevel(int64_t troopID) {
    static std::unordered_map<int64_t, std::pair<int64_t, int64_t>> stored;
    if (auto it = stored.find(troopID); it != stored.end()) return it->second;
    auto levels = index().levelsOf.find(troopID);
    if (levels == index().levelsOf.end()) return {100, 0};
    std::pair<int64_t, int64_t> bounds{100, 0};
    for (int64_t lv : levels->second) {
        bounds.first = std::min(bounds.first, lv);
        bounds.second = std::max(bounds.second, lv);
    }
    stored[troopID] = bounds;
    return bounds;
}

PiecesUnlock isUnlockByTatter(int64_t troopID, int64_t level) {
    const TroopLevel* t = index().levels.find(troopID, level);
    if (!t) return {};
    auto cond = ltable::amountsIfPresent(t->row, "Cond");
    if (!cond) return {};
    for (const auto& [id, count] : *cond)
        if (ItemLibClassify::GetCateIDOID(id) == objectCateID::ARMY_PIECES) return {true, id, count};
    return {};
}

std::optional<double> GetUpgradePieces(int64_t troopID, int64_t level) {
    if (level + 1 > GetMinAndMaxLevel(troopID).second) return std::nullopt;
    PiecesUnlock next = isUnlockByTatter(troopID, level + 1);
    if (!next.byPieces) return std::nullopt;
    return next.count;
}

int64_t GetLevel(int64_t troopID) {
    auto color = functionCommon::GetPropertyColor(troopID);
    if (!color) return 0;
    return *color - WholeDefine::Colors::WHITE + 1;
}

std::vector<ExPropertyLevel> GetAllLevelExProperty(int64_t troopID) {
    std::vector<ExPropertyLevel> out;
    std::set<int64_t> seen;
    auto [low, high] = GetMinAndMaxLevel(troopID);
    for (int64_t lv = low; lv <= high; ++lv) {
        auto props = GetExPropertyByLevel(troopID, lv);
        if (!props) continue;
        for (const auto& p : *props)
            if (seen.insert(p.key).second) out.push_back({p.key, lv});
    }
    return out;
}

const std::vector<int64_t>& GetArmsSortIdList() {
    static const std::vector<int64_t> order = [] {
        struct Entry {
            int64_t id, tier, kind, elite;
        };
        std::vector<Entry> entries;
        auto add = [&](const auto& list, int64_t kind) {
            for (int64_t id : list) entries.push_back({id, GetLevel(id), kind, isEliteTroop(id).first ? 1 : 0});
        };
        add(WholeDefine::mergeTroopList::Plane, 3);
        add(WholeDefine::mergeTroopList::Armor, 2);
        add(WholeDefine::mergeTroopList::Barrack, 1);
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.elite, a.tier, a.kind) > std::tie(b.elite, b.tier, b.kind);
        });
        std::vector<int64_t> ids;
        for (const Entry& e : entries) ids.push_back(e.id);
        return ids;
    }();
    return order;
}

int64_t getTroopDefaultLevel(int64_t) { return 1; }

std::pair<bool, int64_t> isEliteTroop(int64_t troopID) {
    const auto& elite = index().elite;
    if (std::find(elite.begin(), elite.end(), troopID) != elite.end()) return {true, 1};
    return {false, 0};
}

const std::vector<int64_t>& EliteTroopsIdList() { return index().elite; }

std::string getTroopSmallIcon(int64_t troopID) {
    if (isEliteTroop(troopID).first) return "bing" + iconDigits(troopID) + "_small.png";
    return "bing" + std::to_string(troopID) + "_small.png";
}

int64_t getTroopMapModleID(int64_t troopID) {
    if (!isEliteTroop(troopID).first) return troopID;
    plat::Record digits = iconDigits(troopID);
    return ltable::wholeOf(&digits).value_or(troopID);
}

std::optional<int64_t> getEliteIDByModleID(int64_t modelID) {
    for (int64_t id : index().elite)
        if (getTroopMapModleID(id) == modelID) return id;
    return std::nullopt;
}

std::optional<double> getIntensiveUpgradeExp(int64_t troopID, int64_t lv) {
    const config::Row* row = intensifyRow(troopID, lv + 1);
    return row ? ltable::numberCell(*row, "NeedExp") : std::nullopt;
}

const std::vector<GeneralLogic::KeyValueRate>& getIntensiveUpgradeAddResult(int64_t troopID) {
    return intensifyCells(troopID).addResult;
}

const std::vector<GeneralLogic::KeyValueRate>& getIntensiveMaxBuffMap(int64_t troopID) {
    return intensifyCells(troopID).maxBuff;
}

double getIntensiveBuffAddValueByBuffID(int64_t troopID, int64_t buffID, int64_t mType) {
    for (const auto& e : getIntensiveUpgradeAddResult(troopID))
        if (e.key == buffID && e.value == static_cast<double>(mType)) return e.rate.value_or(0);
    return 0;
}

double getIntensiveMaxLevelByBuffID(int64_t troopID, int64_t buffID, int64_t mType) {
    static std::map<std::tuple<int64_t, int64_t, int64_t>, double> stored;
    auto key = std::make_tuple(troopID, buffID, mType);
    if (auto it = stored.find(key); it != stored.end()) return it->second;
    auto lastRate = [&](const std::vector<GeneralLogic::KeyValueRate>& list) -> std::optional<double> {
        std::optional<double> rate;
        for (const auto& e : list)
            if (e.key == buffID && e.value == static_cast<double>(mType)) rate = e.rate.value_or(0);
        return rate;
    };
    double highest = lastRate(getIntensiveMaxBuffMap(troopID)).value_or(0);
    double step = lastRate(getIntensiveUpgradeAddResult(troopID)).value_or(1);
    double steps = step != 0 ? highest / step : highest;
    stored[key] = steps;
    return steps;
}

std::optional<double> getIntensiveTroopPower(int64_t troopID, int64_t lv) {
    const config::Row* row = intensifyRow(troopID, lv);
    return row ? ltable::numberCell(*row, "Power") : std::nullopt;
}

double getResetIntensiveCost(int64_t troopID, int64_t lv) {
    const config::Row* row = intensifyRow(troopID, lv);
    if (!row) return 0;
    return ltable::amountOf(*row, "ResetCond", objectCateID::GOLD).value_or(0);
}

}  // namespace varo::TroopLT
